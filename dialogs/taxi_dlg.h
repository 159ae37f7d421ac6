#pragma once

#include "dialogs/record_editor.h"

// The Transport editor, dialog 102.
class CTaxiDlg : public CRecordEditorDlg {
    Q_OBJECT
public:
    enum : int {
        IDD = 102,
        IDC_DATE = 1000,
        IDC_RECEIPT = 1001,
        IDC_FROM = 1003,
        IDC_TO = 1004,
        IDC_AMOUNT = 1005,
        IDC_MODE = 1006,
    };

    explicit CTaxiDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);

    void LoadValues(const CRecord& record) override;
    void StoreValues(CRecord& record) const override;

    std::string m_date, m_currency, m_amount, m_to, m_receipt, m_mode, m_from, m_project;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
