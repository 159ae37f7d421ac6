#pragma once

#include <string>
#include <string_view>
#include <vector>

// One CSV row as spreadsheets read it: cells holding a comma, a quote or a
// line break in double quotes with quotes doubled, and CR LF at the end.
void AppendCsvRow(std::string& out, const std::vector<std::string>& cells);
