#pragma once

#include <string>
#include <string_view>
#include <vector>

// One CSV row as spreadsheets read it: cells holding a comma, a quote or a
// line break in double quotes with quotes doubled, and CR LF at the end. A
// text beginning with "=", "+", "-", "@", a tab or a carriage return, which a
// spreadsheet would run as a formula, is written with an apostrophe before
// it; numbers ("-12.50") stay as they are.
void AppendCsvRow(std::string& out, const std::vector<std::string>& cells);
