#pragma once

#include "model/allowances/mileage_rates.h"
#include "platform/dialog/dialog.h"

#include <string>
#include <vector>

// Mileage Rates, 171: the named rates of Add Mileage, one a line.
class CMileageRatesDlg : public CDialog {
    Q_OBJECT
public:
    enum : int { IDD = 171, IDC_RATES = 1311 };

    explicit CMileageRatesDlg(std::vector<NamedMileageRate> rates, QWidget* parent = nullptr);

    std::vector<NamedMileageRate> m_rates;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::string m_text; // windows-1252, lines ending CR LF
};
