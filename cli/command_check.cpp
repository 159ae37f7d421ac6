#include "cli/commands.h"
#include "cli/trip_io.h"
#include "model/archive.h"
#include "model/trip_file.h"

#include <ostream>

int RunCheck(std::span<const std::string> args, std::ostream& out, std::ostream&) {
    const std::vector<std::uint8_t> bytes = ReadInputFile(args[0]);
    CKelvoraDoc doc;
    try {
        ReadTripBytes(bytes, doc);
    } catch (const CArchiveException& e) {
        out << e.what() << " (byte offset " << e.GetOffset() << ")\n";
        return 1;
    }
    out << "ok\n";
    return 0;
}
