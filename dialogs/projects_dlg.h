#pragma once

#include "platform/dialog/dialog.h"

#include <array>
#include <string>

// The Projects/Clients dialog, 133: the trip's five project/client names, and
// five radio buttons that choose one of them for the project/client window.
class CProjectsDlg : public CDialog {
    Q_OBJECT
public:
    enum : int { IDD = 133 };
    static constexpr std::size_t kCount = 5;
    static constexpr std::array<int, kCount> kNameIds = {1084, 1085, 1086, 1087, 1088};
    static constexpr std::array<int, kCount> kRadioIds = {1091, 1092, 1093, 1094, 1095};

    explicit CProjectsDlg(QWidget* parent = nullptr);

    // Windows-1252, as the trip holds them.
    std::array<std::string, kCount> m_names;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The choice goes straight into the active trip and stands even if the
    // dialog is then cancelled; the trip is not marked modified.
    void OnChoose(std::size_t index);
};
