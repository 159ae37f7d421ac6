/*
 * Finds the first and last day named in the trip's header text or its records. Each piece of text
 * is tried as a date, and those that parse widen one span; the rest are passed over.
 */
#include "model/trip/trip_dates.h"

#include <algorithm>

namespace {

std::optional<CalendarDate> TripDateOf(std::string_view text) {
    // The first format that accepts the text decides.
    for (DateFormat f :
         {DateFormat::MonthDayShortYear, DateFormat::MonthDayYear, DateFormat::Iso}) {
        if (const std::optional<CalendarDate> d = ParseDate(text, f)) {
            return d;
        }
    }
    return std::nullopt;
}

void Widen(std::optional<DateSpan>& span, const CalendarDate& d) {
    if (!span) {
        span = DateSpan{d, d};
    } else if (DayNumber(d) < DayNumber(span->first)) {
        // Since first is never after last, a day before first cannot also be after last, so one
        // branch is enough. Days 5, 1 and 3 give 5 to 5, then 1 to 5, then no change.
        span->first = d;
    } else if (DayNumber(d) > DayNumber(span->last)) {
        span->last = d;
    }
}

} // namespace

std::optional<DateSpan> TripDateSpan(const CTrip& trip) {
    std::optional<DateSpan> span;
    // "03/01/24 - 03/05/24", "3/1/2024 to 3/5/2024": the words that are dates.
    const std::string& header = trip.m_travelDates;
    std::size_t i = 0;
    while (i < header.size()) {
        // The hyphen is not a separator, because splitting at it would break up a date such as
        // 2024-03-01; a hyphen standing alone is a word that is no date.
        const std::size_t start = header.find_first_not_of(" \t,;", i);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = header.find_first_of(" \t,;", start);
        const std::string_view word =
            std::string_view(header).substr(start, end == std::string::npos ? end : end - start);
        if (const std::optional<CalendarDate> d = TripDateOf(word)) {
            Widen(span, *d);
        }
        i = end == std::string::npos ? header.size() : end;
    }
    for (const CRecordList& list : trip.m_lists) {
        for (const auto& record : list) {
            if (const std::optional<CalendarDate> d = TripDateOf(record->m_date)) {
                Widen(span, *d);
            }
        }
    }
    return span;
}
