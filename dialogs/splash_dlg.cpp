/*
 * Shows a title dialog that does all its work while it is being initialised: it puts itself on
 * screen, waits to be exposed, paints, then blocks in a loop of clock readings and ends itself.
 * The clock and the count of readings are shared by the whole file, so a clock has to be set
 * before the dialog opens, and the count is that of the latest dialog to finish its wait.
 */
#include "dialogs/splash_dlg.h"

#include "dialogs/clock.h"
#include "model/version.h"
#include "platform/base/command_ids.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace {

// 100 polls of 10 ms make up the longest wait for the window.
constexpr int kExposePollMs = 10;
constexpr int kMaxExposePolls = 100;

// Borrowed, not owned: a clock set here must outlive the dialogs that read it.
CClock* g_clock = nullptr;
int g_lastReadings = 0;

DlgTemplate SplashTemplate() {
    DlgTemplate t;
    t.id = 116;
    t.caption = QT_TRANSLATE_NOOP("CSplashDlg", "Kelvora Accounting");
    t.cx = 212;
    t.cy = 99;
    t.pointSize = 10;
    t.systemMenu = false;
    t.controls = {
        ProgramIcon(18, 58),
        Label(QT_TRANSLATE_NOOP("CSplashDlg", "Kelvora"), 20, 15, 144),
        Label(CSplashDlg::tr("Version %1")
                  .arg(QString::fromUtf8(kKelvoraShortVersion.data(),
                                         static_cast<qsizetype>(kKelvoraShortVersion.size())))
                  .toStdString(),
              67, 32, 50),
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
    // Painted now: the wait below handles no events at all. Under a window
    // manager the window is shown some time after show(), and what is painted
    // before that is lost, so wait (a second at most) until it is on screen.
    if (QWindow* window = windowHandle(); window != nullptr && !window->isExposed()) {
        QEventLoop shown;
        QTimer poll;
        int polls = 0;
        QObject::connect(&poll, &QTimer::timeout, &shown, [&] {
            if (window->isExposed() || ++polls >= kMaxExposePolls) {
                shown.quit();
            }
        });
        poll.start(kExposePollMs);
        shown.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // repaint() paints at once; update() would only queue a paint event, which the loop below
    // never handles.
    repaint();

    CClock& clock = g_clock != nullptr ? *g_clock : SystemClock();
    const TimeOfDay start = clock.Now();
    int readings = 0;
    while (readings < kMaxReadings) {
        clock.Pause();
        const TimeOfDay now = clock.Now();
        ++readings;
        // With a start at second 10, second 13 still waits and second 14 ends the loop;
        // kMaxReadings ends it when the clock does not advance.
        if (now.second > start.second + 3 || now.minute > start.minute || now.hour > start.hour) {
            break;
        }
    }
    g_lastReadings = readings;
    EndDialog(IDOK);
    return false;
}
