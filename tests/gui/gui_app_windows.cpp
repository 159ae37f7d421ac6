#include "app/about_dlg.h"
#include "dialogs/active_trip.h"
#include "dialogs/rates_dlg.h"
#include "model/trip/document.h"
#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/view.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/multi_doc_template.h"
#include "platform/frame/toolbar.h"
#include "platform/print/printer.h"
#include "tests/gui/support_app.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTest>
#include <QWindow>

namespace {

// A view that answers Save and About itself, to show that the view is asked
// before its document and the application.
class CAnsweringView : public CView {
public:
    CAnsweringView() {
        OnCommand(ID_FILE_SAVE, [this] { ++saves; });
        OnCommand(ID_APP_ABOUT, [this] { ++abouts; });
        OnCommand(ID_EDIT_COPY, [] {});
        OnUpdateCommand(ID_EDIT_COPY, [](CCmdUI* ui) { ui->Enable(false); });
    }
    void OnDraw(CDC*) override {}
    int saves = 0;
    int abouts = 0;
};

QStringList FrameTitles(CAppFixture& app) {
    QStringList titles;
    for (CMDIChildWnd* f : app.Frame().ChildFrames()) {
        titles << f->windowTitle();
    }
    return titles;
}

// What the first dialog to show itself showed, seen from the event that
// shows it.
class CShowWatch : public QObject {
public:
    CShowWatch() { qApp->installEventFilter(this); }
    ~CShowWatch() override { qApp->removeEventFilter(this); }

    bool seen = false;
    QString caption;
    QWindow* owner = nullptr;
    Qt::WindowFlags flags;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!seen && dialog != nullptr && event->type() == QEvent::Show) {
            seen = true;
            caption = dialog->windowTitle();
            owner = dialog->windowHandle() != nullptr ? dialog->windowHandle()->transientParent()
                                                      : nullptr;
            flags = dialog->windowFlags();
        }
        return false;
    }
};

// Two windows on Kvr1 and one on Kvr2 in a 900 by 700 main window.
std::vector<CMDIChildWnd*> OpenThreeWindows(CAppFixture& app) {
    app.Frame().resize(900, 700);
    app.Command(ID_WINDOW_NEW);
    app.Command(ID_FILE_NEW);
    return app.Frame().ChildFrames();
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void newWindowShowsTheSameTrip();
    void tileCascadeAndArrangeIcons();
    void newWindowsOpenInsideTheWorkspace();
    void cascadeKeepsWindowsUsable();
    void minimizedWindowsStayInView();
    void maximizedWindowNamesItselfInTheMainTitle();
    void dialogsBelongToTheMainWindowAndCannotBeMinimized();
    void messageBoxesAreWideEnoughForTheirCaption();
    void standardDialogsStayReadableInADarkPalette();
    void routeAsksViewThenDocumentThenFrameThenApplication();
    void editCommandsAreDisabled();
    void acceleratorsRunEnabledCommandsOnly();
    void activeTripStaysWhileADialogRuns();
    void helpWithoutItsFileSaysSo();
};

void WindowsTest::newWindowShowsTheSameTrip() {
    CAppFixture app;
    CKelvoraDoc* trip = GetActiveTrip();
    app.Command(ID_WINDOW_NEW);
    QCOMPARE(FrameTitles(app), QStringList({"Kvr1:1", "Kvr1:2"}));
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - Kvr1"));
    QCOMPARE(GetActiveTrip(), trip);
    QCOMPARE(trip->GetViews().size(), std::size_t(2));
    QCOMPARE(app.Frame().MDIGetActive()->GetDocTemplate(), app.App().m_pReportTemplate);

    // Closing one of two windows does not ask, even with changes.
    trip->SetModifiedFlag(true);
    auto asked = AnswerNextMessageBox(QMessageBox::Cancel);
    app.Frame().MDIGetActive()->close();
    QTRY_COMPARE(FrameTitles(app), QStringList({"Kvr1"}));
    QVERIFY(!asked->seen);
    QCOMPARE(trip->GetViews().size(), std::size_t(1));
    QCOMPARE(GetActiveTrip(), trip);
}

