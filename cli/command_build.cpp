#include "cli/cli_error.h"
#include "cli/command_runs.h"
#include "cli/trip_io.h"
#include "cli/trip_json.h"

int RunBuild(std::span<const std::string> args, std::ostream&, std::ostream&) {
    const std::string& jsonPath = args[0];
    // Read as a stream, so that a device without end fails at its first byte.
    const InputFile input = OpenInputFile(jsonPath);
    CTrip trip;
    try {
        trip = TripFromJson(ParseJson(input.get()));
    } catch (const nlohmann::json::exception& e) {
        throw CliError(jsonPath + ": not valid JSON: " + e.what());
    } catch (const CliError& e) {
        throw CliError(jsonPath + ": " + e.what());
    }
    LockTripForWriting(args[1]);
    SaveTrip(args[1], trip);
    return 0;
}
