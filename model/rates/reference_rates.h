#pragma once

#include "model/text/statement_date.h"
#include "model/trip/trip.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CKelvoraDoc;

// The euro foreign exchange reference rates as the central bank publishes
// them: the daily or 90-day XML file (Cube elements with a time and, inside,
// a currency and a rate each), or the CSV file (a row of ISO codes headed
// "Date", then a row a day; "N/A" where a currency had no rate), also inside
// the zip file it is published in. Every rate is the units of the currency
// that one euro buys.
struct PublishedDay {
    CalendarDate date;
    std::vector<std::pair<std::string, std::string>> rates; // ISO code, rate as the file writes it

    // The rate of the code, "1" for the euro itself; null when the day has none.
    std::optional<std::string> RateOf(std::string_view code) const;
};

struct ReferenceRates {
    std::vector<PublishedDay> days; // oldest first
    std::string problem;            // what keeps the file from reading; empty when it reads

    // The last day published on or before the day; null when none is.
    const PublishedDay* DayFor(const CalendarDate& day) const;
};

ReferenceRates ReadReferenceRates(std::span<const std::uint8_t> bytes);

// The day the trip's rates are wanted for: the date the travel dates start
// with, else the earliest date of its records; none when neither holds one.
std::optional<CalendarDate> FirstTravelDay(const CTrip& trip);
// The same with travel dates that the trip does not hold yet.
std::optional<CalendarDate> FirstTravelDay(std::string_view travelDates, const CTrip& trip);

struct ReferenceOutcome {
    std::string problem;          // a message to the user; nothing changed when not empty
    CalendarDate published;       // the day whose rates were taken
    std::vector<std::string> set; // the trip's currencies whose rates were set
    std::vector<std::string> notSet;
};

// Sets the rate of every named currency that the file has on the day (or the
// last day published before it, at most a week before), restated against the
// base currency, for a currency table that is still being entered, as in
// Names/Rates. The other rates stay as they were; so do all when there is a
// problem.
ReferenceOutcome SetReferenceRates(const CurrencyTexts& names, const std::string& baseCurrency,
                                   const ReferenceRates& rates, const CalendarDate& day,
                                   CurrencyTexts& ratesOut);

// The same on the trip: sets the rate of every currency of the trip that the file has on the day
// (or the last day published before it, at most a week before), restated
// against the trip's base currency, in one step, and recalculates. The other
// rates stay as they were.
ReferenceOutcome ApplyReferenceRates(CKelvoraDoc& doc, const ReferenceRates& rates,
                                     const CalendarDate& day);
