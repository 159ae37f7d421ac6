#include "dialogs/described_editor.h"

void CDescribedEditorDlg::LoadValues(const CRecord& record) {
    const auto& r = static_cast<const CDescribedRecord&>(record);
    m_date = r.m_date;
    m_receipt = r.m_receipt;
    m_currency = r.m_currency;
    m_amount = r.m_amount;
    m_description = r.m_description;
    m_project = r.m_project;
}

void CDescribedEditorDlg::StoreValues(CRecord& record) const {
    auto& r = static_cast<CDescribedRecord&>(record);
    r.m_date = m_date;
    r.m_receipt = m_receipt;
    r.m_currency = m_currency;
    r.m_amount = m_amount;
    r.m_description = m_description;
    r.m_project = m_project;
}

DlgControl DescriptionBox(int x, int y, int cx, int cy) {
    return EditBox(CDescribedEditorDlg::IDC_DESCRIPTION, x, y, cx, cy,
                   kTabStop | kMultiLine | kWantReturn | kVScroll);
}
