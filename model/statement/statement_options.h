#pragma once

#include "model/statement/category_rules.h"
#include "model/statement/statement_amount.h"
#include "model/text/statement_date.h"
#include "model/trip/category.h"
#include "model/trip/records.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kNoColumn = -1;

// Which column, counted from 0, holds what a transaction needs.
struct ColumnMap {
    int date = kNoColumn;
    int description = kNoColumn; // none: the records get no description
    int amount = kNoColumn;      // one column for costs and credits alike
    int currency = kNoColumn;    // none: every row is in ImportOptions::currency
    // Statements with a column for costs and another for credits (Debit and
    // Credit, Soll and Haben) have these in place of the amount column.
    int debit = kNoColumn;
    int credit = kNoColumn;
    // A column that marks each amount a debit or a credit ("D"/"C", "S"/"H").
    int indicator = kNoColumn;
    bool operator==(const ColumnMap&) const = default;
};

// How a single amount column writes costs: bank accounts write them negative,
// card statements positive. Unknown until the file or the user says.
enum class CostSign { Unknown, Positive, Negative };

// How to read a statement's rows into transactions.
struct ImportOptions {
    char separator = ',';
    // The rows before the table: the account lines some banks write first.
    std::size_t firstRow = 0;
    bool header = false; // the table's first row names the columns
    ColumnMap columns;
    std::string currency; // a currency name, windows-1252
    // None while the dates read more than one way and nothing tells which.
    std::optional<DateFormat> dateFormat = DateFormat::Iso;
    DecimalSeparator decimal = DecimalSeparator::Point;
    CostSign costs = CostSign::Unknown;
    // The amounts carry "CR" on credits (and "DR" on costs, or nothing).
    bool marks = false;
    // The file is a trip's own CSV export: its rows become the records they
    // were, every field and category as written.
    bool tripCsv = false;
    // One category for every row; without it the rules decide.
    std::optional<Category> category;
    CategoryRules rules = CategoryRules::Defaults();
    std::string project = kBlank; // the project/client number every record gets
};

// Whether the columns or the marks tell costs from credits, so that the
// cost sign is not needed.
inline bool SignFromFile(const ImportOptions& o) {
    return o.columns.debit != kNoColumn || o.columns.credit != kNoColumn ||
           o.columns.indicator != kNoColumn || o.marks;
}
