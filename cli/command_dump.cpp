#include "cli/command_runs.h"
#include "cli/trip_io.h"
#include "cli/trip_json.h"

#include <ostream>

int RunDump(std::span<const std::string> args, std::ostream& out, std::ostream&) {
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);
    out << TripToJson(doc).dump(2) << "\n";
    return 0;
}
