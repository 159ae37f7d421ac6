#include "cli/cli_error.h"
#include "cli/cli_host.h"
#include "cli/cli_text.h"
#include "cli/command_runs.h"
#include "cli/options.h"
#include "cli/trip_io.h"
#include "model/rates/reference_rates.h"
#include "model/text/cp1252.h"
#include "platform/base/translations.h"

#include <ostream>

namespace {

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + Cp1252ToUtf8(name);
    }
    return list;
}

} // namespace

int RunReferenceRates(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view kNames[] = {"--date"};
    const CliOptions options(args.subspan(3), kNames);
    LockTripForWriting(args[2]);
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);
    const std::string& ratesPath = args[1];
    const ReferenceRates rates = ReadReferenceRates(ReadInputFile(ratesPath));
    if (!rates.problem.empty()) {
        throw CliError(CliText("kelvora-cli", "%1: not a file of euro reference rates: %2")
                           .Arg(ratesPath)
                           .Arg(TranslatedModelText("Model", rates.problem)));
    }
    std::optional<CalendarDate> day;
    if (const std::optional<std::string> date = options.Get("--date")) {
        day = ParseDate(*date, DateFormat::MonthDayShortYear);
        if (!day) {
            day = ParseDate(*date, DateFormat::MonthDayYear);
        }
        if (!day) {
            throw CliError(
                CliText("kelvora-cli", "--date \"%1\": not a day written MM/DD/YY").Arg(*date));
        }
    } else {
        day = FirstTravelDay(doc);
        if (!day) {
            throw CliError(CliText("kelvora-cli",
                                   "%1: neither the travel dates nor a record give the trip's "
                                   "first day; give it with --date MM/DD/YY")
                               .Arg(args[0]));
        }
    }

    CliHost host(err);
    doc.SetHost(&host);
    const ReferenceOutcome outcome = ApplyReferenceRates(doc, rates, *day);
    if (!outcome.problem.empty()) {
        throw CliError(CliText("kelvora-cli", "%1: %2")
                           .Arg(ratesPath)
                           .Arg(TranslatedModelText("Model", Cp1252ToUtf8(outcome.problem))));
    }
    SaveTrip(args[2], doc);
    out << "took the rates of " << TripDate(outcome.published) << " for " << TripDate(*day)
        << "; set " << NameList(outcome.set) << "\n";
    if (!outcome.notSet.empty()) {
        err << ratesPath << ": no rate for " << NameList(outcome.notSet)
            << "; their rates stay as they were\n";
    }
    return 0;
}
