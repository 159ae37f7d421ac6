#include "dialogs/meals_dlg.h"

namespace {

using D = CMealsDlg;

// The controls in the order values and controls are exchanged.
const EditorBox<CMeals> kBoxes[] = {
    {D::IDC_AMOUNT, BoxKind::Amount, &CMeals::m_amount, 20},
    {D::IDC_ESTAB_NAME, BoxKind::Text, &CMeals::m_estabName, 20},
    {D::IDC_RECEIPT, BoxKind::Text, &CMeals::m_receipt, 15},
    {D::IDC_MEAL_TYPE, BoxKind::List, &CMeals::m_mealType},
    {D::IDC_DATE, BoxKind::Text, &CMeals::m_date, 9},
    {IDC_EDITOR_COUNTER, BoxKind::Counter, nullptr},
    {IDC_EDITOR_CURRENCY, BoxKind::List, &CMeals::m_currency},
    {IDC_EDITOR_PROJECT, BoxKind::Combo, &CMeals::m_project, 2},
};

DlgTemplate MealsTemplate() {
    return {
        D::IDD,
        "Meals",
        274,
        143,
        8,
        "MS Sans Serif",
        true,
        {
            Label("Date", 5, 11),
            Label("(mm/dd/yy)", 5, 20),
            EditBox(D::IDC_DATE, 29, 6, 40, 13),
            Label("Trans Currency", 4, 38),
            CurrencyList(59, 34, 82, 80),
            Label("Amount", 21, 55),
            Label("(no commas)", 5, 65),
            EditBox(D::IDC_AMOUNT, 59, 54, 57, 13),
            Label("Proj/Client #", 78, 10),
            ProjectBox(125, 6, 33, 30),
            Label("Receipt #", 167, 11),
            EditBox(D::IDC_RECEIPT, 206, 6, 40, 13),
            Label("Estab Name", 147, 37),
            EditBox(D::IDC_ESTAB_NAME, 204, 32, 70, 13),
            Label("Type", 167, 62),
            ComboList(D::IDC_MEAL_TYPE, 206, 58, 66, 30, {"breakfast", "lunch", "dinner", "other"}),
            CounterLabel(127, 131),
            CounterBox(184, 126, 15),
            SaveButton(189, 91),
            PreviousButton(7, 125),
            NextButton(70, 125),
            NewButton(7, 91),
            DeleteButton(67, 91),
            DoneButton(222, 125),
            InsertButton(129, 91),
        }};
}

} // namespace

CMealsDlg::CMealsDlg(CKelvoraDoc& doc, QWidget* parent)
    : CRecordEditorFor(doc, Category::Meals, MealsTemplate(), IDC_DATE, kBoxes,
                       &CMeals::m_estabName, parent) {}
