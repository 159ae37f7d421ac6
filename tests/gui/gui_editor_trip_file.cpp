// A whole trip entered through the dialogs, as a user would, and saved, is
// byte for byte the trip that kelvora-cli builds from the same data and then
// restates with its rates command.

#include "dialogs/busen_dlg.h"
#include "dialogs/hotel_dlg.h"
#include "dialogs/meals_dlg.h"
#include "dialogs/other_dlg.h"
#include "dialogs/rates_dlg.h"
#include "dialogs/taxi_dlg.h"
#include "dialogs/trip_commands.h"
#include "model/trip/trip_file.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_cli.h"
#include "tests/gui/support_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The trip as kelvora-cli reads it: the data as typed, nothing converted.
const char* const kTripJson = R"({
  "organization": "Sales & Marketing",
  "traveler": "Ann Lee",
  "travelDates": "03/01/93-03/09/93",
  "baseCurrency": "US $",
  "currencies": ["US $", "Japan ¥", "", "", "", "Britain pound", "", "", "", ""],
  "rates": ["1", "100", "0.0", "0.0", "0.0", "0.625", "0.0", "0.0", "0.0", "0.0"],
  "transportation": [
    {"date": "03/01/93", "receipt": "T-1", "currency": "US $", "amount": "25.50",
     "from": "Airport", "to": "Hotel", "mode": "Taxi", "project": "1"},
    {"date": "03/02/93", "receipt": " ", "currency": "Japan ¥", "amount": "3000",
     "from": "Tokyo", "to": "Osaka", "mode": "Shinkansen", "project": "2"}
  ],
  "hotel": [
    {"date": "03/01/93", "receipt": "H-9", "currency": "Japan ¥", "amount": "45000",
     "hotelName": "Grand", "location": "Osaka", "nights": "3", "pricePerNight": "15000",
     "project": "2"}
  ],
  "meals": [
    {"date": "03/01/93", "receipt": "M1", "currency": "US $", "amount": "12",
     "establishment": "Diner", "mealType": "breakfast", "project": "1"},
    {"date": "03/02/93", "receipt": "M2", "currency": "US $", "amount": "30",
     "establishment": "Bistro", "mealType": "dinner", "project": " "}
  ],
  "other": [
    {"date": "03/03/93", "receipt": " ", "currency": "Britain pound", "amount": "10",
     "description": "Phone\r\ncalls", "project": "1"}
  ],
  "entertainment": [
    {"date": "03/04/93", "receipt": "E1", "currency": "Japan ¥", "amount": "9000",
     "description": "Client dinner", "project": "12"}
  ]
})";

void EnterNamesAndRates(CDialog& d) {
    TypeInto(d, CRatesDlg::IDC_ORGANIZATION, "Sales & Marketing");
    TypeInto(d, CRatesDlg::IDC_TRAVELER, "Ann Lee");
    TypeInto(d, CRatesDlg::IDC_TRAVEL_DATES, "03/01/93-03/09/93");
    Choose(d, CRatesDlg::kNameIds[0], "US");
    TypeInto(d, CRatesDlg::kRateIds[0], "1");
    Choose(d, CRatesDlg::kNameIds[1], "Japan");
    TypeInto(d, CRatesDlg::kRateIds[1], "100");
    Choose(d, CRatesDlg::kNameIds[5], "Britain");
    TypeInto(d, CRatesDlg::kRateIds[5], "0.625");
    Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "US");
    Click(d, IDOK);
}

void EnterTransport(CDialog& d) {
    TypeInto(d, CTaxiDlg::IDC_DATE, "03/01/93");
    TypeInto(d, CTaxiDlg::IDC_RECEIPT, "T-1");
    Choose(d, IDC_EDITOR_CURRENCY, "US");
    TypeInto(d, CTaxiDlg::IDC_AMOUNT, "25.50");
    TypeInto(d, CTaxiDlg::IDC_FROM, "Airport");
    TypeInto(d, CTaxiDlg::IDC_TO, "Hotel");
    TypeInto(d, CTaxiDlg::IDC_MODE, "Taxi");
    TypeInto(d, IDC_EDITOR_PROJECT, "1");
    Click(d, IDC_EDITOR_SAVE);
    Click(d, IDC_EDITOR_NEW);
    QTest::keyClicks(d.focusWidget(), "03/02/93");
    Choose(d, IDC_EDITOR_CURRENCY, "Japan");
    TypeInto(d, CTaxiDlg::IDC_AMOUNT, "3000");
    TypeInto(d, CTaxiDlg::IDC_FROM, "Tokyo");
    TypeInto(d, CTaxiDlg::IDC_TO, "Osaka");
    TypeInto(d, CTaxiDlg::IDC_MODE, "Shinkansen");
    TypeInto(d, IDC_EDITOR_PROJECT, "2");
    Click(d, IDC_EDITOR_SAVE);
    Press(d, Qt::Key_Escape);
}

