#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/trip_io.h"
#include "cli/trip_json.h"

int RunBuild(std::span<const std::string> args, std::ostream&, std::ostream&) {
    const std::string& jsonPath = args[0];
    const std::vector<std::uint8_t> text = ReadInputFile(jsonPath);
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw CliError(jsonPath + ": not valid JSON: " + e.what());
    }
    CKelvoraDoc doc;
    try {
        TripFromJson(json, doc);
    } catch (const CliError& e) {
        throw CliError(jsonPath + ": " + e.what());
    }
    SaveTrip(args[1], doc);
    return 0;
}
