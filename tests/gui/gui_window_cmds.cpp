// The View menu's window commands in the running program: Report View, Row
// View and by Project/Client bring the trip's window of that kind forward or
// open it; the row and project/client windows' menus; sorting by date there.
#include "dialogs/projects_dlg.h"
#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/frame/mdi_child.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_list_trips.h"
#include "views/kelvora_view.h"
#include "views/project_view.h"
#include "views/row_view.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace {

// The first open document as a trip. The program must have one open, and it must be a CKelvoraDoc,
// since the result of the cast is used without a check.
CKelvoraDoc& Trip(CAppFixture& app) {
    return *dynamic_cast<CKelvoraDoc*>(app.App().GetDocManager().Documents().front());
}

// Tells the kind of a window by the class of its active view. A frame without an active view
// counts as none, since dynamic_cast on null gives null.
template <class View> int CountFrames(CAppFixture& app) {
    int n = 0;
    for (CMDIChildWnd* frame : app.Frame().ChildFrames()) {
        n += dynamic_cast<View*>(frame->GetActiveView()) != nullptr ? 1 : 0;
    }
    return n;
}

// False also when no child window is open.
template <class View> bool ActiveIs(CAppFixture& app) {
    CMDIChildWnd* active = app.Frame().MDIGetActive();
    return active != nullptr && dynamic_cast<View*>(active->GetActiveView()) != nullptr;
}

// Answers the Projects/Clients dialog: `act` on it, then OK or Cancel.
std::shared_ptr<bool> AnswerProjects(const std::function<void(CProjectsDlg&)>& act, int button) {
    // Both arguments are captured by value, because the callback runs after this function has
    // returned. What `act` itself refers to in the caller must still live when the dialog opens.
    // The shared flag returned lets the caller check that the dialog was met.
    return WhenModal([act, button](QWidget* w) {
        auto* dlg = dynamic_cast<CProjectsDlg*>(w);
        if (dlg == nullptr) {
            return false;
        }
        act(*dlg);
        QTest::mouseClick(dlg->GetDlgItem(button), Qt::LeftButton);
        return true;
    });
}

// Lists the dates in the order the trip holds its records, so a sort can be checked with one
// comparison.
QStringList Dates(CKelvoraDoc& doc, Category c) {
    QStringList dates;
    for (const auto& r : doc.List(c)) {
        dates << QString::fromStdString(r->m_date);
    }
    return dates;
}

} // namespace

// Each test starts the program, sends menu commands by ID and then looks at which child window is
// in front, how many there are and what the trip holds. ID_SORT_PROJECT opens a modal dialog and
// does not return until it is closed, so AnswerProjects has to be called before the command and
// its flag checked afterwards.
class WindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void reportViewActivatesTheExistingWindow() {
        CAppFixture app;
        QVERIFY(app.Started());
        // The program starts with a report window open, so this command adds none and the count
        // stays at one.
        app.Command(ID_VIEW_REPORT);
        QCOMPARE(CountFrames<CKelvoraView>(app), 1);
        QCOMPARE(app.Frame().ChildFrames().size(), std::size_t{1});

