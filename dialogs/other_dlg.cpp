#include "dialogs/other_dlg.h"

#include "platform/dialog/ddx.h"

namespace {

DlgTemplate OtherTemplate() {
    using D = COtherDlg;
    return {D::IDD,
            "Other",
            259,
            140,
            8,
            "MS Sans Serif",
            true,
            {
                Label("Date", 6, 13),
                Label("(mm/dd/yy)", 6, 22),
                EditBox(D::IDC_DATE, 36, 8, 40, 13),
                Label("Trans Currency", 0, 34),
                CurrencyList(63, 31, 82, 54),
                Label("Amount", 25, 53),
                Label("(no commas)", 7, 65),
                EditBox(D::IDC_AMOUNT, 63, 53, 61, 13),
                Label("Proj/Client #", 82, 11),
                ProjectBox(127, 7, 31, 30),
                Label("Receipt #", 174, 11),
                EditBox(D::IDC_RECEIPT, 214, 8, 40, 13),
                Label("Description", 121, 70),
                Label("(90 characters)", 112, 79),
                DescriptionBox(165, 49, 89, 41),
                CounterLabel(122, 125),
                CounterBox(179, 120, 15),
                SaveButton(178, 94),
                PreviousButton(4, 119),
                NextButton(63, 119),
                NewButton(5, 94),
                DeleteButton(62, 94),
                DoneButton(208, 119),
                InsertButton(119, 94),
            }};
}

} // namespace

COtherDlg::COtherDlg(CKelvoraDoc& doc, QWidget* parent)
    : CDescribedEditorDlg(doc, Category::Other, OtherTemplate(), IDC_DATE, parent) {}

void COtherDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_AMOUNT, m_amount);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_DATE, m_date);
    DDV_MaxChars(pDX, 9);
    DDX_Text(pDX, IDC_DESCRIPTION, m_description);
    DDV_MaxChars(pDX, 90);
    DDX_Text(pDX, IDC_RECEIPT, m_receipt);
    DDX_CBString(pDX, IDC_EDITOR_CURRENCY, m_currency);
    DDX_Text(pDX, IDC_EDITOR_COUNTER, m_counter);
    DDX_CBString(pDX, IDC_EDITOR_PROJECT, m_project);
}
