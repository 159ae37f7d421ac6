// Data > Add Mileage, Data > Add Per Diem and Names/Rates > Reference Rates:
// what each dialog adds to the trip or fills in, and what it refuses.

#include "dialogs/mileage_dlg.h"
#include "dialogs/mileage_rates.h"
#include "dialogs/mileage_rates_dlg.h"
#include "dialogs/per_diem_dlg.h"
#include "dialogs/per_diem_tables.h"
#include "dialogs/rates_dlg.h"
#include "dialogs/reference_rates_dlg.h"
#include "dialogs/trip_commands.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A trip in euros that lists US dollars too, with a blank record in each list.
std::unique_ptr<CKelvoraDoc> EuroTrip(CRecordingHost& host) {
    // The currency names and rates are parallel arrays: slot 0 holds the base currency at 1.0 and
    // slot 1 the dollar at 1.1. Slot 2 is the first one these tests find free.
    auto doc = NewDialogTrip(host);
    doc->m_baseCurrency = "Euro";
    doc->m_currencyNames[0] = "Euro";
    doc->m_rates[0] = "1.0";
    doc->m_currencyNames[1] = "US $";
    doc->m_rates[1] = "1.1";
    // Clears the flag that marks changes, so that a later IsModified tells only what the dialog
    // did.
    doc->SetModifiedFlag(false);
    return doc;
}

// Sends one command to the trip and plays the user in the dialog it opens. The command does not
// return until the dialog closes, so the user function has to end it with OK or Cancel. The undo
// test does without this helper, because it sends several commands to the same CTripCommands.
void Run(CKelvoraDoc& doc, unsigned command, const std::function<void(CDialog&)>& user) {
    CTripCommands commands(doc);
    QVERIFY(DriveDialog([&] { commands.OnCmdMsg(command, nullptr); }, user));
}

