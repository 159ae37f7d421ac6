#pragma once

#include "model/trip/trip_header.h"
#include "platform/dialog/dialog.h"

#include <array>
#include <string>

// The Names/Rates dialog, 111: the trip header, ten currencies with their
// rates, and the base currency.
class CRatesDlg : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 111,
        IDC_ORGANIZATION = 1044,
        IDC_TRAVEL_DATES = 1045,
        IDC_TRAVELER = 1056,
        IDC_BASE_CURRENCY = 1085,
        IDC_REFERENCE_RATES = 1334,
    };
    static constexpr std::size_t kSlots = kCurrencySlots;
    // The currency list and the rate box of each slot: slots 0 to 4 make the
    // left column, 5 to 9 the right.
    static constexpr std::array<int, kSlots> kNameIds = {1076, 1077, 1078, 1079, 1080,
                                                         1081, 1082, 1075, 1083, 1084};
    static constexpr std::array<int, kSlots> kRateIds = {1046, 1047, 1048, 1049, 1050,
                                                         1051, 1052, 1053, 1054, 1055};

    explicit CRatesDlg(QWidget* parent = nullptr);

    TripHeader m_header;
    // The trip whose records give Reference Rates its first travel day when
    // the travel dates do not; may be null.
    const CTrip* m_trip = nullptr;

protected:
    bool OnInitDialog() override;
    // The rate box of a slot as a message names it: by the currency beside
    // it, or by its place when none is chosen.
    std::string RateBoxName(std::size_t slot) const;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Reference Rates...: fills the rate boxes from the euro reference rates.
    void OnReferenceRates();
};
