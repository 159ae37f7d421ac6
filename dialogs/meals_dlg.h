#pragma once

#include "dialogs/record_editor.h"

// The Meals editor, dialog 106.
class CMealsDlg : public CRecordEditorDlg {
    Q_OBJECT
public:
    enum : int {
        IDD = 106,
        IDC_DATE = 1017,
        IDC_RECEIPT = 1018,
        IDC_AMOUNT = 1023,
        IDC_ESTAB_NAME = 1028,
        IDC_MEAL_TYPE = 1030,
    };

    explicit CMealsDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);

    void LoadValues(const CRecord& record) override;
    void StoreValues(CRecord& record) const override;

    std::string m_amount, m_estabName, m_receipt, m_mealType, m_date, m_currency, m_project;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
