#include "model/undo/trip_change.h"

#include "model/trip/archive.h"
#include "model/trip/trip_file.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <stdexcept>

CTrip CopyOf(const CTrip& trip) {
    CTrip copy;
    for (Category c : kAllCategories) {
        for (const auto& record : trip.List(c)) {
            copy.List(c).push_back(record->Clone());
        }
    }
    copy.m_screenFont = trip.m_screenFont;
    copy.m_printerFont = trip.m_printerFont;
    copy.m_organization = trip.m_organization;
    copy.m_travelDates = trip.m_travelDates;
    copy.m_travelerName = trip.m_travelerName;
    copy.m_currencyNames = trip.m_currencyNames;
    copy.m_rates = trip.m_rates;
    copy.m_baseCurrency = trip.m_baseCurrency;
    copy.m_subtotals = trip.m_subtotals;
    copy.m_grandTotal = trip.m_grandTotal;
    copy.m_projectNames = trip.m_projectNames;
    return copy;
}

std::optional<std::vector<std::uint8_t>> FileBytesOf(const CTrip& trip) {
    try {
        return WriteTripBytes(trip);
    } catch (const CArchiveException&) {
    } catch (const std::logic_error&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

DerivedValues DerivedValuesOf(const CTrip& trip) {
    DerivedValues values;
    for (Category c : kAllCategories) {
        std::vector<std::string>& amounts = values.baseAmounts[Index(c)];
        amounts.reserve(trip.List(c).size());
        for (const auto& record : trip.List(c)) {
            amounts.push_back(record->m_baseAmount);
        }
    }
    values.subtotals = trip.m_subtotals;
    values.grandTotal = trip.m_grandTotal;
    return values;
}

void StoreDerivedValues(const DerivedValues& values, CTrip& trip) {
    for (Category c : kAllCategories) {
        CRecordList& list = trip.List(c);
        const std::vector<std::string>& amounts = values.baseAmounts[Index(c)];
        if (amounts.size() != list.size()) {
            continue;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->m_baseAmount = amounts[i];
        }
    }
    trip.m_subtotals = values.subtotals;
    trip.m_grandTotal = values.grandTotal;
}

bool CWholeTripChange::Swap(CTrip& trip) {
    std::swap(trip, m_kept);
    return true;
}

namespace {

bool SameRecord(const CRecord& a, const CRecord& b) {
    if (a.GetCategory() != b.GetCategory()) {
        return false;
    }
    const auto fa = a.Fields();
    const auto fb = b.Fields();
    return std::equal(fa.begin(), fa.end(), fb.begin(), fb.end(),
                      [](const std::string* x, const std::string* y) { return *x == *y; });
}

// The derived values as they are now, shared with the last step that took
// the same.
std::shared_ptr<const DerivedValues> SharedDerivedValuesOf(const CTrip& trip) {
    static std::weak_ptr<const DerivedValues> last;
    DerivedValues now = DerivedValuesOf(trip);
    if (std::shared_ptr<const DerivedValues> kept = last.lock(); kept && *kept == now) {
        return kept;
    }
    auto taken = std::make_shared<const DerivedValues>(std::move(now));
    last = taken;
    return taken;
}

} // namespace

CRecordRangeChange::CRecordRangeChange(const CTrip& trip, Category c, std::size_t first,
                                       std::size_t count)
    : m_category(c), m_first(first), m_derived(SharedDerivedValuesOf(trip)) {
    const CRecordList& list = trip.List(c);
    if (first > list.size() || count > list.size() - first) {
        throw std::out_of_range("a run of records beyond the end of its list");
    }
    for (std::size_t i = first; i < first + count; ++i) {
        m_kept.push_back(list[i]->Clone());
    }
}

bool CRecordRangeChange::Changed(const CTrip& trip, std::size_t countAfter) {
    m_countInTrip = countAfter;
    const CRecordList& list = trip.List(m_category);
    m_listSize = list.size();
    if (countAfter != m_kept.size() || m_first + countAfter > list.size()) {
        return true;
    }
    for (std::size_t i = 0; i < countAfter; ++i) {
        if (!SameRecord(*m_kept[i], *list[m_first + i])) {
            return true;
        }
    }
    return *m_derived != DerivedValuesOf(trip);
}

bool CRecordRangeChange::Swap(CTrip& trip) {
    CRecordList& list = trip.List(m_category);
    if (list.size() != m_listSize || m_first + m_countInTrip > list.size()) {
        // The list is not the one the change was made to; nothing is
        // exchanged rather than the wrong records.
        return false;
    }
    auto now = std::make_shared<const DerivedValues>(DerivedValuesOf(trip));
    const auto begin = list.begin() + static_cast<std::ptrdiff_t>(m_first);
    const auto end = begin + static_cast<std::ptrdiff_t>(m_countInTrip);
    CRecordList taken(std::make_move_iterator(begin), std::make_move_iterator(end));
    const auto at = list.erase(begin, end);
    list.insert(at, std::make_move_iterator(m_kept.begin()), std::make_move_iterator(m_kept.end()));
    m_countInTrip = m_kept.size();
    m_kept = std::move(taken);
    m_listSize = list.size();
    StoreDerivedValues(*m_derived, trip);
    m_derived = std::move(now);
    return true;
}
