#include "dialogs/rates_dlg.h"

#include "dialogs/currency_list.h"
#include "dialogs/currency_names.h"
#include "dialogs/number_check.h"
#include "dialogs/reference_rates_dlg.h"
#include "model/text/ascii_text.h"
#include "model/text/cp1252.h"
#include "model/trip/convert.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/message_box.h"
#include "platform/gdi/cp1252_qt.h"

#include <QComboBox>
#include <QStringList>
#include <algorithm>
#include <string>

namespace {

DlgControl NameList(int id, int x, int y, int cy = 30) {
    return ComboList(id, x, y, 82, cy, CurrencyListItems(), kTabStop | kSorted);
}

// The ten rows have no labels of their own: a screen reader names them by
// column and row, counting the rows from 1.
DlgControl SlotList(std::size_t slot, int x, int y) {
    return Named(NameList(CRatesDlg::kNameIds[slot], x, y), "Currency " + std::to_string(slot + 1));
}

DlgControl RateBox(std::size_t slot, int x, int y) {
    return Named(EditBox(CRatesDlg::kRateIds[slot], x, y, 40, 13),
                 "Rate " + std::to_string(slot + 1));
}

DlgTemplate RatesTemplate() {
    using D = CRatesDlg;
    return {D::IDD,
            "Names/Rates",
            299,
            232,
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
                // Each column heading stands before the first control it heads.
                Label("Currency Names", 6, 71, 70),
                SlotList(0, 5, 85),
                Label("Rates (xx.xxxx)", 95, 71, 54),
                RateBox(0, 95, 85),
                SlotList(1, 4, 104),
                RateBox(1, 94, 104),
                SlotList(2, 4, 122),
                RateBox(2, 94, 122),
                SlotList(3, 4, 140),
                RateBox(3, 94, 140),
                SlotList(4, 4, 158),
                RateBox(4, 94, 158),
                Label("Currency Names", 155, 72, 70),
                SlotList(5, 155, 84),
                Label("Rates (xx.xxxx)", 245, 70, 54),
                RateBox(5, 246, 84),
                SlotList(6, 155, 103),
                RateBox(6, 246, 103),
                SlotList(7, 155, 122),
                RateBox(7, 246, 122),
                SlotList(8, 155, 141),
                RateBox(8, 246, 141),
                SlotList(9, 155, 160),
                RateBox(9, 246, 160),
                Button(IDOK, "OK", 45, 190, 50, 14, kTabStop | kDefault),
                Button(IDCANCEL, "Cancel", 203, 190),
                Button(D::IDC_REFERENCE_RATES, "Reference &Rates...", 5, 212, 80, 14),
                ProgramIcon(135, 185),
            }};
}

} // namespace

CRatesDlg::CRatesDlg(QWidget* parent) : CDialog(RatesTemplate(), parent) {
    OnCommand(IDC_REFERENCE_RATES, [this] { OnReferenceRates(); });
}

void CRatesDlg::OnReferenceRates() {
    if (!UpdateData(true)) {
        return;
    }
    const auto& names = m_header.names;
    if (TrimBlanks(m_header.baseCurrency).empty() ||
        std::find(names.begin(), names.end(), m_header.baseCurrency) == names.end()) {
        MessageBox(this,
                   "Choose the base currency, in one of the ten rows too, first: the reference "
                   "rates are restated against it.",
                   "Kelvora", MsgIcon::Exclamation);
        return;
    }
    const CTrip none{};
    const std::optional<CalendarDate> first =
        FirstTravelDay(m_header.travelDates, m_trip != nullptr ? *m_trip : none);
    CReferenceRatesDlg dlg(first ? TripDate(*first) : std::string(), this);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    const ReferenceOutcome outcome = SetReferenceRates(m_header.names, m_header.baseCurrency,
                                                       dlg.m_rates, dlg.m_day, m_header.rates);
    if (!outcome.problem.empty()) {
        MessageBox(
            this, QStringFromCp1252(outcome.problem).toStdString() + " The rates are as they were.",
            "Kelvora", MsgIcon::Exclamation);
        return;
    }
    UpdateData(false);
    const auto list = [](const std::vector<std::string>& currencies) {
        QStringList texts;
        for (const std::string& name : currencies) {
            texts << QStringFromCp1252(name);
        }
        return texts.join(", ").toStdString();
    };
    std::string text =
        "The rates of " + TripDate(outcome.published) + " are set for " + list(outcome.set) + ".";
    if (!outcome.notSet.empty()) {
        text +=
            " The file has no rate for " + list(outcome.notSet) + ": those rates are as they were.";
    }
    MessageBox(this, text + " OK keeps them.", "Kelvora", MsgIcon::Information);
}

