// Save in the record editors: the length and counter checks, their messages,
// where the focus goes, and that a failing check stores nothing at all.

#include "dialogs/busen_dlg.h"
#include "dialogs/hotel_dlg.h"
#include "dialogs/meals_dlg.h"
#include "dialogs/other_dlg.h"
#include "dialogs/record_editor_factory.h"
#include "dialogs/taxi_dlg.h"
#include "tests/gui/support_dialogs.h"

#include <QtTest>

namespace {

// The category is kept beside the id because an id only has meaning inside one editor: the Amount
// box has one number in the Transport editor and another in the rest. The limit is the longest
// text that still saves, so a text of limit + 1 characters is the shortest that must fail.
struct LimitCase {
    Category category;
    int id;
    int limit;
};

// Every limited box of every editor.
const LimitCase kLimits[] = {
    {Category::Transportation, CTaxiDlg::IDC_DATE, 9},
    {Category::Transportation, CTaxiDlg::IDC_AMOUNT, 20},
    {Category::Transportation, CTaxiDlg::IDC_RECEIPT, 15},
    {Category::Transportation, CTaxiDlg::IDC_MODE, 20},
    {Category::Transportation, CTaxiDlg::IDC_FROM, 20},
    {Category::Hotel, CHotelDlg::IDC_AMOUNT, 20},
    {Category::Hotel, CHotelDlg::IDC_DATE, 9},
    {Category::Hotel, CHotelDlg::IDC_HOTEL_NAME, 20},
    {Category::Hotel, CHotelDlg::IDC_LOCATION, 20},
    {Category::Hotel, CHotelDlg::IDC_NIGHTS, 3},
    {Category::Hotel, CHotelDlg::IDC_PRICE, 10},
    {Category::Meals, CMealsDlg::IDC_AMOUNT, 20},
    {Category::Meals, CMealsDlg::IDC_ESTAB_NAME, 20},
    {Category::Meals, CMealsDlg::IDC_DATE, 9},
    {Category::Other, COtherDlg::IDC_AMOUNT, 20},
    {Category::Other, COtherDlg::IDC_DATE, 9},
    {Category::Other, COtherDlg::IDC_DESCRIPTION, 90},
    {Category::Entertainment, CBusenDlg::IDC_AMOUNT, 20},
    {Category::Entertainment, CBusenDlg::IDC_DATE, 9},
    {Category::Entertainment, CBusenDlg::IDC_DESCRIPTION, 90},
    {Category::Entertainment, IDC_EDITOR_PROJECT, 2},
    // The limits of the report's columns and the project/client numbers.
    {Category::Transportation, CTaxiDlg::IDC_TO, 20},
    {Category::Transportation, IDC_EDITOR_PROJECT, 2},
    {Category::Hotel, CHotelDlg::IDC_RECEIPT, 15},
    {Category::Hotel, IDC_EDITOR_PROJECT, 2},
    {Category::Meals, CMealsDlg::IDC_RECEIPT, 15},
    {Category::Meals, IDC_EDITOR_PROJECT, 2},
    {Category::Other, COtherDlg::IDC_RECEIPT, 15},
    {Category::Other, IDC_EDITOR_PROJECT, 2},
    {Category::Entertainment, CBusenDlg::IDC_RECEIPT, 15},
};

// A box every editor has, for a text within every limit: the project/client
// box, except in business entertainment, where it is the receipt box.
int OtherBox(Category c) {
    return c == Category::Entertainment ? int(CBusenDlg::IDC_RECEIPT) : int(IDC_EDITOR_PROJECT);
}

// A new record holds a single space in its fields, not an empty string, so a field that became ""
// counts as written here. One changed field is enough to make the result false, which is how a
// partly stored record is caught.
bool AllBlank(const CRecord& r) {
    for (const std::string* field : r.Fields()) {
        if (*field != " ") {
            return false;
        }
    }
    return true;
}

// Handles the single-line and the multi-line text boxes. Any other widget gives an empty string,
// the same result as a text box with nothing selected, so callers can't tell these two cases
// apart.
QString SelectedText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->selectedText();
    }
    if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        return multi->textCursor().selectedText();
    }
    return {};
}

} // namespace

