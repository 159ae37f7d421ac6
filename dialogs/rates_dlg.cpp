#include "dialogs/rates_dlg.h"

#include "dialogs/currency_names.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"

namespace {

DlgControl NameList(int id, int x, int y, int cy = 30) {
    return ComboList(id, x, y, 82, cy, CurrencyListItems(), kTabStop | kSorted);
}

DlgControl RateBox(int id, int x, int y) {
    return EditBox(id, x, y, 40, 13);
}

DlgTemplate RatesTemplate() {
    using D = CRatesDlg;
    const auto& n = D::kNameIds;
    const auto& r = D::kRateIds;
    return {D::IDD,
            "Names/Rates",
            299,
            213,
            8,
            "MS Sans Serif",
            true,
            {
                Label("Organization/Department", 2, 12, 85, kAlignRight),
                EditBox(D::IDC_ORGANIZATION, 94, 7, 166, 13),
                Label("Traveler's Name", 6, 35, 72, kAlignRight),
                EditBox(D::IDC_TRAVELER, 95, 30, 167, 13),
                Label("Travel Dates", 6, 56, 43),
                EditBox(D::IDC_TRAVEL_DATES, 54, 51, 88, 13),
                Label("Base Currency", 154, 56, 49, kAlignRight),
                NameList(D::IDC_BASE_CURRENCY, 210, 52, 88),
                Label("Currency Names", 6, 71, 70),
                Label("Rates (xx.xxxx)", 95, 71, 54),
                NameList(n[0], 5, 85),
                RateBox(r[0], 95, 85),
                NameList(n[1], 4, 104),
                RateBox(r[1], 94, 104),
                NameList(n[2], 4, 122),
                RateBox(r[2], 94, 122),
                NameList(n[3], 4, 140),
                RateBox(r[3], 94, 140),
                NameList(n[4], 4, 158),
                RateBox(r[4], 94, 158),
                Label("Currency Names", 155, 72, 70),
                Label("Rates (xx.xxxx)", 245, 70, 54),
                NameList(n[5], 155, 84),
                RateBox(r[5], 246, 84),
                NameList(n[6], 155, 103),
                RateBox(r[6], 246, 103),
                NameList(n[7], 155, 122),
                RateBox(r[7], 246, 122),
                NameList(n[8], 155, 141),
                RateBox(r[8], 246, 141),
                NameList(n[9], 155, 160),
                RateBox(r[9], 246, 160),
                Button(IDOK, "OK", 45, 190, 50, 14, kTabStop | kDefault),
                Button(IDCANCEL, "Cancel", 203, 190),
                ProgramIcon(135, 185),
            }};
}

} // namespace

CRatesDlg::CRatesDlg(QWidget* parent) : CDialog(RatesTemplate(), parent) {
    m_rates.fill("0.0");
}

void CRatesDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_ORGANIZATION, m_organization);
    DDV_MaxChars(pDX, 90);
    DDX_Text(pDX, IDC_TRAVELER, m_travelerName);
    DDV_MaxChars(pDX, 50);
    DDX_Text(pDX, IDC_TRAVEL_DATES, m_travelDates);
    DDV_MaxChars(pDX, 50);
    DDX_CBString(pDX, IDC_BASE_CURRENCY, m_baseCurrency);
    for (std::size_t i = 0; i < kSlots; ++i) {
        DDX_CBString(pDX, kNameIds[i], m_names[i]);
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        DDX_Text(pDX, kRateIds[i], m_rates[i]);
    }
}
