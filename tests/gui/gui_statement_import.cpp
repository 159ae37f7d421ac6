// File > Import Transactions... and File > Export as CSV... of a report
// window, driven as a user would; the import gives byte for byte the trip
// that kelvora-cli import gives from the same files.

#include "dialogs/statement/import_dlg.h"
#include "dialogs/trip_commands.h"
#include "model/trip/convert.h"
#include "model/trip/trip_file.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_cli.h"
#include "tests/gui/support_dialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A trip in euros that lists US $ and Britain pound.
std::unique_ptr<CKelvoraDoc> EuroTrip(CRecordingHost& host) {
    // The trip reports to the host, so the tests declare the host first and it is destroyed after
    // the trip.
    auto doc = NewDialogTrip(host);
    doc->m_travelDates = "03/01/24 - 03/31/24";
    doc->m_baseCurrency = "Euro";
    doc->m_currencyNames[0] = "Euro";
    doc->m_rates[0] = "1.0";
    // The three names match the codes EUR, USD and GBP in the statements. A code such as XYZ has
    // no counterpart here and its row cannot be read.
    doc->m_currencyNames[1] = "US $";
    doc->m_rates[1] = "1.25";
    doc->m_currencyNames[2] = "Britain pound";
    doc->m_rates[2] = "0.8";
    return doc;
}

// Sets only date, amount and currency; the converted amount and the subtotal are left for the
// import to work out. The list must not be empty, because its front is read.
void AddRecord(CKelvoraDoc& doc, Category c, const std::string& date, const std::string& amount,
               const std::string& currency) {
    CRecordList& list = doc.List(c);
    // A new trip holds one blank record per category. The first call fills that one in, and later
    // calls append, so no blank record is left ahead of the real ones.
    if (list.size() > 1 || list.front()->m_amount != kBlank) {
        list.push_back(NewRecord(c));
    }
    list.back()->m_date = date;
    list.back()->m_amount = amount;
    list.back()->m_currency = currency;
}

QTableWidget* TableOf(CDialog& d, int id) {
    return qobject_cast<QTableWidget*>(Item(d, id));
}

// The table of transactions, whose rows a model gives.
QTableView* RecordsOf(CDialog& d) {
    return qobject_cast<QTableView*>(Item(d, CImportDlg::IDC_RECORDS));
}

int Rows(QTableView* records) {
    return records->model()->rowCount();
}

QString TextAt(QTableView* records, int row, int column) {
    return records->model()->index(row, column).data().toString();
}

bool Ticked(QTableView* records, int row) {
    // The model gives the tick as a number under the check state role; a partly checked or missing
    // state counts as not ticked.
    return records->model()->index(row, CImportDlg::kAddColumn).data(Qt::CheckStateRole).toInt() ==
           Qt::Checked;
}

// Clicks the box of a row, with the keys held that are given.
void ClickBox(QTableView* records, int row, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const QModelIndex box = records->model()->index(row, CImportDlg::kAddColumn);
    // A row outside the visible part has no place to click, so it is scrolled into view before its
    // rectangle is asked for.
    records->scrollTo(box);
    QStyleOptionViewItem option;
    option.initFrom(records);
    option.rect = records->visualRect(box);
    // Without this feature the style would not reserve room for a check box, and the rectangle
    // asked for below would not be the box the user sees.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect check =
        records->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, records);
    // visualRect works in the coordinates of the viewport, so the click goes there and not to the
    // table, whose header would shift it.
    QTest::mouseClick(records->viewport(), Qt::LeftButton, keys, check.center());
}

QString Summary(CDialog& d) {
    return qobject_cast<QLabel*>(Item(d, CImportDlg::IDC_SUMMARY))->text();
}

// The bytes reach the file as they stand in the string, which lets a test write Windows-1252 text
// such as \xE4 as well as UTF-8.
bool WriteText(const QString& path, const std::string& text) {
    return WriteFileBytes(path, QByteArray::fromStdString(text));
}

