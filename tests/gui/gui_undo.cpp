// Undo and redo of the changes to a trip: each kind of change taken back to
// the very bytes of the file before it and made again, the modified mark
// following the saved state, the Edit menu's texts and keys.

#include "dialogs/active_trip.h"
#include "dialogs/meals_dlg.h"
#include "dialogs/projects_dlg.h"
#include "dialogs/rates_dlg.h"
#include "dialogs/statement/import_dlg.h"
#include "dialogs/trip_commands.h"
#include "model/trip/trip_file.h"
#include "model/undo/trip_step.h"
#include "platform/base/command_ids.h"
#include "platform/doc/view.h"
#include "platform/frame/status_bar.h"
#include "platform/frame/toolbar.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_dialogs.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills the blank record of a list that holds nothing else, and appends a new one otherwise. Three
// calls on a new trip so give three meals, not a blank one and three more. The list must hold at
// least one record, since front() is read without a check.
void AddMeal(CKelvoraDoc& doc, const std::string& date, const std::string& amount) {
    CRecordList& list = doc.List(Category::Meals);
    if (list.size() > 1 || list.front()->m_date != kBlank) {
        list.push_back(NewRecord(Category::Meals));
    }
    list.back()->m_date = date;
    list.back()->m_currency = "US $";
    list.back()->m_amount = amount;
}

// Three meals in dollars, recalculated, as the file holds them after a save.
void FillTrip(CKelvoraDoc& doc) {
    // The base currency has rate 1.0, so amounts add up unchanged: 10 + 20 + 30 gives 60.00. The
    // dates are out of order on purpose of the sort tests: sorting swaps the second meal,
    // 03/05/96, with the third, 02/04/96.
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.0";
    doc.m_baseCurrency = "US $";
    AddMeal(doc, "01/02/96", "10");
    AddMeal(doc, "03/05/96", "20");
    AddMeal(doc, "02/04/96", "30");
    doc.RecalcTotals();
}

// The trip as saved: not modified, its undo stack clean.
void MarkSaved(CKelvoraDoc& doc) {
    doc.SetModifiedFlag(false);
    doc.OnSaved();
}

// Joins the meals subtotal and the grand total so that one comparison checks both. With meals as
// the only costs the two agree, as in "60.00 / 60.00".
QString CategoryOfTotals(const CKelvoraDoc& doc) {
    return QString::fromStdString(doc.Subtotal(Category::Meals) + " / " + doc.m_grandTotal);
}

} // namespace

// Compares the trip's file bytes before a change, after it, and after undo and redo, so a
// difference in anything the file holds is noticed. Some tests work on a trip with CTripCommands
// and drive the dialogs without a main window; those about menu texts, keys, windows and the
// status bar start the program through CAppFixture. Each test makes its own trip, so no steps
// carry over from one to the next.
class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void eachKindOfChangeUndoesToTheFileBeforeIt();
    void stepsInsideOneEditorRunLandOnRecalculatedTotals();
    void theEditMenuNamesTheStepAndTheKeysUndoAndRedo();
    void projectsAreAStep();
    void readingTheFileAgainForgetsTheStepsAndSaysSo();
    void theOldestStepsGoPastTheLimit();
    void aStepTheTripHasOutgrownIsLeftAndSaysSo();
};

