#include "model/csv_reader.h"

#include <algorithm>
#include <map>

namespace {

bool IsBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

class CsvParser {
public:
    CsvParser(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }

    CsvRow NextRow() {
        CsvRow row;
        row.line = m_line;
        for (;;) {
            row.cells.push_back(NextCell(row.unclosedQuote));
            if (AtEnd() || EndOfLine()) {
                return row;
            }
            ++m_pos; // the separator
        }
    }

private:
    char Peek() const { return m_text[m_pos]; }

    // Consumes a line break if one is next.
    bool EndOfLine() {
        if (Peek() == '\r') {
            ++m_pos;
            if (!AtEnd() && Peek() == '\n') {
                ++m_pos;
            }
            ++m_line;
            return true;
        }
        if (Peek() == '\n') {
            ++m_pos;
            ++m_line;
            return true;
        }
        return false;
    }

    bool AtCellEnd() const {
        return AtEnd() || Peek() == m_separator || Peek() == '\r' || Peek() == '\n';
    }

    std::string NextCell(bool& unclosedQuote) {
        std::string cell;
        // Blanks before an opening quote are what a hand-written file has
        // after each comma; they belong to no cell.
        std::size_t start = m_pos;
        while (start < m_text.size() && (m_text[start] == ' ' || m_text[start] == '\t')) {
            ++start;
        }
        if (start < m_text.size() && m_text[start] == '"') {
            m_pos = start + 1;
            ReadQuoted(cell, unclosedQuote);
        }
        while (!AtCellEnd()) {
            cell.push_back(Peek());
            ++m_pos;
        }
        return cell;
    }

    void ReadQuoted(std::string& cell, bool& unclosedQuote) {
        while (!AtEnd()) {
            const char c = Peek();
            ++m_pos;
            if (c == '"') {
                if (!AtEnd() && Peek() == '"') {
                    cell.push_back('"');
                    ++m_pos;
                    continue;
                }
                return;
            }
            if (c == '\n' || (c == '\r' && (AtEnd() || Peek() != '\n'))) {
                ++m_line;
            }
            cell.push_back(c);
        }
        unclosedQuote = true;
    }

    std::string_view m_text;
    char m_separator;
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
};

// How many of the rows have the most common cell count, and that count.
std::pair<std::size_t, std::size_t> CommonWidth(const std::vector<CsvRow>& rows) {
    std::map<std::size_t, std::size_t> frequency;
    for (const CsvRow& row : rows) {
        ++frequency[row.cells.size()];
    }
    std::pair<std::size_t, std::size_t> best{0, 0};
    for (const auto& [width, count] : frequency) {
        if (count > best.first || (count == best.first && width > best.second)) {
            best = {count, width};
        }
    }
    return best;
}

} // namespace

std::vector<CsvRow> ReadCsv(std::string_view text, char separator) {
    std::vector<CsvRow> rows;
    CsvParser parser(text, separator);
    while (!parser.AtEnd()) {
        CsvRow row = parser.NextRow();
        if (row.cells.size() == 1 && IsBlank(row.cells[0]) && !row.unclosedQuote) {
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

char GuessSeparator(std::string_view text) {
    // The first rows decide; a statement's header and first transactions are
    // enough, and a long file is not read four times over.
    constexpr std::size_t kSample = 64 * 1024;
    if (text.size() > kSample) {
        const std::size_t cut = text.find('\n', kSample);
        text = text.substr(0, cut == std::string_view::npos ? text.size() : cut);
    }
    char best = ',';
    std::size_t bestScore = 0;
    for (char separator : {',', ';', '\t', '|'}) {
        const std::vector<CsvRow> rows = ReadCsv(text, separator);
        const auto [count, width] = CommonWidth(rows);
        // A separator that leaves most rows in one cell, or splits the rows
        // into many different widths, is not the file's.
        if (width < 2 || 2 * count < rows.size()) {
            continue;
        }
        const std::size_t score = count * width;
        if (score > bestScore) {
            best = separator;
            bestScore = score;
        }
    }
    return best;
}
