#pragma once

#include "dialogs/statement/import_records_model.h"

class QFont;
class QTableView;

// Makes the view show the transactions: the category edited in a list of
// the five (Enter takes it and goes no further), Space ticking the current
// row from any of its cells, the columns as wide as their longest usual text
// in font.
void SetUpRecordsView(QTableView* view, CImportRecordsModel* records, const QFont& font);
