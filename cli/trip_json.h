#pragma once

#include "model/trip/trip.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>

// The trip as kelvora-cli's JSON: UTF-8 texts, keys in file order.
nlohmann::ordered_json TripToJson(const CTrip& trip);

// A new trip changed by what json gives; a missing key keeps the new trip's
// value. Throws CliError naming the key at fault.
CTrip TripFromJson(const nlohmann::ordered_json& json);

// JSON text in which no object gives a key twice: a repeated key is a
// CliError that names it, text that is not JSON a nlohmann::json::exception.
// Text past the JSON limits of model/input_limits.h is a CliError naming the
// limit, thrown before the text past it is read.
nlohmann::ordered_json ParseJson(std::string_view text);
nlohmann::ordered_json ParseJson(std::FILE* file);
