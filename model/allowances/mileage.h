#pragma once

#include "model/trip/records.h"

#include <memory>
#include <string>
#include <string_view>

class CKelvoraDoc;
class CTrip;

enum class DistanceUnit { Kilometres, Miles };

// "km" or "mi", as the mode of a mileage record writes the unit.
std::string_view UnitText(DistanceUnit unit);

// A distance driven, claimed at a rate per unit in the trip's base currency.
// Texts are windows-1252, as the trip holds them.
struct MileageClaim {
    std::string date; // mm/dd/yy
    std::string from;
    std::string to;
    std::string distance; // as typed: "123", "12.5"
    DistanceUnit unit = DistanceUnit::Kilometres;
    std::string rate;     // per unit: "0.30"
    std::string rateName; // what the rate is for, "Car"; may be empty
    std::string project;  // "1" to "5", or blank
};

// The amount claimed: distance x rate rounded to cents, half a cent up;
// empty when either is not a number without a sign, or the product is too large.
std::string MileageAmount(std::string_view distance, std::string_view rate);

// What the mode of transport says of the claim, as much of "Car 123 km @ 0.30"
// as the Transport editor's 20 characters hold: the rate goes first, then the
// name.
std::string MileageMode(const MileageClaim& claim);

// Why the claim cannot be added to the trip, as a message to the user; empty
// when it can.
std::string MileageProblem(const MileageClaim& claim, const CTrip& trip);

// The Transport record of the claim, in the trip's base currency. The claim
// must have no problem.
std::unique_ptr<CTaxi> MileageRecord(const MileageClaim& claim, const CTrip& trip);

// Adds the claim's Transport record to the trip in one step and recalculates;
// returns the problem and changes nothing when there is one.
std::string AddMileage(CKelvoraDoc& doc, const MileageClaim& claim);
