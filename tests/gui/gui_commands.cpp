// Commands in the running program: one action per command shared by the
// menus, the toolbar and the keys, with states that follow the active window.
#include "dialogs/active_trip.h"
#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/doc/view.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/toolbar.h"
#include "tests/gui/support_app.h"

#include <QAccessible>
#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void menusToolbarAndKeysShareOneAction();
    void statesFollowTheActiveWindowWithoutOpeningAMenu();
    void windowKeysSwitchAndCloseWindows();
    void keyboardComesBackAfterEveryDialog();
    void menuItemsAreNamedWithoutTheirKeys();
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

void CommandsTest::windowKeysSwitchAndCloseWindows() {
    CAppFixture app;
    app.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    app.Command(ID_WINDOW_NEW);
    app.Command(ID_VIEW_ROWS);
    const auto frames = app.Frame().ChildFrames();
    QCOMPARE(frames.size(), std::size_t(3));
    // Keys go where the keyboard focus is; after a window closes it must be
    // in the window that is active then.
    auto press = [&](Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->window(), &app.Frame());
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };

    // Ctrl+F6 goes round the windows, Ctrl+Shift+F6 back.
    QCOMPARE(app.Frame().MDIGetActive(), frames[2]);
    press(Qt::ControlModifier, Qt::Key_F6);
    QCOMPARE(app.Frame().MDIGetActive(), frames[0]);
    press(Qt::ControlModifier, Qt::Key_F6);
    QCOMPARE(app.Frame().MDIGetActive(), frames[1]);
    press(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F6);
    press(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F6);
    QCOMPARE(app.Frame().MDIGetActive(), frames[2]);

    // Ctrl+F4 closes the window; the trip's last one asks first, like File > Close.
    GetActiveTrip()->SetModifiedFlag(true);
    press(Qt::ControlModifier, Qt::Key_F4);
    QTRY_COMPARE(app.Frame().ChildFrames().size(), std::size_t(2));
    press(Qt::ControlModifier, Qt::Key_F4);
    QTRY_COMPARE(app.Frame().ChildFrames().size(), std::size_t(1));
    auto cancelled = AnswerNextMessageBox(QMessageBox::Cancel);
    press(Qt::ControlModifier, Qt::Key_F4);
    QVERIFY(cancelled->seen);
    QCOMPARE(cancelled->text, QString("Save Changes to Kvr1?"));
    QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(1));
    auto notSaved = AnswerNextMessageBox(QMessageBox::No);
    press(Qt::ControlModifier, Qt::Key_F4);
    QVERIFY(notSaved->seen);
    QTRY_VERIFY(app.Frame().ChildFrames().empty());
    QVERIFY(app.App().GetDocManager().Documents().empty());
}

void CommandsTest::keyboardComesBackAfterEveryDialog() {
    // Without a window manager nothing else gives the keyboard back to the
    // window that was active before a dialog: Ctrl+S would do nothing.
    CAppFixture app;
    app.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    // About is the program's own dialog, Screen Fonts the standard font
    // dialog, Help > Index without its file a message box.
    for (unsigned command : {ID_APP_ABOUT, ID_FONTS_SCREEN, ID_HELP_INDEX}) {
        auto closed = WhenModal([](QWidget* w) {
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
            return true;
        });
        app.Command(command);
        QVERIFY(*closed);
        QTRY_VERIFY2(QApplication::activeWindow() == &app.Frame(),
                     qPrintable(QString::number(command)));
        QVERIFY(QApplication::focusWidget() == static_cast<QWidget*>(app.Frame().GetActiveView()));
    }
}

void CommandsTest::menuItemsAreNamedWithoutTheirKeys() {
    CAppFixture app;
    QMenu* file = FindMenu(app.Frame().menuBar(), "&File");
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
    QVERIFY(menu != nullptr);
    struct Item {
        int index;
        QString name;
        QString key;
    };
    // The key is the item's key binding (what the screen reader's bridge
    // reads as its accelerator), apart from its name.
    for (const Item& want : {Item{0, "New", "Ctrl+N"}, Item{1, "Open...", "Ctrl+O"},
                             Item{2, "Close", "Alt+C"}, Item{9, "Print...", "Ctrl+P"}}) {
        QAccessibleInterface* item = menu->child(want.index);
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(QAccessible::Name), want.name);
        QCOMPARE(item->text(QAccessible::Accelerator), want.key);
    }
}

QTEST_MAIN(CommandsTest)
#include "gui_commands.moc"
