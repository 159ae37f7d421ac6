#pragma once

#include "model/file/file_result.h"
#include "model/trip/trip.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The largest trip file the program can write: every record and font text as
// long as a text can be, and as many records as the file can number, the
// longest kind filling all but one place in each other list.
extern const std::uint64_t kMaxTripFileBytes;

// The trip file, byte for byte. Both throw CArchiveException; writing also
// throws std::logic_error for a trip with an empty record list.
std::vector<std::uint8_t> WriteTripBytes(const CTrip& trip);
CTrip ReadTripBytes(std::span<const std::uint8_t> bytes);

struct TripLoad {
    FileResult result;
    CTrip trip; // the trip read; empty unless result is Ok
};

// The trip in the regular file at path (UTF-8).
TripLoad LoadTripFile(const std::string& path);
// The bytes of the trip's file, or why the trip cannot be saved.
FileResult EncodeTripFile(const CTrip& trip, std::vector<std::uint8_t>& bytes);
// Writes the trip to path whole, or leaves the file there as it was.
FileResult SaveTripFile(const std::string& path, const CTrip& trip);
