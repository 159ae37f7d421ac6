// The Data menu commands of a trip and opening an editor at a record for the
// row window: which editor comes up where, and what happens once it closes.

#include "dialogs/busen_dlg.h"
#include "dialogs/hotel_dlg.h"
#include "dialogs/meals_dlg.h"
#include "dialogs/other_dlg.h"
#include "dialogs/run_record_editor.h"
#include "dialogs/taxi_dlg.h"
#include "dialogs/trip_commands.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_dialogs.h"

#include <QtTest>

namespace {

using Texts = std::vector<std::string>;

// The first call fills the blank record that a new trip starts with, and later calls append, so
// two calls give two records. The blank is recognised by its date alone: a first record added with
// the date " " would be overwritten by the next call. The fields are set directly, so no totals
// are worked out here.
CRecord& Add(CKelvoraDoc& doc, Category c, const std::string& date, const std::string& currency,
             const std::string& amount) {
    CRecordList& list = doc.List(c);
    if (list.size() > 1 || list.front()->m_date != " ") {
        list.push_back(NewRecord(c));
    }
    CRecord& r = *list.back();
    r.m_date = date;
    r.m_currency = currency;
    r.m_amount = amount;
    return r;
}

// The base currency has the rate 1.0, so amounts in "US $" enter the totals at face value.
void ListDollars(CKelvoraDoc& doc) {
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.0";
    doc.m_baseCurrency = "US $";
}

} // namespace

class EditorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void eachCommandOpensItsEditorAtTheFirstRecord();
    void closingRecalculatesAndWarnsOncePerCategory();
    void rowWindowOpensAtARecordWithoutRecalculating();
    void sortByDate();
};

// Two records make the start position visible: amount "10" shows that the editor is at the first
// one. Each command gets a new trip, so its subtotal is also the grand total: 10 + 20.5 gives
// "30.50".
void EditorCommandsTest::eachCommandOpensItsEditorAtTheFirstRecord() {
    struct Case {
        unsigned command;
        Category category;
        const char* caption;
        int amountBox;
    };
    const Case cases[] = {
        {ID_DATA_TRANSPORT, Category::Transportation, "Transport", CTaxiDlg::IDC_AMOUNT},
        {ID_DATA_HOTEL, Category::Hotel, "Hotel", CHotelDlg::IDC_AMOUNT},
        {ID_DATA_MEALS, Category::Meals, "Meals", CMealsDlg::IDC_AMOUNT},
        {ID_DATA_OTHER, Category::Other, "Other", COtherDlg::IDC_AMOUNT},
        {ID_DATA_BUSENT, Category::Entertainment, "Business Entertainment", CBusenDlg::IDC_AMOUNT},
    };
    for (const Case& c : cases) {
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        ListDollars(*doc);
        Add(*doc, c.category, "01/01/93", "US $", "10");
        Add(*doc, c.category, "02/02/93", "US $", "20.5");
        CTripCommands commands(*doc);
        CCmdUI ui;
        // With a CCmdUI the command is only asked whether it is enabled. The same call with a null
        // pointer further down carries it out, and that call must run inside DriveDialog because
        // it opens a modal dialog.
        QVERIFY(commands.OnCmdMsg(c.command, &ui));
        QVERIFY(ui.m_enabled);
        const bool shown = DriveDialog([&] { commands.OnCmdMsg(c.command, nullptr); },
                                       [&](CDialog& d) {
                                           QCOMPARE(d.windowTitle(), QString(c.caption));
                                           QCOMPARE(TextOf(d, c.amountBox), "10");
                                           // The counter shows the number of records, not the
                                           // position: it reads 2 while the first record is on
                                           // show.
                                           QCOMPARE(TextOf(d, IDC_EDITOR_COUNTER), "2");
                                           Press(d, Qt::Key_Escape);
                                       });
        QVERIFY2(shown, c.caption);
        // Escape too is followed by the recalculation.
        QCOMPARE(doc->Subtotal(c.category), std::string("30.50"));
        QCOMPARE(doc->m_grandTotal, std::string("30.50"));
        QCOMPARE(doc->List(c.category).back()->m_baseAmount, std::string("20.50"));
        QVERIFY(doc->IsModified());
        QVERIFY(host.invalidations > 0);
        QVERIFY(host.warnings.empty());
    }
}

