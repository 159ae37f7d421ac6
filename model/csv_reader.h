#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One row of a CSV file.
struct CsvRow {
    std::size_t line = 0; // the line it starts on, counted from 1
    std::vector<std::string> cells;
    // A quote opened in this row is never closed: the row ran to the end of
    // the file, so its cells cannot be trusted.
    bool unclosedQuote = false;
};

// The rows of CSV text as spreadsheets write it: cells between separators, a
// cell in double quotes may hold separators, line breaks and doubled quotes.
// Lines end with CR LF, LF or CR. Blank lines give no row.
std::vector<CsvRow> ReadCsv(std::string_view text, char separator);

// The separator among ',', ';', tab and '|' that splits the first rows of the
// text into the most columns of the same count; ',' when none does.
char GuessSeparator(std::string_view text);
