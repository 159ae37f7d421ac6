// Commands in the running program: one action per command shared by the
// menus, the toolbar and the keys, with states that follow the active window.
#include "platform/base/command_ids.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/toolbar.h"
#include "tests/gui/support_app.h"

#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void menusToolbarAndKeysShareOneAction();
    void statesFollowTheActiveWindowWithoutOpeningAMenu();
};

void CommandsTest::menusToolbarAndKeysShareOneAction() {
    CAppFixture app;
    QAction* save = app.Frame().CommandAction(ID_FILE_SAVE);
    QVERIFY(save != nullptr);
    QCOMPARE(FindMenuCommand(app.Frame().menuBar(), ID_FILE_SAVE), save);
    QCOMPARE(app.Frame().ToolBar()->FindButton(ID_FILE_SAVE), save);
    // The key comes from the menu item's text, typed there once.
    QCOMPARE(save->text(), QString("&Save"));
    QCOMPARE(save->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(save->statusTip(), QString("Save the active document"));
    QCOMPARE(save->toolTip(), QString("Save"));
    // Keys that no menu names are the commands' too.
    QCOMPARE(app.Frame().CommandAction(ID_EDIT_COPY)->shortcuts(),
             QList<QKeySequence>({QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}));

    // The row window's menu words New without its key: an action of its own
    // that runs the same command; the menus of a kind are made once.
    app.Command(ID_VIEW_ROWS);
    QCOMPARE(app.Frame().CurrentMenuId(), 120u);
    QAction* rowNew = FindMenuCommand(app.Frame().menuBar(), ID_FILE_NEW);
    QVERIFY(rowNew != app.Frame().CommandAction(ID_FILE_NEW));
    QCOMPARE(rowNew->text(), QString("&New"));
    QVERIFY(rowNew->shortcut().isEmpty());
    app.Command(ID_VIEW_REPORT);
    QCOMPARE(app.Frame().CurrentMenuId(), 3u);
    QCOMPARE(FindMenuCommand(app.Frame().menuBar(), ID_FILE_SAVE), save);

    // Ctrl+Space opens a file while a report window is active, and only then.
    QAction* open = app.Frame().CommandAction(ID_FILE_OPEN);
    QVERIFY(open->shortcuts().contains(QKeySequence("Ctrl+Space")));
    app.Command(ID_VIEW_ROWS);
    QCOMPARE(open->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+O")}));
}

void CommandsTest::statesFollowTheActiveWindowWithoutOpeningAMenu() {
    CAppFixture app;
    QAction* print = app.Frame().CommandAction(ID_FILE_PRINT);
    QAction* save = app.Frame().CommandAction(ID_FILE_SAVE);
    QAction* toolbar = app.Frame().CommandAction(ID_VIEW_TOOLBAR);
    QVERIFY(print->isEnabled());
    QVERIFY(toolbar->isChecked());

    // Row windows do not print: the shared action, and so Ctrl+P and the
    // toolbar's button, are disabled as soon as one is active.
    app.Command(ID_VIEW_ROWS);
    CMDIChildWnd* rows = app.Frame().MDIGetActive();
    QVERIFY(!print->isEnabled());
    app.Frame().MdiArea()->activatePreviousSubWindow();
    QVERIFY(app.Frame().MDIGetActive() != rows);
    QVERIFY(print->isEnabled());

    app.Command(ID_VIEW_TOOLBAR);
    QVERIFY(!toolbar->isChecked());
    app.Command(ID_VIEW_TOOLBAR);
    QVERIFY(toolbar->isChecked());

    // With no trip window, nothing saves or prints.
    app.Command(ID_FILE_CLOSE);
    QTRY_VERIFY(app.Frame().ChildFrames().empty());
    QTRY_COMPARE(app.Frame().CurrentMenuId(), 2u);
    QVERIFY(!save->isEnabled());
    QVERIFY(!print->isEnabled());
    QVERIFY(app.Frame().CommandAction(ID_FILE_NEW)->isEnabled());
}

QTEST_MAIN(CommandsTest)
#include "gui_commands.moc"
