// Browsing the records of a category in the editors, and what closing an
// editor keeps and drops.

#include "dialogs/hotel_dlg.h"
#include "dialogs/meals_dlg.h"
#include "dialogs/other_dlg.h"
#include "dialogs/record_editor_factory.h"
#include "dialogs/taxi_dlg.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_dialogs.h"

#include <QtTest>

namespace {

// Three transportation records dated 01/01/93, 02/02/93 and 03/03/93.
void AddThreeTrips(CKelvoraDoc& doc) {
    CRecordList& list = doc.List(Category::Transportation);
    const char* dates[] = {"01/01/93", "02/02/93", "03/03/93"};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            list.push_back(NewRecord(Category::Transportation));
        }
        auto& r = static_cast<CTaxi&>(*list[i]);
        r.m_date = dates[i];
        r.m_currency = "Japan \xA5";
        r.m_amount = std::to_string(100 * (i + 1));
        r.m_from = "Osaka";
        r.m_project = "2";
    }
}

const CTaxi& Trip(const CKelvoraDoc& doc, std::size_t i) {
    return static_cast<const CTaxi&>(*doc.List(Category::Transportation).at(i));
}

} // namespace

class EditorBrowseTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtFirstRecordWithCounter();
    void previousAndNextStopAtTheEnds();
    void typingIsDroppedByNextDoneAndEscape();
    void transportEnterChecksAndCloses();
    void enterInOtherEditorsIsDone();
    void descriptionEnterStartsNewLine();
    void saveKeepsUntouchedTextsAsTheyWere();
};

void EditorBrowseTest::opensAtFirstRecordWithCounter() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    AddThreeTrips(*doc);
    CTaxiDlg dlg(*doc);
    dlg.OpenAt(0);
    RunModal(dlg, [&](CDialog& d) {
        QCOMPARE(d.windowTitle(), QString("Transport"));
        QCOMPARE(TextOf(d, CTaxiDlg::IDC_DATE), QString("01/01/93"));
        QCOMPARE(TextOf(d, IDC_EDITOR_CURRENCY), QString("Japan ¥"));
        QCOMPARE(TextOf(d, CTaxiDlg::IDC_FROM), QString("Osaka"));
        QCOMPARE(TextOf(d, IDC_EDITOR_PROJECT), QString("2"));
        QCOMPARE(TextOf(d, IDC_EDITOR_COUNTER), QString("3"));
        QCOMPARE(d.focusWidget(), Item(d, CTaxiDlg::IDC_DATE));
        Press(d, Qt::Key_Escape);
    });
    QVERIFY(!doc->IsModified());
}

void EditorBrowseTest::previousAndNextStopAtTheEnds() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    AddThreeTrips(*doc);
    CTaxiDlg dlg(*doc);
    dlg.OpenAt(0);
    RunModal(dlg, [&](CDialog& d) {
        TypeInto(d, CTaxiDlg::IDC_MODE, "typed");
        ShownMessage first = ExpectMessage([&] { Click(d, IDC_EDITOR_PREVIOUS); });
        QVERIFY(first.seen);
        QCOMPARE(first.text, std::string("This is the first record!"));
        QCOMPARE(first.caption, std::string("Kelvora"));
        QCOMPARE(first.icon, QMessageBox::NoIcon);
        // The message changes nothing, not even what was typed.
        QCOMPARE(TextOf(d, CTaxiDlg::IDC_MODE), QString("typed"));
        Click(d, IDC_EDITOR_NEXT);
        QCOMPARE(TextOf(d, CTaxiDlg::IDC_DATE), QString("02/02/93"));
        QCOMPARE(TextOf(d, CTaxiDlg::IDC_MODE), QString(" "));
        Click(d, IDC_EDITOR_NEXT);
        QCOMPARE(TextOf(d, CTaxiDlg::IDC_DATE), QString("03/03/93"));
        ShownMessage last = ExpectMessage([&] { Click(d, IDC_EDITOR_NEXT); });
        QCOMPARE(last.text, std::string("This is the last record!"));
        QCOMPARE(last.caption, std::string("Kelvora"));
        QCOMPARE(TextOf(d, CTaxiDlg::IDC_DATE), QString("03/03/93"));
        Click(d, IDC_EDITOR_PREVIOUS);
        QCOMPARE(TextOf(d, CTaxiDlg::IDC_DATE), QString("02/02/93"));
        Click(d, IDC_EDITOR_DONE);
    });
    QCOMPARE(dlg.GetCurrentPosition(), std::size_t{1});
    QCOMPARE(Trip(*doc, 0).m_mode, std::string(" "));
    QVERIFY(!doc->IsModified());
}

