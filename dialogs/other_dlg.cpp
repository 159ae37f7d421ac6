#include "dialogs/other_dlg.h"

namespace {

using D = COtherDlg;
using R = CDescribedRecord;

// The controls in the order values and controls are exchanged.
const EditorBox<R> kBoxes[] = {
    {D::IDC_AMOUNT, BoxKind::Amount, &R::m_amount, 20},
    {D::IDC_DATE, BoxKind::Text, &R::m_date, 9},
    {D::IDC_DESCRIPTION, BoxKind::Text, &R::m_description, 90},
    {D::IDC_RECEIPT, BoxKind::Text, &R::m_receipt, 15},
    {IDC_EDITOR_CURRENCY, BoxKind::List, &R::m_currency},
    {IDC_EDITOR_COUNTER, BoxKind::Counter, nullptr},
    {IDC_EDITOR_PROJECT, BoxKind::Combo, &R::m_project, 2},
};

DlgTemplate OtherTemplate() {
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
    : CDescribedEditorDlg(doc, Category::Other, OtherTemplate(), IDC_DATE, kBoxes,
                          &R::m_description, parent) {}
