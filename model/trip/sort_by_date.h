#pragma once

#include "model/trip/records.h"

#include <cstdint>
#include <string_view>

// The sort key of a date "mm/dd/yy": yymmdd read as a whole number.
std::int32_t DateKey(std::string_view date);
// Orders the list exactly as a selection sort by DateKey would, in O(n log n).
void SortByDate(CRecordList& list);
