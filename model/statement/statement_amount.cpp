/*
 * Turns the amounts of statement cells into one text form and works on that form. ParseAmount
 * replaces special blanks, strips currency marks, takes off the sign and lets ReadDigits split the
 * number for one given decimal separator; GuessDecimalSeparator runs it both ways over the cells
 * to choose that separator. NegatedAmount, TooLarge and RoundedAmount expect text as ParseAmount
 * writes it. MarkOf and WithoutMark both go through FindMark, so they agree on what is a CR or DR
 * mark, while IndicatorOf reads a cell that holds nothing but such a word.
 */
#include "model/statement/statement_amount.h"

#include "model/text/ascii_text.h"
#include "model/text/decimal_text.h"

#include <algorithm>

namespace {

// Accepts any byte of a multi-byte character, so WithoutMarks peels such a symbol off byte by
// byte.
bool IsSymbol(char c) {
    return c == '$' || static_cast<unsigned char>(c) >= 0x80; // €, £, ¥ and the like in UTF-8
}

// The text without the currency codes and symbols around the number: "EUR",
// "$", "€", "kr" and the blanks beside them. A run of letters that touches a
// digit must be a three-letter code ("12.50EUR"), so that a mistyped digit
// ("12.5O") does not pass for a code.
std::string_view WithoutMarks(std::string_view s) {
    // Marks and blanks can alternate, so passes repeat until one changes nothing: "EUR € 12.50"
    // loses the code, then the symbol, then the last blank. A pass only ever shortens the text, so
    // the loop ends.
    for (;;) {
        const std::string_view before = s;
        s = TrimBlanks(s);
        while (!s.empty() && IsSymbol(s.front())) {
            s.remove_prefix(1);
        }
        while (!s.empty() && IsSymbol(s.back())) {
            s.remove_suffix(1);
        }
        std::size_t front = 0;
        while (front < s.size() && IsAsciiLetter(s[front])) {
            ++front;
        }
        // The size test comes before s[front] is read, as a text of letters alone has no character
        // there. "kr 12" loses its letters because a blank follows them; "O12" keeps its one, and
        // ReadDigits then refuses it.
        if (front > 0 && (front == 3 || front == s.size() || !IsAsciiDigit(s[front]))) {
            s.remove_prefix(front);
        }
        std::size_t back = 0;
        while (back < s.size() && IsAsciiLetter(s[s.size() - 1 - back])) {
            ++back;
        }
        if (back > 0 && (back == 3 || back == s.size() || !IsAsciiDigit(s[s.size() - 1 - back]))) {
            s.remove_suffix(back);
        }
        if (s == before) {
            return s;
        }
    }
}

// Blanks that may group thousands: a blank, an apostrophe, and the UTF-8 of
// the no-break space, the narrow no-break space and the thin space, which
// become single blanks first.
std::string WithPlainBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("\xC2\xA0")) {
            out.push_back(' ');
            i += 1;
        } else if (rest.starts_with("\xE2\x80\xAF") || rest.starts_with("\xE2\x80\x89")) {
            out.push_back(' ');
            i += 2;
        } else if (rest.starts_with("\xE2\x88\x92")) { // the minus sign
            // Without this the sign's bytes would count as a symbol and be stripped, and a
            // negative amount would turn positive.
            out.push_back('-');
            i += 2;
        } else if (text[i] == '\t') {
            out.push_back(' ');
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The number without signs and marks: whole units and fraction as digits.
struct Digits {
    std::string whole;
    std::string fraction;
};

// Gives nothing unless the whole text fits the pattern. With a decimal comma "1.234,5" gives whole
// "1234" and fraction "5".
std::optional<Digits> ReadDigits(std::string_view s, DecimalSeparator decimal) {
    const char point = decimal == DecimalSeparator::Point ? '.' : ',';
    const char group = decimal == DecimalSeparator::Point ? ',' : '.';
    Digits d;
    std::size_t i = 0;
    std::size_t groupLength = 0; // digits since the last group separator
    bool grouped = false;
    while (i < s.size() && s[i] != point) {
        const char c = s[i];
        if (IsAsciiDigit(c)) {
            d.whole.push_back(c);
            ++groupLength;
        } else if (c == group || c == ' ' || c == '\'') {
            // Groups are threes after a first group of one to three digits.
            if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) {
                return std::nullopt;
            }
            grouped = true;
            groupLength = 0;
        } else {
            return std::nullopt;
        }
        ++i;
    }
    // The last group must be full too: this refuses "12.50" when the comma is the decimal
    // separator.
    if (grouped && groupLength != 3) {
        return std::nullopt;
    }
    if (i < s.size()) {
        ++i; // the decimal separator
        // Refuses a separator with no digits after it ("12."), while ".50" passes with an empty
        // whole part.
        if (i == s.size()) {
            return std::nullopt;
        }
        for (; i < s.size(); ++i) {
            if (!IsAsciiDigit(s[i])) {
                return std::nullopt;
            }
            d.fraction.push_back(s[i]);
        }
    }
    if (d.whole.empty() && d.fraction.empty()) {
        return std::nullopt;
    }
    return d;
}

