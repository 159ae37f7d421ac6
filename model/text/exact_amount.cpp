/*
 * Multiplies decimal amounts and rounds them to cents in integers only. Parsing limits the digits,
 * and the arithmetic relies on those limits, so an ExactAmount filled in by hand must keep to them
 * too. Results are plain counts of cents, which CentsText turns back into text.
 */
#include "model/text/exact_amount.h"

#include "model/text/ascii_text.h"

namespace {

// Nine digits at most, so that the product of two fits 64 bits.
constexpr int kMaxDigits = 9;
// Two factors have twelve decimals at most together, so ProductInCents divides by 10^10 at most.
constexpr int kMaxDecimals = 6;

std::int64_t PowerOfTen(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

} // namespace

std::optional<ExactAmount> ParseExactAmount(std::string_view text) {
    text = TrimBlanks(text);
    ExactAmount a;
    int whole = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (IsAsciiDigit(c)) {
            // Leading zeros count towards the nine as well.
            if (whole + a.decimals == kMaxDigits) {
                return std::nullopt;
            }
            a.digits = a.digits * 10 + (c - '0');
            if (point) {
                ++a.decimals;
            } else {
                ++whole;
            }
        } else {
            return std::nullopt;
        }
    }
    if (whole + a.decimals == 0 || a.decimals > kMaxDecimals) {
        return std::nullopt;
    }
    return a;
}

std::optional<std::int64_t> ProductInCents(const ExactAmount& a, const ExactAmount& b) {
    const std::int64_t product = a.digits * b.digits;
    const int decimals = a.decimals + b.decimals;
    if (decimals <= 2) {
        std::int64_t cents = 0;
        // The product fits, but two nine-digit whole numbers times 100 do not.
        if (__builtin_mul_overflow(product, PowerOfTen(2 - decimals), &cents)) {
            return std::nullopt;
        }
        return cents;
    }
    const std::int64_t unit = PowerOfTen(decimals - 2);
    // Adding half a unit rounds: 0.15 x 0.1 is 15 with three decimals, and (15 + 5) / 10 gives 2
    // cents.
    return (product + unit / 2) / unit;
}

std::optional<std::int64_t> InCents(const ExactAmount& a) {
    if (a.decimals > 2) {
        return std::nullopt;
    }
    return a.digits * PowerOfTen(2 - a.decimals);
}

std::string CentsText(std::int64_t cents) {
    const bool negative = cents < 0;
    // Negating as unsigned also holds for the smallest 64-bit value, which has no positive
    // counterpart.
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(cents)
                                             : static_cast<std::uint64_t>(cents);
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2) {
        fraction.insert(0, "0");
    }
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}
