/*
 * Builds a new trip and finds currency places by name.
 */
#include "model/trip/trip.h"

CTrip CTrip::New() {
    CTrip trip;
    for (Category c : kAllCategories) {
        trip.List(c).push_back(NewRecord(c));
    }
    trip.m_baseCurrency = kBlank;
    trip.m_subtotals.fill(kBlank);
    trip.m_grandTotal = kBlank;
    trip.m_rates.fill("0.0");
    return trip;
}

// Unnamed places hold empty text, so on a new trip an empty name finds slot 0.
std::optional<std::size_t> CTrip::FindCurrencySlot(const std::string& name) const {
    for (std::size_t i = 0; i < kCurrencySlots; ++i) {
        if (m_currencyNames[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}
