/*
 * Starts the whole application in a fixture and checks what the user meets first: the report
 * window of a new trip, the title dialog and its timed wait, the menus with and without a trip,
 * the toolbar and the status bar. Tests that need the main window build their own CAppFixture,
 * drive it through command ids and compare exact texts, so a change of wording or order shows up
 * here. The two title dialog tests need no application: they hand CSplashDlg a counting clock
 * before DoModal and take it away again before that clock is destroyed.
 */
#include "dialogs/splash_dlg.h"
#include "model/trip/document.h"
#include "platform/base/command_ids.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/status_bar.h"
#include "platform/frame/toolbar.h"
#include "tests/gui/support_app.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void opensKvr1InReportWindow();
    void titleDialogWaitsForFourSeconds_data();
    void titleDialogWaitsForFourSeconds();
    void titleDialogIsOnScreenBeforeItWaits();
    void reportMenuHasEveryItem();
    void mainMenuWhenNoTripWindow();
    void toolbarAndStatusBar();
    void fileNewNeverAsksForAType();
};

void StartupTest::opensKvr1InReportWindow() {
    CAppFixture app;
    QVERIFY(app.Started());
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - Kvr1"));
    QVERIFY(app.Frame().isVisible());
    const auto frames = app.Frame().ChildFrames();
    QCOMPARE(frames.size(), std::size_t(1));
    QCOMPARE(frames.front()->windowTitle(), QString("Kvr1"));
    // Comparing the pointers shows that the report template itself made the window; an equal title
    // alone would not tell the templates apart.
    QCOMPARE(frames.front()->GetDocTemplate(), app.App().m_pReportTemplate);
    // The new trip showed the title dialog, which read the clock.
    QVERIFY(app.Clock().Readings() > 0);
    QVERIFY(!app.App().GetDocManager().Documents().front()->IsModified());
}

// QtTest calls this first and then runs the test once for each row. The column names and types
// must match the QFETCH lines there. For the first row, 10 to 14 takes 4 * 100 readings, less the
// one that gave the start: 399.
void StartupTest::titleDialogWaitsForFourSeconds_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("readings");
    // The clock advances a second every 100 readings, the start being the
    // first of them: the seconds field must advance by 4.
    QTest::newRow("second 10 closes at 14") << 10 << 20 << 10 << 399;
    // The seconds go 58, 59, 0, so a start plus 4 would be 62, which the field never reaches. The
    // change of minute ends the wait after two seconds: 2 * 100 - 1 = 199.
    QTest::newRow("second 58 closes when the minute changes") << 10 << 20 << 58 << 199;
    QTest::newRow("59:58 closes when the hour changes") << 10 << 59 << 58 << 199;
    // After two seconds the time is 0:00:00, with an hour lower than the starting one. That does
    // not end the wait, so the limit on readings has to.
    QTest::newRow("midnight runs out of readings") << 23 << 59 << 58 << CSplashDlg::kMaxReadings;
}

void StartupTest::titleDialogWaitsForFourSeconds() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, readings);
    CFakeClock clock({hour, minute, second}, 100);
    // The clock is set on the class, not on one dialog, so it must be in place before DoModal
    // starts to wait.
    CSplashDlg::SetClock(&clock);
    CSplashDlg dialog;
    // Nobody clicks here: the dialog ends itself with IDOK when the wait is over.
    QCOMPARE(dialog.DoModal(), int(IDOK));
    // The clock is a local variable, so CSplashDlg must let go of it before this function returns.
    CSplashDlg::SetClock(nullptr);
    QCOMPARE(CSplashDlg::LastReadings(), readings);
    QCOMPARE(dialog.windowTitle(), QString("Kelvora Accounting"));
}

namespace {

// Notes at its first reading whether the window system already showed the
// title dialog.
class CExposureClock : public CFakeClock {
public:
    TimeOfDay Now() override {
        // The check comes before the base call, while the count is still 0, so it sees the dialog
        // exactly as the wait begins. The pointer is null until the test has built the dialog.
        if (Readings() == 0 && dialog != nullptr) {
            // A widget has no window handle until its native window is created, and that window
            // counts as exposed only once the window system shows it.
            exposed = dialog->windowHandle() != nullptr && dialog->windowHandle()->isExposed();
        }
        return CFakeClock::Now();
    }
    QWidget* dialog = nullptr;
    // Stays false if the clock is never read, so the test fails in that case too.
    bool exposed = false;
};

} // namespace

