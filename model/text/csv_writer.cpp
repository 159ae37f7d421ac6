#include "model/text/csv_writer.h"

#include "model/text/ascii_text.h"

#include <algorithm>

namespace {

// A number as the program writes numbers: a spreadsheet takes it as a number,
// never as a formula.
bool IsPlainNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    return !whole.empty() && std::all_of(whole.begin(), whole.end(), IsAsciiDigit) &&
           std::all_of(fraction.begin(), fraction.end(), IsAsciiDigit) &&
           (point == std::string_view::npos || !fraction.empty());
}

// A text a spreadsheet would run as a formula: it gets an apostrophe before
// it, which spreadsheets show as text and CsvCursor drops again.
bool NeedsFormulaGuard(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
           !IsPlainNumber(text);
}

void AppendCell(std::string& out, std::string_view text) {
    const std::string_view guard = NeedsFormulaGuard(text) ? "'" : "";
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += guard;
        out += text;
        return;
    }
    out += '"';
    out += guard;
    for (char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

} // namespace

void AppendCsvRow(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendCell(out, cells[i]);
    }
    out += "\r\n";
}