class EditorChecksTest : public QObject {
    Q_OBJECT
private slots:
    void tooLongTextStopsSave();
    void anUntouchedLongTextIsKept();
    void firstFailureInExchangeOrderWins();
    void counterMustBeAnInteger();
    void amountMustReadAsANumber();
    void germanAmountsTakeTheDecimalComma();
    void longerTextsFromTheTripAreKept();
    void charactersOutsideWindows1252BecomeTheirNearest();
};

void EditorChecksTest::tooLongTextStopsSave() {
    for (const LimitCase& c : kLimits) {
        const QByteArray where = QByteArray::number(c.id) + " in editor of category " +
                                 QByteArray::number(int(Index(c.category)));
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        auto dlg = MakeRecordEditor(*doc, c.category);
        dlg->OpenAt(0);
        // Zeros: an Amount box at its limit still holds an amount that prints.
        const QString tooLong(c.limit + 1, QChar('0'));
        RunModal(*dlg, [&](CDialog& d) {
            TypeInto(d, OtherBox(c.category), "1");
            TypeInto(d, c.id, tooLong);
            ShownMessage seen = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
            QVERIFY2(seen.seen, where);
            QCOMPARE(seen.text,
                     "Please enter no more than " + std::to_string(c.limit) + " characters.");
            QCOMPARE(seen.caption, std::string("Kelvora Windows Application"));
            QCOMPARE(seen.icon, QMessageBox::Warning);
            QWidget* box = Item(d, c.id);
            QWidget* focus = d.focusWidget();
            QVERIFY2(focus == box || focus->parentWidget() == box, where);
            if (c.id != IDC_EDITOR_PROJECT) {
                QCOMPARE(SelectedText(box), tooLong);
            }
            QVERIFY2(AllBlank(*doc->List(c.category).front()), where);
            QVERIFY2(!doc->IsModified(), where);
            // Exactly at the limit the record is written.
            TypeInto(d, c.id, tooLong.left(c.limit));
            ShownMessage none = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
            QVERIFY2(!none.seen, where);
            Click(d, IDC_EDITOR_DONE);
        });
        QVERIFY2(!AllBlank(*doc->List(c.category).front()), where);
        QVERIFY2(doc->IsModified(), where);
    }
}

void EditorChecksTest::anUntouchedLongTextIsKept() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    const std::string longText(600, 'x');
    dynamic_cast<COther&>(*doc->List(Category::Other).front()).m_description = longText;
    auto dlg = MakeRecordEditor(*doc, Category::Other);
    dlg->OpenAt(0);
    RunModal(*dlg, [&](CDialog& d) {
        TypeInto(d, COtherDlg::IDC_AMOUNT, "12.50");
        ShownMessage none = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
        QVERIFY(!none.seen);
        // Typed, the text must fit the box again.
        TypeInto(d, COtherDlg::IDC_DESCRIPTION, QString(91, QChar('y')));
        ShownMessage seen = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
        QCOMPARE(seen.text, std::string("Please enter no more than 90 characters."));
        AnswerMessage([&] { Click(d, IDC_EDITOR_DONE); }, QMessageBox::No);
    });
    const auto& other = dynamic_cast<const COther&>(*doc->List(Category::Other).front());
    QCOMPARE(QString::fromStdString(other.m_description), QString::fromStdString(longText));
    QCOMPARE(QString::fromStdString(other.m_amount), QString("12.50"));
}

// Both boxes are one character too long, and the limit quoted in the message shows which was
// checked first: 20 for the amount, 9 for the date. Typing the date first also shows that the
// order of typing doesn't matter.
void EditorChecksTest::firstFailureInExchangeOrderWins() {
    // The hotel editor reads the amount before the date, the other way round
    // from the tab order.
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    CHotelDlg dlg(*doc);
    dlg.OpenAt(0);
    RunModal(dlg, [&](CDialog& d) {
        TypeInto(d, CHotelDlg::IDC_DATE, "1234567890");
        TypeInto(d, CHotelDlg::IDC_AMOUNT, QString(21, QChar('5')));
        ShownMessage seen = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
        QCOMPARE(seen.text, std::string("Please enter no more than 20 characters."));
        QCOMPARE(d.focusWidget(), Item(d, CHotelDlg::IDC_AMOUNT));
        // The refused texts are still in the boxes when Done is clicked. Answering No drops them,
        // which the unmodified trip confirms afterwards.
        AnswerMessage([&] { Click(d, IDC_EDITOR_DONE); }, QMessageBox::No);
    });
    QVERIFY(!doc->IsModified());
}

