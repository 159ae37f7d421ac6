/*
 * Puts the ticked rows of an import plan into the trip's category lists, and tells beforehand
 * whether they fit. AddProblem works out the room without changing the trip; the adding functions
 * do not compare with kMaxTripRecords, so it has to be asked first. Both sides let a category's
 * lone blank record give way to the first one added, and must go on doing so alike for the count
 * to match the result.
 */
#include "model/statement/statement_records.h"

#include "model/text/ascii_text.h"
#include "model/trip/archive.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

bool IsUntouched(const CRecord& record) {
    const std::vector<const std::string*> fields = record.Fields();
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string* f) { return *f == kBlank; });
}

} // namespace

std::size_t DescriptionLimit(Category c) {
    switch (c) {
    case Category::Transportation:
    case Category::Hotel:
    case Category::Meals:
        return 20;
    case Category::Other:
    case Category::Entertainment:
        return 90;
    }
    return 20;
}

std::size_t CutLength(const PlannedRecord& record) {
    const std::size_t limit = DescriptionLimit(record.category);
    // Sizes are unsigned, so the comparison has to guard the subtraction: 25 characters lose 5 as
    // a meal and none as Category::Other, where 25 - 90 would wrap round.
    return record.description.size() > limit ? record.description.size() - limit : 0;
}

std::size_t CutLength(const CPlannedRecords& records, std::size_t i) {
    const std::size_t limit = DescriptionLimit(records.Row(i).category);
    const std::size_t length = records.DescriptionLength(i);
    return length > limit ? length - limit : 0;
}

std::size_t AddToTrip(const ImportPlan& plan, const std::string& project, CKelvoraDoc& doc) {
    std::size_t added = 0;
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        if (!plan.records.Row(i).include) {
            continue;
        }
        const PlannedRecord planned = plan.records[i];
        std::unique_ptr<CRecord> record;
        // The exact record is cloned whole only while the row keeps its category. Under another
        // category a new record is built from the planned fields, and just the project is taken
        // over from the exact one.
        if (planned.exact && planned.exact->GetCategory() == planned.category) {
            record = planned.exact->Clone();
        } else {
            record = NewRecord(planned.category);
            record->m_date = planned.date;
            record->m_currency = planned.currency;
            record->m_amount = planned.amount;
            record->m_project = planned.exact ? planned.exact->m_project : project;
            std::string& description = DescriptionField(*record);
            description = planned.description.substr(0, DescriptionLimit(planned.category));
            // Tested after the cut, since the characters kept may be blanks alone.
            if (TrimBlanks(description).empty()) {
                description = kBlank;
            }
        }
        CRecordList& list = doc.List(planned.category);
        // Looked at anew for each row: once a record with a filled field has taken the blank one's
        // place, the next is appended.
        if (list.size() == 1 && IsUntouched(*list.front())) {
            list.front() = std::move(record);
        } else {
            list.push_back(std::move(record));
        }
        ++added;
    }
    if (added > 0) {
        doc.SetModifiedFlag();
    }
    return added;
}

std::size_t ImportIntoTrip(const ImportPlan& plan, const std::string& project, CKelvoraDoc& doc) {
    const std::size_t added = AddToTrip(plan, project, doc);
    if (added > 0) {
        doc.RecalcTotals();
    }
    return added;
}

std::string AddProblem(const ImportPlan& plan, const CKelvoraDoc& doc) {
    std::size_t records = 0;
    std::array<bool, kCategoryCount> blankOnly{};
    for (Category c : kAllCategories) {
        const CRecordList& list = doc.List(c);
        records += list.size();
        blankOnly[Index(c)] = list.size() == 1 && IsUntouched(*list.front());
    }
    // The untouched blank record of a category gives way to the first record added to it.
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        const PlannedRow& row = plan.records.Row(i);
        // Clearing the flag counts the blank record off once: three ticked rows for such a
        // category make the trip two records longer.
        if (row.include && blankOnly[Index(row.category)]) {
            blankOnly[Index(row.category)] = false;
            --records;
        }
    }
    const std::size_t adding = plan.IncludedCount();
    if (records + adding <= kMaxTripRecords) {
        return {};
    }
    const std::size_t room = records >= kMaxTripRecords ? 0 : kMaxTripRecords - records;
    // Cannot wrap, as the sum is past the limit here: with room for 12 and 15 ticked, 3 are over.
    const std::size_t over = adding - room;
    return "The trip can take " + std::to_string(room) +
           (room == 1 ? " more transaction" : " more transactions") + ": leave out " +
           std::to_string(over) + (over == 1 ? " row." : " rows.");
}
