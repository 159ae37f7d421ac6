#pragma once

#include "model/trip/kelvora_doc.h"

#include <optional>
#include <string>
#include <string_view>

// The currency name, windows-1252, that a currency cell of a statement means:
// an ISO 4217 code in any letter case ("EUR", "usd") gives the currency
// table's name for it; otherwise the cell must be one of the trip's currency
// names or of the table's.
std::optional<std::string> CurrencyOfCell(std::string_view cell, const CKelvoraDoc& doc);

// The decimals amounts in the currency of that name have: two for most, none
// for the yen and its like, three for the dinars of the Gulf.
int CurrencyDecimals(std::string_view name);
