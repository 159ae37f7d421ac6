#include "dialogs/taxi_dlg.h"

#include "platform/dialog/ddx.h"

namespace {

DlgTemplate TaxiTemplate() {
    using D = CTaxiDlg;
    return {D::IDD,
            "Transport",
            253,
            136,
            8,
            "MS Sans Serif",
            true,
            {
                Label("Date", 5, 7),
                Label("(mm/dd/yy)", 5, 14),
                EditBox(D::IDC_DATE, 41, 3, 40, 13),
                Label("Trans Currency", 5, 27),
                CurrencyList(61, 23, 82, 86),
                Label("Amount", 23, 41),
                Label("(no commas)", 8, 50),
                EditBox(D::IDC_AMOUNT, 63, 41, 54, 13),
                Label("Mode", 5, 71),
                EditBox(D::IDC_MODE, 39, 66, 53, 13),
                Label("Proj/Client #", 86, 5),
                ProjectBox(131, 4, 32, 30),
                Label("Receipt #", 168, 6),
                EditBox(D::IDC_RECEIPT, 207, 3, 40, 13),
                Label("From", 146, 45),
                EditBox(D::IDC_FROM, 173, 42, 74, 13),
                Label("To", 150, 70),
                EditBox(D::IDC_TO, 173, 68, 76, 13),
                CounterLabel(102, 122),
                CounterBox(161, 117, 16),
                SaveButton(174, 90),
                PreviousButton(3, 116, 43),
                NextButton(51, 116, 43),
                NewButton(4, 90),
                DeleteButton(60, 90),
                // Enter ends this editor like OK, so Done is not its default button.
                DoneButton(198, 116, false),
                InsertButton(116, 90, "&Insert "),
            }};
}

} // namespace

CTaxiDlg::CTaxiDlg(CKelvoraDoc& doc, QWidget* parent)
    : CRecordEditorDlg(doc, Category::Transportation, TaxiTemplate(), IDC_DATE, parent) {}

void CTaxiDlg::LoadValues(const CRecord& record) {
    const auto& r = static_cast<const CTaxi&>(record);
    m_date = r.m_date;
    m_receipt = r.m_receipt;
    m_currency = r.m_currency;
    m_amount = r.m_amount;
    m_from = r.m_from;
    m_to = r.m_to;
    m_mode = r.m_mode;
    m_project = r.m_project;
}

void CTaxiDlg::StoreValues(CRecord& record) const {
    auto& r = static_cast<CTaxi&>(record);
    r.m_date = m_date;
    r.m_receipt = m_receipt;
    r.m_currency = m_currency;
    r.m_amount = m_amount;
    r.m_from = m_from;
    r.m_to = m_to;
    r.m_mode = m_mode;
    r.m_project = m_project;
}

void CTaxiDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_DATE, m_date);
    DDV_MaxChars(pDX, 9);
    DDX_CBString(pDX, IDC_EDITOR_CURRENCY, m_currency);
    DDX_Text(pDX, IDC_AMOUNT, m_amount);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_TO, m_to);
    DDX_Text(pDX, IDC_RECEIPT, m_receipt);
    DDV_MaxChars(pDX, 15);
    DDX_Text(pDX, IDC_MODE, m_mode);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_FROM, m_from);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_EDITOR_COUNTER, m_counter);
    DDX_CBString(pDX, IDC_EDITOR_PROJECT, m_project);
}
