#pragma once

#include "model/trip/category.h"
#include "platform/dialog/dialog.h"

#include <string>

// New record from receipt...: which category's record the receipt becomes.
class CReceiptCategoryDlg : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 152,
        IDC_FILE = 1221,
        // The five choices, in the Data menu's order.
        IDC_TRANSPORT = 1222,
        IDC_HOTEL = 1223,
        IDC_MEALS = 1224,
        IDC_OTHER = 1225,
        IDC_BUSENT = 1226,
    };

    // fileName: the receipt's, as the dialog names it (UTF-8).
    explicit CReceiptCategoryDlg(const std::string& fileName, QWidget* parent = nullptr);

    // The category chosen, Meals at first.
    Category Chosen() const;
    void Choose(Category c);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_choice = 2; // the index of the chosen button
};