// The counter has to fit 16 unsigned bits: 65535 passes, 65536 and -1 don't. White space around
// the digits is ignored, so " \t7 " gives 7, but a trailing letter or an empty box is refused.
// After a refusal the editor still holds 1, the value it opened with.
void EditorChecksTest::counterMustBeAnInteger() {
    struct Case {
        QString typed;
        bool ok;
        std::uint16_t counter;
    };
    const Case cases[] = {
        {"abc", false, 1}, {"-1", false, 1},   {"65536", false, 1},    {"", false, 1},
        {"4x", false, 1},  {" \t7 ", true, 7}, {"65535", true, 65535}, {"0", true, 0},
    };
    for (const Case& c : cases) {
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        CBusenDlg dlg(*doc);
        dlg.OpenAt(0);
        RunModal(dlg, [&](CDialog& d) {
            // The date gives the save something to store. Whether it reaches the record tells if a
            // bad counter held back the other fields too.
            TypeInto(d, CBusenDlg::IDC_DATE, "06/06/93");
            TypeInto(d, IDC_EDITOR_COUNTER, c.typed);
            ShownMessage seen = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
            QCOMPARE(seen.seen, !c.ok);
            if (!c.ok) {
                QCOMPARE(seen.text, std::string("Please enter an integer."));
                QCOMPARE(seen.caption, std::string("Kelvora Windows Application"));
                // Unlike the length and amount messages, this one has no icon.
                QCOMPARE(seen.icon, QMessageBox::NoIcon);
                QCOMPARE(d.focusWidget(), Item(d, IDC_EDITOR_COUNTER));
            }
            AnswerMessage([&] { Click(d, IDC_EDITOR_DONE); }, QMessageBox::No);
        });
        // Read from the dialog object after it has closed, so the object must outlive RunModal.
        QCOMPARE(dlg.GetRecordCounter(), c.counter);
        // The counter is the editor's own: the list keeps its one record.
        QCOMPARE(doc->List(Category::Entertainment).size(), std::size_t{1});
        QCOMPARE(doc->List(Category::Entertainment).front()->m_date,
                 std::string(c.ok ? "06/06/93" : " "));
        QCOMPARE(doc->IsModified(), c.ok);
    }
}

// The amounts "18,90" and "12 EUR" would be counted as 18 and 12.
// An amount the report cannot print, in its own currency or in the base
// currency (the trip's Japan ¥ at 100 to the base), is refused too.
void EditorChecksTest::amountMustReadAsANumber() {
    const std::string notANumber = "\", which is not a number. Use a point for decimals, with no "
                                   "commas, currency signs or letters: for example 1250.50.";
    const std::string tooLarge = "\", which is more than the report can print. An amount must "
                                 "stay below 1000000000000.";
    const std::string tooLargeInBase =
        "\", which makes more than the report can print in the base currency. An amount must "
        "stay below 1000000000000 there too.";
    struct Case {
        QString typed;
        std::string refusal; // empty when the amount is kept
        bool inYen = false;
    };
    const Case cases[] = {
        {"18,90", notANumber},
        {"12 EUR", notANumber},
        {"1e400", tooLarge},
        {"-1000000000000", tooLarge},
        {"999999999999.99", ""},
        {"1e3", ""},
        {"-5", ""},
        {" 7 ", ""},
        {"999999999999", tooLargeInBase, true},
        {"9999999999", "", true},
    };
    for (Category category : kAllCategories) {
        // The Transport editor's Amount box is 1005, the others' 1023.
        const int amountId = category == Category::Transportation ? int(CTaxiDlg::IDC_AMOUNT)
                                                                  : int(CHotelDlg::IDC_AMOUNT);
        for (const Case& c : cases) {
            const QByteArray where =
                c.typed.toUtf8() + " in editor of category " + QByteArray::number(Index(category));
            CRecordingHost host;
            auto doc = NewDialogTrip(host);
            doc->m_currencyNames[0] = "US $";
            doc->m_rates[0] = "1.0";
            doc->m_currencyNames[1] = "Japan \xA5";
            doc->m_rates[1] = "0.01";
            doc->m_baseCurrency = "US $";
            const bool kept = c.refusal.empty();
            auto dlg = MakeRecordEditor(*doc, category);
            dlg->OpenAt(0);
            RunModal(*dlg, [&](CDialog& d) {
                if (c.inYen) {
                    Choose(d, IDC_EDITOR_CURRENCY, "Japan");
                }
                TypeInto(d, amountId, c.typed);
                ShownMessage seen = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
                QVERIFY2(seen.seen == !kept, where);
                if (!kept) {
                    QCOMPARE(seen.text,
                             "The Amount box holds \"" + c.typed.toStdString() + c.refusal);
                    QCOMPARE(seen.caption, std::string("Kelvora Windows Application"));
                    QCOMPARE(seen.icon, QMessageBox::Warning);
                    QVERIFY2(d.focusWidget() == Item(d, amountId), where);
                    QCOMPARE(SelectedText(Item(d, amountId)), c.typed);
                }
                AnswerMessage([&] { Click(d, IDC_EDITOR_DONE); }, QMessageBox::No);
            });
            QCOMPARE(doc->List(category).front()->m_amount,
                     kept ? c.typed.toStdString() : std::string(" "));
            QCOMPARE(doc->IsModified(), kept);
        }
    }
}

