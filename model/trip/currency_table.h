#pragma once

#include <span>
#include <string_view>

// One currency the program offers in its currency lists. The name is
// windows-1252 text, as the trip file stores it; the code is the currency's
// ISO 4217 code, the one it had for a currency that is no longer in use.
struct CurrencyEntry {
    std::string_view name;
    std::string_view isoCode;
    bool inUse; // false for a currency replaced since (by the euro, for instance)
};

// Every currency, in the order the lists add them: first the names trips have
// always used, spelt exactly as ever so that stored trips keep matching them,
// then the currencies of today that those do not cover. Names and codes are
// each unique.
std::span<const CurrencyEntry> CurrencyTable();

// The entry of that name, compared letter for letter; null when none is.
const CurrencyEntry* FindCurrencyByName(std::string_view name);
// The entry of that ISO 4217 code, whatever its letter case; null when none is.
const CurrencyEntry* FindCurrencyByCode(std::string_view code);
