// Feeds arbitrary text to the JSON reader of kelvora-cli build. Whatever it
// accepts must come back from the dump as the same trip, byte for byte.
#include "cli/cli_error.h"
#include "cli/trip_json.h"
#include "model/trip/archive.h"
#include "model/trip/trip_file.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

std::optional<std::vector<std::uint8_t>> Bytes(const CTrip& trip) {
    try {
        return WriteTripBytes(trip);
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CTrip trip;
    try {
        trip = TripFromJson(ParseJson(text));
    } catch (const CliError&) {
        return 0;
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    const std::string dump = TripToJson(trip).dump(2);
    const CTrip again = TripFromJson(ParseJson(dump));
    if (Bytes(again) != Bytes(trip) || TripToJson(again).dump(2) != dump) {
        std::abort();
    }
    return 0;
}