// What the last '.' or ',' of a cell says about the decimal separator.
std::optional<DecimalSeparator> Hint(std::string_view cell) {
    const std::size_t last = cell.find_last_of(".,");
    if (last == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t digits = 0;
    while (last + 1 + digits < cell.size() && IsAsciiDigit(cell[last + 1 + digits])) {
        ++digits;
    }
    // One kind of separator before exactly three digits may group thousands or mark decimals, so
    // "1,234" gives no hint. In "1.234,567" the other kind is present too, and the last one
    // decides for the comma.
    const bool both = cell.find(cell[last] == '.' ? ',' : '.') != std::string_view::npos;
    if (digits == 0 || (digits == 3 && !both)) {
        return std::nullopt;
    }
    return cell[last] == '.' ? DecimalSeparator::Point : DecimalSeparator::Comma;
}

} // namespace

std::optional<std::string> ParseAmount(std::string_view text, DecimalSeparator decimal) {
    // s views this string, so it has to live until the digits are read.
    const std::string plain = WithPlainBlanks(text);
    std::string_view s = WithoutMarks(plain);
    bool negative = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = s.substr(1, s.size() - 2);
    }
    s = TrimBlanks(s);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        // A minus inside parentheses turns the sign back: "(12.50)" gives "-12.50", "(-12.50)"
        // gives "12.50".
        negative = negative != (s.front() == '-');
        s.remove_prefix(1);
    } else if (!s.empty() && (s.back() == '-' || s.back() == '+')) {
        negative = negative != (s.back() == '-');
        s.remove_suffix(1);
    }
    // A code may stand between the sign and the number: "-EUR 12.50".
    s = WithoutMarks(s);
    const std::optional<Digits> d = ReadDigits(s, decimal);
    if (!d) {
        return std::nullopt;
    }
    const std::size_t significant = d->whole.find_first_not_of('0');
    const std::string whole =
        significant == std::string::npos ? std::string("0") : d->whole.substr(significant);
    std::string fraction = d->fraction;
    // Pads to two decimals but never cuts: "5" becomes "50", "125" stays.
    fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');
    // A zero drops its sign, so "-0.00" comes out as "0.00".
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += whole;
    out += '.';
    out += fraction;
    return out;
}

DecimalSeparator GuessDecimalSeparator(std::span<const std::string> cells) {
    std::size_t points = 0;
    std::size_t commas = 0;
    std::ptrdiff_t hints = 0; // more commas than points when positive
    for (const std::string& cell : cells) {
        // Cells that read either way, such as "100" or "1,234", raise both counts and do not tip
        // the choice.
        points += ParseAmount(cell, DecimalSeparator::Point).has_value();
        commas += ParseAmount(cell, DecimalSeparator::Comma).has_value();
        if (const std::optional<DecimalSeparator> hint = Hint(cell)) {
            hints += *hint == DecimalSeparator::Comma ? 1 : -1;
        }
    }
    if (points != commas) {
        return commas > points ? DecimalSeparator::Comma : DecimalSeparator::Point;
    }
    return hints > 0 ? DecimalSeparator::Comma : DecimalSeparator::Point;
}

