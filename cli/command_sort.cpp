#include "cli/command_runs.h"
#include "cli/trip_io.h"

int RunSort(std::span<const std::string> args, std::ostream&, std::ostream&) {
    LockTripForWriting(args[1]);
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);
    doc.OnSortDate();
    SaveTrip(args[1], doc);
    return 0;
}
