#include "dialogs/busen_dlg.h"

#include "platform/dialog/ddx.h"

namespace {

DlgTemplate BusenTemplate() {
    using D = CBusenDlg;
    return {D::IDD,
            "Business Entertainment",
            266,
            139,
            8,
            "MS Sans Serif",
            true,
            {
                Label("Date", 7, 11),
                Label("(mm/dd/yy)", 7, 21),
                EditBox(D::IDC_DATE, 37, 6, 40, 13),
                Label("Trans Currency", 5, 34),
                CurrencyList(63, 30, 82, 30),
                Label("Amount", 27, 57),
                Label("(no commas)", 11, 67),
                EditBox(D::IDC_AMOUNT, 62, 52, 61, 13),
                Label("Proj/Client #", 82, 10),
                ProjectBox(130, 6, 36, 30),
                Label("Receipt #", 185, 9),
                EditBox(D::IDC_RECEIPT, 225, 6, 40, 13),
                Label("Description", 130, 67),
                Label("(90 characters)", 117, 79),
                DescriptionBox(176, 47, 89, 41),
                CounterLabel(125, 131),
                CounterBox(181, 126, 15),
                SaveButton(182, 101),
                NewButton(6, 101),
                PreviousButton(5, 123),
                NextButton(66, 123),
                DeleteButton(66, 101),
                InsertButton(124, 101),
                DoneButton(214, 123),
            }};
}

} // namespace

CBusenDlg::CBusenDlg(CKelvoraDoc& doc, QWidget* parent)
    : CDescribedEditorDlg(doc, Category::Entertainment, BusenTemplate(), IDC_DATE, parent) {}

void CBusenDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_AMOUNT, m_amount);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_EDITOR_COUNTER, m_counter);
    DDX_Text(pDX, IDC_DATE, m_date);
    DDV_MaxChars(pDX, 9);
    DDX_Text(pDX, IDC_DESCRIPTION, m_description);
    DDV_MaxChars(pDX, 90);
    DDX_Text(pDX, IDC_RECEIPT, m_receipt);
    DDX_CBString(pDX, IDC_EDITOR_CURRENCY, m_currency);
    DDX_CBString(pDX, IDC_EDITOR_PROJECT, m_project);
    DDV_MaxChars(pDX, 2);
}
