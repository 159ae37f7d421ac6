#pragma once

#include "model/text/statement_date.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CKelvoraDoc;
class CTrip;

// One row of a per-diem rate table: the daily allowance of one country and
// what each meal provided takes off it. Amounts are in cents of the row's
// currency.
struct PerDiemRate {
    std::string country;  // UTF-8, as the table writes it
    std::string currency; // the ISO 4217 code the table gives
    std::int64_t fullDay = 0;
    std::int64_t partialDay = 0;
    int partialMinMinutes = 0; // a trip within one day shorter than this gets nothing
    std::int64_t breakfast = 0;
    std::int64_t lunch = 0;
    std::int64_t dinner = 0;
};

// A rate table as a CSV file holds it: lines starting with "#" are comments
// (its source and year), then a heading row
// "country,currency,full_day,partial_day,partial_min_hours,breakfast,lunch,dinner"
// in any order and letter case, then one row a country.
struct PerDiemTable {
    std::vector<PerDiemRate> rates;
    std::string problem; // what keeps the file from reading as a table; empty when it reads

    // The row of that country, whatever its letter case; null when none is.
    const PerDiemRate* Find(std::string_view country) const;
};
PerDiemTable ReadPerDiemTable(std::span<const std::uint8_t> bytes);

// A moment of departure or return.
struct TravelTime {
    CalendarDate date;
    int minutes = 0; // since midnight
};
// "MM/DD/YY HH:MM" (a four-digit year too), as the program shows it.
std::optional<TravelTime> ParseTravelTime(std::string_view text);
std::string TravelTimeText(const TravelTime& time);

enum class PerDiemDayKind { Departure, Full, Return, OneDay };

// One day's allowance.
struct PerDiemDay {
    CalendarDate date;
    PerDiemDayKind kind = PerDiemDayKind::Full;
    std::int64_t allowance = 0; // before the meals provided
    std::int64_t amount = 0;    // after them, never below 0
};

// A journey and the meals provided on it.
struct PerDiemClaim {
    TravelTime departure;
    TravelTime arrival; // the return
    std::vector<CalendarDate> breakfasts;
    std::vector<CalendarDate> lunches;
    std::vector<CalendarDate> dinners;
};

// Why the claim makes no sense (a return before the departure, a meal on a
// day outside the journey); empty when it does.
std::string PerDiemClaimProblem(const PerDiemClaim& claim);

// The days of the journey that carry an allowance: full_day for each day
// between departure and return, partial_day on the departure and the return
// day, and on a journey within one day partial_day when it lasts at least
// partial_min_hours, else no day at all. The claim must have no problem.
std::vector<PerDiemDay> PerDiemDays(const PerDiemRate& rate, const PerDiemClaim& claim);

// Why a journey within one day gets nothing: "a journey of 6:00 hours within
// one day gets no allowance in Germany under 8:00 hours" (UTF-8).
std::string NoAllowanceText(const PerDiemRate& rate, const PerDiemClaim& claim);

// What the Meals record of a day names as its establishment: "Per diem full day", ...
// Short enough for the printed report's column.
std::string_view PerDiemDayName(PerDiemDayKind kind);

// The trip's currency name for the rate's currency: a place of the trip whose
// currency has that code, else the name the currency lists give it; empty
// when the program knows no currency of that code.
std::string PerDiemCurrencyName(const PerDiemRate& rate, const CTrip& trip);

struct PerDiemOutcome {
    std::string problem;       // a message to the user; nothing changed when not empty
    std::size_t added = 0;     // Meals records added
    std::string addedCurrency; // the currency put into a free place of the trip's table, with
                               // the rate "0.0" for the user to fill in; empty when none was
};

// Adds one Meals record a day of allowance (type "other", in the rate's
// currency) in one step, puts the currency into the trip's table when it is
// missing, and recalculates.
PerDiemOutcome AddPerDiem(CKelvoraDoc& doc, const PerDiemRate& rate, const PerDiemClaim& claim);
