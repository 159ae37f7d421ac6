#include "model/text/read_number.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// The power of ten of the first significant digit of the number that the
// accepted text spells, clamped far beyond the range of a double. Only its
// sign matters: it tells overflow from underflow.
long long LeadingPower(std::string_view mantissa, std::string_view exponent) {
    long long power = 0;
    bool seenPoint = false;
    bool significant = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (!significant && c != '0') {
            significant = true;
            if (seenPoint) {
                power -= 1;
            }
        } else if (significant && !seenPoint) {
            power += 1;
        } else if (!significant && seenPoint) {
            power -= 1;
        }
    }
    long long exp = 0;
    bool negative = false;
    for (char c : exponent) {
        if (c == '-') {
            negative = true;
        } else if (IsDigit(c) && exp < 1'000'000'000) {
            exp = exp * 10 + (c - '0');
        }
    }
    return power + (negative ? -exp : exp);
}

} // namespace

double ReadNumber(std::string_view text) {
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    const std::size_t intEnd = SkipDigits(text, i);
    std::size_t end = intEnd;
    if (end < text.size() && text[end] == '.') {
        end = SkipDigits(text, end + 1);
    }
    const std::size_t digitCount = end - mantissaStart - (end > intEnd ? 1 : 0);
    if (digitCount == 0) {
        return 0.0;
    }
    const std::size_t mantissaEnd = end;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t j = end + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t expEnd = SkipDigits(text, j);
        if (expEnd > j) {
            end = expEnd;
        }
    }
    // from_chars is bound to no locale and is handed only what was accepted
    // above, so neither hexadecimal nor "inf" or "nan" can reach it.
    double value = 0.0;
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        const std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        const std::string_view exponent = text.substr(mantissaEnd, end - mantissaEnd);
        // Too large for a double reads as the largest one, so that no sum or
        // quotient of read numbers becomes not-a-number.
        value = LeadingPower(mantissa, exponent) > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

bool ReadsWholeAsNumber(std::string_view text) {
    std::size_t i = SkipBlanks(text, 0);
    if (i == text.size()) {
        return true;
    }
    if (text[i] == '+' || text[i] == '-') {
        ++i;
    }
    std::size_t end = SkipDigits(text, i);
    std::size_t digits = end - i;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        digits += fractionEnd - (end + 1);
        end = fractionEnd;
    }
    if (digits == 0) {
        return false;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t j = end + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        end = SkipDigits(text, j);
        if (end == j) {
            return false;
        }
    }
    return SkipBlanks(text, end) == text.size();
}

std::int32_t ReadWholeNumber(std::string_view text) {
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated as a negative number, which reaches the smallest value too.
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 - (text[i] - '0');
        if (value < kMin) {
            value = kMin;
        }
    }
    if (!negative) {
        value = value < -std::int64_t{std::numeric_limits<std::int32_t>::max()}
                    ? std::numeric_limits<std::int32_t>::max()
                    : -value;
    }
    return static_cast<std::int32_t>(value);
}
