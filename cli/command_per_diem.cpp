#include "cli/cli_error.h"
#include "cli/cli_host.h"
#include "cli/cli_text.h"
#include "cli/command_runs.h"
#include "cli/options.h"
#include "cli/trip_io.h"
#include "model/allowances/per_diem.h"
#include "model/text/cp1252.h"
#include "platform/base/translations.h"

#include <ostream>
#include <sstream>

namespace {

TravelTime TimeOption(const CliOptions& options, std::string_view name) {
    const std::string text = options.Required(name);
    if (std::optional<TravelTime> time = ParseTravelTime(text)) {
        return *time;
    }
    throw CliError(CliText("kelvora-cli", "%1 \"%2\": give the day and time as \"MM/DD/YY HH:MM\"")
                       .Arg(name)
                       .Arg(text));
}

std::vector<CalendarDate> DatesOption(const CliOptions& options, std::string_view name) {
    std::vector<CalendarDate> dates;
    std::istringstream items(options.Get(name).value_or(""));
    for (std::string item; std::getline(items, item, ',');) {
        std::optional<CalendarDate> date = ParseDate(item, DateFormat::MonthDayShortYear);
        if (!date) {
            date = ParseDate(item, DateFormat::MonthDayYear);
        }
        if (!date) {
            throw CliError(CliText("kelvora-cli", "%1 \"%2\": not a day written MM/DD/YY")
                               .Arg(name)
                               .Arg(item));
        }
        dates.push_back(*date);
    }
    return dates;
}

std::string CountryList(const PerDiemTable& table) {
    std::string list;
    for (const PerDiemRate& rate : table.rates) {
        list += (list.empty() ? "" : ", ") + rate.country;
    }
    return list;
}

} // namespace

int RunPerDiem(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view kNames[] = {"--table",     "--country", "--depart", "--return",
                                           "--breakfast", "--lunch",   "--dinner"};
    const CliOptions options(args.subspan(2), kNames);
    LockTripForWriting(args[1]);
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);

    const std::string tablePath = options.Required("--table");
    const PerDiemTable table = ReadPerDiemTable(ReadInputFile(tablePath, std::size_t{16} << 20));
    if (!table.problem.empty()) {
        throw CliError(CliText("kelvora-cli", "%1: not a per-diem rate table: %2")
                           .Arg(tablePath)
                           .Arg(TranslatedModelText("Model", table.problem)));
    }
    const std::string country = options.Required("--country");
    const PerDiemRate* rate = table.Find(country);
    if (rate == nullptr) {
        throw CliError(CliText("kelvora-cli", "--country: %1 has no rates for \"%2\"; it has %3")
                           .Arg(tablePath)
                           .Arg(country)
                           .Arg(CountryList(table)));
    }
    const PerDiemClaim claim{TimeOption(options, "--depart"), TimeOption(options, "--return"),
                             DatesOption(options, "--breakfast"), DatesOption(options, "--lunch"),
                             DatesOption(options, "--dinner")};

    CliHost host(err);
    doc.SetHost(&host);
    const PerDiemOutcome outcome = AddPerDiem(doc, *rate, claim);
    if (!outcome.problem.empty()) {
        throw CliError(TranslatedModelText("Model", Cp1252ToUtf8(outcome.problem)));
    }
    SaveTrip(args[1], doc);
    if (outcome.added == 0) {
        out << "added no record: " << NoAllowanceText(*rate, claim) << "\n";
        return 0;
    }
    const CRecordList& meals = doc.List(Category::Meals);
    for (std::size_t i = meals.size() - outcome.added; i < meals.size(); ++i) {
        const auto& meal = dynamic_cast<const CMeals&>(*meals[i]);
        out << "added " << meal.m_date << " " << meal.m_estabName << ": " << meal.m_amount << " "
            << Cp1252ToUtf8(meal.m_currency) << "\n";
    }
    if (!outcome.addedCurrency.empty()) {
        err << "added " << Cp1252ToUtf8(outcome.addedCurrency)
            << " to the trip's currencies with the rate 0.0: enter its rate in Names/Rates\n";
    }
    return 0;
}