void UndoTest::eachKindOfChangeUndoesToTheFileBeforeIt() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString csv = dir.filePath("card.csv");
    QVERIFY(WriteFileBytes(csv, "02/15/96,Taxi,23.10\n02/16/96,Hotel,80.00\n"));
    // Turns a script of clicks in the meals editor into a change for the table below. The script
    // is captured by value because the returned function runs later, in the loop. A QVERIFY that
    // fails in one of these lambdas leaves the lambda, not the test function.
    const auto inMeals = [](const std::function<void(CDialog&)>& user) {
        return [user](CTripCommands& commands, CKelvoraDoc&) {
            QVERIFY(DriveDialog([&] { commands.OnDataMeals(); }, user));
        };
    };
    // `step` is the name the undo stack must show for the change, and also labels the case when a
    // check fails.
    struct Case {
        const char* step;
        std::function<void(CTripCommands&, CKelvoraDoc&)> change;
    };
    const Case cases[] = {
        {"Delete Meals record 03/05/96", inMeals([](CDialog& d) {
             // The editor starts at the first meal, 01/02/96, so one Next reaches 03/05/96. The
             // next case deletes without Next and so takes 01/02/96.
             Click(d, IDC_EDITOR_NEXT);
             Click(d, IDC_EDITOR_DELETE);
             Click(d, IDC_EDITOR_DONE);
         })},
        {"Delete Meals record 01/02/96", inMeals([](CDialog& d) {
             Click(d, IDC_EDITOR_DELETE);
             Click(d, IDC_EDITOR_DONE);
         })},
        {"Save Meals record 03/05/97", inMeals([](CDialog& d) {
             Click(d, IDC_EDITOR_NEXT);
             // The step is named after the date as saved, 03/05/97, not the 03/05/96 the record
             // had before.
             TypeInto(d, CMealsDlg::IDC_DATE, "03/05/97");
             TypeInto(d, CMealsDlg::IDC_AMOUNT, "25");
             Click(d, IDC_EDITOR_SAVE);
             Click(d, IDC_EDITOR_DONE);
         })},
        {"New Meals record", inMeals([](CDialog& d) {
             // Nothing is typed into the new record: adding it is a step by itself.
             Click(d, IDC_EDITOR_NEW);
             Click(d, IDC_EDITOR_DONE);
         })},
        {"Insert Meals record", inMeals([](CDialog& d) {
             Click(d, IDC_EDITOR_INSERT);
             Click(d, IDC_EDITOR_DONE);
         })},
        {"Names/Rates",
         [](CTripCommands& commands, CKelvoraDoc&) {
             QVERIFY(DriveDialog([&] { commands.OnDataNamesrates(); },
                                 [](CDialog& d) {
                                     // A rate and the traveler's name change in the same dialog,
                                     // yet OK makes one step of both.
                                     TypeInto(d, CRatesDlg::kRateIds[0], "2");
                                     TypeInto(d, CRatesDlg::IDC_TRAVELER, "Ann Lee");
                                     Click(d, IDOK);
                                 }));
         }},
        {"Sort by Date", [](CTripCommands& commands,
                            CKelvoraDoc&) { QVERIFY(commands.OnCmdMsg(ID_SORT_DATE, nullptr)); }},
        {"Import Transactions",
         [csv](CTripCommands& commands, CKelvoraDoc&) {
             // The command first asks for a file and then shows the import dialog, so the answer
             // to the file dialog has to be waiting before the command runs.
             auto chosen = AcceptNextFileDialog(csv);
             QVERIFY(DriveDialog([&] { commands.OnCmdMsg(ID_FILE_IMPORT, nullptr); },
                                 [](CDialog& d) {
                                     // The amounts in the CSV, 23.10 and 80.00, carry no minus
                                     // sign, so costs are chosen as positive.
                                     Choose(d, CImportDlg::IDC_COSTS, "positive");
                                     Click(d, IDOK);
                                 }));
             QVERIFY(*chosen);
         }},
        {"Printer Fonts",
         [](CTripCommands&, CKelvoraDoc& doc) {
             // As the report view chooses a font: the step, then the mark.
             AsOneUndoStep(doc, "Printer Fonts", [&] { doc.PrinterFont().m_height = -40; });
             doc.SetModifiedFlag();
         }},
    };
    // A fresh trip and stack for each case, so the count of one below can come only from that
    // case's change.
    for (const Case& c : cases) {
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        FillTrip(*doc);
        CTripCommands commands(*doc);
        CTripUndoStack& undo = commands.UndoStack();
        // Marked as saved once the trip is filled, which makes the filled trip the clean state.
        // The bytes taken next are what each undo has to bring back.
        MarkSaved(*doc);
        const Bytes saved = WriteTripBytes(*doc);
        QVERIFY2(!undo.CanUndo(), c.step);

        c.change(commands, *doc);
        const Bytes changed = WriteTripBytes(*doc);
        // Without this check, a change that did nothing would pass the undo comparisons below.
        QVERIFY2(changed != saved, c.step);
        QVERIFY2(doc->IsModified(), c.step);
        QCOMPARE(undo.Stack().count(), 1);
        QCOMPARE(undo.UndoText(), QString(c.step));

        // Undo has to clear the modified mark as well as restore the bytes, because it returns to
        // the saved state. The second undo, after the redo, shows that redoing leaves a step that
        // can be taken back again.
        undo.Undo();
        QVERIFY2(WriteTripBytes(*doc) == saved, c.step);
        QVERIFY2(!doc->IsModified(), c.step);
        QCOMPARE(undo.RedoText(), QString(c.step));
        undo.Redo();
        QVERIFY2(WriteTripBytes(*doc) == changed, c.step);
        QVERIFY2(doc->IsModified(), c.step);
        undo.Undo();
        QVERIFY2(WriteTripBytes(*doc) == saved, c.step);
    }
}