// Passing the size keeps zero bytes inside a trip, where a plain C string would end. The result is
// a copy and does not depend on the vector.
QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Runs the import command on the trip with the file, and `user` on the
// import dialog once it is up.
bool Import(CKelvoraDoc& doc, const QString& csv, const std::function<void(CDialog&)>& user) {
    CTripCommands commands(doc);
    // The answer has to be waiting before the command runs, since the command opens the file
    // dialog itself and does not return until the user is done.
    auto chosen = AcceptNextFileDialog(csv);
    const bool shown = DriveDialog([&] { commands.OnCmdMsg(ID_FILE_IMPORT, nullptr); }, user);
    // True only if the import dialog came up and the file dialog was answered; what the user
    // function checked is not part of the result.
    return shown && *chosen;
}

// A statement of 200 rows as a bank exports it: UTF-8 with semicolons, ISO
// dates, decimal commas, three currencies, and three rows that do not read.
struct Statement {
    std::string text = "Date;Description;Amount;Currency\n";
    // Rows the trip already holds: their date, amount and currency.
    std::vector<std::tuple<std::string, std::string, std::string>> inTrip;
};

// Everything follows from the row number, so each run gives the same text. Descriptions repeat
// every 6 rows and currencies every 3; rows 17, 88 and 150 are broken, and five others are also
// noted in inTrip.
Statement TwoHundredRows() {
    const char* const descriptions[] = {"TAXI BERLIN 4711", "Hotel Adlon Kempinski",
                                        "Restaurant Borchardt",
                                        // Split so that "d" is not read as part of the escape.
                                        ("Caf\xC3\xA9 \xC5\x81\xC3\xB3"
                                         "d\xC5\xBA"),
                                        "Opera Garnier", "Amazon Marketplace"};
    const char* const codes[] = {"EUR", "USD", "GBP"};
    const char* const names[] = {"Euro", "US $", "Britain pound"};
    Statement s;
    for (int i = 0; i < 200; ++i) {
        // Days stop at 28 and are padded to two digits, so each date is valid until row 17 is
        // spoiled on purpose.
        const int day = 1 + i % 28;
        std::string date = "2024-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        // Gives 1.00 to 900.99. 3797 shares no factor with 90000, so no two of the 200 rows have
        // the same amount and only the five chosen rows can match a record of the trip.
        const int cents = 100 + (i * 3797) % 90000;
        std::string amount = std::to_string(cents / 100) + "," + (cents % 100 < 10 ? "0" : "") +
                             std::to_string(cents % 100);
        std::string code = codes[i % 3];
        // Keeps the row in the trip's own notation: row 3 is 2024-03-04 with 114,91 and EUR in the
        // file, and 03/04/24 with 114.91 and Euro here. None of the five is a broken row, so the
        // two counts do not overlap.
        if (i == 3 || i == 40 || i == 77 || i == 120 || i == 199) {
            s.inTrip.emplace_back(
                "03/" + date.substr(8, 2) + "/24",
                std::to_string(cents / 100) + "." + amount.substr(amount.size() - 2), names[i % 3]);
        }
        if (i == 17) {
            date = "2024-02-30";
        } else if (i == 88) {
            amount = "12,3x";
        } else if (i == 150) {
            code = "XYZ";
        }
        s.text += date + ";" + descriptions[i % 6] + ";" + amount + ";" + code + "\n";
    }
    return s;
}

} // namespace

class StatementImportTest : public QObject {
    Q_OBJECT
private slots:
    void twoHundredRowsGiveTheTripTheToolGives();
    void theUserChoosesRowsCategoriesAndProject();
    void readingChoicesReadTheFileAgain();
    void cancelOrAnUnreadableFileAddsNothing();
    void aLongStatementIsReadOnAWorkerAndTickedByRanges();
    void exportWritesUtf8WithAMarkOrWindows1252();
};

