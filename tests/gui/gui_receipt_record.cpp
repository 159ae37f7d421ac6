// New record from receipt...: a receipt read off the user interface's thread
// becomes a new record in the chosen category's editor, filled as if typed;
// saved, it takes the receipt into the trip's folder, the two one undo step;
// anything given up leaves the trip and its folder as they were.
#include "dialogs/meals_dlg.h"
#include "dialogs/other_dlg.h"
#include "dialogs/receipt_category_dlg.h"
#include "dialogs/receipts_dlg.h"
#include "dialogs/trip_commands.h"
#include "model/receipts/trip_receipts.h"
#include "model/trip/trip_file.h"
#include "model/undo/trip_change.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_dialogs.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <thread>

namespace {

// Acts on the modal windows as they come up, in turn: a step returns false
// for a window it does not wait for, which is then offered to it again.
class CModalScript {
public:
    using Step = std::function<bool(QWidget*)>;

    // Polling starts as soon as the script is built, so build it before the command that opens the
    // windows. The timer goes on firing in the event loop a modal window runs, which is how steps
    // act while the command itself has not yet returned.
    explicit CModalScript(std::vector<Step> steps) : m_steps(std::move(steps)) {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
    }
    // Every step has acted.
    bool Done() const { return m_next == m_steps.size(); }

private:
    // Offers the active modal window to the current step and moves on only when the step returns
    // true. The window just accepted is passed over until another comes up: once step 0 took the
    // category dialog, step 1 is first offered whatever window follows it.
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_last || Done() || m_busy) {
            return;
        }
        // A step that runs an event loop lets the timer fire again before m_next has moved on;
        // without this flag the same step would then be offered its window a second time.
        m_busy = true;
        // The step may open windows of its own, which the next steps meet.
        const std::size_t step = m_next;
        // The step may close and delete the window. The guarded pointer then turns null, so m_last
        // never keeps a dangling address.
        QPointer<QWidget> alive(modal);
        if (m_steps[step](modal)) {
            m_last = alive;
            m_next = step + 1;
        }
        m_busy = false;
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    // Qt clears this when the window is destroyed, so a later window that happens to get the same
    // address still counts as new.
    QPointer<QWidget> m_last;
    QTimer m_poll;
    bool m_busy = false;
};

// Builds a step that takes only a window of type W; for another type it returns false and the
// script keeps waiting.
template <class W> CModalScript::Step On(std::function<void(W&)> act) {
    return [act](QWidget* w) {
        auto* typed = dynamic_cast<W*>(w);
        if (typed == nullptr) {
            return false;
        }
        // The action runs after Poll() has counted the step as done. Run at once, a click that
        // opens a further modal window would block inside the step with m_busy set, and no later
        // step could act on that window. With the window as context, the action is dropped if the
        // window goes first.
        QTimer::singleShot(0, typed, [act, typed] { act(*typed); });
        return true;
    };
}

// The button is the control id of a category. Clicking OK ends the dialog, so the next step meets
// what the command shows afterwards.
CModalScript::Step ChooseCategory(int button) {
    return On<CReceiptCategoryDlg>([button](CReceiptCategoryDlg& d) {
        // On its round button: the rest of its width takes no click.
        QWidget* radio = Item(d, button);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        Click(d, IDOK);
    });
}

// When text is given, the message is copied before the click, while the box is still open. The
// step keeps the pointer, so the string must outlive the script.
CModalScript::Step Answer(QMessageBox::StandardButton button, QString* text = nullptr) {
    return On<QMessageBox>([button, text](QMessageBox& box) {
        if (text != nullptr) {
            *text = box.text();
        }
        QTest::mouseClick(box.button(button), Qt::LeftButton);
    });
}

// A reader that finds what it is told, at once.
ReceiptRecordHooks Finding(const QString& path, ReceiptReading reading) {
    // The hooks hold copies of path and reading, so each call gives the same answer and the file's
    // contents are not looked at. saveTrip refuses, as init() has already saved the trip.
    ReceiptRecordHooks hooks;
    hooks.chooseFile = [path](QWidget*) { return path.toStdString(); };
    hooks.saveTrip = [](CKelvoraDoc&) { return false; };
    hooks.read = [reading](const std::string&, const ReceiptHints&, const ReadingWatch&) {
        return reading;
    };
    return hooks;
}

