#include "model/allowances/per_diem.h"

#include "model/text/ascii_text.h"
#include "model/text/csv_reader.h"
#include "model/text/exact_amount.h"
#include "model/text/text_encoding.h"
#include "model/translatable.h"
#include "model/trip/added_records.h"
#include "model/trip/currency_table.h"
#include "model/trip/kelvora_doc.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <sstream>

namespace {

constexpr std::array<std::string_view, 8> kColumns = {
    "country",           "currency",  "full_day", "partial_day",
    "partial_min_hours", "breakfast", "lunch",    "dinner"};
enum Column {
    kCountry,
    kCurrency,
    kFullDay,
    kPartialDay,
    kPartialMin,
    kBreakfast,
    kLunch,
    kDinner
};

std::chrono::sys_days Day(const CalendarDate& d) {
    return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
           std::chrono::day{static_cast<unsigned>(d.day)};
}

CalendarDate DateOf(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd(day);
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Comment lines become blank lines, so the rows keep their line numbers.
std::string WithoutComments(const std::string& text) {
    std::istringstream lines(text);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        if (!TrimBlanks(line).starts_with('#')) {
            out += line;
        }
        out += '\n';
    }
    return out;
}

std::string LinePrefix(std::size_t line) {
    return "line " + std::to_string(line) + ": ";
}

bool Contains(const std::vector<CalendarDate>& days, const CalendarDate& day) {
    return std::find(days.begin(), days.end(), day) != days.end();
}

std::optional<PerDiemRate> RateOfRow(const CsvRow& row, const std::array<std::size_t, 8>& at,
                                     std::string& problem) {
    const auto cell = [&](Column c) -> std::string_view {
        return at[c] < row.cells.size() ? TrimBlanks(row.cells[at[c]]) : std::string_view();
    };
    PerDiemRate rate;
    rate.country = std::string(cell(kCountry));
    rate.currency = AsciiUpper(cell(kCurrency));
    if (rate.country.empty()) {
        problem = LinePrefix(row.line) + "no country";
        return std::nullopt;
    }
    if (FindCurrencyByCode(rate.currency) == nullptr) {
        problem = LinePrefix(row.line) + "\"" + std::string(cell(kCurrency)) +
                  "\" is not a currency code such as EUR or USD";
        return std::nullopt;
    }
    const std::array<std::pair<Column, std::int64_t*>, 5> amounts = {
        {{kFullDay, &rate.fullDay},
         {kPartialDay, &rate.partialDay},
         {kBreakfast, &rate.breakfast},
         {kLunch, &rate.lunch},
         {kDinner, &rate.dinner}}};
    for (const auto& [column, target] : amounts) {
        const std::optional<ExactAmount> a = ParseExactAmount(cell(column));
        const std::optional<std::int64_t> cents = a ? InCents(*a) : std::nullopt;
        if (!cents) {
            problem = LinePrefix(row.line) + std::string(kColumns[column]) + " \"" +
                      std::string(cell(column)) + "\" is not an amount such as 14 or 5.60";
            return std::nullopt;
        }
        *target = *cents;
    }
    const std::optional<ExactAmount> hours = ParseExactAmount(cell(kPartialMin));
    if (!hours || hours->digits > 24 * 1000000LL) {
        problem = LinePrefix(row.line) + "partial_min_hours \"" + std::string(cell(kPartialMin)) +
                  "\" is not a number of hours such as 8";
        return std::nullopt;
    }
    std::int64_t scale = 1;
    for (int i = 0; i < hours->decimals; ++i) {
        scale *= 10;
    }
    rate.partialMinMinutes = static_cast<int>((hours->digits * 60 + scale / 2) / scale);
    if (rate.partialMinMinutes > 24 * 60) {
        problem = LinePrefix(row.line) + "partial_min_hours is longer than a day";
        return std::nullopt;
    }
    return rate;
}

} // namespace

const PerDiemRate* PerDiemTable::Find(std::string_view country) const {
    const std::string wanted = AsciiUpper(TrimBlanks(country));
    for (const PerDiemRate& rate : rates) {
        if (AsciiUpper(rate.country) == wanted) {
            return &rate;
        }
    }
    return nullptr;
}

