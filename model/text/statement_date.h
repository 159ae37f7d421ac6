#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The ways a statement writes its dates. Day, month and year may be separated
// by "/", "." or "-", and day and month may have one digit or two.
enum class DateFormat {
    Iso,               // 2024-03-05 (also 20240305)
    DayMonthYear,      // 05/03/2024
    DayMonthShortYear, // 05/03/24
    MonthDayYear,      // 03/05/2024
    MonthDayShortYear, // 03/05/24
};

inline constexpr std::array<DateFormat, 5> kDateFormats = {
    DateFormat::Iso, DateFormat::DayMonthYear, DateFormat::DayMonthShortYear,
    DateFormat::MonthDayYear, DateFormat::MonthDayShortYear};

struct CalendarDate {
    int year = 0; // four digits; a two-digit year is taken in 2000 to 2099
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// "YYYY-MM-DD", "DD/MM/YYYY", ... as the program shows and kelvora-cli takes them.
std::string_view DateFormatName(DateFormat format);
// The format of that name, in any letter case.
std::optional<DateFormat> DateFormatFromName(std::string_view name);

// The date a cell holds in that format, if it is a day of the calendar. A
// time after the date ("2024-03-05 14:22", "2024-03-05T14:22:00") is passed over.
std::optional<CalendarDate> ParseDate(std::string_view text, DateFormat format);
// The date as the trip writes dates: "mm/dd/yy".
std::string TripDate(const CalendarDate& date);

// The days from 1 January 1970, so that dates can be compared and subtracted.
long DayNumber(const CalendarDate& date);

// The first and last day of a trip.
struct DateSpan {
    CalendarDate first;
    CalendarDate last;
    bool Holds(const CalendarDate& d) const {
        return DayNumber(first) <= DayNumber(d) && DayNumber(d) <= DayNumber(last);
    }
};

// The format that reads the most of the cells. Where more than one reads as
// many and their dates differ (05/04 as 5 April or 4 May), the one that puts
// the most dates inside the trip's span wins, then the one whose dates lie
// nearest to it; dayFirst (dates written with points) decides what the trip
// cannot. None when nothing decides.
std::optional<DateFormat> ChooseDateFormat(std::span<const std::string> cells,
                                           const std::optional<DateSpan>& trip, bool dayFirst);
// The number of cells that read as dates in the format.
std::size_t CountDates(std::span<const std::string> cells, DateFormat format);
