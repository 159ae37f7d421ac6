#pragma once

#include "model/allowances/mileage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A rate the user keeps for claiming mileage, written "Car 0.30 /km": a name,
// the rate per unit and the unit.
struct NamedMileageRate {
    std::string name; // UTF-8, as the settings keep it
    std::string rate;
    DistanceUnit unit = DistanceUnit::Kilometres;

    bool operator==(const NamedMileageRate&) const = default;
};

// "Car 0.30 /km" read back; nothing when the line is not a name, a rate that
// is a number without a sign, and "/km" or "/mi".
std::optional<NamedMileageRate> ParseNamedMileageRate(std::string_view line);
std::string NamedMileageRateText(const NamedMileageRate& rate);

// The rates a new user starts with.
std::vector<NamedMileageRate> DefaultMileageRates();
