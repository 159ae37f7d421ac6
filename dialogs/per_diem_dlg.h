#pragma once

#include "model/allowances/per_diem.h"
#include "platform/dialog/dialog.h"

#include <string>
#include <vector>

// Add Per Diem, 172: a journey's daily allowance from a per-diem rate table,
// less the meals provided.
class CPerDiemDlg : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 172,
        IDC_TABLE = 1321,
        IDC_BROWSE = 1322,
        IDC_COUNTRY = 1323,
        IDC_DEPART = 1324,
        IDC_RETURN = 1325,
        IDC_BREAKFAST = 1326,
        IDC_LUNCH = 1327,
        IDC_DINNER = 1328,
    };

    // Offers the shipped tables and the one chosen last.
    explicit CPerDiemDlg(QWidget* parent = nullptr);

    // Once the dialog ended with OK: the country's rates and the journey.
    PerDiemRate m_rate;
    PerDiemClaim m_claim;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void FillTables(const std::string& chosen);
    // Reads the table at that place of the list and offers its countries;
    // says so when it does not read.
    void OnTable(int index);
    void OnBrowse();

    std::vector<std::string> m_tablePaths; // UTF-8
    PerDiemTable m_table;
    std::string m_country; // UTF-8
    std::string m_depart;
    std::string m_return;
    std::string m_breakfasts;
    std::string m_lunches;
    std::string m_dinners;
};
