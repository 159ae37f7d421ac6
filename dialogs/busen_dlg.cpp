#include "dialogs/busen_dlg.h"

namespace {

using D = CBusenDlg;
using R = CDescribedRecord;

// The controls in the order values and controls are exchanged.
const EditorBox<R> kBoxes[] = {
    {D::IDC_AMOUNT, BoxKind::Amount, &R::m_amount, 20},
    {IDC_EDITOR_COUNTER, BoxKind::Counter, nullptr},
    {D::IDC_DATE, BoxKind::Text, &R::m_date, 9},
    {D::IDC_DESCRIPTION, BoxKind::Text, &R::m_description, 90},
    {D::IDC_RECEIPT, BoxKind::Text, &R::m_receipt, 15},
    {IDC_EDITOR_CURRENCY, BoxKind::List, &R::m_currency},
    // Only this editor limits the project/client number.
    {IDC_EDITOR_PROJECT, BoxKind::Combo, &R::m_project, 2},
};

DlgTemplate BusenTemplate() {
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
    : CDescribedEditorDlg(doc, Category::Entertainment, BusenTemplate(), IDC_DATE, kBoxes,
                          &R::m_description, parent) {}
