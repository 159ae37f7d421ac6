#pragma once

#include "model/trip/category.h"
#include "model/trip/trip.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A deep copy: every record cloned.
CTrip CopyOf(const CTrip& trip);

// The trip file's bytes for the trip, or nothing for a trip the file cannot
// hold (too many records, a text too long).
std::optional<std::vector<std::uint8_t>> FileBytesOf(const CTrip& trip);

// What the recalculation writes: each record's base-currency amount, the
// subtotals and the grand total.
struct DerivedValues {
    std::array<std::vector<std::string>, kCategoryCount> baseAmounts;
    std::array<std::string, kCategoryCount> subtotals;
    std::string grandTotal;

    bool operator==(const DerivedValues&) const = default;
};

DerivedValues DerivedValuesOf(const CTrip& trip);
// Puts them back into a trip whose lists are as long as when they were taken;
// a list of another length keeps its records' amounts.
void StoreDerivedValues(const DerivedValues& values, CTrip& trip);

// One change made to the trip, kept as what it replaced. Undo and redo are the
// same operation: exchanging what the change keeps with what the trip holds
// now, so that after an undo it keeps the state after the change, whatever
// happened to the trip after it (a recalculation, say) and before the next one.
class CTripChange {
public:
    virtual ~CTripChange() = default;
    // False, with the trip left as it is, when the trip is no longer one the
    // change can be exchanged with.
    virtual bool Swap(CTrip& trip) = 0;
};

// The whole trip before the change.
class CWholeTripChange final : public CTripChange {
public:
    explicit CWholeTripChange(CTrip before) : m_kept(std::move(before)) {}
    bool Swap(CTrip& trip) override;

private:
    CTrip m_kept;
};

// A run of records of one category, before the change, with the derived
// values of the whole trip: a record saved, added or deleted stays small to
// keep, however long the trip.
class CRecordRangeChange final : public CTripChange {
public:
    // Takes records [first, first + count) of the category's list as they are
    // now, before the change.
    CRecordRangeChange(const CTrip& trip, Category c, std::size_t first, std::size_t count);
    // After the change the run holds this many records; false when the change
    // left them and the derived values as they were.
    bool Changed(const CTrip& trip, std::size_t countAfter);
    // False when the category's list is not as long as the change left it:
    // something outside the steps added or removed records.
    bool Swap(CTrip& trip) override;

private:
    Category m_category;
    std::size_t m_first;
    std::size_t m_countInTrip = 0; // how many records the run holds in the trip
    std::size_t m_listSize = 0;    // how long the list is with them
    CRecordList m_kept;
    // Shared with the steps before it that kept the same values: the steps
    // of one run of an editor, where nothing recalculates between them.
    std::shared_ptr<const DerivedValues> m_derived;
};