void EditorBrowseTest::typingIsDroppedByNextDoneAndEscape() {
    struct Case {
        const char* name;
        std::function<void(CDialog&)> close;
    };
    const Case cases[] = {
        {"Done", [](CDialog& d) { Click(d, IDC_EDITOR_DONE); }},
        {"Escape", [](CDialog& d) { Press(d, Qt::Key_Escape); }},
        {"close box", [](CDialog& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        AddThreeTrips(*doc);
        CTaxiDlg dlg(*doc);
        dlg.OpenAt(0);
        RunModal(dlg, [&](CDialog& d) {
            TypeInto(d, CTaxiDlg::IDC_DATE, "09/09/99");
            Click(d, IDC_EDITOR_NEXT);
            Click(d, IDC_EDITOR_PREVIOUS);
            QCOMPARE(TextOf(d, CTaxiDlg::IDC_DATE), QString("01/01/93"));
            TypeInto(d, CTaxiDlg::IDC_DATE, "08/08/88");
            TypeInto(d, CTaxiDlg::IDC_AMOUNT, "5");
            c.close(d);
        });
        QVERIFY2(!dlg.isVisible(), c.name);
        QCOMPARE(Trip(*doc, 0).m_date, std::string("01/01/93"));
        QCOMPARE(Trip(*doc, 0).m_amount, std::string("100"));
        QVERIFY2(!doc->IsModified(), c.name);
    }
}

void EditorBrowseTest::transportEnterChecksAndCloses() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    AddThreeTrips(*doc);
    CTaxiDlg dlg(*doc);
    dlg.OpenAt(0);
    const int result = RunModal(dlg, [&](CDialog& d) {
        TypeInto(d, CTaxiDlg::IDC_DATE, "10/10/1993");
        ShownMessage tooLong = ExpectMessage([&] { Press(d, Qt::Key_Return); });
        QCOMPARE(tooLong.text, std::string("Please enter no more than 9 characters."));
        QCOMPARE(tooLong.caption, std::string("Kelvora Windows Application"));
        QVERIFY(d.isVisible());
        TypeInto(d, CTaxiDlg::IDC_DATE, "10/10/93");
        TypeInto(d, CTaxiDlg::IDC_AMOUNT, "777");
        Press(d, Qt::Key_Return);
    });
    QCOMPARE(result, int(IDOK));
    // Enter reads the boxes but writes no record.
    QCOMPARE(Trip(*doc, 0).m_date, std::string("01/01/93"));
    QCOMPARE(Trip(*doc, 0).m_amount, std::string("100"));
    QCOMPARE(dlg.Values().m_date, std::string("10/10/93"));
    QVERIFY(!doc->IsModified());
}

void EditorBrowseTest::enterInOtherEditorsIsDone() {
    for (Category c :
         {Category::Hotel, Category::Meals, Category::Other, Category::Entertainment}) {
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        auto dlg = MakeRecordEditor(*doc, c);
        dlg->OpenAt(0);
        const int result = RunModal(*dlg, [&](CDialog& d) {
            TypeInto(d, CHotelDlg::IDC_DATE, "12/12/93");
            TypeInto(d, CHotelDlg::IDC_AMOUNT, "12345678901234567890123");
            Press(d, Qt::Key_Return);
        });
        QCOMPARE(result, int(IDCANCEL));
        QCOMPARE(doc->List(c).front()->m_date, std::string(" "));
        QVERIFY(!doc->IsModified());
    }
}

void EditorBrowseTest::descriptionEnterStartsNewLine() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    COtherDlg dlg(*doc);
    dlg.OpenAt(0);
    RunModal(dlg, [&](CDialog& d) {
        TypeInto(d, COtherDlg::IDC_DESCRIPTION, "Taxi");
        QTest::keyClick(Item(d, COtherDlg::IDC_DESCRIPTION), Qt::Key_Return);
        QTest::keyClicks(Item(d, COtherDlg::IDC_DESCRIPTION), "tip");
        QVERIFY(d.isVisible());
        Click(d, IDC_EDITOR_SAVE);
        // With the focus on a button, Enter presses that button.
        Item(d, IDC_EDITOR_NEW)->setFocus();
        Press(d, Qt::Key_Return);
        QCOMPARE(TextOf(d, IDC_EDITOR_COUNTER), QString("2"));
        Click(d, IDC_EDITOR_DONE);
    });
    QCOMPARE(static_cast<const COther&>(*doc->List(Category::Other).front()).m_description,
             std::string("Taxi\r\ntip"));
    QCOMPARE(doc->List(Category::Other).size(), std::size_t{2});
    QVERIFY(doc->IsModified());
}

// Saving a record the user has not touched writes back exactly what it held:
// no-break spaces stay, and a long text is not cut to the box's usual limit.
void EditorBrowseTest::saveKeepsUntouchedTextsAsTheyWere() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    auto& other = static_cast<COther&>(*doc->List(Category::Other).front());
    const std::string description = "Tip\xA0"
                                    "100\r\n\xA0yen";
    other.m_description = description;
    auto& trip = static_cast<CTaxi&>(*doc->List(Category::Transportation).front());
    const std::string to(40000, 'x');
    trip.m_to = to;

    COtherDlg otherDlg(*doc);
    otherDlg.OpenAt(0);
    RunModal(otherDlg, [&](CDialog& d) {
        Click(d, IDC_EDITOR_SAVE);
        QTest::keyClick(Item(d, COtherDlg::IDC_DESCRIPTION), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(Item(d, COtherDlg::IDC_DESCRIPTION), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(Item(d, COtherDlg::IDC_DESCRIPTION), "b");
        Click(d, IDC_EDITOR_NEW);
        Click(d, IDC_EDITOR_PREVIOUS);
        QCOMPARE(static_cast<COther&>(*doc->List(Category::Other).front()).m_description,
                 description);
        QTest::keyClick(Item(d, COtherDlg::IDC_DESCRIPTION), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(Item(d, COtherDlg::IDC_DESCRIPTION), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(Item(d, COtherDlg::IDC_DESCRIPTION), "b");
        Click(d, IDC_EDITOR_SAVE);
        Click(d, IDC_EDITOR_DONE);
    });
    QCOMPARE(other.m_description, description + "\r\nb");

    CTaxiDlg taxiDlg(*doc);
    taxiDlg.OpenAt(0);
    RunModal(taxiDlg, [&](CDialog& d) {
        Click(d, IDC_EDITOR_SAVE);
        Click(d, IDC_EDITOR_DONE);
    });
    QCOMPARE(trip.m_to.size(), to.size());
}

QTEST_MAIN(EditorBrowseTest)
#include "gui_editor_browse.moc"