// Imports one statement twice into the same starting trip, through the dialog and through the
// command line tool, and compares the saved bytes. The counts along the way are 200 rows, less 3
// unreadable, less 5 already in the trip, which leaves 192.
void StatementImportTest::twoHundredRowsGiveTheTripTheToolGives() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Statement statement = TwoHundredRows();
    QVERIFY(WriteText(dir.filePath("march.csv"), statement.text));
    CRecordingHost host;
    auto doc = EuroTrip(host);
    const Category kinds[] = {Category::Transportation, Category::Hotel, Category::Meals};
    for (std::size_t i = 0; i < statement.inTrip.size(); ++i) {
        const auto& [date, amount, currency] = statement.inTrip[i];
        // The category goes by position and not by description: row 77, an Amazon purchase, lands
        // in Meals. The import must still recognise it there, so a match cannot depend on the
        // category.
        AddRecord(*doc, kinds[i % 3], date, amount, currency);
    }
    // The tool needs the trip as it was, so this has to be taken before the import changes the
    // document.
    const std::vector<std::uint8_t> before = WriteTripBytes(*doc);
    QVERIFY(WriteFileBytes(dir.filePath("before.kvr"), Bytes(before)));

    QStringList skipped;
    QVERIFY(Import(*doc, dir.filePath("march.csv"), [&](CDialog& d) {
        QCOMPARE(qobject_cast<QLabel*>(Item(d, CImportDlg::IDC_FILE))->text(),
                 QString("march.csv"));
        QTableView* records = RecordsOf(d);
        QCOMPARE(Rows(records), 197);
        // Nothing in the file tells the sign: the user is asked, with the sums of either choice.
        QVERIFY(!Item(d, IDOK)->isEnabled());
        QCOMPARE(qobject_cast<QComboBox*>(Item(d, CImportDlg::IDC_COSTS))->currentIndex(), -1);
        QVERIFY(Summary(d).startsWith("Choose whether the costs are the positive or the negative "
                                      "amounts. Positive amounts: 197 rows, "));
        // Nothing can be added until this choice is made. The command line run below has to make
        // the same one, or the two trips would differ.
        Choose(d, CImportDlg::IDC_COSTS, "positive");
        int unticked = 0;
        for (int r = 0; r < Rows(records); ++r) {
            const bool inTrip =
                TextAt(records, r, CImportDlg::kNoteColumn).startsWith("already in the trip");
            // Holds for each row in both directions: a row in the trip starts unticked, and one
            // that is not starts ticked.
            QCOMPARE(!Ticked(records, r), inTrip);
            unticked += inTrip;
        }
        QCOMPARE(unticked, 5);
        QTableWidget* bad = TableOf(d, CImportDlg::IDC_SKIPPED);
        for (int r = 0; r < bad->rowCount(); ++r) {
            // The texts are copied out while the dialog exists and compared after it has closed.
            skipped << bad->item(r, 0)->text() + ": " + bad->item(r, 1)->text();
        }
        // The café's Ł and ź cannot be in a trip: one café in every sixth row,
        // one of them in the trip.
        QCOMPARE(Summary(d), QString("192 transactions will be added to the trip. 5 rows are "
                                     "already in the trip and left out. 3 rows cannot be read. "
                                     "64 characters that a trip cannot hold became the nearest "
                                     "letter or \"?\"."));
        QCOMPARE(qobject_cast<QPushButton*>(Item(d, IDOK))->text(), QString("Add 192"));
        Click(d, IDOK);
    }));
    QCOMPARE(skipped, (QStringList{"19: The date \"2024-02-30\" does not read as YYYY-MM-DD.",
                                   "90: The amount \"12,3x\" does not read as a number with a "
                                   "decimal comma.",
                                   "152: The currency \"XYZ\" is neither a currency code nor one "
                                   "of the trip's currencies."}));
    QVERIFY(host.warnings.empty());
    QVERIFY(doc->IsModified());

    // Every category has its rows, and its subtotal is the sum of their conversions.
    std::size_t added = 0;
    const CConvert convert;
    for (Category c : kAllCategories) {
        std::string sum = "0.0";
        for (const auto& record : doc->List(c)) {
            // Adds with the program's own arithmetic on amounts kept as text, so that the sum can
            // be compared with the stored subtotal character by character.
            sum = convert.Add(sum, record->m_baseAmount);
        }
        QCOMPARE(QString::fromStdString(doc->Subtotal(c)), QString::fromStdString(sum));
        added += doc->List(c).size();
    }
    // The blank records of the new trip must have been filled in or replaced; one left over would
    // make the count higher than 197.
    QCOMPARE(added, std::size_t{192 + 5});
    // Rows are added in file order, so the last meal is row 195, the last of the cafés. Its é and
    // ó exist in Windows-1252 and stay, while Ł and ź become L and z.
    const CRecord& cafe = *doc->List(Category::Meals).back();
    QCOMPARE(QString::fromStdString(dynamic_cast<const CMeals&>(cafe).m_estabName),
             QString::fromStdString("Caf\xE9 L\xF3"
                                    "dz"));
    // 33 rows of Amazon, less row 17 with its bad date and row 77 in the trip.
    QCOMPARE(doc->List(Category::Other).size(), std::size_t{31});

    QCOMPARE(RunCli({"import", dir.filePath("before.kvr"), dir.filePath("march.csv"),
                     dir.filePath("cli.kvr"), "--costs", "positive"}),
             QByteArray());
    // Comparing the saved bytes also covers what the checks above do not look at, such as the
    // order of the records.
    QCOMPARE(Bytes(WriteTripBytes(*doc)), ReadFileBytes(dir.filePath("cli.kvr")));
}

