#pragma once

#include "model/kelvora_doc.h"

#include <cstdint>
#include <string>
#include <vector>

// Reading and writing for the subcommands; every failure is a CliError that
// names the file.

std::vector<std::uint8_t> ReadInputFile(const std::string& path);
// The trip in the file at path; the trip has no host.
void LoadTrip(const std::string& path, CKelvoraDoc& doc);
// Writes the whole trip or nothing: a failed write leaves no partial file.
void SaveTrip(const std::string& path, const CKelvoraDoc& doc);