// Two steps made while the editor stays open must each undo to totals that fit the records at that
// point, although both were recorded before the editor closed.
void UndoTest::stepsInsideOneEditorRunLandOnRecalculatedTotals() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    FillTrip(*doc);
    CTripCommands commands(*doc);
    CTripUndoStack& undo = commands.UndoStack();
    MarkSaved(*doc);
    const Bytes saved = WriteTripBytes(*doc);
    QCOMPARE(CategoryOfTotals(*doc), QString("60.00 / 60.00"));
    // Next reaches the second meal, whose amount goes from 20 to 50: 10 + 50 + 30 = 90. The second
    // Next reaches the third meal, and deleting it takes 30 away: 10 + 50 = 60. The end total
    // equals the one at the start, so only the 90.00 between them tells the steps apart.
    QVERIFY(DriveDialog([&] { commands.OnDataMeals(); },
                        [](CDialog& d) {
                            Click(d, IDC_EDITOR_NEXT);
                            TypeInto(d, CMealsDlg::IDC_AMOUNT, "50");
                            Click(d, IDC_EDITOR_SAVE);
                            Click(d, IDC_EDITOR_NEXT);
                            Click(d, IDC_EDITOR_DELETE);
                            Click(d, IDC_EDITOR_DONE);
                        }));
    QCOMPARE(CategoryOfTotals(*doc), QString("60.00 / 60.00"));
    // Save and Delete are a step each, although both happened in one run of the dialog.
    QCOMPARE(undo.Stack().count(), 2);
    // The meal deleted comes back, and the totals count it with the meal
    // saved before it, as closing the editor then would have.
    undo.Undo();
    QCOMPARE(doc->List(Category::Meals).size(), std::size_t{3});
    QCOMPARE(CategoryOfTotals(*doc), QString("90.00 / 90.00"));
    QVERIFY(doc->IsModified());
    // Taking back the save puts 20 in place of 50, which is the saved trip again, so the modified
    // mark goes too.
    undo.Undo();
    QVERIFY(WriteTripBytes(*doc) == saved);
    QVERIFY(!doc->IsModified());
    undo.Redo();
    QCOMPARE(CategoryOfTotals(*doc), QString("90.00 / 90.00"));
    undo.Redo();
    QCOMPARE(doc->List(Category::Meals).size(), std::size_t{2});
    QCOMPARE(CategoryOfTotals(*doc), QString("60.00 / 60.00"));
    QVERIFY(host.warnings.empty());
}

