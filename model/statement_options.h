#pragma once

#include "model/category.h"
#include "model/category_rules.h"
#include "model/records.h"
#include "model/statement_amount.h"
#include "model/statement_date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kNoColumn = -1;

// Which column, counted from 0, holds what a transaction needs.
struct ColumnMap {
    int date = kNoColumn;
    int description = kNoColumn; // none: the records get no description
    int amount = kNoColumn;
    int currency = kNoColumn; // none: every row is in ImportOptions::currency
    bool operator==(const ColumnMap&) const = default;
};

// How to read a statement's rows into transactions.
struct ImportOptions {
    char separator = ',';
    // The rows before the table: the account lines some banks write first.
    std::size_t firstRow = 0;
    bool header = false; // the table's first row names the columns
    ColumnMap columns;
    std::string currency; // a currency name, windows-1252
    DateFormat dateFormat = DateFormat::Iso;
    DecimalSeparator decimal = DecimalSeparator::Point;
    // The file shows costs as negative amounts, as bank accounts do: every
    // amount changes its sign, so costs become positive and refunds negative.
    bool costsNegative = false;
    // One category for every row; without it the rules decide.
    std::optional<Category> category;
    CategoryRules rules = CategoryRules::Defaults();
    std::string project = kBlank; // the project/client number every record gets
};
