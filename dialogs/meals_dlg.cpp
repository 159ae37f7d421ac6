#include "dialogs/meals_dlg.h"

#include "platform/dialog/ddx.h"

namespace {

DlgTemplate MealsTemplate() {
    using D = CMealsDlg;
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
    : CRecordEditorDlg(doc, Category::Meals, MealsTemplate(), IDC_DATE, parent) {}

void CMealsDlg::LoadValues(const CRecord& record) {
    const auto& r = static_cast<const CMeals&>(record);
    m_date = r.m_date;
    m_receipt = r.m_receipt;
    m_currency = r.m_currency;
    m_amount = r.m_amount;
    m_estabName = r.m_estabName;
    m_mealType = r.m_mealType;
    m_project = r.m_project;
}

void CMealsDlg::StoreValues(CRecord& record) const {
    auto& r = static_cast<CMeals&>(record);
    r.m_date = m_date;
    r.m_receipt = m_receipt;
    r.m_currency = m_currency;
    r.m_amount = m_amount;
    r.m_estabName = m_estabName;
    r.m_mealType = m_mealType;
    r.m_project = m_project;
}

void CMealsDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_AMOUNT, m_amount);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_ESTAB_NAME, m_estabName);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_RECEIPT, m_receipt);
    DDX_CBString(pDX, IDC_MEAL_TYPE, m_mealType);
    DDX_Text(pDX, IDC_DATE, m_date);
    DDV_MaxChars(pDX, 9);
    DDX_Text(pDX, IDC_EDITOR_COUNTER, m_counter);
    DDX_CBString(pDX, IDC_EDITOR_CURRENCY, m_currency);
    DDX_CBString(pDX, IDC_EDITOR_PROJECT, m_project);
}