void UndoTest::theEditMenuNamesTheStepAndTheKeysUndoAndRedo() {
    CAppFixture app;
    CKelvoraDoc* doc = GetActiveTrip();
    QVERIFY(doc != nullptr);
    FillTrip(*doc);
    const QString path = app.PathIn("meals.kvr");
    QVERIFY(app.App().GetDocManager().DoSave(*doc, path.toStdString()));
    // Kept to compare with the file written after the undo, further down.
    const QByteArray saved = ReadFileBytes(path);
    QVERIFY(!doc->IsModified());

    QAction* undo = app.Frame().CommandAction(ID_EDIT_UNDO);
    QAction* redo = app.Frame().CommandAction(ID_EDIT_REDO);
    QVERIFY(undo != nullptr && redo != nullptr);
    QVERIFY(!undo->isEnabled());
    // With no step to take back, the menu text is the bare command and the action is disabled.
    QCOMPARE(undo->text(), QString("&Undo"));
    QCOMPARE(undo->shortcuts(),
             QList<QKeySequence>({QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
    QCOMPARE(redo->shortcuts(),
             QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    // The toolbar button and the menu item are the same action, so the text and enabled state
    // checked here hold for both.
    QCOMPARE(app.Frame().ToolBar()->FindButton(ID_EDIT_UNDO), undo);

    // The sort moves 02/04/96 ahead of 03/05/96. The date at index 1 therefore tells which state
    // the trip is in: 03/05/96 unsorted, 02/04/96 sorted.
    app.Command(ID_SORT_DATE);
    QVERIFY(doc->IsModified());
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->text(), QString("&Undo Sort by Date"));
    // The tooltip carries the step's name too, but without the & that marks the menu's access key.
    QCOMPARE(undo->toolTip(), QString("Undo Sort by Date"));

    app.Frame().activateWindow();
    // Qt delivers shortcuts only in the active window, so the keys must wait until the frame has
    // become active.
    QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
    QWidget* view = app.Frame().GetActiveView();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!doc->IsModified());
    QCOMPARE(doc->List(Category::Meals)[1]->m_date, std::string("03/05/96"));
    QCOMPARE(undo->text(), QString("&Undo"));
    QCOMPARE(undo->toolTip(), QString("Undo"));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), QString("&Redo Sort by Date"));
    // Saving after the undo must write the first file again, byte for byte. It must also keep the
    // step that can be redone, since Ctrl+Y uses it next.
    QVERIFY(app.App().GetDocManager().DoSave(*doc, path.toStdString()));
    QCOMPARE(ReadFileBytes(path), saved);

    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->List(Category::Meals)[1]->m_date, std::string("02/04/96"));
    // The sort is already redone, so this first Ctrl+Shift+Z finds nothing to redo and must change
    // nothing. The next two keys undo the sort and redo it, which ends at the sorted order.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(doc->List(Category::Meals)[1]->m_date, std::string("02/04/96"));

    // Saved sorted, the sort undone is a change again.
    QVERIFY(app.App().GetDocManager().DoSave(*doc, path.toStdString()));
    // The clean state has moved to the sorted trip, so undoing now leads away from it, while the
    // file keeps the sorted order.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(doc->IsModified());
    QCOMPARE(ReadFileBytes(path) == saved, false);

    // Every window of the trip shares its steps.
    app.Command(ID_VIEW_ROWS);
    // The row window now in front offers the redo of a sort made in the report window. Redoing it
    // there returns to the trip as last saved, so the modified mark clears.
    QCOMPARE(redo->text(), QString("&Redo Sort by Date"));
    QTest::keyClick(app.Frame().GetActiveView(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!doc->IsModified());
}

void UndoTest::projectsAreAStep() {
    CAppFixture app;
    CKelvoraDoc* doc = GetActiveTrip();
    QVERIFY(doc != nullptr);
    const Bytes before = WriteTripBytes(*doc);
    // Set up before the command, which does not return until the modal dialog is closed. Dialogs
    // with another title are declined with false.
    auto answered = WhenModal([](QWidget* w) {
        auto* dlg = dynamic_cast<CDialog*>(w);
        if (dlg == nullptr || dlg->windowTitle() != "Projects/Clients") {
            return false;
        }
        TypeInto(*dlg, CProjectsDlg::kNameIds[0], "Alpha");
        QTest::mouseClick(dlg->GetDlgItem(IDOK), Qt::LeftButton);
        return true;
    });
    app.Command(ID_SORT_PROJECT);
    QVERIFY(*answered);
    QCOMPARE(doc->m_projectNames[0], std::string("Alpha"));
    QCOMPARE(app.Frame().CommandAction(ID_EDIT_UNDO)->text(), QString("&Undo Projects/Clients"));
    // The trip was never saved, yet undoing its only step leaves it unmodified: a new trip counts
    // as clean.
    app.Command(ID_EDIT_UNDO);
    QVERIFY(WriteTripBytes(*doc) == before);
    QVERIFY(!doc->IsModified());
}

