#include "dialogs/taxi_dlg.h"

namespace {

using D = CTaxiDlg;

// The controls in the order values and controls are exchanged. Each editor
// keeps its own limits: only here is the receipt number limited, and "To"
// takes any length while "From" takes 20.
const EditorBox<CTaxi> kBoxes[] = {
    {D::IDC_DATE, BoxKind::Text, &CTaxi::m_date, 9},
    {IDC_EDITOR_CURRENCY, BoxKind::List, &CTaxi::m_currency},
    {D::IDC_AMOUNT, BoxKind::Amount, &CTaxi::m_amount, 20},
    {D::IDC_TO, BoxKind::Text, &CTaxi::m_to, 20},
    {D::IDC_RECEIPT, BoxKind::Text, &CTaxi::m_receipt, 15},
    {D::IDC_MODE, BoxKind::Text, &CTaxi::m_mode, 20},
    {D::IDC_FROM, BoxKind::Text, &CTaxi::m_from, 20},
    {IDC_EDITOR_COUNTER, BoxKind::Counter, nullptr},
    {IDC_EDITOR_PROJECT, BoxKind::Combo, &CTaxi::m_project, 2},
};

DlgTemplate TaxiTemplate() {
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
    : CRecordEditorFor(doc, Category::Transportation, TaxiTemplate(), IDC_DATE, kBoxes,
                       &CTaxi::m_mode, parent) {}
