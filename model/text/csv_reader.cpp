#include "model/text/csv_reader.h"

#include <algorithm>
#include <map>

namespace {

bool IsBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The first characters that make a spreadsheet read a cell as a formula.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

void DropFormulaGuard(std::string& cell) {
    if (cell.size() >= 2 && cell[0] == '\'' &&
        kFormulaStarts.find(cell[1]) != std::string_view::npos) {
        cell.erase(0, 1);
    }
}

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

bool CsvCursor::Next(CsvRow& row) {
    while (!AtEnd()) {
        ReadRow(row);
        if (row.fault == CsvFault::None && row.cells.size() == 1 && IsBlank(row.cells[0])) {
            continue;
        }
        return true;
    }
    return false;
}

bool CsvCursor::EndOfLine() {
    const char c = m_text[m_pos];
    if (c == '\r') {
        ++m_pos;
        if (!AtEnd() && m_text[m_pos] == '\n') {
            ++m_pos;
        }
        ++m_line;
        return true;
    }
    if (c == '\n') {
        ++m_pos;
        ++m_line;
        return true;
    }
    return false;
}

void CsvCursor::SkipToLineEnd() {
    while (!AtEnd() && m_text[m_pos] != '\r' && m_text[m_pos] != '\n') {
        ++m_pos;
    }
    if (!AtEnd()) {
        EndOfLine();
    }
}

void CsvCursor::ReadRow(CsvRow& row) {
    row.line = m_line;
    row.fault = CsvFault::None;
    const std::size_t rowStart = m_pos;
    std::size_t used = 0;
    std::string past; // a cell beyond the columns kept, read only to find the row's end
    for (;;) {
        std::string* cell = &past;
        if (used < kMaxCsvColumns) {
            if (used == row.cells.size()) {
                row.cells.emplace_back();
            }
            cell = &row.cells[used++];
        } else {
            row.fault = CsvFault::TooManyColumns;
        }
        cell->clear();
        if (!ReadCell(*cell, row, rowStart) || AtEnd() || EndOfLine()) {
            break;
        }
        ++m_pos; // the separator
    }
    row.cells.resize(used);
    for (std::string& cell : row.cells) {
        DropFormulaGuard(cell);
    }
}

bool CsvCursor::ReadCell(std::string& cell, CsvRow& row, std::size_t rowStart) {
    // Blanks before an opening quote are what a hand-written file has after
    // each comma; they belong to no cell.
    std::size_t start = m_pos;
    while (start < m_text.size() && (m_text[start] == ' ' || m_text[start] == '\t')) {
        ++start;
    }
    if (start < m_text.size() && m_text[start] == '"') {
        m_pos = start + 1;
        if (!ReadQuoted(cell, row, rowStart)) {
            return false;
        }
    }
    const std::size_t from = m_pos;
    while (!AtEnd()) {
        const char c = m_text[m_pos];
        if (c == m_separator || c == '\r' || c == '\n') {
            break;
        }
        ++m_pos;
    }
    if (m_pos - rowStart > kMaxCsvRowBytes) {
        row.fault = CsvFault::TooLong;
        SkipToLineEnd();
        return false;
    }
    cell.append(m_text.substr(from, m_pos - from));
    return true;
}

bool CsvCursor::ReadQuoted(std::string& cell, CsvRow& row, std::size_t rowStart) {
    const std::size_t startLine = m_line;
    const std::size_t limit = rowStart + kMaxCsvRowBytes;
    std::size_t firstBreak = std::string_view::npos;
    while (!AtEnd() && m_pos <= limit) {
        const char c = m_text[m_pos++];
        if (c == '"') {
            if (!AtEnd() && m_text[m_pos] == '"') {
                cell.push_back('"');
                ++m_pos;
                continue;
            }
            // A quote that closes lines later but not at a cell's end is a
            // stray quote paired with another row's: the row is the open one.
            const bool cellEnds = AtEnd() || m_text[m_pos] == m_separator ||
                                  m_text[m_pos] == '\r' || m_text[m_pos] == '\n';
            if (cellEnds || firstBreak == std::string_view::npos) {
                return true;
            }
            break;
        }
        if (c == '\n' || (c == '\r' && (AtEnd() || m_text[m_pos] != '\n'))) {
            if (firstBreak == std::string_view::npos) {
                firstBreak = m_pos - 1;
            }
            ++m_line;
        }
        cell.push_back(c);
    }
    cell.clear();
    if (firstBreak == std::string_view::npos) {
        // No line break to end the row at: the quote runs to the end of the
        // text, or the line is too long to be a row.
        row.fault = AtEnd() ? CsvFault::UnclosedQuote : CsvFault::TooLong;
        SkipToLineEnd();
        return false;
    }
    row.fault = CsvFault::UnclosedQuote;
    m_pos = firstBreak;
    m_line = startLine;
    EndOfLine();
    return false;
}

std::vector<CsvRow> ReadCsv(std::string_view text, char separator) {
    std::vector<CsvRow> rows;
    CsvCursor cursor(text, separator);
    for (CsvRow row; cursor.Next(row);) {
        rows.push_back(row);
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
