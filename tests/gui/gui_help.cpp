// Help in the running program, with the user guide beside the test program
// as the build puts it beside the real one: context help by mouse, F1 in
// dialogs, and the help window's place, size and keys.
#include "platform/base/command_ids.h"
#include "platform/doc/view.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/status_bar.h"
#include "platform/frame/toolbar.h"
#include "platform/print/print_preview.h"
#include "tests/gui/support_app.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <functional>

namespace {

QTextBrowser* HelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* browser = qobject_cast<QTextBrowser*>(w);
        if (browser != nullptr && browser->isVisible() &&
            browser->windowTitle() == "Kelvora Help") {
            return browser;
        }
    }
    return nullptr;
}

QString ShownTopic() {
    QTextBrowser* help = HelpWindow();
    return help != nullptr ? help->source().fragment() : QString("(no help window)");
}

void CloseHelp() {
    if (QTextBrowser* help = HelpWindow()) {
        help->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool GuideHasTopic(const QString& topic) {
    QFile guide(KELVORA_SOURCE_DIR "/resources/help/kelvora.html");
    return guide.open(QIODevice::ReadOnly) &&
           guide.readAll().contains(("name=\"" + topic + "\"").toUtf8());
}

// A click as the window system delivers it: to the main window, which hands
// it to the widget under the mouse.
void ClickThroughWindow(CMainFrame& frame, QWidget* widget) {
    const QPoint at = widget->mapTo(&frame, widget->rect().center());
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void contextHelpOpensTheGuideAtWhatWasClicked();
    void contextHelpLetsMenusOpen();
    void helpWindowStandsBesideTheProgram();
    void f1InADialogOpensItsPartOfTheGuide();
    void helpInThePreviewTellsOfThePreview();
};

void HelpTest::contextHelpOpensTheGuideAtWhatWasClicked() {
    CAppFixture app;
    app.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    struct Case {
        const char* what;
        std::function<QWidget*()> widget;
        QString topic;
    };
    CToolBar* toolbar = app.Frame().ToolBar();
    const Case cases[] = {
        {"Print button",
         [&] { return toolbar->widgetForAction(toolbar->FindButton(ID_FILE_PRINT)); }, "cmd-57607"},
        {"report window", [&] { return app.Frame().GetActiveView(); }, "window-3"},
        {"status bar", [&] { return app.Frame().StatusBar(); }, "cmd-59393"},
    };
    for (const Case& c : cases) {
        auto nothingRuns = WhenModal([](QWidget*) { return true; });
        app.Command(ID_CONTEXT_HELP);
        QVERIFY(app.Frame().InContextHelpMode());
        ClickThroughWindow(app.Frame(), c.widget());
        QVERIFY2(!app.Frame().InContextHelpMode(), c.what);
        QCOMPARE(ShownTopic(), c.topic);
        QVERIFY(GuideHasTopic(c.topic));
        QVERIFY2(!*nothingRuns, c.what);
        CloseHelp();
    }
}

void HelpTest::contextHelpLetsMenusOpen() {
    CAppFixture app;
    app.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    app.Command(ID_CONTEXT_HELP);
    QMenuBar* bar = app.Frame().menuBar();
    QMenu* file = FindMenu(bar, "&File");
    ClickThroughWindow(app.Frame(), bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    QTRY_VERIFY(file->isVisible());
    QVERIFY(app.Frame().InContextHelpMode());
    // The item picked shows its help instead of running.
    auto nothingRuns = WhenModal([](QWidget*) { return true; });
    FindMenuCommand(bar, ID_FILE_PRINT)->trigger();
    QCOMPARE(ShownTopic(), QString("cmd-57607"));
    QVERIFY(!app.Frame().InContextHelpMode());
    QVERIFY(!*nothingRuns);
    file->hide();
    CloseHelp();
}

void HelpTest::helpWindowStandsBesideTheProgram() {
    CAppFixture app;
    app.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    const QRect screen = app.Frame().screen()->availableGeometry();
    app.Frame().setGeometry(screen.left(), screen.top() + 40, screen.width() / 2,
                            screen.height() - 80);
    app.Command(ID_HELP_INDEX);
    QTextBrowser* help = HelpWindow();
    QVERIFY(help != nullptr);
    // Beside the main window, where the screen has room for it...
    QVERIFY(screen.contains(help->geometry()));
    QCOMPARE(help->geometry().top(), app.Frame().frameGeometry().top());
    QVERIFY(help->geometry().left() > app.Frame().geometry().left());
    // ...wide enough for the guide's pictures, and resizable.
    QTRY_COMPARE(help->horizontalScrollBar()->maximum(), 0);
    QVERIFY(help->minimumWidth() < help->maximumWidth());
    // Escape closes it, and the keys are the main window's again.
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QTRY_VERIFY(QApplication::activeWindow() == &app.Frame());
    CloseHelp();
}

void HelpTest::f1InADialogOpensItsPartOfTheGuide() {
    CAppFixture app;
    struct Case {
        unsigned command;
        QString topic;
    };
    const Case cases[] = {
        {ID_DATA_TRANSPORT, "dialog-102"}, {ID_DATA_HOTEL, "dialog-104"},
        {ID_DATA_MEALS, "dialog-106"},     {ID_DATA_OTHER, "dialog-108"},
        {ID_DATA_BUSENT, "dialog-118"},    {ID_DATA_NAMESRATES, "dialog-111"},
        {ID_SORT_PROJECT, "dialog-133"},   {ID_APP_ABOUT, "dialog-100"},
        {ID_DATA_RECEIPTS, "dialog-150"},  {ID_FILE_OPEN, "files"},
        {ID_FONTS_SCREEN, "fonts"},        {ID_FILE_PRINT_SETUP, "print"},
        {ID_FILE_PRINT, "print"},
    };
    for (const Case& c : cases) {
        app.Command(ID_VIEW_REPORT);
        QString shown;
        bool usable = false;
        auto answered = WhenModal([&](QWidget* dialog) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_F1);
            shown = ShownTopic();
            // A window the dialog does not own would take no input while it runs.
            QTextBrowser* help = HelpWindow();
            usable = help != nullptr && help->parentWidget() == dialog;
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            return true;
        });
        // Names/Rates, cancelled on a trip with no base currency, says so.
        auto warning =
            c.command == ID_DATA_NAMESRATES ? AnswerNextMessageBox(QMessageBox::Ok) : nullptr;
        app.Command(c.command);
        QVERIFY2(*answered, qPrintable(c.topic));
        QCOMPARE(shown, c.topic);
        QVERIFY2(usable, qPrintable(c.topic));
        QVERIFY2(GuideHasTopic(c.topic), qPrintable(c.topic));
        // The help window stays open after the dialog, on its own.
        QTextBrowser* help = HelpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(help->parentWidget() == nullptr);
        CloseHelp();
    }
}

void HelpTest::helpInThePreviewTellsOfThePreview() {
    CAppFixture app;
    app.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    app.Command(ID_FILE_PRINT_PREVIEW);
    CPrintPreview* preview = WorkspacePreview();
    QVERIFY(preview != nullptr);
    const QString topic = "cmd-57608";
    QVERIFY(GuideHasTopic(topic));

    app.Command(ID_HELP);
    QCOMPARE(ShownTopic(), topic);
    CloseHelp();
    app.Command(ID_CONTEXT_HELP);
    ClickThroughWindow(app.Frame(), preview->findChild<QWidget*>("previewSheets"));
    QCOMPARE(ShownTopic(), topic);
    CloseHelp();
    // Help leaves the preview as it was.
    QCOMPARE(WorkspacePreview(), preview);
}

QTEST_MAIN(HelpTest)
#include "gui_help.moc"
