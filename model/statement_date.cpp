#include "model/statement_date.h"

#include "model/ascii_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool IsDateSeparator(char c) {
    return c == '/' || c == '.' || c == '-';
}

// What may follow a date: nothing, a point (05.03.2024.), or a time.
bool IsDateEnd(std::string_view rest) {
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
    }
    return rest.empty() || ((rest.front() == ' ' || rest.front() == 'T') && rest.size() > 1 &&
                            IsAsciiDigit(rest[1]));
}

// The three digit groups of a date; empty when the text is not one.
std::vector<std::string_view> DigitGroups(std::string_view s) {
    std::vector<std::string_view> groups;
    std::size_t i = 0;
    char separator = 0;
    for (;;) {
        const std::size_t start = i;
        while (i < s.size() && IsAsciiDigit(s[i])) {
            ++i;
        }
        if (i == start) {
            return {};
        }
        groups.push_back(s.substr(start, i - start));
        if (groups.size() == 3) {
            break;
        }
        if (i >= s.size() || !IsDateSeparator(s[i]) || (separator != 0 && s[i] != separator)) {
            return {};
        }
        separator = s[i];
        ++i;
    }
    if (!IsDateEnd(s.substr(i))) {
        return {};
    }
    return groups;
}

int Number(std::string_view digits) {
    int n = 0;
    for (char c : digits) {
        n = n * 10 + (c - '0');
    }
    return n;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<CalendarDate> Checked(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    return CalendarDate{year, month, day};
}

bool IsDayOrMonth(std::string_view g) {
    return g.size() == 1 || g.size() == 2;
}

} // namespace

std::string_view DateFormatName(DateFormat format) {
    switch (format) {
    case DateFormat::Iso:
        return "YYYY-MM-DD";
    case DateFormat::DayMonthYear:
        return "DD/MM/YYYY";
    case DateFormat::DayMonthShortYear:
        return "DD/MM/YY";
    case DateFormat::MonthDayYear:
        return "MM/DD/YYYY";
    case DateFormat::MonthDayShortYear:
        return "MM/DD/YY";
    }
    return {};
}

std::optional<DateFormat> DateFormatFromName(std::string_view name) {
    for (DateFormat format : kDateFormats) {
        const std::string_view known = DateFormatName(format);
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(),
                       [](char a, char b) { return AsciiUpper(a) == b; })) {
            return format;
        }
    }
    return std::nullopt;
}

std::optional<CalendarDate> ParseDate(std::string_view text, DateFormat format) {
    text = TrimBlanks(text);
    if (format == DateFormat::Iso && text.size() >= 8 &&
        std::all_of(text.begin(), text.begin() + 8, IsAsciiDigit) && IsDateEnd(text.substr(8))) {
        // 20240305, as some banks write it.
        return Checked(Number(text.substr(0, 4)), Number(text.substr(4, 2)),
                       Number(text.substr(6, 2)));
    }
    const std::vector<std::string_view> g = DigitGroups(text);
    if (g.size() != 3) {
        return std::nullopt;
    }
    switch (format) {
    case DateFormat::Iso:
        if (g[0].size() != 4 || !IsDayOrMonth(g[1]) || !IsDayOrMonth(g[2])) {
            return std::nullopt;
        }
        return Checked(Number(g[0]), Number(g[1]), Number(g[2]));
    case DateFormat::DayMonthYear:
    case DateFormat::DayMonthShortYear:
    case DateFormat::MonthDayYear:
    case DateFormat::MonthDayShortYear: {
        const bool shortYear =
            format == DateFormat::DayMonthShortYear || format == DateFormat::MonthDayShortYear;
        if (!IsDayOrMonth(g[0]) || !IsDayOrMonth(g[1]) || g[2].size() != (shortYear ? 2 : 4)) {
            return std::nullopt;
        }
        const bool dayFirst =
            format == DateFormat::DayMonthYear || format == DateFormat::DayMonthShortYear;
        const int year = shortYear ? 2000 + Number(g[2]) : Number(g[2]);
        return dayFirst ? Checked(year, Number(g[1]), Number(g[0]))
                        : Checked(year, Number(g[0]), Number(g[1]));
    }
    }
    return std::nullopt;
}

std::string TripDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month % 100, date.day % 100,
                  date.year % 100);
    return text;
}

std::size_t CountDates(std::span<const std::string> cells, DateFormat format) {
    return static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), [&](const auto& c) {
        return ParseDate(c, format).has_value();
    }));
}

DateFormat GuessDateFormat(std::span<const std::string> cells, bool dayFirst) {
    // On a tie the earlier of this order wins.
    const std::array<DateFormat, 5> order =
        dayFirst
            ? std::array{DateFormat::Iso, DateFormat::DayMonthYear, DateFormat::DayMonthShortYear,
                         DateFormat::MonthDayYear, DateFormat::MonthDayShortYear}
            : std::array{DateFormat::Iso, DateFormat::MonthDayYear, DateFormat::MonthDayShortYear,
                         DateFormat::DayMonthYear, DateFormat::DayMonthShortYear};
    DateFormat best = order[0];
    std::size_t bestCount = 0;
    for (DateFormat format : order) {
        const std::size_t count = CountDates(cells, format);
        if (count > bestCount) {
            best = format;
            bestCount = count;
        }
    }
    return best;
}