void WindowsTest::tileCascadeAndArrangeIcons() {
    CAppFixture app;
    const auto frames = OpenThreeWindows(app);
    QCOMPARE(frames.size(), std::size_t(3));

    frames[0]->showMaximized();
    app.Command(ID_WINDOW_TILE_HORZ);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            QVERIFY(!frames[i]->geometry().intersects(frames[j]->geometry()));
        }
    }
    // Tiled horizontally: up to three windows lie one above the other, each as
    // wide as the area, together filling its height.
    const QRect area = app.Frame().MdiArea()->viewport()->rect();
    int heights = 0;
    for (CMDIChildWnd* f : frames) {
        QVERIFY(!f->isMaximized());
        QCOMPARE(f->geometry().left(), 0);
        QCOMPARE(f->geometry().width(), area.width());
        heights += f->geometry().height();
    }
    QVERIFY(area.height() - heights < 3);
    app.Command(ID_WINDOW_CASCADE);
    QSet<int> lefts;
    for (CMDIChildWnd* f : frames) {
        lefts << f->geometry().left();
    }
    QCOMPARE(lefts.size(), 3);

    for (CMDIChildWnd* f : frames) {
        f->showMinimized();
    }
    app.Command(ID_WINDOW_ARRANGE);
    const int bottom = app.Frame().MdiArea()->viewport()->height();
    for (CMDIChildWnd* f : frames) {
        QCOMPARE(f->geometry().bottom() + 1, bottom);
    }
}

void WindowsTest::newWindowsOpenInsideTheWorkspace() {
    // Each new window is placed for the size it opens with, so none of them,
    // title bar and close box included, lies partly outside the main window.
    CAppFixture app;
    app.Frame().resize(1280, 800);
    QCoreApplication::processEvents();
    app.Command(ID_VIEW_ROWS);
    app.Command(ID_WINDOW_NEW);
    app.Command(ID_FILE_NEW);
    const QRect area = app.Frame().MdiArea()->viewport()->rect();
    const auto frames = app.Frame().ChildFrames();
    QCOMPARE(frames.size(), std::size_t(4));
    for (CMDIChildWnd* f : frames) {
        QVERIFY2(area.contains(f->geometry()), qPrintable(f->windowTitle()));
    }
}

void WindowsTest::cascadeKeepsWindowsUsable() {
    // Cascading after tiling: each window steps down and right from the one
    // before, stays large enough to read and lies wholly inside the area.
    CAppFixture app;
    app.Frame().resize(1280, 800);
    QCoreApplication::processEvents();
    app.Command(ID_VIEW_ROWS);
    app.Command(ID_FILE_NEW);
    app.Command(ID_WINDOW_TILE_HORZ);
    app.Command(ID_WINDOW_CASCADE);
    const QRect area = app.Frame().MdiArea()->viewport()->rect();
    const QList<QMdiSubWindow*> frames = app.Frame().MdiArea()->subWindowList();
    QCOMPARE(frames.size(), 3);
    QSet<int> lefts;
    for (QMdiSubWindow* f : frames) {
        const QRect g = f->geometry();
        QVERIFY2(area.contains(g), qPrintable(f->windowTitle()));
        QVERIFY(g.width() >= area.width() / 2);
        QVERIFY(g.height() >= area.height() / 2);
        lefts << g.left();
    }
    QCOMPARE(lefts.size(), 3);
}

void WindowsTest::minimizedWindowsStayInView() {
    // Cascade and Tile leave the row of minimized windows free, and Arrange
    // Icons brings them above any window that covers them.
    CAppFixture app;
    const auto frames = OpenThreeWindows(app);
    QCOMPARE(frames.size(), std::size_t(3));
    CMDIChildWnd* icon = frames[1];
    icon->showMinimized();
    const QRect area = app.Frame().MdiArea()->viewport()->rect();
    for (unsigned arrange : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ}) {
        app.Command(arrange);
        QCOMPARE(icon->geometry().bottom() + 1, area.height());
        for (CMDIChildWnd* f : {frames[0], frames[2]}) {
            QVERIFY2(!f->geometry().intersects(icon->geometry()),
                     qPrintable(QString::number(arrange)));
        }
    }

    frames[0]->setGeometry(area);
    frames[0]->raise();
    app.Command(ID_WINDOW_ARRANGE);
    const QList<QMdiSubWindow*> stacking =
        app.Frame().MdiArea()->subWindowList(QMdiArea::StackingOrder);
    QVERIFY(stacking.indexOf(icon) > stacking.indexOf(frames[0]));
    QCOMPARE(icon->geometry().bottom() + 1, area.height());
}

void WindowsTest::maximizedWindowNamesItselfInTheMainTitle() {
    CAppFixture app;
    CDocument* trip = GetActiveTrip();
    QVERIFY(app.App().GetDocManager().DoSave(*trip, app.PathIn("small.kvr").toStdString()));
    app.Command(ID_WINDOW_NEW);
    app.Frame().MDIGetActive()->showMaximized();
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - [small.kvr:2]"));
    app.Frame().MdiArea()->activatePreviousSubWindow();
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - [small.kvr:1]"));

    app.Frame().MDIGetActive()->close();
    QTRY_COMPARE(app.Frame().ChildFrames().size(), std::size_t(1));
    QTRY_COMPARE(app.Frame().windowTitle(), QString("Kelvora - [small.kvr]"));
    app.Frame().MDIGetActive()->showNormal();
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - small.kvr"));
}

