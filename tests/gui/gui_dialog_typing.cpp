// What keys and entering a box do to the text of the program's dialogs: an
// Alt key that no button takes changes nothing, and a box holding the blank
// that stands for "empty" is selected however it is entered, so that typing
// replaces the blank.

#include "dialogs/category_words_dlg.h"
#include "dialogs/other_dlg.h"
#include "dialogs/projects_dlg.h"
#include "dialogs/rates_dlg.h"
#include "dialogs/receipt_number_dlg.h"
#include "dialogs/record_editor_factory.h"
#include "dialogs/statement/import_dlg.h"
#include "dialogs/taxi_dlg.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_dialogs.h"

#include <QtTest>

namespace {

// What a control shows: its text, and for a list the item chosen.
QString Shown(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        return QString::number(combo->currentIndex()) + ":" + combo->currentText();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        return multi->toPlainText();
    }
    return {};
}

// The dialog's text boxes and lists.
std::vector<QWidget*> InputControls(CDialog& d) {
    std::vector<QWidget*> controls;
    for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QComboBox*>(w)) {
            controls.push_back(w);
        }
    }
    return controls;
}

// Presses, in every box and list of the dialog, Alt with letters, a digit and
// a sign that none of its buttons has as its Alt key: nothing changes.
void PressStrayAltKeys(CDialog& d) {
    QVERIFY(QTest::qWaitForWindowActive(&d));
    for (QWidget* control : InputControls(d)) {
        control->setFocus(Qt::TabFocusReason);
        const QString before = Shown(control);
        QWidget* target = d.focusWidget();
        QVERIFY(target != nullptr);
        for (Qt::Key key : {Qt::Key_Q, Qt::Key_Z, Qt::Key_J, Qt::Key_B, Qt::Key_5}) {
            QTest::keyClick(target, key, Qt::AltModifier);
            QTest::keyClick(target, key, Qt::AltModifier | Qt::ShiftModifier);
        }
        QTest::keyClick(target, Qt::Key_Minus, Qt::AltModifier);
        QCOMPARE(Shown(control), before);
        QVERIFY(d.isVisible());
    }
}

QPoint RightEnd(QWidget* w) {
    return {w->width() - 4, w->height() / 2};
}

QString Selected(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->selectedText();
    }
    return qobject_cast<QPlainTextEdit*>(w)->textCursor().selectedText();
}

} // namespace

class DialogTypingTest : public QObject {
    Q_OBJECT
private slots:
    void strayAltKeysChangeNothingInEveryDialog();
    void altKeysOfButtonsStillWork();
    void blankBoxIsReplacedByTyping();
    void descriptionIsSelectedOnTab();
    void tabLeavesAnOpenList();
};

void DialogTypingTest::strayAltKeysChangeNothingInEveryDialog() {
    for (Category c : kAllCategories) {
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        doc->List(c).front()->m_currency = "Euro";
        doc->List(c).front()->m_amount = "12.50";
        auto editor = MakeRecordEditor(*doc, c);
        editor->OpenAt(0);
        RunModal(*editor, [&](CDialog& d) {
            PressStrayAltKeys(d);
            // Nothing changed, so Done asks nothing.
            ShownMessage asked = ExpectMessage([&] { Click(d, IDC_EDITOR_DONE); });
            QVERIFY(!asked.seen);
        });
        QVERIFY(!editor->isVisible());
        QVERIFY(!doc->IsModified());
    }

    CRatesDlg rates;
    rates.m_header.organization = "Sales";
    rates.m_header.names[0] = "Euro";
    RunModal(rates, [&](CDialog& d) {
        PressStrayAltKeys(d);
        Click(d, IDOK);
    });
    QCOMPARE(rates.m_header.organization, std::string("Sales"));
    QCOMPARE(rates.m_header.names[0], std::string("Euro"));
    QCOMPARE(rates.m_header.rates[0], std::string("0.0"));

    CProjectsDlg projects;
    projects.m_names = {"Alpha", " ", "", "Delta", "Epsilon"};
    RunModal(projects, [&](CDialog& d) {
        PressStrayAltKeys(d);
        Click(d, IDOK);
    });
    QCOMPARE(projects.m_names[0], std::string("Alpha"));
    QCOMPARE(projects.m_names[1], std::string(" "));
    QCOMPARE(projects.m_names[2], std::string());

    CReceiptNumberDlg number;
    number.m_number = "114";
    RunModal(number, [&](CDialog& d) {
        PressStrayAltKeys(d);
        Click(d, IDOK);
    });
    QCOMPARE(number.m_number, std::string("114"));

    CCategoryWordsDlg words(CategoryRules::Defaults());
    RunModal(words, [&](CDialog& d) {
        PressStrayAltKeys(d);
        Click(d, IDOK);
    });
    QVERIFY(words.m_rules == CategoryRules::Defaults());

    CRecordingHost host;
    auto trip = NewDialogTrip(host);
    const std::string csv = "Date;Description;Amount\n2024-03-01;Taxi;12,50\n";
    CImportDlg import(*trip, CStatement(std::vector<std::uint8_t>(csv.begin(), csv.end()), *trip),
                      "march.csv");
    RunModal(import, [&](CDialog& d) { PressStrayAltKeys(d); });
    QVERIFY(!trip->IsModified());
}

