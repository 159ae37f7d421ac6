/*
 * Adds and rounds decimal numbers as strings of digits, so neither length nor binary fractions
 * limit the result. Text is parsed into a sign, digits without the point and a count of decimals;
 * the operations work on the digits alone and Write puts the point back. Numbers must be brought
 * to the same scale before their digits are compared, added or subtracted. Leading zeros may pile
 * up on the way, since only Write removes them.
 */
#include "model/text/decimal_text.h"

#include "model/text/ascii_text.h"

#include <algorithm>

namespace {

// A decimal as its sign and its digits, the last `scale` of them decimals.
struct Decimal {
    // "-12.50" is held as true, "1250" and 2. The scale never exceeds the number of digits after
    // parsing.
    bool negative = false;
    std::string digits;
    std::size_t scale = 0;
};

std::optional<Decimal> Parse(std::string_view text) {
    text = TrimBlanks(text);
    Decimal d;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        d.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // One side of the point may be empty, so "5." and ".5" both parse, but "." and a lone sign do
    // not. A second point lands in the fraction and fails the digit test.
    if ((whole.empty() && fraction.empty()) ||
        !std::all_of(whole.begin(), whole.end(), IsAsciiDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), IsAsciiDigit)) {
        return std::nullopt;
    }
    d.digits = std::string(whole) + std::string(fraction);
    d.scale = fraction.size();
    return d;
}

// Can only widen: scale must be at least d.scale, or the unsigned difference wraps.
void Rescale(Decimal& d, std::size_t scale) {
    d.digits.append(scale - d.scale, '0');
    d.scale = scale;
}

// Compares digit strings of the same scale by value.
int CompareMagnitude(std::string a, std::string b) {
    // With equal widths, alphabetical order is numeric order: "5" against "12" is compared as "05"
    // against "12".
    const std::size_t width = std::max(a.size(), b.size());
    a.insert(0, width - a.size(), '0');
    b.insert(0, width - b.size(), '0');
    return a.compare(b);
}

std::string AddMagnitudes(const std::string& a, const std::string& b) {
    std::string out;
    int carry = 0;
    // Runs on while a carry is left, so "99" and "1" give "100".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int sum = x + y + carry;
        out.push_back(static_cast<char>('0' + sum % 10));
        carry = sum / 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// a - b for a at least b.
std::string SubtractMagnitudes(const std::string& a, const std::string& b) {
    std::string out;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int x = a[a.size() - 1 - i] - '0' - borrow;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        borrow = x < y ? 1 : 0;
        x += borrow * 10;
        out.push_back(static_cast<char>('0' + x - y));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::string Write(const Decimal& d) {
    std::string digits = d.digits;
    // Ensures a digit before the point: "5" with scale 2 becomes "005" and is written "0.05".
    if (digits.size() <= d.scale) {
        digits.insert(0, d.scale + 1 - digits.size(), '0');
    }
    std::string whole = digits.substr(0, digits.size() - d.scale);
    // For all zeros the search gives npos, and the minimum then keeps the last zero.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const std::string fraction = digits.substr(digits.size() - d.scale);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (d.negative && !zero ? "-" : "") + whole + (d.scale > 0 ? "." + fraction : "");
}

} // namespace

std::optional<std::string> AddDecimals(std::string_view a, std::string_view b) {
    const auto zeroIfBlank = [](std::string_view t) {
        return TrimBlanks(t).empty() ? std::string_view("0") : t;
    };
    std::optional<Decimal> x = Parse(zeroIfBlank(a));
    std::optional<Decimal> y = Parse(zeroIfBlank(b));
    if (!x || !y) {
        return std::nullopt;
    }
    const std::size_t scale = std::max(x->scale, y->scale);
    Rescale(*x, scale);
    Rescale(*y, scale);
    Decimal sum;
    sum.scale = scale;
    if (x->negative == y->negative) {
        // Signs differ from here on in the other branches, where the larger magnitude gives the
        // sign: 1.5 and -2.25 become "150" and "225", then "075", written "-0.75".
        sum.negative = x->negative;
        sum.digits = AddMagnitudes(x->digits, y->digits);
    } else if (CompareMagnitude(x->digits, y->digits) >= 0) {
        sum.negative = x->negative;
        sum.digits = SubtractMagnitudes(x->digits, y->digits);
    } else {
        sum.negative = y->negative;
        sum.digits = SubtractMagnitudes(y->digits, x->digits);
    }
    return Write(sum);
}

std::optional<std::string> FixedDecimals(std::string_view text, int decimals) {
    std::optional<Decimal> d = Parse(text);
    if (!d) {
        return std::nullopt;
    }
    const auto keep = static_cast<std::size_t>(std::max(decimals, 0));
    if (d->scale > keep) {
        // The first dropped digit alone settles the rounding. The sign is not looked at, so halves
        // move away from zero.
        const bool up = d->digits[d->digits.size() - (d->scale - keep)] >= '5';
        d->digits.resize(d->digits.size() - (d->scale - keep));
        d->scale = keep;
        if (up) {
            // The carry may lengthen the number: "9.99" to one decimal goes from "99" to "100",
            // written "10.0".
            d->digits = AddMagnitudes(d->digits, "1");
        }
    }
    Rescale(*d, keep);
    return Write(*d);
}
