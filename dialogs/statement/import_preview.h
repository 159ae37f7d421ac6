#pragma once

#include "model/statement/statement_file.h"
#include "model/statement/statement_plan.h"

#include <cstddef>
#include <vector>

class QTableWidget;

// Where the table of the file's first rows stops: enough to see the table
// begin and its first transactions.
inline constexpr std::size_t kImportPreviewRows = 40;

// The statement's first rows as the file holds them, a cell each, with the
// file's line numbers; the rows above the table greyed, its row of column
// names bold.
void ShowFirstRows(QTableWidget* table, const CStatement& statement);

// The rows that cannot be read, with their line and why.
void ShowSkippedRows(QTableWidget* table, const std::vector<SkippedRow>& skipped);
