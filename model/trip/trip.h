#pragma once

#include "model/trip/category.h"
#include "model/trip/records.h"

#include <array>
#include <optional>
#include <string>

class CArchiveReader;
class CArchiveWriter;

inline constexpr std::size_t kCurrencySlots = 10;
inline constexpr std::size_t kProjectCount = 5;

using CurrencyTexts = std::array<std::string, kCurrencySlots>;

// Everything the trip file stores, as a value that can be read on its own and
// then moved into an open trip. Texts are windows-1252 bytes exactly as the
// file holds them.
class CTrip {
public:
    // A new trip: one blank record in each list, blank totals, ten unnamed
    // currency places at "0.0" and the default fonts.
    static CTrip New();

    // Writes the trip file's items in file order; throws CArchiveException
    // (too many records, a text too long) and std::logic_error for a trip
    // whose record lists break what the program keeps (an empty list).
    void Write(CArchiveWriter& ar) const;
    // Reads the file's items into this trip, which must be empty (as a
    // default-made one is); throws CArchiveException.
    void Read(CArchiveReader& ar);

    CRecordList& List(Category c) { return m_lists[Index(c)]; }
    const CRecordList& List(Category c) const { return m_lists[Index(c)]; }
    std::string& Subtotal(Category c) { return m_subtotals[Index(c)]; }
    const std::string& Subtotal(Category c) const { return m_subtotals[Index(c)]; }

    CUseFont& ScreenFont() { return m_screenFont; }
    CUseFont& PrinterFont() { return m_printerFont; }
    const CUseFont& ScreenFont() const { return m_screenFont; }
    const CUseFont& PrinterFont() const { return m_printerFont; }

    // The first slot whose currency name equals name, letter for letter.
    std::optional<std::size_t> FindCurrencySlot(const std::string& name) const;

    std::array<CRecordList, kCategoryCount> m_lists;
    CUseFont m_screenFont;
    CUseFont m_printerFont;

    std::string m_organization;
    std::string m_travelDates;
    std::string m_travelerName;
    CurrencyTexts m_currencyNames;
    CurrencyTexts m_rates; // rate i belongs to name i
    std::string m_baseCurrency;
    std::array<std::string, kCategoryCount> m_subtotals;
    std::string m_grandTotal;
    std::array<std::string, kProjectCount> m_projectNames;
};