void DialogTypingTest::altKeysOfButtonsStillWork() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    doc->List(Category::Transportation).push_back(NewRecord(Category::Transportation));
    CTaxiDlg dlg(*doc);
    dlg.OpenAt(0);
    RunModal(dlg, [&](CDialog& d) {
        QVERIFY(QTest::qWaitForWindowActive(&d));
        TypeInto(d, CTaxiDlg::IDC_MODE, "Bus");
        // A button's Alt key clicks it a moment later, as a click would look.
        QTest::keyClick(d.focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(doc->IsModified(), true);
        QTest::keyClick(d.focusWidget(), Qt::Key_X, Qt::AltModifier);
        QTRY_COMPARE(dlg.GetCurrentPosition(), std::size_t{1});
        Click(d, IDC_EDITOR_DONE);
    });
    QCOMPARE(static_cast<const CTaxi&>(*doc->List(Category::Transportation).front()).m_mode,
             std::string("Bus"));
}

void DialogTypingTest::blankBoxIsReplacedByTyping() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    COtherDlg other(*doc);
    other.OpenAt(0);
    RunModal(other, [&](CDialog& d) {
        // Only an active window's boxes learn that they gain the focus.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // Into the Description by Tab, from the Receipt # box before it.
        auto* description = qobject_cast<QPlainTextEdit*>(Item(d, COtherDlg::IDC_DESCRIPTION));
        Item(d, COtherDlg::IDC_RECEIPT)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        QCOMPARE(d.focusWidget(), description);
        TypeKeys(description, QString(90, QChar('d')));
        // A click at the end of a blank box, then typing.
        auto* amount = qobject_cast<QLineEdit*>(Item(d, COtherDlg::IDC_AMOUNT));
        QTest::mouseClick(amount, Qt::LeftButton, {}, RightEnd(amount));
        QCOMPARE(d.focusWidget(), amount);
        QTest::keyClicks(amount, "12");
        QLineEdit* project = qobject_cast<QComboBox*>(Item(d, IDC_EDITOR_PROJECT))->lineEdit();
        QTest::mouseClick(project, Qt::LeftButton, {}, RightEnd(project));
        QTest::keyClicks(project, "3");
        QCOMPARE(TextOf(d, COtherDlg::IDC_DESCRIPTION), QString(90, QChar('d')));
        QCOMPARE(TextOf(d, COtherDlg::IDC_AMOUNT), QString("12"));
        QCOMPARE(TextOf(d, IDC_EDITOR_PROJECT), QString("3"));
        ShownMessage refused = ExpectMessage([&] { Click(d, IDC_EDITOR_SAVE); });
        QVERIFY(!refused.seen);
        // A click into a new record's blank Description.
        Click(d, IDC_EDITOR_NEW);
        QTest::mouseClick(description->viewport(), Qt::LeftButton, {},
                          RightEnd(description->viewport()));
        QTest::keyClicks(description, "Bus");
        QCOMPARE(TextOf(d, COtherDlg::IDC_DESCRIPTION), QString("Bus"));
        Click(d, IDC_EDITOR_SAVE);
        // A click into a box that holds more than the blank places the cursor.
        QTest::mouseClick(amount, Qt::LeftButton, {}, RightEnd(amount));
        QTest::keyClicks(amount, "5");
        QCOMPARE(TextOf(d, COtherDlg::IDC_AMOUNT), QString("5"));
        AnswerMessage([&] { Click(d, IDC_EDITOR_PREVIOUS); }, QMessageBox::No);
        QTest::mouseClick(amount, Qt::LeftButton, {}, RightEnd(amount));
        QTest::keyClicks(amount, "5");
        QCOMPARE(TextOf(d, COtherDlg::IDC_AMOUNT), QString("125"));
        AnswerMessage([&] { Click(d, IDC_EDITOR_DONE); }, QMessageBox::No);
    });
    const CRecordList& list = doc->List(Category::Other);
    QCOMPARE(static_cast<const COther&>(*list[0]).m_description, std::string(90, 'd'));
    QCOMPARE(list[0]->m_amount, std::string("12"));
    QCOMPARE(list[0]->m_project, std::string("3"));
    QCOMPARE(static_cast<const COther&>(*list[1]).m_description, std::string("Bus"));

    CRatesDlg rates;
    RunModal(rates, [&](CDialog& d) {
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* organization = qobject_cast<QLineEdit*>(Item(d, CRatesDlg::IDC_ORGANIZATION));
        QTest::mouseClick(organization, Qt::LeftButton, {}, RightEnd(organization));
        QTest::keyClicks(organization, "Sales");
        Click(d, IDCANCEL);
    });
    CProjectsDlg projects;
    projects.m_names = {" ", " ", " ", " ", " "};
    RunModal(projects, [&](CDialog& d) {
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* first = qobject_cast<QLineEdit*>(Item(d, CProjectsDlg::kNameIds[0]));
        QTest::mouseClick(first, Qt::LeftButton, {}, RightEnd(first));
        QTest::keyClicks(first, "Baxter");
        Click(d, IDOK);
    });
    QCOMPARE(projects.m_names[0], std::string("Baxter"));
    QCOMPARE(projects.m_names[1], std::string(" "));
}

