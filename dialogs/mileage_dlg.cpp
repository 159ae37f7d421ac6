#include "dialogs/mileage_dlg.h"

#include "dialogs/mileage_rates.h"
#include "dialogs/mileage_rates_dlg.h"
#include "model/trip/trip.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/message_box.h"
#include "platform/gdi/cp1252_qt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

DlgTemplate MileageTemplate(const CTrip& trip) {
    using D = CMileageDlg;
    const std::string base = QStringFromCp1252(trip.m_baseCurrency).trimmed().toStdString();
    return {D::IDD,
            "Add Mileage",
            232,
            152,
            8,
            "MS Sans Serif",
            true,
            {
                Label("&Date", 6, 9, 50),
                Label("(mm/dd/yy)", 110, 9),
                EditBox(D::IDC_DATE, 62, 7, 44, 13),
                Label("&From", 6, 27, 50),
                EditBox(D::IDC_FROM, 62, 25, 110, 13),
                Label("&To", 6, 45, 50),
                EditBox(D::IDC_TO, 62, 43, 160, 13),
                Label("D&istance", 6, 63, 50),
                EditBox(D::IDC_DISTANCE, 62, 61, 44, 13),
                Label("&Unit", 114, 63, 20),
                ComboList(D::IDC_UNIT, 136, 61, 36, 40, {"km", "mi"}),
                Label("&Named rate", 6, 81, 50),
                ComboList(D::IDC_NAMED_RATE, 62, 79, 110, 70, {}),
                Button(D::IDC_NAMED_RATES, "R&ates...", 176, 79, 50, 14),
                Label("&Rate per unit", 6, 99, 54),
                Label(base.empty() ? "(in the base currency)" : "(in " + base + ")", 110, 99),
                EditBox(D::IDC_RATE, 62, 97, 44, 13),
                Label("Pro&j/Client #", 6, 117, 54),
                ComboEdit(D::IDC_PROJECT, 62, 115, 32, 60, {"1", "2", "3", "4", "5"}),
                {DlgKind::Label, D::IDC_AMOUNT, {}, 6, 137, 108, 8, kStyleNone, {}, 0, {}},
                Button(IDOK, "OK", 120, 132, 50, 14, kTabStop | kDefault),
                Button(IDCANCEL, "Cancel", 176, 132),
            }};
}

} // namespace

CMileageDlg::CMileageDlg(const CTrip& trip, QWidget* parent)
    : CDialog(MileageTemplate(trip), parent), m_trip(trip), m_named(LoadMileageRates()) {
    OnCommand(IDC_NAMED_RATES, [this] { OnEditNamedRates(); });
}

bool CMileageDlg::OnInitDialog() {
    FillNamedRates();
    if (auto* list = GetDlgItemAs<QComboBox>(IDC_NAMED_RATE)) {
        connect(list, &QComboBox::activated, this, [this](int index) { OnNamedRate(index); });
    }
    for (int id : {IDC_DISTANCE, IDC_RATE}) {
        connect(GetDlgItemAs<QLineEdit>(id), &QLineEdit::textChanged, this,
                [this] { ShowAmount(); });
    }
    const bool focus = CDialog::OnInitDialog();
    if (!m_named.empty()) {
        GetDlgItemAs<QComboBox>(IDC_NAMED_RATE)->setCurrentIndex(0);
        OnNamedRate(0);
    }
    return focus;
}

void CMileageDlg::ShowAmount() {
    const std::string amount =
        MileageAmount(Cp1252FromQString(GetDlgItemAs<QLineEdit>(IDC_DISTANCE)->text()),
                      Cp1252FromQString(GetDlgItemAs<QLineEdit>(IDC_RATE)->text()));
    // In the base currency, as the rate box says.
    GetDlgItemAs<QLabel>(IDC_AMOUNT)
        ->setText(amount.empty() ? QString() : "Amount: " + QString::fromStdString(amount));
}

void CMileageDlg::FillNamedRates() {
    auto* list = GetDlgItemAs<QComboBox>(IDC_NAMED_RATE);
    if (list == nullptr) {
        return;
    }
    list->clear();
    for (const NamedMileageRate& rate : m_named) {
        list->addItem(QString::fromStdString(NamedMileageRateText(rate)));
    }
}

void CMileageDlg::OnNamedRate(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_named.size()) {
        return;
    }
    const NamedMileageRate& rate = m_named[static_cast<std::size_t>(index)];
    GetDlgItemAs<QLineEdit>(IDC_RATE)->setText(QString::fromStdString(rate.rate));
    GetDlgItemAs<QComboBox>(IDC_UNIT)->setCurrentIndex(rate.unit == DistanceUnit::Miles ? 1 : 0);
}

void CMileageDlg::OnEditNamedRates() {
    CMileageRatesDlg dlg(m_named, this);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    m_named = dlg.m_rates;
    SaveMileageRates(m_named);
    FillNamedRates();
}

void CMileageDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_DATE, m_claim.date);
    DDX_Text(pDX, IDC_FROM, m_claim.from);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_TO, m_claim.to);
    DDX_Text(pDX, IDC_DISTANCE, m_claim.distance);
    DDX_CBString(pDX, IDC_UNIT, m_unit);
    DDX_Text(pDX, IDC_RATE, m_claim.rate);
    DDX_Text(pDX, IDC_PROJECT, m_claim.project);
}

void CMileageDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    m_claim.unit = m_unit == "mi" ? DistanceUnit::Miles : DistanceUnit::Kilometres;
    // The mode names the rate only while the rate box still holds the named one.
    m_claim.rateName.clear();
    const int chosen = GetDlgItemAs<QComboBox>(IDC_NAMED_RATE)->currentIndex();
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < m_named.size()) {
        const NamedMileageRate& rate = m_named[static_cast<std::size_t>(chosen)];
        if (rate.rate == m_claim.rate && rate.unit == m_claim.unit) {
            m_claim.rateName = Cp1252FromQString(QString::fromStdString(rate.name));
        }
    }
    if (const std::string problem = MileageProblem(m_claim, m_trip); !problem.empty()) {
        MessageBox(this, QStringFromCp1252(problem).toStdString(), "Kelvora", MsgIcon::Exclamation);
        int box = IDC_DISTANCE;
        if (problem.find("date") != std::string::npos) {
            box = IDC_DATE;
        } else if (problem.find("rate") != std::string::npos) {
            box = IDC_RATE;
        }
        GotoDlgCtrl(GetDlgItem(box));
        return;
    }
    EndDialog(IDOK);
}
