#include "cli/cli_host.h"
#include "cli/command_runs.h"
#include "cli/trip_io.h"

int RunRates(std::span<const std::string> args, std::ostream&, std::ostream& err) {
    LockTripForWriting(args[1]);
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);
    CliHost host(err);
    doc.SetHost(&host);
    // Without the base currency among the names it warns and the trip stays as it was.
    doc.NormalizeRates();
    SaveTrip(args[1], doc);
    return 0;
}
