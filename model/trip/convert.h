#pragma once

#include "model/text/read_number.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A rate read once for the many amounts converted with it.
struct CRateValue {
    double value = 0.0;
    bool unused = true; // "0.0" or zero: converts every amount to "0.0"
};

// Below this many cents (10^12 in the currency) two amounts of whole cents,
// each read into the nearest double, add up to within a twentieth of a cent
// of their exact sum, so that CConvert::Add writes that exact sum.
inline constexpr std::int64_t kExactCents = 100'000'000'000'000;

// A base amount with its value in whole cents, when the cents are exact and
// below kExactCents.
struct CBaseAmount {
    std::string text;
    std::optional<std::int64_t> cents;
};

// The text arithmetic of amounts and rates. No state.
class CConvert {
public:
    // amount / rate with two decimals; "0.0" for a zero rate.
    std::string ToBase(const std::string& amount, const std::string& rate) const;
    CRateValue ReadRate(const std::string& rate) const;
    // The same quotient as ToBase, with the rate read beforehand.
    CBaseAmount ToBase(const std::string& amount, const CRateValue& rate) const;
    // rate / base rate with at least nine significant digits, in its shortest
    // form (100 / 1.0 gives 100, 1 / 1.4 gives 0.714285714285714); "0.0" for
    // a zero base rate, and a rate not in use stays as it is.
    std::string ToBaseRate(const std::string& rate, const std::string& baseRate) const;
    // The sum of two amount texts, written by Format.
    std::string Add(const std::string& a, const std::string& b) const;
    // A number as a text with two decimals ("0" for exactly zero).
    std::string Format(double x) const;
};

// A rate that marks a currency place as not in use.
inline bool IsUnusedRate(const std::string& rate) {
    return rate == "0.0" || rate == "0.0000";
}