void StatementImportTest::theUserChoosesRowsCategoriesAndProject() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The first line is already a transaction, so the heading box has to start unchecked; taking
    // it for a heading would lose the taxi.
    QVERIFY(WriteText(dir.filePath("card.csv"), "03/15/2024,UBER TRIP,23.10\n"
                                                "03/16/2024,HILTON PARIS,412.00\n"
                                                "03/17/2024,STARBUCKS,6.40\n"));
    CRecordingHost host;
    auto doc = EuroTrip(host);
    doc->m_projectNames = {"Acme", "Zenith", "", "", ""};
    // Written as 6.4 where the file has 6.40: the row must still be recognised as the same
    // purchase, so amounts are compared by value and not by their text.
    AddRecord(*doc, Category::Meals, "03/17/24", "6.4", "Euro");
    QVERIFY(Import(*doc, dir.filePath("card.csv"), [&](CDialog& d) {
        QVERIFY(!qobject_cast<QCheckBox*>(Item(d, CImportDlg::IDC_HEADER))->isChecked());
        QTableView* records = RecordsOf(d);
        QCOMPARE(Rows(records), 3);
        Choose(d, CImportDlg::IDC_COSTS, "positive");
        // Leave the taxi out, add the coffee the trip holds again.
        ClickBox(records, 0);
        QVERIFY(!Ticked(records, 0));
        QCOMPARE(records->currentIndex().row(), 0); // the click made it the current row
        // The current cell is the description and not the box, which shows that Space ticks the
        // row from another column too.
        records->setCurrentIndex(records->model()->index(2, CImportDlg::kDescriptionColumn));
        QTest::keyClick(records, Qt::Key_Space);
        QVERIFY(Ticked(records, 2));
        QCOMPARE(Summary(d), QString("2 transactions will be added to the trip."));
        // The hotel bill was a client's dinner.
        const QModelIndex category = records->model()->index(1, CImportDlg::kCategoryColumn);
        QCOMPARE(category.data().toString(), QString("Hotel"));
        records->setCurrentIndex(category);
        records->edit(category);
        // The category cell has no combo box until it is edited; the one found inside the table is
        // the open editor.
        auto* editor = records->findChild<QComboBox*>();
        QVERIFY(editor != nullptr);
        editor->setCurrentIndex(editor->findText("Bus. Entertain."));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(d.isVisible()); // Enter took the category, not the Add button
        QCOMPARE(category.data().toString(), QString("Bus. Entertain."));
        Choose(d, CImportDlg::IDC_PROJECT, "2 Zenith");
        Click(d, IDOK);
    }));
    QCOMPARE(doc->List(Category::Transportation).size(), std::size_t{1});
    // The taxi was left out, so Transportation still has just the blank record of a new trip,
    // whose amount is a single space.
    QCOMPARE(QString::fromStdString(doc->List(Category::Transportation).front()->m_amount),
             QString(" "));
    // The dinner is at the front, so the category's blank record did not stay ahead of it.
    const CRecord& dinner = *doc->List(Category::Entertainment).front();
    QCOMPARE(QString::fromStdString(dinner.m_amount), QString("412.00"));
    // A record stores the number of the project, here 2, and not the name shown beside it in the
    // list.
    QCOMPARE(QString::fromStdString(dinner.m_project), QString("2"));
    QCOMPARE(QString::fromStdString(dinner.m_date), QString("03/16/24"));
    QCOMPARE(doc->List(Category::Meals).size(), std::size_t{2});
    // 6.4 from the trip and 6.40 from the file give 12.80, so the import also counts the record
    // that AddRecord had left without a converted amount.
    QCOMPARE(QString::fromStdString(doc->Subtotal(Category::Meals)), QString("12.80"));
}

