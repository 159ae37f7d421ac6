#include "cli/command_runs.h"
#include "cli/trip_io.h"
#include "model/text/text_encoding.h"
#include "model/trip/trip_csv.h"

#include <ostream>

int RunCsv(std::span<const std::string> args, std::ostream& out, std::ostream&) {
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);
    out << TripToCsv(doc, TextEncoding::Utf8);
    return 0;
}
