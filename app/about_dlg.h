#pragma once

#include "platform/dialog/dialog.h"

// Help > About Kelvora: the program's icon, name and version.
class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
