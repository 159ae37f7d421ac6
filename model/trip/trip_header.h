#pragma once

#include "model/trip/kelvora_doc.h"

#include <array>
#include <string>

// The trip's header and currency table, as the Names/Rates dialog enters
// them. A default header is that of a trip whose names and rates were never
// set: blank texts and base currency, no currency in any place, every rate
// "0.0".
struct TripHeader {
    std::string organization = kBlank;
    std::string travelerName = kBlank;
    std::string travelDates = kBlank;
    std::array<std::string, kCurrencySlots> names;
    std::array<std::string, kCurrencySlots> rates = AllRates("0.0");
    std::string baseCurrency = kBlank;

    bool operator==(const TripHeader&) const = default;

private:
    static std::array<std::string, kCurrencySlots> AllRates(const std::string& rate) {
        std::array<std::string, kCurrencySlots> rates;
        rates.fill(rate);
        return rates;
    }
};

TripHeader HeaderOf(const CKelvoraDoc& trip);
// Whether the trip holds the header of a new trip: no text, no currency, every
// rate "0.0" and the blank base currency.
bool HeaderNeverSet(const CKelvoraDoc& trip);
// Writes the header into the trip; records and totals are not touched.
void StoreHeader(const TripHeader& header, CKelvoraDoc& trip);
