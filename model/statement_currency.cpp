#include "model/statement_currency.h"

#include "model/ascii_text.h"
#include "model/cp1252.h"
#include "model/currency_table.h"

#include <algorithm>

std::optional<std::string> CurrencyOfCell(std::string_view cell, const CKelvoraDoc& doc) {
    cell = TrimBlanks(cell);
    if (cell.size() == 3 && std::all_of(cell.begin(), cell.end(), IsAsciiLetter)) {
        if (const CurrencyEntry* entry = FindCurrencyByCode(cell)) {
            return std::string(entry->name);
        }
    }
    const std::optional<std::string> name = Utf8ToCp1252(cell);
    if (name && !name->empty() && (doc.FindCurrencySlot(*name) || FindCurrencyByName(*name))) {
        return name;
    }
    return std::nullopt;
}
