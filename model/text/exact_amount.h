#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A decimal number as the user wrote it, kept exactly: digits times a power
// of ten, so that multiplying and rounding to cents never meets the binary
// fractions of a double.
struct ExactAmount {
    std::int64_t digits = 0; // 12.345 holds 12345
    int decimals = 0;        // ... and 3
};

// Digits with an optional decimal point and fraction, blanks around them
// allowed: "123", "0.30", " 12.5 ". No sign, exponent, thousands separator or
// anything after the number; at most nine digits, six of them after the point.
std::optional<ExactAmount> ParseExactAmount(std::string_view text);

// a x b in cents, half a cent rounding up; nothing when it passes 64 bits.
std::optional<std::int64_t> ProductInCents(const ExactAmount& a, const ExactAmount& b);
// The amount in cents, or nothing when it has more than two decimals.
std::optional<std::int64_t> InCents(const ExactAmount& a);
// Cents as the trip writes amounts: "36.90", "0.05", "-3.00".
std::string CentsText(std::int64_t cents);
