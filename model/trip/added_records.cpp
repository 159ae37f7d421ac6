/*
 * Adds records to a trip's category lists and tells beforehand whether they fit, both treating a
 * list's single blank record as a free place.
 */
#include "model/trip/added_records.h"

#include "model/trip/archive.h"

#include <algorithm>
#include <array>

namespace {

bool IsUntouched(const CRecord& record) {
    const std::vector<const std::string*> fields = record.Fields();
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string* f) { return *f == kBlank; });
}

bool HoldsOnlyTheBlankRecord(const CRecordList& list) {
    return list.size() == 1 && IsUntouched(*list.front());
}

} // namespace

void AppendRecords(CTrip& trip, CRecordList records) {
    for (std::unique_ptr<CRecord>& record : records) {
        CRecordList& list = trip.List(record->GetCategory());
        // Tested anew for each record: once the first has taken the blank one's place, the next is
        // appended.
        if (HoldsOnlyTheBlankRecord(list)) {
            list.front() = std::move(record);
        } else {
            list.push_back(std::move(record));
        }
    }
}

std::string RoomProblem(const CTrip& trip, const CRecordList& records) {
    std::size_t held = 0;
    std::array<bool, kCategoryCount> blankOnly{};
    for (Category c : kAllCategories) {
        held += trip.List(c).size();
        blankOnly[Index(c)] = HoldsOnlyTheBlankRecord(trip.List(c));
    }
    for (const std::unique_ptr<CRecord>& record : records) {
        // Counts as AppendRecords does: the first new record of a category replaces its blank one,
        // so held drops once, and the cleared flag makes later ones count in full.
        if (blankOnly[Index(record->GetCategory())]) {
            blankOnly[Index(record->GetCategory())] = false;
            --held;
        }
    }
    if (held + records.size() <= kMaxTripRecords) {
        return {};
    }
    // The sizes are unsigned, so a full trip needs its own case or the subtraction would wrap.
    const std::size_t room = held >= kMaxTripRecords ? 0 : kMaxTripRecords - held;
    return "The trip can take " + std::to_string(room) +
           (room == 1 ? " more transaction." : " more transactions.");
}