// Reads a test file by its place in the source tree, so the working directory does not matter. A
// file that cannot be opened gives an empty array, and the test then fails at its later
// comparisons.
QByteArray Fixture(const QString& path) {
    QFile file(QStringLiteral(KELVORA_SOURCE_DIR) + "/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ClaimsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before each test. Named rates outlive the dialog that saves them, so
    // without this reset the rates added by one test would turn up in the next.
    void init() { SaveMileageRates(DefaultMileageRates()); }
    void mileageAddsATransportRecordInTheBaseCurrency();
    void mileageRefusesANegativeDistanceAndKeepsTheDialogOpen();
    void mileageUnderGermanTakesTheDecimalComma();
    void aMileageLineIsOneStepToUndo();
    void namedMileageRatesAreChangedAndKept();
    void perDiemAddsADayOfAllowanceAndTheTablesCurrency();
    void aShortDayAddsNothingAndSaysWhy();
    void aFileThatIsNoTableIsRefusedAndNotOfferedAgain();
    void referenceRatesFillTheRateBoxesFromAFile();
    void aFailedDownloadSaysSoAndKeepsTheRates();
};

void ClaimsTest::mileageAddsATransportRecordInTheBaseCurrency() {
    CRecordingHost host;
    auto doc = EuroTrip(host);
    Run(*doc, ID_DATA_MILEAGE, [&](CDialog& d) {
        QCOMPARE(d.windowTitle(), QString("Add Mileage"));
        // The dialog opens with the first default rate chosen and its figure already in the rate
        // box.
        QCOMPARE(TextOf(d, CMileageDlg::IDC_NAMED_RATE), QString("Car 0.30 /km"));
        QCOMPARE(TextOf(d, CMileageDlg::IDC_RATE), QString("0.30"));
        TypeInto(d, CMileageDlg::IDC_DATE, "03/14/26");
        TypeInto(d, CMileageDlg::IDC_FROM, "Lyon");
        TypeInto(d, CMileageDlg::IDC_TO, "Grenoble");
        TypeInto(d, CMileageDlg::IDC_DISTANCE, "123");
        // The amount follows the typing and is right before OK is clicked: 123 * 0.30 = 36.90.
        QCOMPARE(qobject_cast<QLabel*>(Item(d, CMileageDlg::IDC_AMOUNT))->text(),
                 QString("Amount: 36.90"));
        Click(d, IDOK);
    });
    const CRecordList& list = doc->List(Category::Transportation);
    // Still one record: the line took the place of the blank record the trip started with. The
    // second run finds no blank one left and makes it two.
    QCOMPARE(list.size(), std::size_t{1});
    // A cast to a reference throws if the record is of another type, so this also checks that
    // mileage is kept as a CTaxi.
    const auto& taxi = dynamic_cast<const CTaxi&>(*list.front());
    QCOMPARE(taxi.m_amount, std::string("36.90"));
    QCOMPARE(taxi.m_currency, std::string("Euro"));
    QCOMPARE(taxi.m_mode, std::string("Car 123 km @ 0.30"));
    QCOMPARE(taxi.m_from, std::string("Lyon"));
    QCOMPARE(doc->Subtotal(Category::Transportation), std::string("36.90"));
    QVERIFY(doc->IsModified());

    // A rate typed over the named one leaves the name out of the mode.
    Run(*doc, ID_DATA_MILEAGE, [&](CDialog& d) {
        TypeInto(d, CMileageDlg::IDC_DATE, "03/15/26");
        TypeInto(d, CMileageDlg::IDC_DISTANCE, "50");
        Choose(d, CMileageDlg::IDC_UNIT, "mi");
        // 50 * 0.655 = 32.75. The rate no longer matches the named car rate, so the mode starts
        // with the distance instead of "Car".
        TypeInto(d, CMileageDlg::IDC_RATE, "0.655");
        Click(d, IDOK);
    });
    QCOMPARE(list.size(), std::size_t{2});
    QCOMPARE(dynamic_cast<const CTaxi&>(*list.back()).m_mode, std::string("50 mi @ 0.655"));
    QCOMPARE(list.back()->m_amount, std::string("32.75"));
}

void ClaimsTest::mileageUnderGermanTakesTheDecimalComma() {
    const QLocale before;
    // Set before the dialog opens, so that it reads numbers the German way. The previous default
    // is kept in a copy for putting back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CRecordingHost host;
    auto doc = EuroTrip(host);
    Run(*doc, ID_DATA_MILEAGE, [&](CDialog& d) {
        TypeInto(d, CMileageDlg::IDC_DATE, "03/14/26");
        TypeInto(d, CMileageDlg::IDC_DISTANCE, "12,5");
        // The named rate typed in German is still the named rate.
        TypeInto(d, CMileageDlg::IDC_RATE, "0,30");
        // 12,5 * 0,30 = 3.75. The comma is accepted as input only: the amount shown and the texts
        // stored in the record use a point.
        QCOMPARE(qobject_cast<QLabel*>(Item(d, CMileageDlg::IDC_AMOUNT))->text(),
                 QString("Amount: 3.75"));
        Click(d, IDOK);
    });
    // Comes before the checks because a failing QCOMPARE leaves the function at once, and the
    // tests after it would then run in German.
    QLocale::setDefault(before);
    const CRecordList& list = doc->List(Category::Transportation);
    QCOMPARE(list.size(), std::size_t{1});
    QCOMPARE(list.front()->m_amount, std::string("3.75"));
    QCOMPARE(dynamic_cast<const CTaxi&>(*list.front()).m_mode, std::string("Car 12.5 km @ 0.30"));
}

void ClaimsTest::mileageRefusesANegativeDistanceAndKeepsTheDialogOpen() {
    CRecordingHost host;
    auto doc = EuroTrip(host);
    Run(*doc, ID_DATA_MILEAGE, [&](CDialog& d) {
        TypeInto(d, CMileageDlg::IDC_DATE, "03/14/26");
        TypeInto(d, CMileageDlg::IDC_DISTANCE, "-5");
        // OK is clicked inside ExpectMessage, since the click does not return until the message
        // has been answered.
        const ShownMessage shown = ExpectMessage([&] { Click(d, IDOK); });
        QCOMPARE(shown.text, std::string("The distance cannot be negative."));
        QVERIFY(d.isVisible());
        // The focus goes to the field at fault, so the user can correct it straight away.
        QCOMPARE(d.focusWidget(), Item(d, CMileageDlg::IDC_DISTANCE));
        // The refusal left the dialog open, and the command that opened it returns only when it
        // closes.
        Click(d, IDCANCEL);
    });
    // A blank amount is a single space, not an empty text. Finding it here shows that the trip's
    // first record was left alone.
    QCOMPARE(doc->List(Category::Transportation).front()->m_amount, std::string(" "));
    QVERIFY(!doc->IsModified());
}

void ClaimsTest::aMileageLineIsOneStepToUndo() {
    CRecordingHost host;
    auto doc = EuroTrip(host);
    CTripCommands commands(*doc);
    QVERIFY(DriveDialog([&] { commands.OnCmdMsg(ID_DATA_MILEAGE, nullptr); },
                        [&](CDialog& d) {
                            TypeInto(d, CMileageDlg::IDC_DATE, "03/14/26");
                            TypeInto(d, CMileageDlg::IDC_DISTANCE, "123");
                            Click(d, IDOK);
                        }));
    QCOMPARE(doc->List(Category::Transportation).front()->m_amount, std::string("36.90"));
    // One undo takes back the whole line, though it set the date, mode and amount together. The
    // count stays at one because the line had filled the blank record, which comes back as it was,
    // and the subtotal turns blank with it.
    commands.OnCmdMsg(ID_EDIT_UNDO, nullptr);
    QCOMPARE(doc->List(Category::Transportation).size(), std::size_t{1});
    QCOMPARE(doc->List(Category::Transportation).front()->m_amount, std::string(" "));
    QCOMPARE(doc->Subtotal(Category::Transportation), std::string(" "));
    commands.OnCmdMsg(ID_EDIT_REDO, nullptr);
    QCOMPARE(doc->List(Category::Transportation).front()->m_amount, std::string("36.90"));
}

void ClaimsTest::namedMileageRatesAreChangedAndKept() {
    CRecordingHost host;
    auto doc = EuroTrip(host);
    Run(*doc, ID_DATA_MILEAGE, [&](CDialog& d) {
        // A dialog driven from within a dialog: the click opens Mileage Rates and returns only
        // when that one closes, after which the steps in Add Mileage go on.
        QVERIFY(DriveDialog([&] { Click(d, CMileageDlg::IDC_NAMED_RATES); },
                            [&](CDialog& rates) {
                                QCOMPARE(rates.windowTitle(), QString("Mileage Rates"));
                                // Refused because the unit is missing; the accepted lines end in
                                // /km or /mi.
                                TypeInto(rates, CMileageRatesDlg::IDC_RATES, "Van 0.45");
                                const ShownMessage refused =
                                    ExpectMessage([&] { Click(rates, IDOK); });
                                QVERIFY(refused.text.starts_with("\"Van 0.45\" is not a rate"));
                                // TypeInto replaces the refused text, while TypeKeys below adds to
                                // what is there. Return starts a second line, giving one rate a
                                // line.
                                TypeInto(rates, CMileageRatesDlg::IDC_RATES, "Car 0.30 /km");
                                QWidget* box = Item(rates, CMileageRatesDlg::IDC_RATES);
                                QTest::keyClick(box, Qt::Key_Return);
                                TypeKeys(box, "Van 0.45 /mi");
                                Click(rates, IDOK);
                            }));
        // Choosing the new name at once shows that the open dialog has taken over the changed
        // list. It sets the unit as well as the rate.
        Choose(d, CMileageDlg::IDC_NAMED_RATE, "Van");
        QCOMPARE(TextOf(d, CMileageDlg::IDC_RATE), QString("0.45"));
        QCOMPARE(TextOf(d, CMileageDlg::IDC_UNIT), QString("mi"));
        // Cancel drops the mileage line but not the rates, which were saved by the OK of the inner
        // dialog.
        Click(d, IDCANCEL);
    });
    const std::vector<NamedMileageRate> kept = LoadMileageRates();
    QCOMPARE(kept.size(), std::size_t{2});
    QVERIFY((kept[1] == NamedMileageRate{"Van", "0.45", DistanceUnit::Miles}));
}

void ClaimsTest::perDiemAddsADayOfAllowanceAndTheTablesCurrency() {
    QTemporaryDir dir;
    const QString table = dir.filePath("rates.csv");
    QVERIFY(WriteFileBytes(
        table, "country,currency,full_day,partial_day,partial_min_hours,breakfast,lunch,dinner\n"
               "Germany,EUR,28,14,8,5.60,11.20,11.20\n"
               "Switzerland,CHF,40,20,8,12,25,25\n"));
    // The dialog opens with the table used last, so no file dialog is needed here.
    SaveLastPerDiemTable(table.toStdString());
    CRecordingHost host;
    auto doc = EuroTrip(host);
    std::shared_ptr<SeenMessage> told;
    Run(*doc, ID_DATA_PER_DIEM, [&](CDialog& d) {
        QCOMPARE(TextOf(d, CPerDiemDlg::IDC_TABLE), QString("rates.csv"));
        QCOMPARE(TextOf(d, CPerDiemDlg::IDC_COUNTRY), QString("Germany"));
        Choose(d, CPerDiemDlg::IDC_COUNTRY, "Switz");
        TypeInto(d, CPerDiemDlg::IDC_DEPART, "03/02/26 07:30");
        // A return without a time is refused and the dialog stays open, so the same click works
        // once the time is added.
        TypeInto(d, CPerDiemDlg::IDC_RETURN, "03/08/26");
        const ShownMessage refused = ExpectMessage([&] { Click(d, IDOK); });
        QVERIFY(refused.text.starts_with("Write the return as mm/dd/yy hh:mm"));
        TypeInto(d, CPerDiemDlg::IDC_RETURN, "03/08/26 19:00");
        TypeInto(d, CPerDiemDlg::IDC_BREAKFAST, "03/03/26, 03/04/26");
        TypeInto(d, CPerDiemDlg::IDC_DINNER, "03/08/26");
        // Set up before the click, because the message appears while OK is being handled. The
        // result lives outside the lambda so that it can be checked after the dialog has closed.
        told = AnswerNextMessageBox(QMessageBox::Ok);
        Click(d, IDOK);
    });
    QVERIFY(told && told->seen);
    QCOMPARE(told->text, QString("The allowance is in Switzerland franc, which the trip did "
                                 "not list: Switzerland franc now stands among its currencies "
                                 "with the rate 0.0. Enter its rate in Names/Rates, and the "
                                 "allowance is converted."));
    // The table's CHF becomes the trip's own name for the currency and goes into the first free
    // slot, after Euro and US $.
    QCOMPARE(doc->m_currencyNames[2], std::string("Switzerland franc"));
    const CRecordList& meals = doc->List(Category::Meals);
    // March 2 to March 8 makes seven days, and the first of them uses up the blank record.
    QCOMPARE(meals.size(), std::size_t{7});
    std::vector<std::string> amounts;
    for (const auto& meal : meals) {
        amounts.push_back(meal->m_amount);
    }
    // The first day gets the partial 20. On the 3rd and 4th breakfast takes off 12: 40 - 12 = 28.
    // The next three days are full. The last day would be 20 - 25 for the dinner, which is below
    // zero and so counts as 0.00.
    QCOMPARE(amounts, (std::vector<std::string>{"20.00", "28.00", "28.00", "40.00", "40.00",
                                                "40.00", "0.00"}));
    QCOMPARE(dynamic_cast<const CMeals&>(*meals.back()).m_estabName,
             std::string("Per diem last day"));
}

void ClaimsTest::aShortDayAddsNothingAndSaysWhy() {
    QTemporaryDir dir;
    const QString table = dir.filePath("germany.csv");
    QVERIFY(WriteFileBytes(
        table, "country,currency,full_day,partial_day,partial_min_hours,breakfast,lunch,dinner\n"
               "Germany,EUR,28,14,8,5.60,11.20,11.20\n"));
    SaveLastPerDiemTable(table.toStdString());
    CRecordingHost host;
    auto doc = EuroTrip(host);
    std::shared_ptr<SeenMessage> told;
    Run(*doc, ID_DATA_PER_DIEM, [&](CDialog& d) {
        TypeInto(d, CPerDiemDlg::IDC_DEPART, "03/02/26 08:00");
        // From 08:00 to 14:00 is 6 hours, under the 8 in the partial_min_hours column, so not even
        // the partial 14 is due.
        TypeInto(d, CPerDiemDlg::IDC_RETURN, "03/02/26 14:00");
        told = AnswerNextMessageBox(QMessageBox::Ok);
        Click(d, IDOK);
    });
    QVERIFY(told && told->seen);
    QCOMPARE(told->text, QString("A journey of 6:00 hours within one day gets no allowance in "
                                 "Germany under 8:00 hours: nothing was added."));
    QCOMPARE(doc->List(Category::Meals).front()->m_amount, std::string(" "));
    QVERIFY(!doc->IsModified());
}

void ClaimsTest::aFileThatIsNoTableIsRefusedAndNotOfferedAgain() {
    QTemporaryDir dir;
    const QString table = dir.filePath("germany.csv");
    QVERIFY(WriteFileBytes(
        table, "country,currency,full_day,partial_day,partial_min_hours,breakfast,lunch,dinner\n"
               "Germany,EUR,28,14,8,5.60,11.20,11.20\n"));
    const QString notes = dir.filePath("notes.csv");
    QVERIFY(WriteFileBytes(notes, "date,what\n03/02/26,taxi\n"));
    SaveLastPerDiemTable(table.toStdString());
    CRecordingHost host;
    auto doc = EuroTrip(host);
    Run(*doc, ID_DATA_PER_DIEM, [&](CDialog& d) {
        // Both answers are prepared before the click, since the file dialog and then the message
        // come up while it runs.
        auto chosen = AcceptNextFileDialog(notes);
        auto told = AnswerNextMessageBox(QMessageBox::Ok);
        Click(d, CPerDiemDlg::IDC_BROWSE);
        QVERIFY(*chosen);
        QVERIFY(told->seen);
        QCOMPARE(told->text, QString("notes.csv is not a per-diem rate table: line 1: the heading "
                                     "row has no column \"country\"."));
        // The refused file also clears the countries of the table shown before, so no allowance
        // can be worked out from a table that is no longer named.
        QCOMPARE(TextOf(d, CPerDiemDlg::IDC_COUNTRY), QString());
        Click(d, IDCANCEL);
    });
    // Only a table that could be read is remembered: the next dialog starts with germany.csv
    // again.
    QCOMPARE(LastPerDiemTable(), table.toStdString());
}

void ClaimsTest::referenceRatesFillTheRateBoxesFromAFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("eurofxref-hist.csv");
    QVERIFY(WriteFileBytes(file, Fixture("tests/data/reference_rates/hist.csv")));
    CRecordingHost host;
    auto doc = EuroTrip(host);
    doc->m_currencyNames[2] = "Taiwan NT$";
    doc->m_rates[2] = "35";
    // The first travel date is what the reference dialog proposes as its day. January 6, 2024 is a
    // Saturday without rates of its own, so those of Friday the 5th are used.
    doc->m_travelDates = "01/06/24 - 01/12/24";
    Run(*doc, ID_DATA_NAMESRATES, [&](CDialog& d) {
        // The message is awaited around the whole inner dialog, because choosing the file is what
        // leads to it. That choice also ends the reference dialog, so no OK is clicked there.
        const ShownMessage told = ExpectMessage([&] {
            QVERIFY(DriveDialog([&] { Click(d, CRatesDlg::IDC_REFERENCE_RATES); },
                                [&](CDialog& reference) {
                                    QCOMPARE(TextOf(reference, CReferenceRatesDlg::IDC_DAY),
                                             QString("01/06/24"));
                                    auto chosen = AcceptNextFileDialog(file);
                                    Click(reference, CReferenceRatesDlg::IDC_FROM_FILE);
                                    QVERIFY(*chosen);
                                }));
        });
        QCOMPARE(told.text, std::string("The rates of 01/05/24 are set for Euro, US $. The file "
                                        "has no rate for Taiwan NT$: those rates are as they "
                                        "were. OK keeps them."));
        QCOMPARE(TextOf(d, CRatesDlg::kRateIds[1]), QString("1.0921"));
        // A currency the file does not know keeps its old rate; it is neither cleared nor set to
        // zero.
        QCOMPARE(TextOf(d, CRatesDlg::kRateIds[2]), QString("35"));
        // Up to here the new rates stand only in the boxes. OK writes them to the trip.
        Click(d, IDOK);
    });
    QCOMPARE(doc->m_rates[1], std::string("1.0921"));
    QCOMPARE(doc->m_rates[2], std::string("35"));
}

