#pragma once

#include "model/kelvora_doc.h"

#include <nlohmann/json.hpp>

// The trip as kelvora-cli's JSON: UTF-8 texts, keys in file order.
nlohmann::ordered_json TripToJson(const CKelvoraDoc& doc);

// Replaces doc with a new trip and then with what json gives; a missing key
// keeps the new trip's value. Throws CliError naming the key at fault.
void TripFromJson(const nlohmann::ordered_json& json, CKelvoraDoc& doc);
