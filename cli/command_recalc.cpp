#include "cli/cli_host.h"
#include "cli/command_runs.h"
#include "cli/trip_io.h"

int RunRecalc(std::span<const std::string> args, std::ostream&, std::ostream& err) {
    LockTripForWriting(args[1]);
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);
    CliHost host(err);
    doc.SetHost(&host);
    doc.RecalcTotals();
    SaveTrip(args[1], doc);
    return 0;
}