void ClaimsTest::aFailedDownloadSaysSoAndKeepsTheRates() {
    std::vector<std::string> asked;
    RatesDownload answer{{}, "Host www.ecb.europa.eu not found"};
    // Replaces the network with a function that notes the address and returns the answer of the
    // moment. Both variables are captured by reference, so changing the answer between two clicks
    // changes what the next download gives.
    const RatesDownloader before =
        CReferenceRatesDlg::SetDownloader([&](const std::string& address) {
            asked.push_back(address);
            return answer;
        });
    CRecordingHost host;
    auto doc = EuroTrip(host);
    std::shared_ptr<SeenMessage> set;
    Run(*doc, ID_DATA_NAMESRATES, [&](CDialog& d) {
        QVERIFY(DriveDialog(
            [&] { Click(d, CRatesDlg::IDC_REFERENCE_RATES); },
            [&](CDialog& reference) {
                TypeInto(reference, CReferenceRatesDlg::IDC_DAY, "01/05/24");
                const ShownMessage failed =
                    ExpectMessage([&] { Click(reference, CReferenceRatesDlg::IDC_DOWNLOAD); });
                QCOMPARE(failed.text, std::string("The rates could not be downloaded from "
                                                  "https://www.ecb.europa.eu/stats/eurofxref/"
                                                  "eurofxref-daily.xml: Host www.ecb.europa.eu "
                                                  "not found. The rates are as they were."));
                // After a failure the dialog stays open, so the download can be tried again from
                // the same place.
                QVERIFY(reference.isVisible());
                const QByteArray daily = Fixture("tests/data/reference_rates/daily.xml");
                // The second answer has data and an empty error text, which makes it a success.
                answer = {{daily.begin(), daily.end()}, {}};
                set = AnswerNextMessageBox(QMessageBox::Ok);
                Click(reference, CReferenceRatesDlg::IDC_DOWNLOAD);
            }));
        QVERIFY(set && set->seen);
        QCOMPARE(set->text,
                 QString("The rates of 01/05/24 are set for Euro, US $. OK keeps them."));
        QCOMPARE(TextOf(d, CRatesDlg::kRateIds[1]), QString("1.0921"));
        Click(d, IDCANCEL);
    });
    // Must happen before the function returns, because the replacement refers to its local
    // variables.
    CReferenceRatesDlg::SetDownloader(before);
    // Two clicks, two requests: the failed one was not repeated unasked, and its failure was not
    // kept as the answer to the second.
    QCOMPARE(asked.size(), std::size_t{2});
    QCOMPARE(asked.front(), std::string(kDailyReferenceRatesAddress));
    // Cancel drops what was filled in.
    QCOMPARE(doc->m_rates[1], std::string("1.1"));
}

QTEST_MAIN(ClaimsTest)
#include "gui_claims.moc"
