#pragma once

#include "model/input_limits.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What keeps a row of a CSV file from being read whole.
enum class CsvFault {
    None,
    // A quote opened in the row is never closed, or closes lines later where
    // no cell ends: the row ends at the line break after the quote, and the
    // lines after it are read as rows again.
    UnclosedQuote,
    TooLong,        // longer than kMaxCsvRowBytes; the row ends at its line break
    TooManyColumns, // more than kMaxCsvColumns cells; those past it are not kept
};

// One row of a CSV file.
struct CsvRow {
    std::size_t line = 0; // the line it starts on, counted from 1
    std::vector<std::string> cells;
    CsvFault fault = CsvFault::None;
};

// Reads CSV text as spreadsheets write it, one row at a time: cells between
// separators, a cell in double quotes may hold separators, line breaks and
// doubled quotes. Lines end with CR LF, LF or CR. A cell that a spreadsheet
// would take for a formula is written with an apostrophe before it
// (AppendCsvRow); that apostrophe is dropped again.
class CsvCursor {
public:
    CsvCursor(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    // The next row, blank lines passed over; false at the end of the text.
    // The row's cells reuse the row's memory.
    bool Next(CsvRow& row);
    // How far into the text the rows read so far reach.
    std::size_t Offset() const { return m_pos; }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    bool EndOfLine();
    void SkipToLineEnd();
    void ReadRow(CsvRow& row);
    // Reads one cell into cell; false when the row cannot go on.
    bool ReadCell(std::string& cell, CsvRow& row, std::size_t rowStart);
    bool ReadQuoted(std::string& cell, CsvRow& row, std::size_t rowStart);

    std::string_view m_text;
    char m_separator;
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
};

// All rows of the text, as CsvCursor reads them.
std::vector<CsvRow> ReadCsv(std::string_view text, char separator);

// The separator among ',', ';', tab and '|' that splits the first rows of the
// text into the most columns of the same count; ',' when none does.
char GuessSeparator(std::string_view text);
