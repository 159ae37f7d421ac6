#pragma once

#include "model/trip/category.h"

#include <cstddef>

class CKelvoraDoc;
class QWidget;

// Opens the category's record editor on the trip at record `index` of its list,
// with the record counter showing the number of records in that list, and runs
// it modally. Unlike the Data menu commands it does not recalculate afterwards.
void RunRecordEditor(CKelvoraDoc& doc, Category c, std::size_t index, QWidget* parent);

// Asks whether to delete record `index` of the category's list and, on Yes,
// deletes it as the editor's Delete does (the first record of a list stays,
// blanked) and recalculates, in one undo step. Returns whether it deleted.
bool DeleteRecordAfterAsking(CKelvoraDoc& doc, Category c, std::size_t index, QWidget* owner);
