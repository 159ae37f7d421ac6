#pragma once

#include "model/trip/trip.h"

#include <string>

// Appends records at the end of their categories' lists. A list that still
// holds only the untouched blank record of a new trip has that record
// replaced, so the report shows no empty line above the added ones. The
// caller recalculates.
void AppendRecords(CTrip& trip, CRecordList records);

// Why the trip cannot take that many more records (a trip file holds a
// limited number); empty when it can.
std::string RoomProblem(const CTrip& trip, const CRecordList& records);
