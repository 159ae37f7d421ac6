// The record editors and Names/Rates run from the Data menu of the running
// program: the trip of the active window changes, the recalculation's warning
// comes up as a message box, and the report window redraws.

#include "dialogs/active_trip.h"
#include "dialogs/rates_dlg.h"
#include "dialogs/taxi_dlg.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_dialogs.h"

#include <QMenuBar>
#include <QtTest>

class EditorAppTest : public QObject {
    Q_OBJECT
private slots:
    void dataMenuEditsTheActiveTrip();
};

void EditorAppTest::dataMenuEditsTheActiveTrip() {
    CAppFixture app;
    QVERIFY(app.Started());
    CKelvoraDoc* trip = GetActiveTrip();
    QVERIFY(trip);
    QAction* transport = FindMenuCommand(app.Frame().menuBar(), ID_DATA_TRANSPORT);
    QVERIFY(transport);

    // A record in a currency the trip does not list: closing the editor warns.
    bool shown = false;
    const ShownMessage warning = ExpectMessage([&] {
        shown = DriveDialog([&] { transport->trigger(); },
                            [&](CDialog& d) {
                                QCOMPARE(d.windowTitle(), QString("Transport"));
                                QCOMPARE(TextOf(d, IDC_EDITOR_COUNTER), QString("1"));
                                TypeInto(d, CTaxiDlg::IDC_DATE, "04/01/93");
                                Choose(d, IDC_EDITOR_CURRENCY, "Canada");
                                TypeInto(d, CTaxiDlg::IDC_AMOUNT, "40");
                                Click(d, IDC_EDITOR_SAVE);
                                Press(d, Qt::Key_Escape);
                            });
    });
    QVERIFY(shown);
    QVERIFY(warning.seen);
    QCOMPARE(warning.caption, std::string("WARNING"));
    QCOMPARE(warning.text,
             std::string("Have you entered exchange rates for all transaction currencies?"));
    QCOMPARE(trip->List(Category::Transportation).front()->m_currency, std::string("Canada $"));
    QVERIFY(trip->IsModified());

    // Listing the currency in Names/Rates converts the record.
    const bool rates = DriveDialog([&] { app.Command(ID_DATA_NAMESRATES); },
                                   [&](CDialog& d) {
                                       Choose(d, CRatesDlg::kNameIds[0], "Canada");
                                       TypeInto(d, CRatesDlg::kRateIds[0], "1.25");
                                       Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "Canada");
                                       Click(d, IDOK);
                                   });
    QVERIFY(rates);
    QCOMPARE(trip->m_rates[0], std::string("1.0"));
    QCOMPARE(trip->List(Category::Transportation).front()->m_baseAmount, std::string("40.00"));
    QCOMPARE(trip->m_grandTotal, std::string("40.00"));
}

QTEST_MAIN(EditorAppTest)
#include "gui_editor_app.moc"
