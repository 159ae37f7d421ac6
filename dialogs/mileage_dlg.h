#pragma once

#include "model/allowances/mileage_rates.h"
#include "platform/dialog/dialog.h"

#include <string>
#include <vector>

class CTrip;

// Add Mileage, 170: a distance driven, claimed at a rate per unit in the
// trip's base currency. The named rates come from the settings and can be
// changed from here.
class CMileageDlg : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 170,
        IDC_DATE = 1301,
        IDC_FROM = 1302,
        IDC_TO = 1303,
        IDC_DISTANCE = 1304,
        IDC_UNIT = 1305,
        IDC_NAMED_RATE = 1306,
        IDC_NAMED_RATES = 1307,
        IDC_RATE = 1308,
        IDC_PROJECT = 1309,
        IDC_AMOUNT = 1310,
    };

    // The trip is read, to check the claim against it; the caller adds it.
    explicit CMileageDlg(const CTrip& trip, QWidget* parent = nullptr);

    // The claim as entered, windows-1252, once the dialog ended with OK.
    MileageClaim m_claim;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void FillNamedRates();
    void OnNamedRate(int index);
    void OnEditNamedRates();
    // Shows what the distance and the rate come to, as they are typed.
    void ShowAmount();

    const CTrip& m_trip;
    std::vector<NamedMileageRate> m_named;
    std::string m_unit = "km";
};
