#pragma once

#include "model/statement/category_rules.h"
#include "platform/dialog/dialog.h"

#include <array>
#include <string>

// The words that file statement lines under a category, one box per
// category, the words separated by commas; Defaults puts back the usual ones.
class CCategoryWordsDlg : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 161,
        IDC_TRANSPORT_WORDS = 1251,
        IDC_HOTEL_WORDS = 1252,
        IDC_MEALS_WORDS = 1253,
        IDC_ENTERTAINMENT_WORDS = 1254,
        IDC_DEFAULTS = 1255,
    };

    explicit CCategoryWordsDlg(CategoryRules rules, QWidget* parent = nullptr);

    CategoryRules m_rules;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    // The words of each box as it shows them, windows-1252.
    std::array<std::string, CategoryRules::kCategories.size()> m_texts;
};