void StartupTest::titleDialogIsOnScreenBeforeItWaits() {
    // The wait handles no events, so a dialog that the window system has not
    // shown yet when the wait begins stays an empty box until it ends.
    CExposureClock clock;
    CSplashDlg::SetClock(&clock);
    CSplashDlg dialog;
    // Must come before DoModal: the first reading is the only one that looks at the dialog.
    clock.dialog = &dialog;
    QCOMPARE(dialog.DoModal(), int(IDOK));
    CSplashDlg::SetClock(nullptr);
    QVERIFY(clock.exposed);
}

void StartupTest::reportMenuHasEveryItem() {
    CAppFixture app;
    QMenuBar* bar = app.Frame().menuBar();
    QStringList titles;
    for (QAction* a : bar->actions()) {
        titles << a->text();
    }
    QCOMPARE(titles,
             QStringList({"&File", "&Edit", "&View", "&Data", "F&onts", "&Window", "&Help"}));
    QCOMPARE(
        MenuTexts(FindMenu(bar, "&File")),
        QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...",
                     "-", "&Import Transactions...", "&Export as CSV...", "-", "&Print...\tCtrl+P",
                     "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    QCOMPARE(MenuTexts(FindMenu(bar, "&Edit")), QStringList({"&Undo\tCtrl+Z", "&Redo\tCtrl+Y"}));
    QCOMPARE(MenuTexts(FindMenu(bar, "&View")),
             QStringList({"&Toolbar", "&Status Bar", "&Report View", "Ro&w View", "S&orting...",
                          "Always &English"}));
    // Index 4 is "S&orting..." in the list just checked: Toolbar 0, Status Bar 1, Report View 2,
    // Row View 3. It is an item with a submenu, so its own items are compared separately.
    QMenu* sorting = FindMenu(bar, "&View")->actions().at(4)->menu();
    QVERIFY(sorting != nullptr);
    QCOMPARE(MenuTexts(sorting), QStringList({"by &Date", "by &Project/Client"}));
    QCOMPARE(MenuTexts(FindMenu(bar, "&Data")),
             QStringList({"&Names/Rates", "&Transport", "&Hotel", "&Meals", "&Other",
                          "&Bus. Entertain.", "-", "Add Mi&leage...", "Add Per &Diem...", "-",
                          "&Receipts...", "N&ew record from receipt..."}));
    QCOMPARE(MenuTexts(FindMenu(bar, "F&onts")), QStringList({"&Screen Fonts", "&Printer Fonts"}));
    QMenu* window = FindMenu(bar, "&Window");
    // Compares the four fixed items only, because entries for open windows may follow them.
    QCOMPARE(MenuTexts(window).mid(0, 4),
             QStringList({"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}));
    QCOMPARE(MenuTexts(FindMenu(bar, "&Help")),
             QStringList({"&Index", "&Using Help", "&About Kelvora..."}));

    // The window list follows the Window menu's own items once it opens.
    OpenMenu(window);
    QCOMPARE(MenuTexts(window).mid(4), QStringList({"-", "&1 Kvr1"}));

    QAction* placeholder = FindMenuCommand(bar, ID_FILE_MRU_FILE1);
    OpenMenu(FindMenu(bar, "&File"));
    // The item stands in for the list of recent files and cannot be chosen while there is none.
    QVERIFY(!placeholder->isEnabled());
    // The trip's commands are reachable from its report window.
    OpenMenu(FindMenu(bar, "&Data"));
    QVERIFY(FindMenuCommand(bar, ID_DATA_TRANSPORT)->isEnabled());
    QCOMPARE(FindMenuCommand(bar, ID_DATA_NAMESRATES)->statusTip(),
             QString("Enter names and exchange rates for this trip"));
}

void StartupTest::mainMenuWhenNoTripWindow() {
    CAppFixture app;
    app.Command(ID_FILE_CLOSE);
    // Closing finishes through the event loop, so the test polls instead of looking once.
    QTRY_VERIFY(app.Frame().ChildFrames().empty());
    // With its last trip window gone, the main window swaps to menu 2; the new trip at the end of
    // the test brings back menu 3.
    QTRY_COMPARE(app.Frame().CurrentMenuId(), 2u);
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora"));
    QMenuBar* bar = app.Frame().menuBar();
    QStringList titles;
    for (QAction* a : bar->actions()) {
        titles << a->text();
    }
    QCOMPARE(titles, QStringList({"&File", "&View", "&Help"}));
    QCOMPARE(MenuTexts(FindMenu(bar, "&File")),
             QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-",
                          "Recent File", "-", "E&xit"}));
    QCOMPARE(MenuTexts(FindMenu(bar, "&View")),
             QStringList({"&Toolbar", "&Status Bar", "Always &English"}));
    QCOMPARE(MenuTexts(FindMenu(bar, "&Help")),
             QStringList({"&Index", "&Using Help", "&About Kelvora..."}));
    // Save needs a trip: with none, nothing handles it.
    QVERIFY(!app.Frame().IsCommandEnabled(ID_FILE_SAVE));
    QVERIFY(app.Frame().IsCommandEnabled(ID_FILE_NEW));

    app.Command(ID_FILE_NEW);
    // The number goes on counting: closing Kvr1 does not free its name for the next trip.
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - Kvr2"));
    QCOMPARE(app.Frame().CurrentMenuId(), 3u);
}

void StartupTest::toolbarAndStatusBar() {
    CAppFixture app;
    CToolBar* bar = app.Frame().ToolBar();
    QStringList kinds;
    for (QAction* a : bar->actions()) {
        // Each button carries its command id as data. The expected ids are written as numbers, so
        // renumbering a constant fails here even where the code still compiles.
        kinds << (a->isSeparator() ? QString("-") : QString::number(a->data().toUInt()));
    }
    QCOMPARE(kinds, QStringList({"57600", "57601", "57603", "-", "57635", "57634", "57637", "-",
                                 "57643", "57644", "-", "57607", "57664", "57668"}));
    // Brings the buttons up to date by hand, so that the checks do not depend on when the
    // application would next do so.
    app.Frame().UpdateCommandStates();
    // A new trip has nothing to undo or redo yet.
    for (unsigned id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_UNDO, ID_EDIT_REDO}) {
        QVERIFY2(!bar->FindButton(id)->isEnabled(), qPrintable(QString::number(id)));
    }
    for (unsigned id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_APP_ABOUT, ID_CONTEXT_HELP}) {
        QVERIFY2(bar->FindButton(id)->isEnabled(), qPrintable(QString::number(id)));
    }
    QVERIFY(!bar->FindButton(ID_FILE_NEW)->icon().isNull());
    QVERIFY(!bar->FindButton(ID_EDIT_REDO)->icon().isNull());
    QCOMPARE(bar->FindButton(ID_FILE_NEW)->statusTip(), QString("Create a new document"));

    CStatusBar* status = app.Frame().StatusBar();
    QCOMPARE(status->MessageText(), QString("For Help, press F1"));
    QCOMPARE(status->IndicatorText(ID_INDICATOR_CAPS), QString("CAP"));
    QCOMPARE(status->IndicatorText(ID_INDICATOR_NUM), QString("NUM"));
    QCOMPARE(status->IndicatorText(ID_INDICATOR_SCRL), QString("SCRL"));
    // The item under the mouse shows its prompt; leaving it the idle prompt.
    QAction* exit = FindMenuCommand(app.Frame().menuBar(), ID_APP_EXIT);
    // Sends the same status tip event as a mouse resting on the item, without moving a pointer.
    exit->showStatusText(app.Frame().menuBar());
    QCOMPARE(status->MessageText(), QString("Quit the application; prompts to save documents"));
    status->clearMessage();
    QCOMPARE(status->MessageText(), QString("For Help, press F1"));
}

void StartupTest::fileNewNeverAsksForAType() {
    CAppFixture app;
    // No dialog may come up: a type choice would be one.
    auto asked = WhenModal([](QWidget*) { return true; });
    // The watcher above must be set before this call, because a modal dialog would hold the call
    // until it closed.
    app.Command(ID_FILE_NEW);
    QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(2));
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - Kvr2"));
    QCOMPARE(app.Frame().MDIGetActive()->GetDocTemplate(), app.App().m_pReportTemplate);
    QVERIFY(!*asked);
}

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(StartupTest)
#include "gui_app_startup.moc"