PerDiemTable ReadPerDiemTable(std::span<const std::uint8_t> bytes) {
    PerDiemTable table;
    const std::vector<CsvRow> rows =
        ReadCsv(WithoutComments(DecodeToUtf8(bytes, GuessEncoding(bytes))), ',');
    if (rows.empty()) {
        table.problem = "no heading row \"" + std::string(kColumns[0]) + ",currency,...\"";
        return table;
    }
    std::array<std::size_t, 8> at{};
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const auto& cells = rows.front().cells;
        const auto found = std::find_if(cells.begin(), cells.end(), [&](const std::string& cell) {
            return AsciiUpper(TrimBlanks(cell)) == AsciiUpper(kColumns[c]);
        });
        if (found == cells.end()) {
            table.problem = LinePrefix(rows.front().line) + "the heading row has no column \"" +
                            std::string(kColumns[c]) + "\"";
            return table;
        }
        at[c] = static_cast<std::size_t>(found - cells.begin());
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::optional<PerDiemRate> rate = RateOfRow(rows[i], at, table.problem);
        if (!rate) {
            table.rates.clear();
            return table;
        }
        if (table.Find(rate->country) != nullptr) {
            table.problem = LinePrefix(rows[i].line) + rate->country + " stands twice";
            table.rates.clear();
            return table;
        }
        table.rates.push_back(std::move(*rate));
    }
    if (table.rates.empty()) {
        table.problem = KELVORA_TR_NOOP("Model", "no country below the heading row");
    }
    return table;
}