// Source is the receipt's text behind the value; only the yen case below passes one.
ReceiptFinding Found(const char* value, const char* source = "") {
    return {value, source};
}

// The first till receipt of the corpus, drawn upright and clean as a
// phone's scanner app gives it.
QImage CorpusPhoto() {
    // The source folder is joined to the path at compile time, so the test does not depend on the
    // folder it runs in. If the corpus cannot be opened a null image is returned, whose save()
    // fails in the caller's check.
    QFile file(QStringLiteral(KELVORA_SOURCE_DIR "/tests/receipts/corpus.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonObject receipt =
        QJsonDocument::fromJson(file.readAll())["receipts"].toArray().first().toObject();
    const QJsonArray lines = receipt["lines"].toArray();
    // The height grows with the text: ten lines give 120 + 420 = 540 pixels, with baselines from
    // 80 to 458, which leaves 82 pixels of white below the last one.
    QImage paper(900, 120 + 42 * static_cast<int>(lines.size()), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter p(&paper);
    QFont font(receipt["font"].toString());
    // Set in pixels rather than points, so the letters fit the 42 pixel line step whatever
    // resolution the image reports.
    font.setPixelSize(30);
    p.setFont(font);
    p.setPen(QColor(30, 30, 30));
    for (int i = 0; i < lines.size(); ++i) {
        p.drawText(60, 80 + i * 42, lines[i].toString());
    }
    return paper;
}

} // namespace

class ReceiptRecordTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function. The tests that loop over
    // cases call both again themselves, so that each case starts from a new trip and folder.
    void init();
    void cleanup();
    void aPhotoReceiptOpensItsCategorysEditorFilledAndSavedIsOneUndoStep();
    void whatWasFoundFillsTheBoxesAsTyped();
    void givenUpAnywhereTheTripAndItsFolderStayAsTheyWere();
    void aReceiptOfTheFolderThatBelongsToNoRecordTakesTheNewNumber();

private:
    // The trip t.kvr in dollars and euros, saved, with one meal of receipt 7.
    QString Saved();
    QString Receipts() const { return m_dir->filePath("t.receipts"); }
    // Sorted as text, not by number, so 13.jpg comes before 7.png in the lists compared below.
    QStringList ReceiptFiles() const { return QDir(Receipts()).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    CRecordingHost m_host;
    std::unique_ptr<CKelvoraDoc> m_doc;
    // Built on the document and therefore declared after it, so that it is destroyed first;
    // cleanup() keeps the same order.
    std::unique_ptr<CTripCommands> m_commands;
};

void ReceiptRecordTest::init() {
    // A looping test calls init() on top of the one Qt Test ran. Without this, assigning a new
    // document would destroy the old one while the commands built on it were still there.
    cleanup();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A fresh host also drops the status texts recorded in an earlier case, which are counted from
    // the end below.
    m_host = CRecordingHost();
    m_doc = NewDialogTrip(m_host);
    m_commands = std::make_unique<CTripCommands>(*m_doc);
    CKelvoraDoc& doc = *m_doc;
    doc.m_travelDates = "03/10/26 - 03/20/26";
    doc.m_baseCurrency = "US $";
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.0";
    doc.m_currencyNames[1] = "Euro";
    doc.m_rates[1] = "0.9";
    CRecord& meal = *doc.List(Category::Meals).front();
    meal.m_date = "03/11/26";
    meal.m_receipt = "7";
    meal.m_currency = "US $";
    meal.m_amount = "20.00";
    doc.RecalcTotals();
    const QString path = m_dir->filePath("t.kvr");
    // The file is written directly rather than through a save command, so the path, the unmodified
    // flag and the saved notice are set by hand afterwards. The tests measure IsModified() and
    // undo against this state.
    QVERIFY(SaveTripFile(path.toStdString(), doc).status == FileStatus::Ok);
    doc.SetPathName(path.toStdString());
    doc.SetModifiedFlag(false);
    doc.OnSaved();
    QVERIFY(QDir(m_dir->path()).mkdir("t.receipts"));
    // The content is of no account here. The name is what matters: with 7 taken by the meal and
    // its file, the next new receipt number is 8.
    QVERIFY(WriteFileBytes(Receipts() + "/7.png", "x"));
}

// Goes from the commands to the document to the folder, each before what it rests on. Resetting an
// empty pointer does nothing, so it may run twice in a row, as it does after the looping tests.
void ReceiptRecordTest::cleanup() {
    m_commands.reset();
    m_doc.reset();
    m_dir.reset();
}

void ReceiptRecordTest::aPhotoReceiptOpensItsCategorysEditorFilledAndSavedIsOneUndoStep() {
    const QString photo = m_dir->filePath("diner.png");
    QVERIFY(CorpusPhoto().save(photo));
    ReceiptRecordHooks& hooks = m_commands->ReceiptHooks();
    // Only the file chooser is replaced. Reading stays as the commands set it up, so unlike the
    // tests that use Finding() this one reads the picture itself.
    hooks.chooseFile = [photo](QWidget*) { return photo.toStdString(); };
    const auto before = FileBytesOf(*m_doc);

    QStringList shown;
    bool progressSeen = false;
    CModalScript script({
        ChooseCategory(CReceiptCategoryDlg::IDC_MEALS),
        [&](QWidget* w) {
            // Reading shows its progress, then the editor comes up.
            progressSeen = progressSeen || qobject_cast<QProgressDialog*>(w) != nullptr;
            // Returning false for the progress dialog keeps this step current, so it is offered
            // windows again at each poll until the editor appears. That is why the step is written
            // out instead of made with On().
            auto* editor = dynamic_cast<CMealsDlg*>(w);
            if (editor == nullptr) {
                return false;
            }
            QTimer::singleShot(0, editor, [&, editor] {
                for (int id : std::initializer_list<int>{
                         CMealsDlg::IDC_DATE, CMealsDlg::IDC_AMOUNT, IDC_EDITOR_CURRENCY,
                         CMealsDlg::IDC_ESTAB_NAME, CMealsDlg::IDC_RECEIPT}) {
                    shown << TextOf(*editor, id);
                }
                // The first 28 characters are exactly "Read from the receipt: TOTAL"; what the
                // tooltip says after them is not compared.
                shown << editor->GetDlgItem(CMealsDlg::IDC_AMOUNT)->toolTip().left(28);
                shown << QString::number(editor->GetDlgItem(IDC_EDITOR_NEXT)->isEnabled());
                // The user corrects the merchant and saves.
                TypeInto(*editor, CMealsDlg::IDC_ESTAB_NAME, "Joe's Diner");
                Choose(*editor, CMealsDlg::IDC_MEAL_TYPE, "lunch");
                // Saving first lets Done close the editor without its question about unsaved
                // changes, for which this script has no step.
                Click(*editor, IDC_EDITOR_SAVE);
                Click(*editor, IDC_EDITOR_DONE);
            });
            return true;
        },
    });
    // The command returns only after its modal windows have closed, so the script's outcome can be
    // checked straight away.
    QVERIFY(m_commands->OnCmdMsg(ID_DATA_RECEIPT_RECORD, nullptr));
    QVERIFY(script.Done());
    QVERIFY(progressSeen);
    // The merchant is noted before the correction typed above. The number 8 follows the meal's 7,
    // and the final "0" says that Next is disabled, as no record comes after the new one.
    QCOMPARE(shown, (QStringList{"03/14/26", "17.44", "US $", "JOE'S DINER", "8",
                                 "Read from the receipt: TOTAL", "0"}));

    const CRecordList& meals = m_doc->List(Category::Meals);
    QCOMPARE(meals.size(), std::size_t{2});
    const auto& added = dynamic_cast<const CMeals&>(*meals.back());
    QCOMPARE(added.m_date, std::string("03/14/26"));
    QCOMPARE(added.m_amount, std::string("17.44"));
    QCOMPARE(added.m_currency, std::string("US $"));
    QCOMPARE(added.m_estabName, std::string("Joe's Diner"));
    QCOMPARE(added.m_mealType, std::string("lunch"));
    QCOMPARE(added.m_receipt, std::string("8"));
    QCOMPARE(ReceiptFiles(), (QStringList{"7.png", "8.png"}));
    // Compared byte for byte: the picture goes into the folder unchanged, under the receipt number
    // and with its own extension.
    QCOMPARE(ReadFileBytes(Receipts() + "/8.png"), ReadFileBytes(photo));
    QVERIFY(m_doc->IsModified());
    // 20.00 of the first meal and 17.44 of the new one, both in the base currency at rate 1.0,
    // make 37.44.
    QVERIFY(m_doc->m_grandTotal.find("37.44") != std::string::npos);

    // One step, named for the record; undone, the trip is as it was and
    // the receipt stays in the folder, belonging to no record.
    CTripUndoStack& undo = m_commands->UndoStack();
    QCOMPARE(undo.Stack().count(), 1);
    QCOMPARE(undo.UndoText(), QString("New Meals record from receipt 03/14/26"));
    undo.Undo();
    QVERIFY(FileBytesOf(*m_doc) == before);
    // Undoing the one step leads back to the state saved in init(), so the trip counts as
    // unmodified again.
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(ListTripReceipts(*m_doc).unmatched.size(), std::size_t{1});
    undo.Redo();
    QCOMPARE(m_doc->List(Category::Meals).back()->m_receipt, std::string("8"));
    QVERIFY(ListTripReceipts(*m_doc).unmatched.empty());
}

void ReceiptRecordTest::whatWasFoundFillsTheBoxesAsTyped() {
    struct Case {
        const char* name;
        ReceiptProposal found;
        // Date, amount, currency, description, receipt: a box nothing was
        // found for shows what a new record's does.
        QStringList boxes;
        const char* status;
    };
    ReceiptProposal yen;
    yen.date = Found("03/12/26");
    yen.amount = Found("1200");
    yen.currency = Found("JPY", "合計 ¥1200");
    yen.merchant = Found("Very Long Name Of A Noodle Bar In The Station Concourse Of Tokyo Central "
                         "Station, Floor B1, Shop 12");
    ReceiptProposal euros;
    euros.amount = Found("12.40");
    euros.currency = Found("EUR");
    // An empty box reads as one blank, except the currency, which reads as an empty text. EUR is
    // expected as "Euro", the name init() gave the trip's second currency, and the long merchant
    // loses its last part, ", Shop 12".
    const Case cases[] = {
        // A currency the trip does not have is the list's own and said so;
        // a merchant longer than the box is cut to fit.
        {"a currency outside the trip",
         yen,
         {"03/12/26", "1200", "Japan \u00A5",
          "Very Long Name Of A Noodle Bar In The Station Concourse Of Tokyo Central Station, "
          "Floor B1",
          "8"},
         "Read from r.jpg: date, amount, currency and merchant. Japan \u00A5 is not a currency "
         "of this trip: give it a rate in Names/Rates."},
        {"the trip's own currency, no date or merchant",
         euros,
         {" ", "12.40", "Euro", " ", "8"},
         "Read from r.jpg: amount and currency; no date or merchant found. Check them and save."},
        {"nothing found",
         {},
         {" ", " ", "", " ", "8"},
         "Nothing could be read from r.jpg: the boxes are left empty."},
    };
    for (const Case& c : cases) {
        // Each case needs a trip without the record of the case before; otherwise the new number
        // would not be 8 every time.
        init();
        m_commands->ReceiptHooks() = Finding(m_dir->filePath("r.jpg"), {c.found, {}, false});
        // Not a real picture, which is enough because Finding() supplies the result. The extension
        // still counts: the file ends up as 8.jpg.
        QVERIFY(WriteFileBytes(m_dir->filePath("r.jpg"), "picture"));
        QStringList shown;
        QString question;
        CModalScript script({
            ChooseCategory(CReceiptCategoryDlg::IDC_OTHER),
            On<COtherDlg>([&](COtherDlg& d) {
                for (int id : std::initializer_list<int>{
                         COtherDlg::IDC_DATE, COtherDlg::IDC_AMOUNT, IDC_EDITOR_CURRENCY,
                         COtherDlg::IDC_DESCRIPTION, COtherDlg::IDC_RECEIPT}) {
                    shown << TextOf(d, id);
                }
                // What was filled counts as typed: Done asks, and Yes saves.
                Click(d, IDC_EDITOR_DONE);
            }),
            Answer(QMessageBox::Yes, &question),
        });
        QVERIFY(m_commands->OnCmdMsg(ID_DATA_RECEIPT_RECORD, nullptr));
        QVERIFY2(script.Done(), c.name);
        QCOMPARE(shown, c.boxes);
        QCOMPARE(question, QString("Save changes to this record?"));
        // The message about the reading is followed by one more status before the command returns,
        // so it is the last but one. The size is checked first because the unsigned index would
        // wrap around with fewer than two.
        QVERIFY2(m_host.statuses.size() >= 2, c.name);
        QCOMPARE(QString::fromStdString(m_host.statuses[m_host.statuses.size() - 2]),
                 QString(c.status));
        const CRecord& added = *m_doc->List(Category::Other).front();
        // The record holds Windows-1252 bytes, so it is converted before comparing. A currency box
        // left empty is stored as one blank.
        QCOMPARE(QStringFromCp1252(added.m_currency), c.boxes[2].isEmpty() ? " " : c.boxes[2]);
        QCOMPARE(added.m_receipt, std::string("8"));
        QCOMPARE(ReceiptFiles(), (QStringList{"7.png", "8.jpg"}));
        cleanup();
    }
}

void ReceiptRecordTest::givenUpAnywhereTheTripAndItsFolderStayAsTheyWere() {
    ReceiptProposal found;
    found.amount = Found("12.40");
    struct Case {
        const char* name;
        // The reading: what it finds, or waiting to be stopped.
        ReceiptReading reading;
        // When set, the loop below swaps in a reader that runs until it is stopped, and the
        // reading given in the case is not used.
        bool waitsToBeStopped;
        std::vector<CModalScript::Step> user;
        const char* message; // the message box's text, if any
    };
    const std::vector<Case> cases = {
        {"the category dialog cancelled",
         {found, {}, false},
         false,
         {On<CReceiptCategoryDlg>([](CReceiptCategoryDlg& d) { Click(d, IDCANCEL); })},
         ""},
        {"the reading cancelled",
         {found, {}, false},
         true,
         {ChooseCategory(CReceiptCategoryDlg::IDC_MEALS),
          On<QProgressDialog>([](QProgressDialog& p) {
              QCOMPARE(p.labelText(), QString("Reading r.jpg..."));
              // The 40 is reported by the waiting reader while the dialog is already up, so the
              // comparison is retried with events running until it arrives. Only then is the
              // dialog's button clicked, which proves the stop came in the middle of a reading.
              QTRY_COMPARE(p.value(), 40);
              QTest::mouseClick(p.findChild<QPushButton*>(), Qt::LeftButton);
          })},
         ""},
        {"a file that cannot be read",
         {{}, "not a picture that can be read (Unsupported image format)", false},
         false,
         {ChooseCategory(CReceiptCategoryDlg::IDC_MEALS), Answer(QMessageBox::Ok)},
         "Kelvora could not read the receipt r.jpg: not a picture that can be read (Unsupported "
         "image format). No record was added."},
        {"the editor closed without saving",
         {found, {}, false},
         false,
         {ChooseCategory(CReceiptCategoryDlg::IDC_MEALS),
          On<CMealsDlg>([](CMealsDlg& d) { Click(d, IDC_EDITOR_DONE); }), Answer(QMessageBox::No)},
         ""},
    };
    for (const Case& c : cases) {
        init();
        ReceiptRecordHooks hooks = Finding(m_dir->filePath("r.jpg"), c.reading);
        if (c.waitsToBeStopped) {
            // Waits for the click on the progress dialog, so it can end only if reading runs
            // beside the user interface's thread; on that thread the click would never be handled.
            // The last value returned marks the reading as stopped.
            hooks.read = [](const std::string&, const ReceiptHints&, const ReadingWatch& watch) {
                watch.Report(40);
                while (!watch.Stopped()) {
                    std::this_thread::yield();
                }
                return ReceiptReading{{}, {}, true};
            };
        }
        m_commands->ReceiptHooks() = hooks;
        QVERIFY(WriteFileBytes(m_dir->filePath("r.jpg"), "picture"));
        const auto before = FileBytesOf(*m_doc);
        QString message;
        std::vector<CModalScript::Step> user = c.user;
        // The case table was built before this message variable existed, so the last step of a
        // copy is replaced by one that answers the same box and also keeps its text.
        if (*c.message != '\0') {
            user.back() = Answer(QMessageBox::Ok, &message);
        }
        CModalScript script(user);
        QVERIFY(m_commands->OnCmdMsg(ID_DATA_RECEIPT_RECORD, nullptr));
        QVERIFY2(script.Done(), c.name);
        QCOMPARE(message, QString(c.message));
        QVERIFY2(FileBytesOf(*m_doc) == before, c.name);
        QVERIFY2(!m_doc->IsModified(), c.name);
        QCOMPARE(m_commands->UndoStack().Stack().count(), 0);
        QCOMPARE(ReceiptFiles(), QStringList{"7.png"});
        // The document must still report to the same undo stack after an editor was opened and
        // given up, or later changes could not be undone.
        QVERIFY(m_doc->GetHistory() == &m_commands->UndoStack());
        cleanup();
    }
}

void ReceiptRecordTest::aReceiptOfTheFolderThatBelongsToNoRecordTakesTheNewNumber() {
    // 12.jpg belongs to no record: the new record takes the number after it
    // and the file that number, without a file dialog.
    QVERIFY(WriteFileBytes(Receipts() + "/12.jpg", "picture"));
    ReceiptProposal found;
    found.amount = Found("9.80");
    CReceiptsDlg dlg(*m_doc);
    dlg.m_receiptHooks = Finding({}, {found, {}, false});
    // Replaces the chooser Finding() set, so a call ends the test run at once. The return type is
    // spelled out because the body returns nothing it could be deduced from.
    dlg.m_receiptHooks.chooseFile = [](QWidget*) -> std::optional<std::string> {
        qFatal("no file dialog was expected");
    };
    CModalScript script({
        ChooseCategory(CReceiptCategoryDlg::IDC_HOTEL),
        [](QWidget* w) {
            auto* editor = dynamic_cast<CRecordEditorDlg*>(w);
            if (editor == nullptr) {
                return false;
            }
            QTimer::singleShot(0, editor, [editor] {
                Click(*editor, IDC_EDITOR_SAVE);
                Click(*editor, IDC_EDITOR_DONE);
            });
            return true;
        },
    });
    RunModal(dlg, [](CDialog& d) {
        auto& receipts = dynamic_cast<CReceiptsDlg&>(d);
        QTreeWidget* list = receipts.List();
        // The files are children of the list's rows, so the iterator walks the whole tree and not
        // only its top level.
        for (QTreeWidgetItemIterator it(list); *it != nullptr; ++it) {
            if ((*it)->text(0) == "12.jpg") {
                list->setCurrentItem(*it);
            }
        }
        Click(d, CReceiptsDlg::IDC_NEW_RECORD);
        // The click returns once the category dialog and the editor are done, by when the list
        // must show the file under its new name.
        QVERIFY(list->findItems("13.jpg", Qt::MatchExactly | Qt::MatchRecursive).size() == 1);
    });
    QVERIFY(script.Done());
    QCOMPARE(ReceiptFiles(), (QStringList{"13.jpg", "7.png"}));
    const CRecord& hotel = *m_doc->List(Category::Hotel).front();
    // 12 is the highest number in the folder although no record has it, so the new record gets 12
    // + 1 = 13 and the stray file is renamed rather than copied.
    QCOMPARE(hotel.m_receipt, std::string("13"));
    QCOMPARE(hotel.m_amount, std::string("9.80"));
    // No date was found, so the step's name ends without one, unlike "... from receipt 03/14/26"
    // in the first test. The step is on the commands' stack although the dialog was opened
    // directly on the document.
    QCOMPARE(m_commands->UndoStack().UndoText(), QString("New Hotel record from receipt"));
}

QTEST_MAIN(ReceiptRecordTest)
#include "gui_receipt_record.moc"
