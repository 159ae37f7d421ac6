/*
 * Recognises the currency named in a statement cell, by code or by name, and tells how many
 * decimals a currency's amounts take, 2 where the table has no entry.
 */
#include "model/statement/statement_currency.h"

#include "model/text/ascii_text.h"
#include "model/text/cp1252.h"
#include "model/trip/currency_table.h"

#include <algorithm>

std::optional<std::string> CurrencyOfCell(std::string_view cell, const CKelvoraDoc& doc) {
    cell = TrimBlanks(cell);
    if (cell.size() == 3 && std::all_of(cell.begin(), cell.end(), IsAsciiLetter)) {
        // Three letters that are no known code fall through, since they may still be a currency's
        // name.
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

int CurrencyDecimals(std::string_view name) {
    const CurrencyEntry* entry = FindCurrencyByName(name);
    if (entry == nullptr) {
        return 2;
    }
    constexpr std::string_view kNone[] = {"BIF", "CLP", "DJF", "GNF", "ISK", "JPY", "KMF", "KRW",
                                          "PYG", "RWF", "UGX", "VND", "VUV", "XAF", "XOF", "XPF"};
    constexpr std::string_view kThree[] = {"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"};
    // The entry is found by name but compared by ISO code, because the lists hold codes.
    const auto in = [&](std::span<const std::string_view> codes) {
        return std::find(codes.begin(), codes.end(), entry->isoCode) != codes.end();
    };
    return in(kNone) ? 0 : in(kThree) ? 3 : 2;
}
