#include "dialogs/splash_dlg.h"

#include "dialogs/clock.h"
#include "model/version.h"
#include "platform/command_ids.h"

#include <QCoreApplication>

namespace {

CClock* g_clock = nullptr;
int g_lastReadings = 0;

DlgTemplate SplashTemplate() {
    DlgTemplate t;
    t.id = 116;
    t.caption = "Kelvora Accounting";
    t.cx = 212;
    t.cy = 99;
    t.pointSize = 10;
    t.systemMenu = false;
    t.controls = {
        ProgramIcon(18, 58),
        Label("Kelvora", 20, 15, 144),
        Label("Version " + std::string(kKelvoraShortVersion), 67, 32, 50),
    };
    return t;
}

} // namespace

CSplashDlg::CSplashDlg(QWidget* parent) : CDialog(SplashTemplate(), parent) {}

void CSplashDlg::SetClock(CClock* clock) {
    g_clock = clock;
}

int CSplashDlg::LastReadings() {
    return g_lastReadings;
}

bool CSplashDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    show();
    // Painted now: the wait below handles no input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();

    CClock& clock = g_clock != nullptr ? *g_clock : SystemClock();
    const TimeOfDay start = clock.Now();
    int readings = 0;
    while (readings < kMaxReadings) {
        clock.Pause();
        const TimeOfDay now = clock.Now();
        ++readings;
        if (now.second > start.second + 3 || now.minute > start.minute || now.hour > start.hour)
            break;
    }
    g_lastReadings = readings;
    EndDialog(IDOK);
    return false;
}