std::optional<TravelTime> ParseTravelTime(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view date = text.substr(0, space);
    const std::string_view clock = TrimBlanks(text.substr(space + 1));
    std::optional<CalendarDate> day = ParseDate(date, DateFormat::MonthDayShortYear);
    if (!day) {
        day = ParseDate(date, DateFormat::MonthDayYear);
    }
    const std::size_t colon = clock.find(':');
    if (!day || colon == std::string_view::npos || colon == 0 || colon > 2 ||
        clock.size() != colon + 3 ||
        !std::all_of(clock.begin(), clock.end(),
                     [](char c) { return IsAsciiDigit(c) || c == ':'; }) ||
        clock.find(':', colon + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const int hours = std::stoi(std::string(clock.substr(0, colon)));
    const int minutes = std::stoi(std::string(clock.substr(colon + 1)));
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    return TravelTime{*day, hours * 60 + minutes};
}

std::string TravelTimeText(const TravelTime& time) {
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", time.minutes / 60 % 100, time.minutes % 60);
    return TripDate(time.date) + " " + clock;
}

std::string PerDiemClaimProblem(const PerDiemClaim& claim) {
    const auto start = Day(claim.departure.date);
    const auto end = Day(claim.arrival.date);
    if (end < start || (end == start && claim.arrival.minutes <= claim.departure.minutes)) {
        return KELVORA_TR_NOOP("Model", "The return must come after the departure.");
    }
    if (end - start > std::chrono::days(366)) {
        return KELVORA_TR_NOOP("Model", "A journey of more than a year is more than one trip.");
    }
    const std::array<std::pair<std::string_view, const std::vector<CalendarDate>*>, 3> meals = {
        {{"A breakfast", &claim.breakfasts},
         {"A lunch", &claim.lunches},
         {"A dinner", &claim.dinners}}};
    for (const auto& [meal, days] : meals) {
        for (const CalendarDate& day : *days) {
            if (!day.year || Day(day) < start || Day(day) > end) {
                return std::string(meal) + " on " + TripDate(day) + " is on no day of the journey.";
            }
        }
    }
    return {};
}

std::vector<PerDiemDay> PerDiemDays(const PerDiemRate& rate, const PerDiemClaim& claim) {
    const auto start = Day(claim.departure.date);
    const auto end = Day(claim.arrival.date);
    std::vector<PerDiemDay> days;
    if (start == end) {
        if (claim.arrival.minutes - claim.departure.minutes >= rate.partialMinMinutes) {
            days.push_back({claim.departure.date, PerDiemDayKind::OneDay, rate.partialDay, 0});
        }
    } else {
        for (auto day = start; day <= end; day += std::chrono::days(1)) {
            const PerDiemDayKind kind = day == start ? PerDiemDayKind::Departure
                                        : day == end ? PerDiemDayKind::Return
                                                     : PerDiemDayKind::Full;
            days.push_back({DateOf(day), kind,
                            kind == PerDiemDayKind::Full ? rate.fullDay : rate.partialDay, 0});
        }
    }
    for (PerDiemDay& day : days) {
        std::int64_t deducted = 0;
        deducted += Contains(claim.breakfasts, day.date) ? rate.breakfast : 0;
        deducted += Contains(claim.lunches, day.date) ? rate.lunch : 0;
        deducted += Contains(claim.dinners, day.date) ? rate.dinner : 0;
        day.amount = std::max<std::int64_t>(0, day.allowance - deducted);
    }
    return days;
}

std::string NoAllowanceText(const PerDiemRate& rate, const PerDiemClaim& claim) {
    const auto hours = [](int minutes) {
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", minutes / 60 % 100, minutes % 60);
        return std::string(text);
    };
    return "a journey of " + hours(claim.arrival.minutes - claim.departure.minutes) +
           " hours within one day gets no allowance in " + rate.country + " under " +
           hours(rate.partialMinMinutes) + " hours";
}

std::string_view PerDiemDayName(PerDiemDayKind kind) {
    switch (kind) {
    case PerDiemDayKind::Departure:
        return "Per diem 1st day";
    case PerDiemDayKind::Full:
        return "Per diem full day";
    case PerDiemDayKind::Return:
        return "Per diem last day";
    case PerDiemDayKind::OneDay:
        return "Per diem one day";
    }
    return {};
}

std::string PerDiemCurrencyName(const PerDiemRate& rate, const CTrip& trip) {
    for (const std::string& name : trip.m_currencyNames) {
        const CurrencyEntry* entry = FindCurrencyByName(name);
        if (entry != nullptr && entry->isoCode == rate.currency) {
            return name;
        }
    }
    const CurrencyEntry* entry = FindCurrencyByCode(rate.currency);
    return entry != nullptr ? std::string(entry->name) : std::string();
}

PerDiemOutcome AddPerDiem(CKelvoraDoc& doc, const PerDiemRate& rate, const PerDiemClaim& claim) {
    PerDiemOutcome outcome;
    if (outcome.problem = PerDiemClaimProblem(claim); !outcome.problem.empty()) {
        return outcome;
    }
    const std::string currency = PerDiemCurrencyName(rate, doc);
    if (currency.empty()) {
        outcome.problem = "Kelvora knows no currency " + rate.currency + ".";
        return outcome;
    }
    std::optional<std::size_t> freePlace;
    if (!doc.FindCurrencySlot(currency)) {
        for (std::size_t i = 0; i < kCurrencySlots && !freePlace; ++i) {
            if (TrimBlanks(doc.m_currencyNames[i]).empty() &&
                doc.m_currencyNames[i] != doc.m_baseCurrency) {
                freePlace = i;
            }
        }
        if (!freePlace) {
            outcome.problem = "The trip lists ten currencies already, and " + currency +
                              " is not among them: make room for it in Names/Rates.";
            return outcome;
        }
    }
    CRecordList records;
    for (const PerDiemDay& day : PerDiemDays(rate, claim)) {
        auto record = std::make_unique<CMeals>();
        record->m_date = TripDate(day.date);
        record->m_currency = currency;
        record->m_amount = CentsText(day.amount);
        record->m_estabName = std::string(PerDiemDayName(day.kind));
        record->m_mealType = "other";
        records.push_back(std::move(record));
    }
    if (records.empty()) {
        return outcome;
    }
    if (outcome.problem = RoomProblem(doc, records); !outcome.problem.empty()) {
        return outcome;
    }
    if (freePlace) {
        doc.m_currencyNames[*freePlace] = currency;
        doc.m_rates[*freePlace] = "0.0";
        outcome.addedCurrency = currency;
    }
    outcome.added = records.size();
    AppendRecords(doc, std::move(records));
    doc.SetModifiedFlag();
    doc.RecalcTotals();
    return outcome;
}