void StatementImportTest::readingChoicesReadTheFileAgain() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteText(dir.filePath("bank.csv"), "Konto;DE12\n"
                                                "\n"
                                                "Buchungstag;Empf\xE4nger;Betrag;W\xE4hrung\n"
                                                "01.03.2024;Caf\xE9;-12,50;EUR\n"
                                                "02.03.2024;Bar;-3,00;EUR\n"));
    CRecordingHost host;
    auto doc = EuroTrip(host);
    bool added = false;
    QVERIFY(Import(*doc, dir.filePath("bank.csv"), [&](CDialog& d) {
        QTableView* records = RecordsOf(d);
        QCOMPARE(Rows(records), 2);
        Choose(d, CImportDlg::IDC_COSTS, "negative");
        QCOMPARE(TextAt(records, 0, CImportDlg::kDescriptionColumn), QString("Caf\u00e9"));
        // The file has -12,50. With negative amounts taken as costs, the table shows the cost
        // without its sign and with a decimal point.
        QCOMPARE(TextAt(records, 0, CImportDlg::kAmountColumn), QString("12.50"));

        // Read as UTF-8, the é is no letter: it stands as a "?", and is counted.
        Choose(d, CImportDlg::IDC_ENCODING, "UTF-8");
        QCOMPARE(TextAt(records, 0, CImportDlg::kDescriptionColumn), QString("Caf?"));
        // Only the é of the first description counts. The two ä in the heading do not read as
        // UTF-8 either, but they never become part of a trip.
        QVERIFY(Summary(d).contains("1 character that a trip cannot hold"));
        Choose(d, CImportDlg::IDC_ENCODING, "Windows-1252");

        // With commas between columns every row is one cell: nothing reads.
        Choose(d, CImportDlg::IDC_SEPARATOR, "Comma");
        QCOMPARE(Summary(d), QString("Choose the column that holds the dates."));
        QVERIFY(!Item(d, IDOK)->isEnabled());
        Choose(d, CImportDlg::IDC_SEPARATOR, "Semicolon");
        QCOMPARE(Rows(records), 2);

        // Enter in the line box shows the table from there and adds nothing yet.
        TypeInto(d, CImportDlg::IDC_FIRST_LINE, "5");
        QTest::keyClick(Item(d, CImportDlg::IDC_FIRST_LINE), Qt::Key_Return);
        QVERIFY(d.isVisible());
        QVERIFY(!qobject_cast<QCheckBox*>(Item(d, CImportDlg::IDC_HEADER))->isChecked());
        QCOMPARE(Rows(records), 1);
        QCOMPARE(TextAt(records, 0, CImportDlg::kDescriptionColumn), QString("Bar"));
        // The line number has not changed since the last Enter, so this one reaches the Add button
        // and closes the dialog. The pair shows that the first Enter only took the number.
        QTest::keyClick(Item(d, CImportDlg::IDC_FIRST_LINE), Qt::Key_Return);
        added = !d.isVisible();
    }));
    QVERIFY(added);
    QCOMPARE(doc->List(Category::Other).size(), std::size_t{1});
    // The sign is dropped on the way into the trip as well: -3,00 in the file becomes 3.00.
    QCOMPARE(QString::fromStdString(doc->List(Category::Other).front()->m_amount), QString("3.00"));
}

