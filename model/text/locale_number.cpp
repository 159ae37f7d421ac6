#include "model/text/locale_number.h"

#include "model/text/read_number.h"

#include <cstddef>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The digits of an integer part grouped in threes by one mark ("1.234.567"),
// or not grouped at all; nothing when the groups are not threes.
std::optional<std::string> UngroupedDigits(std::string_view part, std::string_view groups) {
    std::string digits;
    char mark = '\0';
    std::size_t run = 0;
    bool grouped = false;
    for (char c : part) {
        if (IsDigit(c)) {
            digits += c;
            ++run;
            continue;
        }
        if (groups.find(c) == std::string_view::npos || run == 0 || (mark != '\0' && c != mark)) {
            return std::nullopt;
        }
        // The first group holds one to three digits, and does not start
        // with a nought ("0.655" is no thousands); every later one three.
        if ((grouped && run != 3) || run > 3 || (!grouped && digits.front() == '0')) {
            return std::nullopt;
        }
        mark = c;
        grouped = true;
        run = 0;
    }
    if (digits.empty() || (grouped && run != 3)) {
        return std::nullopt;
    }
    return digits;
}

} // namespace

std::optional<std::string> TypedNumberInFileForm(std::string_view typed, const NumberMarks& marks) {
    if (marks.decimal == '.') {
        return std::nullopt;
    }
    std::string_view text = Trimmed(typed);
    std::string result;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (text.front() == '-') {
            result += '-';
        }
        text.remove_prefix(1);
    }
    const std::size_t mark = text.find(marks.decimal);
    const std::string_view whole = text.substr(0, mark);
    std::optional<std::string> digits = UngroupedDigits(whole, marks.groups);
    if (!digits) {
        // ",5" is half, as ".5" is in the file.
        if (!whole.empty() || mark == std::string_view::npos) {
            return std::nullopt;
        }
        digits = "0";
    }
    result += *digits;
    if (mark != std::string_view::npos) {
        const std::string_view decimals = text.substr(mark + 1);
        if (decimals.empty()) {
            return std::nullopt;
        }
        for (char c : decimals) {
            if (!IsDigit(c)) {
                return std::nullopt;
            }
        }
        result += '.';
        result += decimals;
    }
    return result;
}

TypedNumber ReadTypedNumber(std::string_view typed, const NumberMarks& marks) {
    const std::optional<std::string> converted = TypedNumberInFileForm(typed, marks);
    const bool fileForm = ReadsWholeAsNumber(typed);
    if (!converted) {
        return {TypedNumber::Reading::AsTyped, std::string(typed)};
    }
    if (!fileForm) {
        return {TypedNumber::Reading::Converted, *converted};
    }
    // Plain digits ("1250") mean the same in both forms and stay as typed.
    if (ReadNumber(typed) == ReadNumber(*converted)) {
        return {TypedNumber::Reading::AsTyped, std::string(typed)};
    }
    return {TypedNumber::Reading::TwoWays, std::string(typed)};
}