std::string CRatesDlg::RateBoxName(std::size_t slot) const {
    const auto* list = GetDlgItemAs<QComboBox>(kNameIds[slot]);
    if (list && list->currentIndex() >= 0) {
        return "The rate box beside \"" + list->currentText().toStdString() + "\"";
    }
    constexpr std::size_t kRows = kSlots / 2;
    return "The rate box in row " + std::to_string(slot % kRows + 1) + " of the " +
           (slot < kRows ? "left" : "right") + " column";
}

bool CRatesDlg::OnInitDialog() {
    // A name of the trip's table that the lists do not offer is kept, and can
    // be chosen in any row and as the base currency.
    std::vector<std::string> names(m_header.names.begin(), m_header.names.end());
    names.push_back(m_header.baseCurrency);
    const std::vector<std::string> outside = NamesOutsideTable(names);
    OfferFirst(GetDlgItemAs<QComboBox>(IDC_BASE_CURRENCY), outside);
    MakeCurrencyList(GetDlgItemAs<QComboBox>(IDC_BASE_CURRENCY));
    for (int id : kNameIds) {
        OfferFirst(GetDlgItemAs<QComboBox>(id), outside);
        MakeCurrencyList(GetDlgItemAs<QComboBox>(id));
    }
    return CDialog::OnInitDialog();
}

void CRatesDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_ORGANIZATION, m_header.organization);
    DDV_MaxChars(pDX, 90);
    DDX_Text(pDX, IDC_TRAVELER, m_header.travelerName);
    DDV_MaxChars(pDX, 50);
    DDX_Text(pDX, IDC_TRAVEL_DATES, m_header.travelDates);
    DDV_MaxChars(pDX, 50);
    // No base currency chosen, and none was shown, reads back as it was: an
    // untouched dialog gives back what it was shown. A row without a currency
    // shows none either and reads back as it was, "" or the blank " ", unless
    // one is chosen.
    DDX_CBStringExact(pDX, IDC_BASE_CURRENCY, m_header.baseCurrency, BlankShown::ChoosesNone);
    const std::string base = pDX->LastText();
    std::array<std::string, kSlots> names;
    for (std::size_t i = 0; i < kSlots; ++i) {
        DDX_CBStringExact(pDX, kNameIds[i], m_header.names[i], BlankShown::ChoosesNone);
        names[i] = pDX->LastText();
    }
    std::array<double, kSlots> rates{};
    for (std::size_t i = 0; i < kSlots; ++i) {
        DDX_Text(pDX, kRateIds[i], m_header.rates[i]);
        DDV_Number(pDX, RateBoxName(i), "0.7932");
        DDV_NotNegative(pDX, RateBoxName(i));
        rates[i] = ReadNumber(pDX->LastText());
    }
    if (!pDX->m_bSaveAndValidate || base.empty() || base == " ") {
        return;
    }
    // Restating by a rate not known yet would wipe every other rate.
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (names[i] == base) {
            if (!(rates[i] > 0.0)) {
                pDX->PrepareEditCtrl(kRateIds[i]);
                DDV_Refuse(pDX, "The base currency \"" + Cp1252ToUtf8(base) +
                                    "\" has no rate yet. Enter its rate in the box beside it "
                                    "before choosing it as the base currency.");
            }
            return;
        }
    }
}