void UndoTest::readingTheFileAgainForgetsTheStepsAndSaysSo() {
    CAppFixture app;
    CKelvoraDoc* doc = GetActiveTrip();
    QVERIFY(doc != nullptr);
    FillTrip(*doc);
    const QString path = app.PathIn("meals.kvr");
    QVERIFY(app.App().GetDocManager().DoSave(*doc, path.toStdString()));
    // Gives the stack a step, so there is something to forget when the file is read.
    app.Command(ID_SORT_DATE);
    QVERIFY(app.Frame().IsCommandEnabled(ID_EDIT_UNDO));
    QVERIFY(doc->ReadFile(path.toStdString()));
    // ReadFile is called on the document directly and not through a command, so the states of the
    // actions are refreshed here before they are checked.
    app.Frame().UpdateCommandStates();
    QVERIFY(!app.Frame().IsCommandEnabled(ID_EDIT_UNDO));
    QCOMPARE(app.Frame().CommandAction(ID_EDIT_UNDO)->text(), QString("&Undo"));
    QCOMPARE(app.Frame().StatusBar()->MessageText(), QString::fromStdString(kUndoForgotten));
}

void UndoTest::theOldestStepsGoPastTheLimit() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    CTripCommands commands(*doc);
    CTripUndoStack& undo = commands.UndoStack();
    // The loop runs to kLimit inclusive and so makes one step more than the stack keeps. With a
    // limit of 3 the names would go 0, 1, 2, 3; the step that wrote "0" is dropped, and undoing
    // the other three ends at "0", not at the name the trip began with.
    for (int i = 0; i <= CTripUndoStack::kLimit; ++i) {
        AsOneUndoStep(*doc, "Names/Rates", [&] { doc->m_travelerName = std::to_string(i); });
    }
    QCOMPARE(undo.Stack().count(), CTripUndoStack::kLimit);
    while (undo.CanUndo()) {
        undo.Undo();
    }
    // The first step went: the trip cannot get back to its saved state.
    QCOMPARE(doc->m_travelerName, std::string("0"));
    QVERIFY(doc->IsModified());
}

// An undo step relies on the records being where it left them. When they are not, the undo must
// change nothing at all and name the step in a status message, instead of putting the record back
// in a wrong place.
void UndoTest::aStepTheTripHasOutgrownIsLeftAndSaysSo() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    FillTrip(*doc);
    CTripCommands commands(*doc);
    QVERIFY(DriveDialog([&] { commands.OnDataMeals(); },
                        [](CDialog& d) {
                            Click(d, IDC_EDITOR_NEXT);
                            Click(d, IDC_EDITOR_DELETE);
                            Click(d, IDC_EDITOR_DONE);
                        }));
    // A change that no step records puts a record before the one deleted.
    CRecordList& meals = doc->List(Category::Meals);
    // Goes straight into the list, past AsOneUndoStep. The two meals left after the deletion each
    // move down by one, so the position the step knew no longer fits.
    meals.insert(meals.begin(), NewRecord(Category::Meals));
    const Bytes now = WriteTripBytes(*doc);
    commands.UndoStack().Undo();
    // Compared with the bytes from just before the undo, so a step carried out in part would show.
    QVERIFY(WriteTripBytes(*doc) == now);
    QCOMPARE(host.statuses, std::vector<std::string>{
                                "\"Delete Meals record 03/05/96\" was left as it is: the trip has "
                                "changed since in a way its undo steps do not record."});
}

QTEST_MAIN(UndoTest)
#include "gui_undo.moc"
