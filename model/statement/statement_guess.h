#pragma once

#include "model/statement/statement_options.h"
#include "model/text/csv_reader.h"
#include "model/trip/kelvora_doc.h"

#include <optional>
#include <vector>

// What the rows of a statement read with that separator tell about how to
// import them: where the table starts, whether its first row names the
// columns, which columns hold the date, description, amount and currency, the
// date format, the decimal separator, and whether costs are negative. Column
// names in English, German, French and Spanish are recognised; without them
// the contents decide. Without a currency column every row is taken in the
// trip's base currency. The category and the rules are left as they are.
// Given firstRow, the table starts there.
ImportOptions GuessOptions(const std::vector<CsvRow>& rows, char separator, const CKelvoraDoc& doc,
                           std::optional<std::size_t> firstRow = std::nullopt);