void WindowsTest::dialogsBelongToTheMainWindowAndCannotBeMinimized() {
    // A dialog left without an owner is a window of its own to the window
    // manager: minimized alone, it would leave the main window blocked with
    // no dialog in view.
    CAppFixture app;
    app.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    for (unsigned command :
         {ID_DATA_TRANSPORT, ID_DATA_NAMESRATES, ID_SORT_PROJECT, ID_APP_ABOUT}) {
        app.Command(ID_VIEW_REPORT);
        QWindow* owner = nullptr;
        Qt::WindowFlags flags;
        auto seen = WhenModal([&](QWidget* dialog) {
            owner = dialog->windowHandle()->transientParent();
            flags = dialog->windowFlags();
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            return true;
        });
        auto warning =
            command == ID_DATA_NAMESRATES ? AnswerNextMessageBox(QMessageBox::Ok) : nullptr;
        app.Command(command);
        QVERIFY2(*seen, qPrintable(QString::number(command)));
        QVERIFY2(owner == app.Frame().windowHandle(), qPrintable(QString::number(command)));
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }
    // The title dialog shows and ends while File > New runs.
    CShowWatch watch;
    app.Command(ID_FILE_NEW);
    QVERIFY(watch.seen);
    QCOMPARE(watch.caption, QString("Kelvora Accounting"));
    QVERIFY(watch.owner == app.Frame().windowHandle());
    QVERIFY(!(watch.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void WindowsTest::messageBoxesAreWideEnoughForTheirCaption() {
    CAppFixture app;
    int width = 0;
    int captionWidth = 0;
    auto seen = WhenModal([&](QWidget* box) {
        QFont bold = box->font();
        bold.setBold(true);
        width = box->width();
        captionWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        return true;
    });
    AfxMessageBox("Failed.", MsgIcon::Exclamation);
    QVERIFY(*seen);
    QVERIFY2(width > captionWidth, qPrintable(QString("%1 %2").arg(width).arg(captionWidth)));
}

void WindowsTest::standardDialogsStayReadableInADarkPalette() {
    // A dark desktop: light text on dark boxes. The program's grey and black
    // belong to its own dialogs and message boxes; the standard ones keep the
    // desktop's colours.
    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, QColor(230, 230, 230));
    }
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    QApplication::setPalette(dark);
    auto readable = [](const QWidget& w) {
        const QPalette p = w.palette();
        return std::abs(qGray(p.color(QPalette::Text).rgb()) -
                        qGray(p.color(QPalette::Base).rgb())) > 100 &&
               std::abs(qGray(p.color(QPalette::WindowText).rgb()) -
                        qGray(p.color(QPalette::Window).rgb())) > 100;
    };
    {
        CAppFixture app;
        QFileDialog files(&app.Frame());
        QFontDialog fonts(&app.Frame());
        QPrintDialog print(&AppPrinter(), &app.Frame());
        for (QWidget* w : std::initializer_list<QWidget*>{&files, &fonts, &print}) {
            QVERIFY2(readable(*w), w->metaObject()->className());
        }
        QListView* list = files.findChild<QListView*>();
        QVERIFY(list != nullptr && readable(*list));

        CAboutDlg about(&app.Frame());
        about.Create();
        QCOMPARE(about.palette().color(QPalette::Window), QColor(192, 192, 192));
        QVERIFY(readable(about));
        about.close();
        bool boxReadable = false;
        auto seen = WhenModal([&](QWidget* box) {
            boxReadable =
                readable(*box) && box->palette().color(QPalette::Window) == QColor(192, 192, 192);
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
            return true;
        });
        AfxMessageBox("Failed.", MsgIcon::Exclamation);
        QVERIFY(*seen);
        QVERIFY(boxReadable);

        // A theme's own colours for lists stay out of the program's dialogs.
        QApplication::setPalette(dark, "QComboBox");
        CRatesDlg rates(&app.Frame());
        rates.Create();
        auto* currencies = rates.findChild<QComboBox*>();
        QVERIFY(currencies != nullptr);
        QCOMPARE(currencies->palette().color(QPalette::Button), QColor(192, 192, 192));
        QCOMPARE(currencies->palette().color(QPalette::ButtonText), QColor(Qt::black));
        rates.close();
        QApplication::setPalette(desktop, "QComboBox");
    }
    QApplication::setPalette(desktop);
}

void WindowsTest::routeAsksViewThenDocumentThenFrameThenApplication() {
    CAppFixture app;
    CDocument* trip = GetActiveTrip();
    auto* tmpl = new CMultiDocTemplate(999, "Answering", nullptr,
                                       [] { return static_cast<CView*>(new CAnsweringView); });
    app.App().AddDocTemplate(tmpl);
    CMDIChildWnd* frame = tmpl->CreateNewFrame(trip, nullptr);
    tmpl->InitialUpdateFrame(frame, trip, true);
    auto* view = static_cast<CAnsweringView*>(frame->GetActiveView());
    QCOMPARE(app.Frame().GetActiveView(), view);

    // No file dialog and no About box: the view took both.
    auto dialog = WhenModal([](QWidget*) { return true; });
    app.Command(ID_FILE_SAVE);
    app.Command(ID_APP_ABOUT);
    QCOMPARE(view->saves, 1);
    QCOMPARE(view->abouts, 1);
    // The trip's own commands still reach its document; the frame's and the
    // application's theirs.
    QVERIFY(app.Frame().IsCommandEnabled(ID_DATA_HOTEL));
    QVERIFY(app.Frame().IsCommandEnabled(ID_WINDOW_CASCADE));
    QVERIFY(app.Frame().IsCommandEnabled(ID_HELP_INDEX));
    QVERIFY(app.Frame().IsCommandEnabled(ID_FILE_NEW));
    // A handler that disables its command stops the route there.
    QVERIFY(!app.Frame().IsCommandEnabled(ID_EDIT_COPY));
    QTest::qWait(30);
    QVERIFY(!*dialog);
}

void WindowsTest::editCommandsAreDisabled() {
    CAppFixture app;
    for (unsigned id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_UNDO, ID_NEXT_PANE}) {
        QVERIFY2(!app.Frame().IsCommandEnabled(id), qPrintable(QString::number(id)));
    }
    // The report view's fonts and the trip's Data menu are there.
    QVERIFY(app.Frame().IsCommandEnabled(ID_FONTS_SCREEN));
    QVERIFY(app.Frame().IsCommandEnabled(ID_DATA_NAMESRATES));
    app.Command(ID_FILE_CLOSE);
    QTRY_VERIFY(app.Frame().ChildFrames().empty());
    for (unsigned id : {ID_FONTS_SCREEN, ID_DATA_NAMESRATES, ID_FILE_SAVE, ID_WINDOW_NEW}) {
        QVERIFY2(!app.Frame().IsCommandEnabled(id), qPrintable(QString::number(id)));
    }
}

