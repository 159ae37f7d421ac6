#pragma once

#include "model/text/statement_date.h"
#include "model/trip/trip.h"

#include <optional>

// The days the trip covers, from the dates its header's travel dates name and
// its records hold ("mm/dd/yy" as the trip writes dates, or with a four-digit
// year, or YYYY-MM-DD); none when it holds no date.
std::optional<DateSpan> TripDateSpan(const CTrip& trip);
