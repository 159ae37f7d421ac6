#include "cli/cli_error.h"
#include "cli/cli_host.h"
#include "cli/cli_text.h"
#include "cli/command_runs.h"
#include "cli/options.h"
#include "cli/trip_io.h"
#include "model/allowances/mileage.h"
#include "model/text/cp1252.h"
#include "platform/base/translations.h"

#include <ostream>

int RunMileage(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view kNames[] = {"--date", "--from", "--to",     "--distance",
                                           "--unit", "--rate", "--project"};
    const CliOptions options(args.subspan(2), kNames);
    LockTripForWriting(args[1]);
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);

    MileageClaim claim;
    claim.date = options.Required("--date");
    claim.from = TripText("--from", options.Required("--from"));
    claim.to = TripText("--to", options.Required("--to"));
    claim.distance = options.Required("--distance");
    claim.rate = options.Required("--rate");
    const std::string unit = options.Get("--unit").value_or("km");
    if (unit != "km" && unit != "mi") {
        throw CliError(CliText("kelvora-cli", "--unit: use km or mi"));
    }
    claim.unit = unit == "mi" ? DistanceUnit::Miles : DistanceUnit::Kilometres;
    if (const std::optional<std::string> project = options.Get("--project")) {
        claim.project = ProjectNumber(*project);
    }

    CliHost host(err);
    doc.SetHost(&host);
    if (const std::string problem = AddMileage(doc, claim); !problem.empty()) {
        throw CliError(TranslatedModelText("Model", Cp1252ToUtf8(problem)));
    }
    SaveTrip(args[1], doc);
    const CRecord& added = *doc.List(Category::Transportation).back();
    out << "added " << added.m_date << " " << Cp1252ToUtf8(MileageMode(claim)) << ": "
        << added.m_amount << " " << Cp1252ToUtf8(added.m_currency) << "\n";
    return 0;
}