// Under German an amount is typed with the decimal comma and stored as the
// trip file stores numbers; what the box was shown stays as it was.
void EditorChecksTest::germanAmountsTakeTheDecimalComma() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        QString typed;
        std::string stored; // empty when refused
        std::string refusal = {};
    };
    const Case cases[] = {
        {"18,90", "18.90"},
        {"1.234,56", "1234.56"},
        {"1 234,56", "1234.56"},
        {"18.90", "18.90"},
        {"1.234", "",
         "\", which could mean 1234 or 1,234. Write it without the point that groups "
         "thousands, or with a comma for decimals."},
        {"12 EUR", "",
         "\", which is not a number. Use a comma for decimals, with no currency signs or "
         "letters: for example 1250,50."},
    };
    for (const Case& c : cases) {
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        CMealsDlg dlg(*doc);
        dlg.OpenAt(0);
        RunModal(dlg, [&](CDialog& d) {
            TypeInto(d, CMealsDlg::IDC_AMOUNT, c.typed);
            ShownMessage seen = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
            QCOMPARE(seen.seen, c.stored.empty());
            if (seen.seen) {
                QCOMPARE(seen.text, "The Amount box holds \"" + c.typed.toStdString() + c.refusal);
            }
            AnswerMessage([&] { Click(d, IDC_EDITOR_DONE); }, QMessageBox::No);
        });
        QCOMPARE(doc->List(Category::Meals).front()->m_amount,
                 c.stored.empty() ? std::string(" ") : c.stored);
    }
    // A stored amount the German form would read otherwise is shown and kept.
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    doc->List(Category::Meals).front()->m_amount = "1.234";
    CMealsDlg dlg(*doc);
    dlg.OpenAt(0);
    RunModal(dlg, [&](CDialog& d) {
        QCOMPARE(TextOf(d, CMealsDlg::IDC_AMOUNT), QString("1.234"));
        TypeInto(d, CMealsDlg::IDC_ESTAB_NAME, "Zum Adler");
        QVERIFY(!ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); }).seen);
        Click(d, IDC_EDITOR_DONE);
    });
    QCOMPARE(doc->List(Category::Meals).front()->m_amount, std::string("1.234"));
    QLocale::setDefault(before);
}

