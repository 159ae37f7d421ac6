#pragma once

#include "model/statement/statement_plan.h"
#include "model/trip/kelvora_doc.h"

#include <cstddef>
#include <string>

// The longest description a record of the category takes: what its editor's
// box holds, so that an imported record opens and saves as typed ones do.
std::size_t DescriptionLimit(Category c);
// How many characters of the record's description are cut to fit its
// category's limit when it is added.
std::size_t CutLength(const PlannedRecord& record);
// The same for the row of a plan, without making its texts.
std::size_t CutLength(const CPlannedRecords& records, std::size_t i);

// Appends the plan's records that are to be added, each at the end of its
// category's list, with the project/client number given. A list that still
// holds only the untouched blank record of a new trip has that record
// replaced, so the report shows no empty line above the imported ones.
// Descriptions longer than DescriptionLimit are cut to it; a row of a trip's
// own CSV export becomes the record it was.
// Returns how many records it added; the caller recalculates.
std::size_t AddToTrip(const ImportPlan& plan, const std::string& project, CKelvoraDoc& doc);

// The import as one change of the trip: the plan's records added as
// AddToTrip adds them, then the trip recalculated when any was. The one call
// the program makes, so that the whole import is undone as one.
std::size_t ImportIntoTrip(const ImportPlan& plan, const std::string& project, CKelvoraDoc& doc);

// What keeps the plan's records from being added to the trip: more records
// than a trip file holds ("The trip can take 12 more transactions: leave out
// 3 rows."); empty when they can be added.
std::string AddProblem(const ImportPlan& plan, const CKelvoraDoc& doc);