void EnterHotel(CDialog& d) {
    TypeInto(d, CHotelDlg::IDC_DATE, "03/01/93");
    TypeInto(d, CHotelDlg::IDC_RECEIPT, "H-9");
    Choose(d, IDC_EDITOR_CURRENCY, "Japan");
    TypeInto(d, CHotelDlg::IDC_AMOUNT, "45000");
    TypeInto(d, CHotelDlg::IDC_HOTEL_NAME, "Grand");
    TypeInto(d, CHotelDlg::IDC_LOCATION, "Osaka");
    TypeInto(d, CHotelDlg::IDC_NIGHTS, "3");
    TypeInto(d, CHotelDlg::IDC_PRICE, "15000");
    TypeInto(d, IDC_EDITOR_PROJECT, "2");
    Click(d, IDC_EDITOR_SAVE);
    Click(d, IDC_EDITOR_DONE);
}

void EnterMeals(CDialog& d) {
    TypeInto(d, CMealsDlg::IDC_DATE, "03/01/93");
    TypeInto(d, CMealsDlg::IDC_RECEIPT, "M1");
    Choose(d, IDC_EDITOR_CURRENCY, "US");
    TypeInto(d, CMealsDlg::IDC_AMOUNT, "12");
    TypeInto(d, CMealsDlg::IDC_ESTAB_NAME, "Diner");
    Choose(d, CMealsDlg::IDC_MEAL_TYPE, "b");
    TypeInto(d, IDC_EDITOR_PROJECT, "1");
    Click(d, IDC_EDITOR_SAVE);
    // The new record keeps the currency chosen for the one before.
    Click(d, IDC_EDITOR_NEW);
    QTest::keyClicks(d.focusWidget(), "03/02/93");
    TypeInto(d, CMealsDlg::IDC_RECEIPT, "M2");
    TypeInto(d, CMealsDlg::IDC_AMOUNT, "30");
    TypeInto(d, CMealsDlg::IDC_ESTAB_NAME, "Bistro");
    Choose(d, CMealsDlg::IDC_MEAL_TYPE, "d");
    Click(d, IDC_EDITOR_SAVE);
    Click(d, IDC_EDITOR_DONE);
}

void EnterDescribed(CDialog& d, const char* date, const char* receipt, const char* currency,
                    const char* amount, const QStringList& lines, const char* project) {
    TypeInto(d, CDescribedEditorDlg::IDC_DATE, date);
    TypeInto(d, CDescribedEditorDlg::IDC_RECEIPT, receipt);
    Choose(d, IDC_EDITOR_CURRENCY, currency);
    TypeInto(d, CDescribedEditorDlg::IDC_AMOUNT, amount);
    QWidget* description = Item(d, CDescribedEditorDlg::IDC_DESCRIPTION);
    TypeInto(d, CDescribedEditorDlg::IDC_DESCRIPTION, lines.front());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QTest::keyClick(description, Qt::Key_Return);
        QTest::keyClicks(description, lines[i]);
    }
    TypeInto(d, IDC_EDITOR_PROJECT, project);
    Click(d, IDC_EDITOR_SAVE);
    Click(d, IDC_EDITOR_DONE);
}

} // namespace

class EditorTripFileTest : public QObject {
    Q_OBJECT
private slots:
    void dialogsWriteTheTripTheToolBuilds();
};

void EditorTripFileTest::dialogsWriteTheTripTheToolBuilds() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    CTripCommands commands(*doc);
    const auto drive = [&](unsigned command, const std::function<void(CDialog&)>& user) {
        QVERIFY(DriveDialog([&] { commands.OnCmdMsg(command, nullptr); }, user));
    };
    drive(ID_DATA_NAMESRATES, EnterNamesAndRates);
    drive(ID_DATA_TRANSPORT, EnterTransport);
    drive(ID_DATA_HOTEL, EnterHotel);
    drive(ID_DATA_MEALS, EnterMeals);
    drive(ID_DATA_OTHER, [](CDialog& d) {
        EnterDescribed(d, "03/03/93", " ", "Brit", "10", {"Phone", "calls"}, "1");
    });
    drive(ID_DATA_BUSENT, [](CDialog& d) {
        EnterDescribed(d, "03/04/93", "E1", "Japan", "9000", {"Client dinner"}, "12");
    });
    QVERIFY(host.warnings.empty());
    QCOMPARE(QString::fromStdString(doc->m_grandTotal), QString("653.50"));
    const std::vector<std::uint8_t> written = WriteTripBytes(*doc);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile json(dir.filePath("trip.json"));
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write(kTripJson);
    json.close();
    QCOMPARE(RunCli({"build", json.fileName(), dir.filePath("built.kvr")}), QByteArray());
    QCOMPARE(RunCli({"rates", dir.filePath("built.kvr"), dir.filePath("rated.kvr")}), QByteArray());
    QFile rated(dir.filePath("rated.kvr"));
    QVERIFY(rated.open(QIODevice::ReadOnly));
    const QByteArray expected = rated.readAll();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(written.data()),
                        static_cast<qsizetype>(written.size())),
             expected);
}

QTEST_MAIN(EditorTripFileTest)
#include "gui_editor_trip_file.moc"