void WindowsTest::acceleratorsRunEnabledCommandsOnly() {
    CAppFixture app;
    app.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    QWidget* focus = app.Frame().GetActiveView();
    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - Kvr2"));
    // The keys come back to the main window after the new trip's title dialog.
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    // Copy is handled by nothing: the key does nothing at all.
    QTest::keyClick(app.Frame().GetActiveView(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(app.Frame().GetActiveView(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(2));
    // Ctrl+Space opens a file, in report windows only.
    auto dialog = CancelNextFileDialog();
    QTest::keyClick(app.Frame().GetActiveView(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(*dialog);
}

void WindowsTest::activeTripStaysWhileADialogRuns() {
    CAppFixture app;
    CKelvoraDoc* trip = GetActiveTrip();
    QVERIFY(trip != nullptr);
    CKelvoraDoc* seen = nullptr;
    QString caption;
    auto about = WhenModal([&](QWidget* w) {
        seen = GetActiveTrip();
        caption = w->windowTitle();
        QMetaObject::invokeMethod(w, "reject");
        return true;
    });
    app.Command(ID_APP_ABOUT);
    QVERIFY(*about);
    QCOMPARE(caption, QString("About Kelvora"));
    QCOMPARE(seen, trip);
}

void WindowsTest::helpWithoutItsFileSaysSo() {
    CAppFixture app;
    auto seen = AnswerNextMessageBox(QMessageBox::Ok);
    app.Command(ID_HELP_INDEX);
    QVERIFY(seen->seen);
    QCOMPARE(seen->caption, QString("Kelvora Windows Application"));
    QVERIFY2(seen->text.contains(".html"), qPrintable(seen->text));

    // In context help mode the next command shows its help instead of running.
    app.Command(ID_CONTEXT_HELP);
    QVERIFY(app.Frame().InContextHelpMode());
    auto helpForNew = AnswerNextMessageBox(QMessageBox::Ok);
    app.Command(ID_FILE_NEW);
    QVERIFY(helpForNew->seen);
    QVERIFY(!app.Frame().InContextHelpMode());
    QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(1));

    // A click on a toolbar button in that mode asks for its help too.
    app.Command(ID_CONTEXT_HELP);
    QWidget* newButton =
        app.Frame().ToolBar()->widgetForAction(app.Frame().ToolBar()->FindButton(ID_FILE_NEW));
    auto helpForButton = AnswerNextMessageBox(QMessageBox::Ok);
    QTest::mouseClick(newButton, Qt::LeftButton);
    QVERIFY(helpForButton->seen);
    QVERIFY(!app.Frame().InContextHelpMode());
    QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(1));
}

QTEST_MAIN(WindowsTest)
#include "gui_app_windows.moc"
