// File > Print Preview in the program: the preview takes over the main
// window's workspace, its buttons in place of the toolbar, and Close gives
// the windows back as they were.
#include "platform/base/command_ids.h"
#include "platform/doc/view.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/toolbar.h"
#include "platform/print/print_preview.h"
#include "tests/gui/support_app.h"

#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class PrintPreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void previewTakesTheWorkspaceAndGivesItBack_data();
    void previewTakesTheWorkspaceAndGivesItBack();
    void closingTheTripEndsItsPreview();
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

QTEST_MAIN(PrintPreviewWindowTest)
#include "gui_print_preview_window.moc"
