#include "cli/cli_error.h"
#include "cli/cli_text.h"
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
        throw CliError(
            CliText("kelvora-cli", "%1: not valid JSON: %2").Arg(jsonPath).Arg(e.what()));
    } catch (const CliError& e) {
        throw CliError(CliText("kelvora-cli", "%1: %2").Arg(jsonPath).Arg(e.what()));
    }
    LockTripForWriting(args[1]);
    SaveTrip(args[1], trip);
    return 0;
}
