// File > Print Preview in the program: the preview takes over the main
// window's workspace, its buttons in place of the toolbar, and Close gives
// the windows back as they were; commands that would act unseen under it end
// it first.
#include "platform/base/command_ids.h"
#include "platform/doc/view.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/toolbar.h"
#include "platform/print/print_preview.h"
#include "tests/gui/support_app.h"

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class PrintPreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void previewTakesTheWorkspaceAndGivesItBack_data();
    void previewTakesTheWorkspaceAndGivesItBack();
    void closingTheTripEndsItsPreview();
    void commandsEndThePreviewUnlessTheyLeaveTheWindowsAlone();
    void ctrlF4AndTheWindowListEndThePreview();
};

void PrintPreviewWindowTest::previewTakesTheWorkspaceAndGivesItBack_data() {
    QTest::addColumn<bool>("maximized");
    QTest::newRow("normal window") << false;
    QTest::newRow("maximized window") << true;
}

void PrintPreviewWindowTest::previewTakesTheWorkspaceAndGivesItBack() {
    QFETCH(bool, maximized);
    CAppFixture app;
    CMainFrame& frame = app.Frame();
    frame.resize(900, 700);
    CMDIChildWnd* child = frame.MDIGetActive();
    QVERIFY(child != nullptr);
    if (maximized) {
        child->showMaximized();
    } else {
        child->showNormal();
        child->setGeometry(20, 20, 320, 200);
    }
    const QRect before = child->geometry();
    CView* view = frame.GetActiveView();

    app.Command(ID_FILE_PRINT_PREVIEW);
    CPrintPreview* preview = FindPrintPreview(*view);
    QVERIFY(preview != nullptr);
    QVERIFY(preview->isVisible());
    QVERIFY(frame.ToolBar()->isHidden());
    QCOMPARE(preview->parentWidget(), &frame);
    QCOMPARE(preview->geometry(), frame.MdiArea()->geometry());
    // The preview follows the main window, not the trip window.
    frame.resize(1000, 760);
    QCOMPARE(preview->geometry(), frame.MdiArea()->geometry());

    QPointer<CPrintPreview> guard(preview);
    preview->findChild<QPushButton*>("previewClose")->click();
    QVERIFY(!frame.ToolBar()->isHidden());
    QCOMPARE(frame.MDIGetActive(), child);
    QCOMPARE(child->isMaximized(), maximized);
    if (!maximized) {
        QCOMPARE(child->geometry(), before);
    }
    QVERIFY(view->hasFocus() || !frame.isActiveWindow());
    QTRY_VERIFY(guard.isNull());
}

void PrintPreviewWindowTest::closingTheTripEndsItsPreview() {
    CAppFixture app;
    CMainFrame& frame = app.Frame();
    app.Command(ID_FILE_PRINT_PREVIEW);
    QPointer<CPrintPreview> preview = FindPrintPreview(*frame.GetActiveView());
    QVERIFY(!preview.isNull());
    frame.MDIGetActive()->close();
    QTRY_VERIFY(preview.isNull());
    QVERIFY(!frame.ToolBar()->isHidden());
}

void PrintPreviewWindowTest::commandsEndThePreviewUnlessTheyLeaveTheWindowsAlone() {
    // Under the preview a command would change the trip or move its windows
    // unseen: such a command ends the preview first, before its dialog shows.
    // Help, About and the status bar leave the preview showing.
    struct Case {
        const char* name;
        unsigned command;
        bool keepsPreview;
    };
    const Case cases[] = {
        {"Cascade", ID_WINDOW_CASCADE, false},
        {"Tile", ID_WINDOW_TILE_HORZ, false},
        {"Arrange Icons", ID_WINDOW_ARRANGE, false},
        {"New Window", ID_WINDOW_NEW, false},
        {"next window", ID_WINDOW_NEXT, false},
        {"Data > Transport", ID_DATA_TRANSPORT, false},
        {"Row View", ID_VIEW_ROWS, false},
        {"Screen Fonts", ID_FONTS_SCREEN, false},
        {"Print Setup", ID_FILE_PRINT_SETUP, false},
        {"New", ID_FILE_NEW, false},
        {"About", ID_APP_ABOUT, true},
        {"Status Bar", ID_VIEW_STATUS_BAR, true},
        {"Print Preview", ID_FILE_PRINT_PREVIEW, true},
    };
    for (const Case& c : cases) {
        CAppFixture app;
        CMainFrame& frame = app.Frame();
        frame.resize(900, 700);
        app.Command(ID_WINDOW_NEW);
        app.Command(ID_FILE_PRINT_PREVIEW);
        QVERIFY(WorkspacePreview() != nullptr);
        bool previewUnderDialog = false;
        auto dialog = WhenModal([&](QWidget* w) {
            previewUnderDialog = WorkspacePreview() != nullptr;
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
            return true;
        });
        app.Command(c.command);
        QVERIFY2(!*dialog || previewUnderDialog == c.keepsPreview, c.name);
        QVERIFY2((WorkspacePreview() != nullptr) == c.keepsPreview, c.name);
        QVERIFY2(frame.ToolBar()->isHidden() == c.keepsPreview, c.name);
        if (!c.keepsPreview) {
            // The windows are as the command left them, the active one in use.
            CMDIChildWnd* active = frame.MDIGetActive();
            QVERIFY2(active != nullptr && active->isVisible(), c.name);
        }
    }
}

void PrintPreviewWindowTest::ctrlF4AndTheWindowListEndThePreview() {
    CAppFixture app;
    CMainFrame& frame = app.Frame();
    app.Command(ID_WINDOW_NEW);
    CMDIChildWnd* second = frame.MDIGetActive();
    frame.MdiArea()->activatePreviousSubWindow();
    CMDIChildWnd* first = frame.MDIGetActive();
    QVERIFY(first != second);

    // The window in front is the preview: Ctrl+F4 closes it and no other.
    app.Command(ID_FILE_PRINT_PREVIEW);
    QVERIFY(!frame.IsCommandEnabled(ID_VIEW_TOOLBAR));
    QVERIFY(frame.CommandAction(ID_VIEW_TOOLBAR)->isChecked());
    app.Command(ID_WINDOW_CLOSE);
    QVERIFY(WorkspacePreview() == nullptr);
    QCOMPARE(frame.ChildFrames().size(), std::size_t(2));
    QCOMPARE(frame.MDIGetActive(), first);
    QVERIFY(frame.IsCommandEnabled(ID_VIEW_TOOLBAR));

    // A window picked from the Window menu comes forward in place of it.
    app.Command(ID_FILE_PRINT_PREVIEW);
    QMenu* window = FindMenu(frame.menuBar(), "&Window");
    OpenMenu(window);
    QAction* entry = nullptr;
    for (QAction* a : window->actions()) {
        if (a->text().endsWith(second->windowTitle())) {
            entry = a;
        }
    }
    QVERIFY(entry != nullptr);
    entry->trigger();
    QVERIFY(WorkspacePreview() == nullptr);
    QCOMPARE(frame.MDIGetActive(), second);
    QVERIFY(!frame.ToolBar()->isHidden());
}

QTEST_MAIN(PrintPreviewWindowTest)
#include "gui_print_preview_window.moc"
