#pragma once

#include "model/kelvora_doc.h"

#include <cstdint>
#include <span>
#include <vector>

// The trip file, byte for byte. Both throw CArchiveException.
std::vector<std::uint8_t> WriteTripBytes(const CKelvoraDoc& doc);
// Replaces the trip's contents with the file's; the trip is emptied again on
// failure.
void ReadTripBytes(std::span<const std::uint8_t> bytes, CKelvoraDoc& doc);
