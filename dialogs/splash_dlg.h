#pragma once

#include "platform/dialog/dialog.h"

class CClock;

// The title dialog every new trip shows: the program's title and version for
// three to four seconds. It takes no input and closes itself.
class CSplashDlg : public CDialog {
    Q_OBJECT
public:
    // The longest wait, in clock readings.
    static constexpr int kMaxReadings = 2000;

    explicit CSplashDlg(QWidget* parent = nullptr);

    // The clock every title dialog reads from now on (null: the system's).
    static void SetClock(CClock* clock);
    // How many readings the last dialog took.
    static int LastReadings();

protected:
    bool OnInitDialog() override;
};
