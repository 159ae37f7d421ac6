/*
 * Reads dates out of text cells and works out which of the formats in kDateFormats a set of cells
 * is written in. ParseDate does the reading: DigitGroups splits the text, the format says which
 * group is year, month and day, and Checked refuses what is not a calendar day. ChooseDateFormat
 * runs ParseDate over the cells once per format through CountDates, then uses DayNumber to measure
 * how far the dates of competing formats lie from the trip. No state is kept between calls.
 */
#include "model/text/statement_date.h"

#include "model/text/ascii_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool IsDateSeparator(char c) {
    return c == '/' || c == '.' || c == '-';
}

// What may follow a date: nothing, a point (05.03.2024.), or a time.
bool IsDateEnd(std::string_view rest) {
    // The point goes first, so "05.03.2024. 14:22" is accepted too. After it only a blank or "T"
    // with a digit behind it counts as a time; "05.03.2024 EUR" is refused. What follows that
    // first digit is not looked at.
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
        // The separator is 0 until the first one is met; the second must be the same, so
        // "05/03-2024" is not a date. Text that ends before the third group is refused here as
        // well.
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

// Takes digits only and does not guard against overflow: ParseDate checks the group sizes first,
// so at most four digits arrive here.
int Number(std::string_view digits) {
    int n = 0;
    for (char c : digits) {
        n = n * 10 + (c - '0');
    }
    return n;
}

bool IsLeapYear(int year) {
    // 2000 is a leap year through the last test, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<CalendarDate> Checked(int year, int month, int day) {
    // The month is tested before DaysInMonth, which uses it as an index into a table of twelve.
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
        // The form of std::equal with both ends also compares lengths, so "DD/MM/YY" does not
        // match "DD/MM/YYYY". Only the given name is raised to capitals, since the known names are
        // in capitals already.
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(),
                       [](char a, char b) { return AsciiUpper(a) == b; })) {
            return format;
        }
    }
    return std::nullopt;
}

std::optional<CalendarDate> ParseDate(std::string_view text, DateFormat format) {
    text = TrimBlanks(text);
    // The size test must come before begin() + 8. Such a text has no separators, so DigitGroups
    // would refuse it.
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
        // The length of the year keeps the long and short forms apart: "05/03/24" reads only in
        // the short ones, "05/03/2024" only in the long ones.
        if (!IsDayOrMonth(g[0]) || !IsDayOrMonth(g[1]) || g[2].size() != (shortYear ? 2 : 4)) {
            return std::nullopt;
        }
        const bool dayFirst =
            format == DateFormat::DayMonthYear || format == DateFormat::DayMonthShortYear;
        const int year = shortYear ? 2000 + Number(g[2]) : Number(g[2]);
        // "05/04/2024" gives 5 April with the day first and 4 May with the month first.
        return dayFirst ? Checked(year, Number(g[1]), Number(g[0]))
                        : Checked(year, Number(g[0]), Number(g[1]));
    }
    }
    return std::nullopt;
}

std::string TripDate(const CalendarDate& date) {
    std::string text = "00/00/00";
    // The remainders keep each part to two digits, so the century is lost: 5 March 2024 becomes
    // "03/05/24".
    const int parts[] = {date.month % 100, date.day % 100, date.year % 100};
    for (std::size_t i = 0; i < 3; ++i) {
        text[3 * i] = static_cast<char>('0' + parts[i] / 10);
        text[3 * i + 1] = static_cast<char>('0' + parts[i] % 10);
    }
    return text;
}

std::size_t CountDates(std::span<const std::string> cells, DateFormat format) {
    return static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), [&](const auto& c) {
        return ParseDate(c, format).has_value();
    }));
}

long DayNumber(const CalendarDate& date) {
    // Days from civil, as in the proleptic Gregorian calendar.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    // Division rounds toward zero, so 399 is taken off a negative year to round down instead.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // Months count from March, which puts the leap day at the end of the year; January and
    // February are months 10 and 11 of the year before. 1 April gives (153 + 2) / 5 = 31.
    const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days. For 1 January 1970 the era is 4 and dayOfEra 135080, and 584388
    // + 135080 - 719468 = 0.
    return static_cast<long>(era) * 146097 + dayOfEra - 719468;
}

std::optional<DateFormat> ChooseDateFormat(std::span<const std::string> cells,
                                           const std::optional<DateSpan>& trip, bool dayFirst) {
    std::size_t most = 0;
    for (DateFormat format : kDateFormats) {
        most = std::max(most, CountDates(cells, format));
    }
    std::vector<DateFormat> readers;
    for (DateFormat format : kDateFormats) {
        if (CountDates(cells, format) == most) {
            readers.push_back(format);
        }
    }
    // No cell read, or no cells at all, gives Iso; nullopt is kept for a choice that stays open.
    if (most == 0) {
        return DateFormat::Iso;
    }
    // Formats that read every cell to the same date are one reading.
    const auto sameDates = [&](DateFormat a, DateFormat b) {
        // Two empty results compare equal, so a cell neither format reads does not set them apart,
        // while one that a single format reads does.
        return std::all_of(cells.begin(), cells.end(), [&](const std::string& c) {
            return ParseDate(c, a) == ParseDate(c, b);
        });
    };
    std::vector<DateFormat> readings;
    for (DateFormat format : readers) {
        if (std::none_of(readings.begin(), readings.end(),
                         [&](DateFormat r) { return sameDates(r, format); })) {
            readings.push_back(format);
        }
    }
    // From here on there are at least two readings, which scored[0] and scored[1] below rely on.
    if (readings.size() == 1) {
        return readings.front();
    }
    if (trip) {
        // Inside the trip first, then the fewest days away from it.
        const auto score = [&](DateFormat format) {
            std::size_t inside = 0;
            long away = 0;
            for (const std::string& cell : cells) {
                if (const std::optional<CalendarDate> d = ParseDate(cell, format)) {
                    const long day = DayNumber(*d);
                    inside += trip->Holds(*d);
                    away +=
                        std::max({0L, DayNumber(trip->first) - day, day - DayNumber(trip->last)});
                }
            }
            // Pairs compare by the first member, then the second; the distance is negated so that
            // greater is better in both. For a trip from 1 to 10 April, "05/04/2024" scores (1, 0)
            // as 5 April and (0, -24) as 4 May.
            return std::pair(inside, -away);
        };
        std::vector<std::pair<std::pair<std::size_t, long>, DateFormat>> scored;
        for (DateFormat format : readings) {
            scored.emplace_back(score(format), format);
        }
        std::sort(scored.begin(), scored.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        // Equal best scores mean the trip does not decide, and the order the sort left them in
        // must not either.
        if (scored[0].first != scored[1].first) {
            return scored[0].second;
        }
    }
    if (dayFirst) {
        for (DateFormat format : readings) {
            if (format == DateFormat::DayMonthYear || format == DateFormat::DayMonthShortYear) {
                return format;
            }
        }
    }
    return std::nullopt;
}
