#pragma once

#include "model/trip/category.h"

#include <cstddef>

class CKelvoraDoc;
class QWidget;

// Opens the category's record editor on the trip at record `index` of its list,
// with the record counter showing the number of records in that list, and runs
// it modally. Unlike the Data menu commands it does not recalculate afterwards.
void RunRecordEditor(CKelvoraDoc& doc, Category c, std::size_t index, QWidget* parent);
