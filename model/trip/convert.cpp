#include "model/trip/convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

__extension__ typedef unsigned __int128 Wide;

// Neither a sum nor a quotient is allowed to leave the digits: an infinite
// result is written as the largest finite one.
double Finite(double x) {
    constexpr double kMax = std::numeric_limits<double>::max();
    return std::clamp(x, -kMax, kMax);
}

// |q| rounded to the given number of decimals by its exact binary value, a
// remainder of one half or more rounding up; the sign is kept unless the
// result is zero. units, when given, receives the result in units of the
// last decimal when it is below kExactCents.
std::string RoundToDecimals(double q, int decimals, std::optional<std::int64_t>* units = nullptr) {
    const double magnitude = std::fabs(Finite(q));
    int exp2 = 0;
    const double fraction = std::frexp(magnitude, &exp2);
    // magnitude = mantissa * 2^shift with a whole 53-bit mantissa.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exp2 - 53;
    // The digits are written from the right end of buf.
    char buf[400];
    char* const end = buf + sizeof buf;
    char* first = end;
    if (shift >= 0) {
        // A whole number: its exact digits, then zero decimals.
        const auto result =
            std::to_chars(buf, end - decimals - 1, magnitude, std::chars_format::fixed, 0);
        first = std::copy_backward(buf, result.ptr, end - decimals - 1);
        std::fill(end - decimals, end, '0');
        end[-decimals - 1] = '.';
    } else {
        Wide scale = 1;
        for (int i = 0; i < decimals; ++i) {
            scale *= 10;
        }
        const int k = -shift;
        // Shifted further, the magnitude lies below 2^-47: far less than half a unit.
        Wide n = 0;
        if (k <= 100) {
            // floor(magnitude * scale + 1/2) = floor((2 * scale * m + 2^k) / 2^(k+1))
            n = (2 * scale * mantissa + (Wide{1} << k)) >> (k + 1);
        }
        if (units != nullptr && n < static_cast<Wide>(kExactCents)) {
            const auto whole = static_cast<std::int64_t>(n);
            *units = q < 0 ? -whole : whole;
        }
        // At least one digit before the point.
        for (int written = 0; written <= decimals || n != 0; ++written) {
            if (written == decimals) {
                *--first = '.';
            }
            *--first = static_cast<char>('0' + static_cast<int>(n % 10));
            n /= 10;
        }
    }
    const std::string_view digits(first, static_cast<std::size_t>(end - first));
    const bool zero = digits.find_first_not_of("0.") == std::string_view::npos;
    if (q < 0 && !zero) {
        *--first = '-';
    }
    return std::string(first, end);
}

std::string Divide(const std::string& dividend, const std::string& divisor, int decimals) {
    const double d = ReadNumber(divisor);
    if (IsUnusedRate(divisor) || dividend == "0.0" || d == 0.0) {
        return "0.0";
    }
    return RoundToDecimals(ReadNumber(dividend) / d, decimals);
}

// The digits of |q| rounded to the given number of significant digits, and the
// power of ten of the first: 0.0307 to 3 digits gives "307" and -2.
std::pair<std::string, int> SignificantDigits(double q, int digits) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(q),
                                      std::chars_format::scientific, digits - 1);
    const std::string_view sci(buf, static_cast<std::size_t>(result.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string mantissa(1, sci[0]);
    if (e > 2) {
        mantissa.append(sci.substr(2, e - 2));
    }
    int exponent = 0;
    const std::string_view expText = sci.substr(e + 1);
    std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(),
                    exponent);
    return {mantissa, exponent};
}