// Only the Other editor is opened, yet closing it recalculates the whole trip. Two Transport
// records and one Meals record have no rate, which gives two warnings, one for each category, not
// three. Amounts without a rate are left out of the totals, so Transport comes to 10.00 and the
// trip to 10 + 3 = 13.00.
void EditorCommandsTest::closingRecalculatesAndWarnsOncePerCategory() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    ListDollars(*doc);
    Add(*doc, Category::Transportation, "01/01/93", "US $", "10");
    Add(*doc, Category::Transportation, "01/02/93", "France franc", "50");
    Add(*doc, Category::Transportation, "01/03/93", "Italy lira", "70");
    Add(*doc, Category::Meals, "01/04/93", "France franc", "5");
    CTripCommands commands(*doc);
    DriveDialog([&] { commands.OnDataOther(); },
                [&](CDialog& d) {
                    // The record needs the currency that ListDollars gave a rate. Without it Other
                    // would lack a rate too, and its 3 would be missing from the totals.
                    Choose(d, IDC_EDITOR_CURRENCY, "US");
                    TypeInto(d, COtherDlg::IDC_AMOUNT, "3");
                    Click(d, IDC_EDITOR_SAVE);
                    Click(d, IDC_EDITOR_DONE);
                });
    const std::string warning = "Have you entered exchange rates for all transaction currencies?";
    QCOMPARE(host.warnings, (Texts{warning, warning}));
    QCOMPARE(doc->Subtotal(Category::Transportation), std::string("10.00"));
    // A category with only its blank record gets "0.0" from the recalculation, not "0.00".
    QCOMPARE(doc->Subtotal(Category::Hotel), std::string("0.0"));
    QCOMPARE(doc->Subtotal(Category::Other), std::string("3.00"));
    QCOMPARE(doc->m_grandTotal, std::string("13.00"));
}

// The index counts from zero, so 2 opens the third of the three hotel records. Previous then moves
// to index 1, and the edit saved there must land in that record and not in the one the editor was
// opened at.
void EditorCommandsTest::rowWindowOpensAtARecordWithoutRecalculating() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    for (const char* date : {"01/01/93", "02/02/93", "03/03/93"}) {
        Add(*doc, Category::Hotel, date, "France franc", "100");
    }
    const bool shown =
        DriveDialog([&] { RunRecordEditor(*doc, Category::Hotel, 2, nullptr); },
                    [&](CDialog& d) {
                        QCOMPARE(d.windowTitle(), QString("Hotel"));
                        QCOMPARE(TextOf(d, CHotelDlg::IDC_DATE), QString("03/03/93"));
                        QCOMPARE(TextOf(d, IDC_EDITOR_COUNTER), QString("3"));
                        Click(d, IDC_EDITOR_PREVIOUS);
                        QCOMPARE(TextOf(d, CHotelDlg::IDC_DATE), QString("02/02/93"));
                        TypeInto(d, CHotelDlg::IDC_DATE, "02/03/93");
                        Click(d, IDC_EDITOR_SAVE);
                        Click(d, IDC_EDITOR_DONE);
                    });
    QVERIFY(shown);
    QCOMPARE(doc->List(Category::Hotel)[1]->m_date, std::string("02/03/93"));
    QVERIFY(doc->IsModified());
    // The francs have no rate here, so a recalculation would have warned about them and replaced
    // the subtotal. No warning, no invalidation and a subtotal that is still the initial " "
    // together show that none took place.
    QVERIFY(host.warnings.empty());
    QCOMPARE(host.invalidations, 0);
    QCOMPARE(doc->Subtotal(Category::Hotel), std::string(" "));
}

// The records are added latest first, so the order can only be right if the command moved them. No
// dialog opens, so the call needs no DriveDialog around it. Sorting alone marks the trip as
// modified.
void EditorCommandsTest::sortByDate() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    Add(*doc, Category::Meals, "03/01/93", "US $", "1");
    Add(*doc, Category::Meals, "01/01/93", "US $", "2");
    CTripCommands commands(*doc);
    QVERIFY(commands.OnCmdMsg(ID_SORT_DATE, nullptr));
    QCOMPARE(doc->List(Category::Meals)[0]->m_date, std::string("01/01/93"));
    QVERIFY(doc->IsModified());
}

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditorCommandsTest)
#include "gui_editor_commands.moc"