void StatementImportTest::cancelOrAnUnreadableFileAddsNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteText(dir.filePath("card.csv"), "2024-03-15,Taxi,23.10\n"));
    CRecordingHost host;
    auto doc = EuroTrip(host);
    const std::vector<std::uint8_t> before = WriteTripBytes(*doc);
    // The row is readable and could have been added, so the unchanged bytes and the unmodified
    // flag are due to Cancel alone.
    QVERIFY(Import(*doc, dir.filePath("card.csv"), [](CDialog& d) { Click(d, IDCANCEL); }));
    QCOMPARE(Bytes(WriteTripBytes(*doc)), Bytes(before));
    QVERIFY(!doc->IsModified());

    // The file goes away between the file dialog and its reading.
    CTripCommands commands(*doc);
    const QString path = dir.filePath("gone.csv");
    QVERIFY(QFile::copy(dir.filePath("card.csv"), path));
    auto chosen = AnswerNextFileDialog([path](QFileDialog& d) {
        d.selectFile(path);
        // The file must exist while the dialog is open, or the dialog would not accept it.
        // Removing it when the dialog is destroyed puts the loss just before the reading. The path
        // is captured by value because this runs after the enclosing function has returned.
        QObject::connect(&d, &QObject::destroyed, [path] { QFile::remove(path); });
    });
    // No import dialog is driven here: the command must stop with a message before it opens one.
    const ShownMessage message = ExpectMessage([&] { commands.OnCmdMsg(ID_FILE_IMPORT, nullptr); });
    QVERIFY(*chosen);
    QVERIFY(message.seen);
    QVERIFY(QString::fromStdString(message.text).contains("Cannot find this file."));
    QCOMPARE(Bytes(WriteTripBytes(*doc)), Bytes(before));
}

void StatementImportTest::aLongStatementIsReadOnAWorkerAndTickedByRanges() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Debit and credit columns beside a balance; long enough to be read on the worker.
    constexpr int kRows = 15000;
    std::string text = "Date,Description,Debit,Credit,Balance\n";
    // Every tenth row is a refund in the credit column and the rest are debits, which makes 1500
    // credits and 13500 debits. The balance is in each row and must not be taken for the amount.
    for (int i = 0; i < kRows; ++i) {
        const int day = 1 + i % 28;
        text += "2024-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day) +
                (i % 10 == 9 ? ",Refund of a taxi ride to the airport,,5.00,"
                             : ",Taxi ride from the station to the airport,12.50,,") +
                std::to_string(1000 + i) + ".00\n";
    }
    QVERIFY(WriteText(dir.filePath("long.csv"), text));
    CRecordingHost host;
    auto doc = EuroTrip(host);
    const std::vector<std::uint8_t> before = WriteTripBytes(*doc);
    QVERIFY(Import(*doc, dir.filePath("long.csv"), [&](CDialog& d) {
        QTableView* records = RecordsOf(d);
        // The command returns to the event loop while the worker reads, so the row count is polled
        // until it arrives. The checks after the two waits can then look at the dialog directly.
        QTRY_COMPARE(Rows(records), kRows);
        QTRY_VERIFY(Item(d, IDOK)->isEnabled());
        QVERIFY(!d.findChild<QProgressBar*>()->isVisible());
        // The file tells the sign: nothing to choose, credits listed unticked.
        QVERIFY(!Item(d, CImportDlg::IDC_COSTS)->isEnabled());
        // Row 9 is the first refund. A credit is shown as a negative cost and starts unticked.
        QCOMPARE(TextAt(records, 9, CImportDlg::kAmountColumn), QString("-5.00"));
        QVERIFY(!Ticked(records, 9));
        QCOMPARE(qobject_cast<QPushButton*>(Item(d, IDOK))->text(), QString("Add 13500"));

        // A click, then a Shift+click: every row between takes the second one's tick.
        ClickBox(records, 1);
        // The first click unticked row 1, and this one unticks row 5 and carries that state over
        // the rows between. Row 6 shows that the range ends there.
        ClickBox(records, 5, Qt::ShiftModifier);
        for (int r = 1; r <= 5; ++r) {
            QVERIFY(!Ticked(records, r));
        }
        QVERIFY(Ticked(records, 6));
        Click(d, CImportDlg::IDC_SELECT_NONE);
        QVERIFY(!Item(d, IDOK)->isEnabled());
        Click(d, CImportDlg::IDC_SELECT_ALL);
        // Selecting all takes the credits too, so the button counts 15000 rows and no longer the
        // 13500 ticked at the start.
        QCOMPARE(qobject_cast<QPushButton*>(Item(d, IDOK))->text(), QString("Add %1").arg(kRows));

        // Another reading starts on the worker; Cancel leaves while it runs.
        Choose(d, CImportDlg::IDC_DECIMAL, "Comma");
        // Checked straight after the choice, without waiting: the rows of the old reading must not
        // be added while the new one is under way.
        QVERIFY(!Item(d, IDOK)->isEnabled());
        Click(d, IDCANCEL);
    }));
    QCOMPARE(Bytes(WriteTripBytes(*doc)), Bytes(before));
}