double DigitsValue(const std::string& mantissa, int exponent) {
    const std::string text =
        mantissa + "e" + std::to_string(exponent - static_cast<int>(mantissa.size()) + 1);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A restated rate: the shortest form of at most nine significant digits that
// lies within 1e-13 of the quotient, or else fifteen digits. A rate typed with
// up to nine digits therefore comes back as typed when the base currency is
// changed and changed back, and no rate keeps fewer than nine digits.
std::string SignificantText(double q) {
    const double magnitude = std::fabs(Finite(q));
    std::pair<std::string, int> form = SignificantDigits(magnitude, 15);
    for (int digits = 1; digits <= 9; ++digits) {
        std::pair<std::string, int> shorter = SignificantDigits(magnitude, digits);
        if (std::fabs(DigitsValue(shorter.first, shorter.second) - magnitude) <=
            1e-13 * magnitude) {
            form = std::move(shorter);
            break;
        }
    }
    std::string mantissa = form.first;
    const int exponent = form.second;
    mantissa.erase(std::max<std::size_t>(1, mantissa.find_last_not_of('0') + 1));
    std::string text;
    if (exponent < -12 || exponent > 15) {
        // Written out, such a rate would not fit its box: "1.5e-13".
        text = mantissa.substr(0, 1);
        if (mantissa.size() > 1) {
            text += "." + mantissa.substr(1);
        }
        text += "e" + std::to_string(exponent);
    } else if (exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        const auto intDigits = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= intDigits) {
            text = mantissa + std::string(intDigits - mantissa.size(), '0');
        } else {
            text = mantissa.substr(0, intDigits) + "." + mantissa.substr(intDigits);
        }
    }
    return q < 0 ? "-" + text : text;
}

// Adds one to the decimal digits in text (a point may stand among them),
// carrying to the left and growing a leading 1 when the carry passes the first.
void IncrementDigits(std::string& text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.') {
            continue;
        }
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(0, "1");
}

} // namespace

std::string CConvert::ToBase(const std::string& amount, const std::string& rate) const {
    return Divide(amount, rate, 2);
}

CRateValue CConvert::ReadRate(const std::string& rate) const {
    const double value = ReadNumber(rate);
    return CRateValue{value, IsUnusedRate(rate) || value == 0.0};
}

CBaseAmount CConvert::ToBase(const std::string& amount, const CRateValue& rate) const {
    if (rate.unused || amount == "0.0") {
        return CBaseAmount{"0.0", 0};
    }
    CBaseAmount base;
    base.text = RoundToDecimals(ReadNumber(amount) / rate.value, 2, &base.cents);
    return base;
}

std::string CConvert::ToBaseRate(const std::string& rate, const std::string& baseRate) const {
    const double base = ReadNumber(baseRate);
    if (IsUnusedRate(baseRate) || IsUnusedRate(rate) || base == 0.0) {
        return IsUnusedRate(rate) ? rate : "0.0";
    }
    const double q = ReadNumber(rate) / base;
    // A zero quotient marks the place as not in use, as "0.0" does.
    return q == 0.0 ? "0.0" : SignificantText(q);
}

std::string CConvert::Add(const std::string& a, const std::string& b) const {
    return Format(ReadNumber(a) + ReadNumber(b));
}

std::string CConvert::Format(double x) const {
    if (x == 0.0 || std::isnan(x)) {
        return "0";
    }
    x = Finite(x);
    // Twenty significant digits: d.ddddddddddddddddddde±xx.
    char buf[64];
    const auto result =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 19);
    const std::string_view sci(buf, static_cast<std::size_t>(result.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    digits.push_back(sci[0]);
    digits.append(sci.substr(2, e - 2));
    int exponent = 0;
    const std::string_view expText = sci.substr(e + 1);
    std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(),
                    exponent);
    digits.erase(digits.find_last_not_of('0') + 1);

    // Plain decimal notation with at least one integer digit.
    std::string integer;
    std::string fraction;
    if (exponent >= 0) {
        const auto intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            integer = digits + std::string(intDigits - digits.size(), '0');
        } else {
            integer = digits.substr(0, intDigits);
            fraction = digits.substr(intDigits);
        }
    } else {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }

    std::string text;
    if (fraction.empty()) {
        text = integer + ".00";
    } else {
        if (fraction.size() < 3) {
            fraction.append(3 - fraction.size(), '0');
        }
        text = integer + "." + fraction.substr(0, 2);
        if (fraction[2] >= '5') {
            IncrementDigits(text);
        }
    }
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return (x < 0 && !zero) ? "-" + text : text;
}
