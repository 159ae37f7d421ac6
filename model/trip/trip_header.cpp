/*
 * Copies the editable header between a trip and a separate TripHeader value, and tells whether a
 * trip's header is still untouched. HeaderOf and StoreHeader must cover the same fields, or an
 * edit would be lost on the way back.
 */
#include "model/trip/trip_header.h"

TripHeader HeaderOf(const CKelvoraDoc& trip) {
    TripHeader header;
    header.organization = trip.m_organization;
    header.travelerName = trip.m_travelerName;
    header.travelDates = trip.m_travelDates;
    for (std::size_t i = 0; i < kCurrencySlots; ++i) {
        header.names[i] = trip.m_currencyNames.at(i);
        header.rates[i] = trip.m_rates.at(i);
    }
    header.baseCurrency = trip.m_baseCurrency;
    return header;
}

void StoreHeader(const TripHeader& header, CKelvoraDoc& trip) {
    trip.m_organization = header.organization;
    trip.m_travelerName = header.travelerName;
    trip.m_travelDates = header.travelDates;
    for (std::size_t i = 0; i < kCurrencySlots; ++i) {
        trip.m_currencyNames.at(i) = header.names[i];
        trip.m_rates.at(i) = header.rates[i];
    }
    trip.m_baseCurrency = header.baseCurrency;
}

bool HeaderNeverSet(const CKelvoraDoc& trip) {
    TripHeader fresh;
    // These three are empty texts in a trip from CTrip::New, so the comparison needs them empty; a
    // single space there already counts as set.
    fresh.organization.clear();
    fresh.travelerName.clear();
    fresh.travelDates.clear();
    return HeaderOf(trip) == fresh;
}