void StatementImportTest::exportWritesUtf8WithAMarkOrWindows1252() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CRecordingHost host;
    auto doc = EuroTrip(host);
    AddRecord(*doc, Category::Meals, "03/17/24", "6.40", "Britain pound");
    // The model keeps text in Windows-1252, so the é is the single byte \xE9. The exports below
    // have to turn it into two bytes for UTF-8 and leave it alone for the other choice.
    dynamic_cast<CMeals&>(*doc->List(Category::Meals).front()).m_estabName = "Caf\xE9";
    CTripCommands commands(*doc);
    // Exports through the file dialog, where kind is the position of the file type: 0 for UTF-8
    // and 1 for Windows-1252. The result says that the dialog was answered, not that a file was
    // written.
    const auto exportAs = [&](const QString& name, int kind) {
        auto done = AnswerNextFileDialog([&](QFileDialog& d) {
            d.selectNameFilter(d.nameFilters()[kind]);
            d.selectFile(dir.filePath(name));
        });
        commands.OnCmdMsg(ID_FILE_EXPORT_CSV, nullptr);
        return *done;
    };
    QVERIFY(exportAs("utf8", 0));
    QVERIFY(exportAs("ansi", 1));
    // Ends just before the é, so the same expected text serves both encodings and only the bytes
    // after it differ.
    const QByteArray row = "meals,03/17/24,,Britain pound,GBP,6.40,,,,,,,,,,Caf";
    const QByteArray utf8 = ReadFileBytes(dir.filePath("utf8.csv"));
    QVERIFY(utf8.startsWith("\xEF\xBB\xBF"
                            "category,date,"));
    QVERIFY(utf8.contains(row + "\xC3\xA9,,\r\n"));
    const QByteArray ansi = ReadFileBytes(dir.filePath("ansi.csv"));
    // Starting directly with the heading also proves that there is no mark in front of it.
    QVERIFY(ansi.startsWith("category,date,"));
    QVERIFY(ansi.contains(row + "\xE9,,\r\n"));
    QVERIFY(!doc->IsModified());

    // Confirmed over the trip's own file, the export would put a CSV in the trip's place.
    const QString own = dir.filePath("trip.kvr");
    QVERIFY(SaveTripFile(own.toStdString(), *doc));
    // The document has to know its path, or the export could not tell that the chosen file is its
    // own.
    doc->SetPathName(own.toStdString());
    const QByteArray trip = ReadFileBytes(own);
    // The boxes are answered in order: Yes to replacing the existing file, then Ok to the refusal,
    // which is why the text is looked up in boxes[1].
    const auto boxes = AnswerMessageBoxes({QMessageBox::Yes, QMessageBox::Ok});
    QVERIFY(exportAs("trip.kvr", 0));
    QVERIFY(boxes[1]->seen);
    QCOMPARE(boxes[1]->text,
             own + "\nThis is the document's own file.\nPlease choose another file name.");
    // The Yes must not have had any effect: the saved trip is still there, byte for byte.
    QCOMPARE(ReadFileBytes(own), trip);
}

QTEST_MAIN(StatementImportTest)
#include "gui_statement_import.moc"