// Longer texts from the trip (another program, an older version, a hand-made
// file) are shown and kept as they stand; only typing is held to the limits.
void EditorChecksTest::longerTextsFromTheTripAreKept() {
    const std::string longText(300, 'x');
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    auto& r = static_cast<CTaxi&>(*doc->List(Category::Transportation).front());
    r.m_to = longText;
    r.m_project = "123";
    r.m_date = "2024-03-01";
    CTaxiDlg dlg(*doc);
    dlg.OpenAt(0);
    RunModal(dlg, [&](CDialog& d) {
        QCOMPARE(TextOf(d, CTaxiDlg::IDC_TO), QString::fromStdString(longText));
        TypeInto(d, CTaxiDlg::IDC_MODE, "Bus");
        ShownMessage seen = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
        QVERIFY(!seen.seen);
        TypeInto(d, CTaxiDlg::IDC_TO, QString::fromStdString(longText + "y"));
        seen = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
        QCOMPARE(seen.text, std::string("Please enter no more than 20 characters."));
        AnswerMessage([&] { Click(d, IDC_EDITOR_DONE); }, QMessageBox::No);
    });
    QCOMPARE(r.m_to, longText);
    QCOMPARE(r.m_project, std::string("123"));
    QCOMPARE(r.m_date, std::string("2024-03-01"));
    QCOMPARE(r.m_mode, std::string("Bus"));
}

// Characters a trip cannot hold become their nearest letters as they are
// typed or pasted, and each box says so once, as it is left or read (not at
// once, where the keys typed on would go to the message); digits of other
// scripts are digits. A line break pasted into a box of one line becomes a
// blank.
void EditorChecksTest::charactersOutsideWindows1252BecomeTheirNearest() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    COtherDlg dlg(*doc);
    dlg.OpenAt(0);
    RunModal(dlg, [&](CDialog& d) {
        const std::string notice = "\": characters that a trip cannot hold became their nearest "
                                   "letters, or \"?\" where no letter is near.";
        const auto leave = [&](int id) {
            ShownMessage told = ExpectMessage([&] {
                QTest::keyClick(Item(d, id), Qt::Key_Tab);
                QCoreApplication::processEvents();
            });
            // The offscreen platform gives the dialog its activation back only when asked.
            d.activateWindow();
            QCoreApplication::processEvents();
            return told;
        };
        auto* receipt = qobject_cast<QLineEdit*>(Item(d, COtherDlg::IDC_RECEIPT));
        ShownMessage seen = ExpectMessage([&] {
            receipt->setFocus();
            receipt->selectAll();
            receipt->insert(QString::fromUtf8("Zoë 😀 東京 Łódź Őrség")); // as pasted
            QCoreApplication::processEvents();
            QTest::keyClicks(receipt, " 7");
        });
        QVERIFY(!seen.seen);
        QCOMPARE(TextOf(d, COtherDlg::IDC_RECEIPT), QString::fromUtf8("Zoë ? ?? Lódz Orség 7"));
        seen = leave(COtherDlg::IDC_RECEIPT);
        QCOMPARE(seen.text, "This box now holds \"Zoë ? ?? Lódz Orség 7" + notice);
        // Once for each box.
        TypeInto(d, COtherDlg::IDC_RECEIPT, QString::fromUtf8("Łeba"));
        QCOMPARE(TextOf(d, COtherDlg::IDC_RECEIPT), QString("Leba"));
        QVERIFY(!leave(COtherDlg::IDC_RECEIPT).seen);
        TypeInto(d, COtherDlg::IDC_DESCRIPTION, QString::fromUtf8("Café 日本 ü"));
        seen = leave(COtherDlg::IDC_DESCRIPTION);
        QCOMPARE(seen.text, "This box now holds \"Café ?? ü" + notice);
        receipt->setFocus();
        receipt->selectAll();
        receipt->insert(QStringLiteral("Leba\r\nPort\nA"));
        QCOMPARE(receipt->text(), QString("Leba Port A"));
        // A box still being typed in tells when Save reads it, and Save goes on.
        TypeInto(d, COtherDlg::IDC_AMOUNT, QString::fromUtf8("１２３.٤٥"));
        seen = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
        QCOMPARE(seen.text, "This box now holds \"123.45" + notice);
        Click(d, IDC_EDITOR_DONE);
    });
    const auto& r = static_cast<const COther&>(*doc->List(Category::Other).front());
    QCOMPARE(r.m_receipt, std::string("Leba Port A"));
    QCOMPARE(r.m_amount, std::string("123.45"));
    QCOMPARE(r.m_description, std::string("Caf\xE9 ?? \xFC"));
}

QTEST_MAIN(EditorChecksTest)
#include "gui_editor_checks.moc"
