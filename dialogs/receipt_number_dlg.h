#pragma once

#include "platform/dialog/dialog.h"

#include <string>

// Asks for the receipt number a receipt is filed under, for a transaction
// that has none (or one that cannot name a file).
class CReceiptNumberDlg : public CDialog {
    Q_OBJECT
public:
    enum : int { IDD = 151, IDC_NUMBER = 1211 };

    explicit CReceiptNumberDlg(QWidget* parent = nullptr);

    std::string m_number; // windows-1252

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