void DialogTypingTest::descriptionIsSelectedOnTab() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    static_cast<COther&>(*doc->List(Category::Other).front()).m_description = "Taxi\r\ntip";
    COtherDlg dlg(*doc);
    dlg.OpenAt(0);
    RunModal(dlg, [&](CDialog& d) {
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QWidget* description = Item(d, COtherDlg::IDC_DESCRIPTION);
        Item(d, COtherDlg::IDC_RECEIPT)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        QCOMPARE(Selected(description), QString("Taxi") + QChar::ParagraphSeparator + "tip");
        // Backwards from the Save button after it, too.
        Item(d, IDC_EDITOR_SAVE)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(d.focusWidget(), description);
        QCOMPARE(Selected(description).size(), qsizetype(8));
        // A click places the cursor where it is made.
        auto* multi = qobject_cast<QPlainTextEdit*>(description);
        QTest::mouseClick(multi->viewport(), Qt::LeftButton, {}, QPoint(2, 4));
        QCOMPARE(Selected(description), QString());
        Click(d, IDC_EDITOR_DONE);
    });
}

// A list dropped down by the keyboard, an item lit with the arrows, then Tab
// and the next box's text: the list takes the lit item and the text reaches
// the box after it, forwards and backwards; Escape and Enter in the list still
// close only the list.
void DialogTypingTest::tabLeavesAnOpenList() {
    CRatesDlg rates;
    rates.m_header.names[0] = "Euro";
    rates.m_header.names[1] = "Euro";
    RunModal(rates, [&](CDialog& d) {
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* first = qobject_cast<QComboBox*>(Item(d, CRatesDlg::kNameIds[0]));
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(first->view()->isVisible());
        QTest::keyClick(first->view(), Qt::Key_Down);
        QTest::keyClick(first->view(), Qt::Key_Tab);
        QVERIFY(!first->view()->isVisible());
        QCOMPARE(first->currentText(), first->itemText(first->findText("Euro") + 1));
        QCOMPARE(d.focusWidget(), Item(d, CRatesDlg::kRateIds[0]));
        QTest::keyClicks(d.focusWidget(), "1.08");
        QCOMPARE(TextOf(d, CRatesDlg::kRateIds[0]), QString("1.08"));

        auto* second = qobject_cast<QComboBox*>(Item(d, CRatesDlg::kNameIds[1]));
        second->setFocus(Qt::TabFocusReason);
        QTest::keyClick(second, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(second->view()->isVisible());
        QTest::keyClick(second->view(), Qt::Key_Up);
        QTest::keyClick(second->view(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(second->currentText(), second->itemText(second->findText("Euro") - 1));
        QCOMPARE(d.focusWidget(), Item(d, CRatesDlg::kRateIds[0]));

        QTest::keyClick(second, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(second->view()->isVisible());
        QTest::keyClick(second->view(), Qt::Key_Escape);
        QVERIFY(!second->view()->isVisible());
        QVERIFY(d.isVisible());
        QTest::keyClick(second, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(second->view()->isVisible());
        QTest::keyClick(second->view(), Qt::Key_Return);
        QVERIFY(!second->view()->isVisible());
        QVERIFY(d.isVisible());
        Click(d, IDCANCEL);
    });

    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    CTaxiDlg taxi(*doc);
    taxi.OpenAt(0);
    RunModal(taxi, [&](CDialog& d) {
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* currency = qobject_cast<QComboBox*>(Item(d, IDC_EDITOR_CURRENCY));
        currency->setFocus(Qt::TabFocusReason);
        QTest::keyClick(currency, Qt::Key_F4);
        QTRY_VERIFY(currency->view()->isVisible());
        QTest::keyClicks(currency->view(), "Eu");
        QTest::keyClick(currency->view(), Qt::Key_Tab);
        QCOMPARE(currency->currentText(), QString("Euro"));
        QCOMPARE(d.focusWidget(), Item(d, CTaxiDlg::IDC_AMOUNT));
        QTest::keyClicks(d.focusWidget(), "42.50");
        AnswerMessage([&] { Click(d, IDC_EDITOR_DONE); }, QMessageBox::Yes);
    });
    QCOMPARE(doc->List(Category::Transportation).front()->m_currency, std::string("Euro"));
    QCOMPARE(doc->List(Category::Transportation).front()->m_amount, std::string("42.50"));
}

QTEST_MAIN(DialogTypingTest)
#include "gui_dialog_typing.moc"
