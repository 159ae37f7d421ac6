#include "dialogs/mileage_rates_dlg.h"

#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"
#include "platform/gdi/cp1252_qt.h"

#include <sstream>

namespace {

DlgTemplate RatesTemplate() {
    using D = CMileageRatesDlg;
    return {
        D::IDD,
        QT_TRANSLATE_NOOP("CMileageRatesDlg", "Mileage Rates"),
        220,
        130,
        8,
        "MS Sans Serif",
        true,
        {
            Label(QT_TRANSLATE_NOOP("CMileageRatesDlg",
                                    "&Rates, one a line: a name, the rate and /km or /mi"),
                  6, 6),
            Label(QT_TRANSLATE_NOOP("CMileageRatesDlg", "(as in Car 0.30 /km)"), 6, 15),
            EditBox(D::IDC_RATES, 6, 27, 208, 74, kTabStop | kMultiLine | kWantReturn | kVScroll),
            Button(IDOK, QT_TRANSLATE_NOOP("CDialog", "OK"), 109, 109, 50, 14, kTabStop | kDefault),
            Button(IDCANCEL, QT_TRANSLATE_NOOP("CDialog", "Cancel"), 164, 109),
        }};
}

} // namespace

CMileageRatesDlg::CMileageRatesDlg(std::vector<NamedMileageRate> rates, QWidget* parent)
    : CDialog(RatesTemplate(), parent), m_rates(std::move(rates)) {}

bool CMileageRatesDlg::OnInitDialog() {
    QString text;
    for (const NamedMileageRate& rate : m_rates) {
        text += QString::fromStdString(NamedMileageRateText(rate)) + "\r\n";
    }
    m_text = Cp1252FromQString(text);
    return CDialog::OnInitDialog();
}

void CMileageRatesDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_RATES, m_text);
    if (!pDX->m_bSaveAndValidate) {
        return;
    }
    std::vector<NamedMileageRate> rates;
    std::istringstream lines(QStringFromCp1252(pDX->LastText()).toStdString());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        std::optional<NamedMileageRate> rate = ParseNamedMileageRate(line);
        if (!rate) {
            DDV_Refuse(pDX, tr("\"%1\" is not a rate: write a name, the rate per unit and /km or "
                               "/mi, as in Car 0.30 /km.")
                                .arg(QString::fromStdString(line))
                                .toStdString());
        }
        rates.push_back(std::move(*rate));
    }
    pDX->Defer([this, rates] { m_rates = rates; });
}