        app.Command(ID_VIEW_ROWS);
        QVERIFY(ActiveIs<CRowView>(app));
        // Comes back to the report window already there: the total remains two, one for the report
        // and one for the rows.
        app.Command(ID_VIEW_REPORT);
        QVERIFY(ActiveIs<CKelvoraView>(app));
        QCOMPARE(app.Frame().ChildFrames().size(), std::size_t{2});
    }

    void rowViewOpensOneWindowPerTrip() {
        CAppFixture app;
        app.Command(ID_VIEW_ROWS);
        QCOMPARE(CountFrames<CRowView>(app), 1);
        // Kept to show below that the very same window comes forward, which the count of row
        // windows alone would not prove.
        CMDIChildWnd* rows = app.Frame().MDIGetActive();
        QCOMPARE(rows->GetDocTemplate(), app.App().m_pRowTemplate);
        QCOMPARE(rows->GetActiveDocument(), static_cast<CDocument*>(&Trip(app)));

        app.Command(ID_VIEW_REPORT);
        app.Command(ID_VIEW_ROWS);
        QCOMPARE(CountFrames<CRowView>(app), 1);
        QCOMPARE(app.Frame().MDIGetActive(), rows);
    }

    // Cancel drops the names typed into the dialog but keeps the project chosen in it, and the
    // project window opens all the same.
    void byProjectClientWithCancelKeepsTheNamesButTheChoice() {
        CAppFixture app;
        CKelvoraDoc& trip = Trip(app);
        trip.m_projectNames = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
        // A trip with no choice yet opens the dialog with the first one checked.
        QString checked;
        QString shownFirst;
        auto answered = AnswerProjects(
            [&](CProjectsDlg& dlg) {
                // Adds one digit for each radio button, 1 for the checked one, so "10000" means
                // the first of five. This has to be read before the click below moves the choice.
                for (int id : CProjectsDlg::kRadioIds) {
                    checked +=
                        static_cast<QAbstractButton*>(dlg.GetDlgItem(id))->isChecked() ? '1' : '0';
                }
                shownFirst = static_cast<QLineEdit*>(dlg.GetDlgItem(1084))->text();
                static_cast<QLineEdit*>(dlg.GetDlgItem(1084))->setText("Changed");
                QTest::mouseClick(dlg.GetDlgItem(1093), Qt::LeftButton);
            },
            IDCANCEL);
        app.Command(ID_SORT_PROJECT);
        QVERIFY(*answered);
        QCOMPARE(checked, QString("10000"));
        QCOMPARE(shownFirst, QString("Alpha"));
        QCOMPARE(trip.m_projectNames[0], std::string("Alpha"));
        // The third choice holds in spite of Cancel, while the name "Changed" was dropped. The
        // choice alone does not mark the trip as modified.
        QCOMPARE(trip.m_selectedProject, std::string("3"));
        QVERIFY(!trip.IsModified());
        QVERIFY(ActiveIs<CProjectView>(app));
        QCOMPARE(app.Frame().MDIGetActive()->GetDocTemplate(), app.App().m_pProjectTemplate);
    }

    void byProjectClientWithOkStoresTheNamesAndReusesTheWindow() {
        CAppFixture app;
        CKelvoraDoc& trip = Trip(app);
        // OK with no name altered: the project window opens, but the trip must stay unmodified.
        auto first = AnswerProjects([](CProjectsDlg&) {}, IDOK);
        app.Command(ID_SORT_PROJECT);
        QVERIFY(*first);
        QVERIFY(!trip.IsModified());
        CMDIChildWnd* projects = app.Frame().MDIGetActive();

        // Brings another window to the front first, so the next command has to find the project
        // window and activate it again.
        app.Command(ID_VIEW_REPORT);
        auto second = AnswerProjects(
            [](CProjectsDlg& dlg) {
                // This field holds the second name, stored at index 1, and the button clicked next
                // makes the second project the choice.
                static_cast<QLineEdit*>(dlg.GetDlgItem(1085))->setText("Beta");
                QTest::mouseClick(dlg.GetDlgItem(1092), Qt::LeftButton);
            },
            IDOK);
        app.Command(ID_SORT_PROJECT);
        QVERIFY(*second);
        QCOMPARE(trip.m_projectNames[1], std::string("Beta"));
        QCOMPARE(trip.m_selectedProject, std::string("2"));
        // New names are kept in the trip file, so closing must offer to save.
        QVERIFY(trip.IsModified());
        QCOMPARE(CountFrames<CProjectView>(app), 1);
        QCOMPARE(app.Frame().MDIGetActive(), projects);
        // Chosen again from the project/client window itself, which stays in
        // front: it is painted again all the same and takes up the new choice.
        auto* view = dynamic_cast<CProjectView*>(projects->GetActiveView());
        // Retried while events are processed, because the window may be painted only after the
        // command has returned. Seeing "2" here first ensures that the "5" below comes from a
        // later paint.
        QTRY_COMPARE(view->LastSeenSelection(), std::string("2"));
        // Again closed with Cancel, after clicking the fifth choice, which must still reach the
        // window.
        auto third = AnswerProjects(
            [](CProjectsDlg& dlg) { QTest::mouseClick(dlg.GetDlgItem(1095), Qt::LeftButton); },
            IDCANCEL);
        app.Command(ID_SORT_PROJECT);
        QVERIFY(*third);
        QCOMPARE(app.Frame().MDIGetActive(), projects);
        QTRY_COMPARE(view->LastSeenSelection(), std::string("5"));
    }

    // Print and print preview are disabled while a row window is in front and enabled for a
    // project window. The menu bar changes with the window as well, which the menu ID shows.
    void rowWindowsCannotPrint() {
        CAppFixture app;
        app.Command(ID_VIEW_ROWS);
        QVERIFY(!app.Frame().IsCommandEnabled(ID_FILE_PRINT));
        QVERIFY(!app.Frame().IsCommandEnabled(ID_FILE_PRINT_PREVIEW));
        QCOMPARE(app.Frame().CurrentMenuId(), 120u);
        QMenuBar* bar = app.Frame().menuBar();
        QCOMPARE(MenuTexts(FindMenu(bar, "&Data")),
                 QStringList({"&Receipts...", "N&ew record from receipt..."}));
        QVERIFY(FindMenu(bar, "F&onts") == nullptr);
        QCOMPARE(MenuTexts(FindMenu(bar, "&View")),
                 QStringList({"&Toolbar", "&Status Bar", "&Report View", "Always &English"}));
        QAction* print = FindMenuCommand(bar, ID_FILE_PRINT);
        QVERIFY(print != nullptr);
        // The menu is opened before the item's state is read, so the check sees the item as a user
        // would.
        OpenMenu(FindMenu(bar, "&File"));
        QVERIFY(!print->isEnabled());

        auto answered = AnswerProjects([](CProjectsDlg&) {}, IDCANCEL);
        // The row window's View menu has no Sorting entry, so the report window is brought forward
        // before the project command is sent.
        app.Command(ID_VIEW_REPORT);
        app.Command(ID_SORT_PROJECT);
        QVERIFY(*answered);
        QCOMPARE(app.Frame().CurrentMenuId(), 134u);
        QVERIFY(app.Frame().IsCommandEnabled(ID_FILE_PRINT));
        QVERIFY(app.Frame().IsCommandEnabled(ID_FILE_PRINT_PREVIEW));
        QVERIFY(FindMenuCommand(app.Frame().menuBar(), ID_SORT_DATE) != nullptr);
    }

    void rowAndProjectWindowMenusHaveEveryItem() {
        // Goes through the complete menus of the row window and the project window, texts and
        // order alike, so an item added, moved or renamed has to be changed here too.
        CAppFixture app;
        struct Expected {
            unsigned menuId;
            QStringList titles;
            QStringList file;
            QStringList view;
            QString about;
        };
        const QStringList tripView = {"&Toolbar",  "&Status Bar", "&Report View",
                                      "Ro&w View", "S&orting...", "Always &English"};
        // The File texts of menu 120 have no keys or dots, as in "&Open", while menu 134 shows
        // "&Open...\tCtrl+O", with the key after a tab. The About items differ in the same way.
        const Expected cases[] = {
            {120,
             {"&File", "&Edit", "&View", "&Data", "&Window", "&Help"},
             {"&New", "&Open", "&Close", "&Save", "Save &As", "&Print", "Print Pre&view",
              "P&rint Setup", "E&xit"},
             {"&Toolbar", "&Status Bar", "&Report View", "Always &English"},
             "&About Kelvora"},
            {134,
             {"&File", "&Edit", "&View", "&Data", "&Window", "&Help"},
             {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", "-",
              "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-",
              "E&xit"},
             tripView,
             "&About Kelvora..."},
        };
        for (const Expected& want : cases) {
            if (want.menuId == 120) {
                app.Command(ID_VIEW_ROWS);
            } else {
                // The dialog appears on this path only, so its answer is set up here and not for
                // the row window.
                auto answered = AnswerProjects([](CProjectsDlg&) {}, IDCANCEL);
                app.Command(ID_VIEW_REPORT);
                app.Command(ID_SORT_PROJECT);
                QVERIFY(*answered);
            }
            QCOMPARE(app.Frame().CurrentMenuId(), want.menuId);
            QMenuBar* bar = app.Frame().menuBar();
            QStringList titles;
            for (QAction* a : bar->actions()) {
                titles << a->text();
            }
            QCOMPARE(titles, want.titles);
            QCOMPARE(MenuTexts(FindMenu(bar, "&File")), want.file);
            QCOMPARE(MenuTexts(FindMenu(bar, "&View")), want.view);
            QCOMPARE(MenuTexts(FindMenu(bar, "&Data")),
                     QStringList({"&Receipts...", "N&ew record from receipt..."}));
            const QStringList window = MenuTexts(FindMenu(bar, "&Window"));
            // The entries after the first three are left open, except that "&Arrange Icons" must
            // not be among them.
            QCOMPARE(window.mid(0, 3), QStringList({"&New Window", "&Cascade", "&Tile"}));
            QVERIFY(!window.contains("&Arrange Icons"));
            QCOMPARE(MenuTexts(FindMenu(bar, "&Help")),
                     QStringList({"&Index", "&Using Help", want.about}));
        }
    }

    // Sorts from the project window and checks three lists: one in plain date order, one across a
    // change of century and one with equal dates.
    void sortByDateInTheProjectWindow() {
        CAppFixture app;
        CKelvoraDoc& trip = Trip(app);
        SetUpCurrencies(trip);
        // Not assigned from a literal: GCC 12 warns falsely of overlapping copies there.
        trip.m_selectedProject = std::string(1, '1');
        for (const char* date : {"12/31/95", "01/15/95", "06/30/95"}) {
            AddRecord(trip, Category::Transportation, date, "USD", "1.00", "1", "1.00");
        }
        // The sort is expected to put 01/01/00 ahead of 12/31/99: year 00 is not taken as later
        // than 99.
        for (const char* date : {"12/31/99", "01/01/00"}) {
            AddRecord(trip, Category::Hotel, date, "USD", "2.00", "1", "2.00");
        }
        CRecord& a = AddRecord(trip, Category::Meals, "05/01/95", "USD", "3.00", "1", "3.00");
        CRecord& b = AddRecord(trip, Category::Meals, "05/01/95", "USD", "4.00", "1", "4.00");
        AddRecord(trip, Category::Meals, "03/01/95", "USD", "5.00", "1", "5.00");
        // Both records have the date 05/01/95, so only their addresses tell them apart. The list
        // holds pointers to the records, so sorting moves the pointers and these addresses stay
        // valid.
        const CRecord* aAddr = &a;
        const CRecord* bAddr = &b;
        auto answered = AnswerProjects([](CProjectsDlg&) {}, IDCANCEL);
        app.Command(ID_SORT_PROJECT);
        QVERIFY(*answered);
        QVERIFY(ActiveIs<CProjectView>(app));
        // Adding the records may have marked the trip, so the mark is cleared here and the check
        // after the sort shows the sort's own effect.
        trip.SetModifiedFlag(false);

        app.Command(ID_SORT_DATE);
        QCOMPARE(Dates(trip, Category::Transportation),
                 QStringList({"01/15/95", "06/30/95", "12/31/95"}));
        QCOMPARE(Dates(trip, Category::Hotel), QStringList({"01/01/00", "12/31/99"}));
        QCOMPARE(Dates(trip, Category::Meals), QStringList({"03/01/95", "05/01/95", "05/01/95"}));
        // Equal dates after an earlier one come out in reverse order.
        QCOMPARE(trip.List(Category::Meals)[1].get(), bAddr);
        QCOMPARE(trip.List(Category::Meals)[2].get(), aAddr);
        QVERIFY(trip.IsModified());

        // The project/client window lists them in the new order.
        auto* view = dynamic_cast<CProjectView*>(app.Frame().MDIGetActive()->GetActiveView());
        // Paints the window into a recorder and looks up texts by their content; a smaller y is
        // higher up. Each of the two dates belongs to a single record. December was added before
        // January, so finding January above it shows the new order.
        auto t = PaintWindow(*view);
        const auto* jan = t->recorder.Find("01/15/95");
        const auto* dec = t->recorder.Find("12/31/95");
        QVERIFY(jan && dec && jan->y < dec->y);
    }
};

QTEST_MAIN(WindowCommandsTest)
#include "gui_window_cmds.moc"