std::string NegatedAmount(const std::string& amount) {
    if (amount.starts_with('-')) {
        return amount.substr(1);
    }
    // Zero with any number of decimals, or an empty text, comes back unchanged.
    const bool zero = amount.find_first_not_of("0.") == std::string::npos;
    return zero ? amount : "-" + amount;
}

namespace {

bool IsMark(std::string_view word) {
    const std::string upper = AsciiUpper(word);
    return upper == "CR" || upper == "DR";
}

// The mark's letters and where they are: at the front (true) or the back.
std::optional<std::pair<std::string_view, bool>> FindMark(std::string_view cell) {
    cell = TrimBlanks(cell);
    if (cell.size() < 3) {
        return std::nullopt;
    }
    const std::string_view front = cell.substr(0, 2);
    const std::string_view back = cell.substr(cell.size() - 2);
    // A letter beside the two makes them part of a longer word: "CRC 500" has no mark. The back is
    // tried first, so "CR 5.00 DR" counts as a debit.
    if (IsMark(back) && !IsAsciiLetter(cell[cell.size() - 3])) {
        return std::pair(back, false);
    }
    if (IsMark(front) && !IsAsciiLetter(cell[2])) {
        return std::pair(front, true);
    }
    return std::nullopt;
}

} // namespace

AmountMark MarkOf(std::string_view cell) {
    const auto mark = FindMark(cell);
    if (!mark) {
        return AmountMark::None;
    }
    return AsciiUpper(mark->first) == "CR" ? AmountMark::Credit : AmountMark::Debit;
}

std::string_view WithoutMark(std::string_view cell) {
    // Trimmed as in FindMark, so that the two characters cut off are the mark. A blank next to it
    // remains: "12.50 CR" gives "12.50 ".
    cell = TrimBlanks(cell);
    const auto mark = FindMark(cell);
    if (!mark) {
        return cell;
    }
    return mark->second ? cell.substr(2) : cell.substr(0, cell.size() - 2);
}

bool TooLarge(std::string_view amount) {
    if (amount.starts_with('-')) {
        amount.remove_prefix(1);
    }
    const std::size_t point = amount.find('.');
    // Counts the characters before the point, which relies on there being no leading zeros:
    // 999999999999.00 passes with 12, 1000000000000.00 is too large with 13.
    return (point == std::string_view::npos ? amount.size() : point) > kMaxWholeDigits;
}

std::string RoundedAmount(std::string_view amount, int decimals) {
    const std::size_t point = amount.find('.');
    const std::size_t fraction = point == std::string_view::npos ? 0 : amount.size() - point - 1;
    if (point != std::string_view::npos && decimals >= 2 && fraction >= 2 &&
        fraction <= static_cast<std::size_t>(decimals)) {
        return std::string(amount); // nothing to round, decimals enough
    }
    const std::optional<std::string> rounded = FixedDecimals(amount, decimals);
    if (!rounded) {
        return std::string(amount);
    }
    // Rounding and padding are separate calls: asking for two decimals at once would leave
    // "1234.50" as it is when none are wanted, instead of giving "1235.00".
    return *FixedDecimals(*rounded, std::max(decimals, 2));
}

std::optional<AmountMark> IndicatorOf(std::string_view cell) {
    // French writes "Débit" and "Crédit": é and É read as E.
    const std::string_view text = TrimBlanks(cell);
    std::string word;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("\xC3\xA9") || rest.starts_with("\xC3\x89")) {
            word.push_back('E');
            // Both letters take two bytes in UTF-8; this passes the second.
            ++i;
        } else {
            word.push_back(AsciiUpper(text[i]));
        }
    }
    constexpr std::string_view kDebits[] = {"D", "DR", "DB", "DEBIT", "S", "SOLL"};
    constexpr std::string_view kCredits[] = {"C", "CR", "CREDIT", "H", "HABEN"};
    if (std::find(std::begin(kDebits), std::end(kDebits), word) != std::end(kDebits)) {
        return AmountMark::Debit;
    }
    if (std::find(std::begin(kCredits), std::end(kCredits), word) != std::end(kCredits)) {
        return AmountMark::Credit;
    }
    return std::nullopt;
}
