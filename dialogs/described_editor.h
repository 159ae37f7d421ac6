#pragma once

#include "dialogs/record_editor.h"

// What the Other and Business Entertainment editors share: their records have
// the same fields, a description in place of a category's own fields.
class CDescribedEditorDlg : public CRecordEditorDlg {
    Q_OBJECT
public:
    enum : int {
        IDC_DATE = 1017,
        IDC_RECEIPT = 1018,
        IDC_AMOUNT = 1023,
        IDC_DESCRIPTION = 1038,
    };

    void LoadValues(const CRecord& record) override;
    void StoreValues(CRecord& record) const override;

    std::string m_amount, m_date, m_description, m_receipt, m_currency, m_project;

protected:
    using CRecordEditorDlg::CRecordEditorDlg;
};

// The Description box: several lines, Enter starts a new line.
DlgControl DescriptionBox(int x, int y, int cx, int cy);
