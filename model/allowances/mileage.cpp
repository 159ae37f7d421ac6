#include "model/allowances/mileage.h"

#include "model/text/ascii_text.h"
#include "model/text/exact_amount.h"
#include "model/text/statement_date.h"
#include "model/translatable.h"
#include "model/trip/added_records.h"
#include "model/trip/kelvora_doc.h"

namespace {

// The Transport editor's limits on the fields a mileage record fills.
constexpr std::size_t kModeLimit = 20;
constexpr std::size_t kFromLimit = 20;
constexpr std::size_t kAmountLimit = 20;

std::string NumberProblem(std::string_view what, std::string_view text, std::string_view example) {
    const std::string_view trimmed = TrimBlanks(text);
    if (!trimmed.empty() && trimmed.front() == '-') {
        return "The " + std::string(what) + " cannot be negative.";
    }
    return "The " + std::string(what) + " must be a number without a sign, such as " +
           std::string(example) + ".";
}

std::optional<CalendarDate> ClaimDate(std::string_view text) {
    if (auto date = ParseDate(text, DateFormat::MonthDayShortYear)) {
        return date;
    }
    return ParseDate(text, DateFormat::MonthDayYear);
}

} // namespace

std::string_view UnitText(DistanceUnit unit) {
    return unit == DistanceUnit::Miles ? "mi" : "km";
}

std::string MileageAmount(std::string_view distance, std::string_view rate) {
    const std::optional<ExactAmount> d = ParseExactAmount(distance);
    const std::optional<ExactAmount> r = ParseExactAmount(rate);
    const std::optional<std::int64_t> cents = d && r ? ProductInCents(*d, *r) : std::nullopt;
    return cents ? CentsText(*cents) : std::string();
}

std::string MileageMode(const MileageClaim& claim) {
    const std::string distance =
        std::string(TrimBlanks(claim.distance)) + " " + std::string(UnitText(claim.unit));
    const std::string rate = " @ " + std::string(TrimBlanks(claim.rate));
    const std::string name(TrimBlanks(claim.rateName));
    const std::string named = name.empty() ? distance : name + " " + distance;
    for (const std::string& mode : {named + rate, named, distance + rate}) {
        if (mode.size() <= kModeLimit) {
            return mode;
        }
    }
    return distance.substr(0, kModeLimit);
}

std::string MileageProblem(const MileageClaim& claim, const CTrip& trip) {
    if (!ClaimDate(claim.date)) {
        return KELVORA_TR_NOOP("Model",
                               "The date must be a day written mm/dd/yy, such as 03/14/26.");
    }
    if (claim.from.size() > kFromLimit) {
        return KELVORA_TR_NOOP("Model", "From holds at most 20 characters.");
    }
    if (!ParseExactAmount(claim.distance)) {
        return NumberProblem("distance", claim.distance, "123 or 12.5");
    }
    if (!ParseExactAmount(claim.rate)) {
        return NumberProblem("rate", claim.rate, "0.30");
    }
    if (const std::string amount = MileageAmount(claim.distance, claim.rate);
        amount.empty() || amount.size() > kAmountLimit) {
        return KELVORA_TR_NOOP("Model", "The amount is larger than an amount box holds.");
    }
    if (!trip.FindCurrencySlot(trip.m_baseCurrency)) {
        return KELVORA_TR_NOOP(
            "Model",
            "The trip has no base currency yet: choose it in Names/Rates, since mileage is "
            "claimed in it.");
    }
    CRecordList adding;
    adding.push_back(std::make_unique<CTaxi>());
    return RoomProblem(trip, adding);
}

std::unique_ptr<CTaxi> MileageRecord(const MileageClaim& claim, const CTrip& trip) {
    auto record = std::make_unique<CTaxi>();
    record->m_date = TripDate(*ClaimDate(claim.date));
    record->m_currency = trip.m_baseCurrency;
    record->m_amount = MileageAmount(claim.distance, claim.rate);
    record->m_from = claim.from.empty() ? kBlank : claim.from;
    record->m_to = claim.to.empty() ? kBlank : claim.to;
    record->m_mode = MileageMode(claim);
    if (!claim.project.empty()) {
        record->m_project = claim.project;
    }
    return record;
}

std::string AddMileage(CKelvoraDoc& doc, const MileageClaim& claim) {
    if (std::string problem = MileageProblem(claim, doc); !problem.empty()) {
        return problem;
    }
    CRecordList records;
    records.push_back(MileageRecord(claim, doc));
    AppendRecords(doc, std::move(records));
    doc.SetModifiedFlag();
    doc.RecalcTotals();
    return {};
}
