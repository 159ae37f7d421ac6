// The dialog layer itself: sizes in dialog units, the Tab key, Enter and
// Escape, radio buttons and check boxes, the exchange of lists and boxes,
// and a dialog that ends itself while it starts.

#include "platform/base/command_ids.h"
#include "platform/dialog/controls.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/dialog.h"
#include "tests/gui/support_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

namespace {

// A single template and the dialog class built on it serve most tests here. A test sets members,
// starts the dialog with Create or RunModal, acts as the user on its controls, and then compares
// the members and the counters. Values pass between controls and members through DoDataExchange,
// so a member read after OK shows what the exchange brought back, and after a cancel it must still
// hold its old value. These identifiers tie the template, the exchange and the lookups in the
// tests together, so a control is known by the same number in each.
enum : int {
    IDC_NAME = 100,
    IDC_KIND = 101,
    IDC_CODE = 102,
    IDC_NOTE = 103,
    IDC_CHECK = 104,
    IDC_RADIO1 = 110,
    IDC_RADIO2 = 111,
    IDC_RADIO3 = 112,
    IDC_OTHER_RADIO = 120,
    IDC_OTHER_RADIO2 = 121,
    IDC_APPLY = 130,
};

// The order of the controls is part of what is tested, since the Tab chain has to follow it.
// kGroup on a radio button starts a new group, which makes One, Two, Three one group and Left,
// Right another. The items of IDC_KIND are out of order and mixed in case so that kSorted has
// something to do, and IDC_NOTE has no tab stop.
DlgTemplate SampleTemplate(bool withDefault) {
    DlgTemplate t;
    t.id = 900;
    t.caption = "Sample";
    t.cx = 200;
    t.cy = 120;
    t.controls = {
        Label("Name", 4, 6),
        EditBox(IDC_NAME, 40, 4, 60, 13),
        ComboList(IDC_KIND, 40, 22, 60, 40, {"beta", "Alpha", "gamma"}, kTabStop | kSorted),
        ComboEdit(IDC_CODE, 110, 22, 40, 40, {"10", "20"}),
        EditBox(IDC_NOTE, 110, 4, 40, 13, kStyleNone),
        CheckBox(IDC_CHECK, "Paid", 4, 40, 40, 10),
        RadioButton(IDC_RADIO1, "One", 4, 55, 40, 10, kGroup),
        RadioButton(IDC_RADIO2, "Two", 4, 67, 40, 10),
        RadioButton(IDC_RADIO3, "Three", 4, 79, 40, 10),
        RadioButton(IDC_OTHER_RADIO, "Left", 60, 55, 40, 10, kGroup),
        RadioButton(IDC_OTHER_RADIO2, "Right", 60, 67, 40, 10),
        Button(IDC_APPLY, "&Apply", 4, 100),
        Button(IDOK, "OK", 60, 100, 50, 14, kTabStop | (withDefault ? kDefault : 0u)),
        Button(IDCANCEL, "Cancel", 120, 100),
    };
    return t;
}

// Counts what reaches its handlers, and starts with values that differ from what the tests type,
// so that a wrongly committed value shows up.
class CSampleDlg : public CDialog {
public:
    explicit CSampleDlg(bool withDefault = true) : CDialog(SampleTemplate(withDefault)) {
        OnCommand(IDC_APPLY, [this] { ++applied; });
        OnCommand(IDC_RADIO2, [this] { ++radioCommands; });
    }

    std::string name = "Zed";
    std::string kind;
    // Not an item itself, but the beginning of "10": a box may show a whole item while the member
    // still holds the short text.
    std::string code = "1";
    int checked = 1;
    // The position within the group counted from 0, with -1 for no choice: One is 0, Two is 1,
    // Three is 2.
    int radio = -1;
    int oks = 0;
    int cancels = 0;
    int applied = 0;
    int radioCommands = 0;

protected:
    // DDV_MaxChars has to follow the DDX_Text whose value it checks. The name is checked before
    // the other fields are exchanged, yet failedCheckCommitsNothing expects the name itself to
    // stay unchanged too. DDX_Radio is given just the first button of its group.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_NAME, name);
        DDV_MaxChars(pDX, 5);
        DDX_CBString(pDX, IDC_KIND, kind);
        DDX_CBString(pDX, IDC_CODE, code);
        DDX_Check(pDX, IDC_CHECK, checked);
        DDX_Radio(pDX, IDC_RADIO1, radio);
    }
    // Counts before the base class acts, so an OK that is refused because of a failed check is
    // counted as well.
    void OnOK() override {
        ++oks;
        CDialog::OnOK();
    }
    void OnCancel() override {
        ++cancels;
        CDialog::OnCancel();
    }
};

// Ends itself inside OnInitDialog, before DoModal has anything to wait for; 7 is the result the
// test looks for.
class CQuickDlg : public CDialog {
public:
    CQuickDlg() : CDialog(SampleTemplate(true)) {}

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        EndDialog(7);
        return false;
    }
};

// Reads the items in the order the box shows them, which lets a test compare sorting as well as
// content.
QStringList ItemsOf(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

} // namespace

// Qt Test runs the private slots one after another as separate tests, and each builds its own
// dialog, so none depends on what another left behind.
class DialogFrameworkTest : public QObject {
    Q_OBJECT
private slots:
    void sizesInDialogUnits();
    void tabFollowsTemplateAndSkipsNonTabStops();
    void enterEscapeAndCloseBox();
    void radioGroupsAndCheckBoxes();
    void listsShowAndRead();
    void listFilledAtOnce();
    void failedCheckCommitsNothing();
    void dialogEndingWhileStarting();
};

void DialogFrameworkTest::sizesInDialogUnits() {
    CSampleDlg dlg;
    dlg.Create();
    const CDialogUnits& du = dlg.Units();
    QVERIFY(du.BaseX() >= 4 && du.BaseX() <= 12);
    QVERIFY(du.BaseY() >= 8 && du.BaseY() <= 24);
    // Four horizontal dialog units make one BaseX, and the 2 rounds to the nearest pixel. With a
    // BaseX of 7 this is (1400 + 2) / 4 = 350.
    QCOMPARE(dlg.width(), (200 * du.BaseX() + 2) / 4);
    // Equal limits mean that the user cannot resize the dialog.
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QCOMPARE(Item(dlg, IDC_NAME)->geometry(), du.Rect(40, 4, 60, 13));
    QCOMPARE(Item(dlg, IDOK)->geometry(), du.Rect(60, 100, 50, 14));
    QCOMPARE(dlg.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
    QCOMPARE(dlg.palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
    dlg.EndDialog(IDCANCEL);
}

void DialogFrameworkTest::tabFollowsTemplateAndSkipsNonTabStops() {
    CSampleDlg dlg;
    dlg.Create();
    QList<QWidget*> chain;
    QWidget* w = Item(dlg, IDC_NAME);
    // Records six stops, moving on after each one. The step after OK lands on a further stop that
    // is not recorded.
    for (int i = 0; i < 6; ++i) {
        chain << w;
        w = w->nextInFocusChain();
        // Qt's focus chain also holds widgets that Tab does not stop at. The line edit inside an
        // editable combo box hands its focus to the box through a focus proxy; without the second
        // condition IDC_CODE could be counted twice.
        while (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) {
            w = w->nextInFocusChain();
        }
    }
    QCOMPARE(chain, (QList<QWidget*>{Item(dlg, IDC_NAME), Item(dlg, IDC_KIND), Item(dlg, IDC_CODE),
                                     Item(dlg, IDC_CHECK), Item(dlg, IDC_APPLY), Item(dlg, IDOK)}));
    // Without kTabStop a control can still be focused with the mouse, but Tab passes it by.
    QCOMPARE(Item(dlg, IDC_NOTE)->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(Item(dlg, IDC_RADIO1)->focusPolicy(), Qt::ClickFocus);
    dlg.EndDialog(IDCANCEL);
}

void DialogFrameworkTest::enterEscapeAndCloseBox() {
    {
        CSampleDlg dlg(false);
        // Without a default button Enter is OK, except on a button, which it presses.
        const int result = RunModal(dlg, [&](CDialog& d) {
            // Return on Apply must press Apply and leave the dialog open, otherwise the Enter that
            // follows in the combo box could not give the one OK expected below.
            Item(d, IDC_APPLY)->setFocus();
            QTest::keyClick(Item(d, IDC_APPLY), Qt::Key_Return);
            QTest::keyClick(Item(d, IDC_CODE), Qt::Key_Enter);
        });
        QCOMPARE(result, int(IDOK));
        QCOMPARE(dlg.applied, 1);
        QCOMPARE(dlg.oks, 1);
    }
    // The close box and Escape must both end in a single OnCancel, and the typed "Bo" must not
    // reach the member.
    for (bool closeBox : {false, true}) {
        CSampleDlg dlg;
        const int result = RunModal(dlg, [&](CDialog& d) {
            TypeInto(d, IDC_NAME, "Bo");
            if (closeBox) {
                d.close();
            } else {
                Press(d, Qt::Key_Escape);
            }
        });
        QCOMPARE(result, int(IDCANCEL));
        QCOMPARE(dlg.cancels, 1);
        QCOMPARE(dlg.name, std::string("Zed"));
    }
    {
        CSampleDlg dlg;
        const int result = RunModal(dlg, [&](CDialog& d) {
            // Mnemonics work in the active window.
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QTest::keyClick(Item(d, IDC_NAME), Qt::Key_A, Qt::AltModifier);
            // Waits for the count, because the shortcut's click need not have been handled when
            // keyClick returns.
            QTRY_COMPARE(static_cast<CSampleDlg&>(d).applied, 1);
            TypeInto(d, IDC_NAME, "Bo");
            Press(d, Qt::Key_Return);
        });
        QCOMPARE(result, int(IDOK));
        // Still 1 after Return, so that key went to the default button OK and did not press Apply
        // again.
        QCOMPARE(dlg.applied, 1);
        QCOMPARE(dlg.name, std::string("Bo"));
    }
}

void DialogFrameworkTest::radioGroupsAndCheckBoxes() {
    CSampleDlg dlg;
    RunModal(dlg, [&](CDialog& d) {
        auto* one = d.GetDlgItemAs<QRadioButton>(IDC_RADIO1);
        auto* two = d.GetDlgItemAs<QRadioButton>(IDC_RADIO2);
        auto* left = d.GetDlgItemAs<QRadioButton>(IDC_OTHER_RADIO);
        // A radio value of -1 checks no button. The second group is not part of the exchange and
        // starts without a choice as well.
        QVERIFY(!one->isChecked() && !two->isChecked() && !left->isChecked());
        QVERIFY(d.GetDlgItemAs<QCheckBox>(IDC_CHECK)->isChecked());
        Click(d, IDC_RADIO1);
        Click(d, IDC_OTHER_RADIO);
        Click(d, IDC_RADIO2);
        // Each group keeps its own choice.
        QVERIFY(!one->isChecked() && two->isChecked() && left->isChecked());
        Click(d, IDC_CHECK);
        Click(d, IDOK);
    });
    // Clicks on the other buttons must not raise the command of Two, even though choosing it
    // unchecks One.
    QCOMPARE(dlg.radioCommands, 1);
    QCOMPARE(dlg.radio, 1);
    QCOMPARE(dlg.checked, 0);
}

void DialogFrameworkTest::listsShowAndRead() {
    CSampleDlg dlg;
    // The beginning of an item is enough to choose it: "ga" finds "gamma", and "2" finds "20" in
    // the editable box.
    dlg.kind = "ga";
    dlg.code = "2";
    RunModal(dlg, [&](CDialog& d) {
        auto* kind = d.GetDlgItemAs<QComboBox>(IDC_KIND);
        QCOMPARE(ItemsOf(kind), (QStringList{"Alpha", "beta", "gamma"}));
        QCOMPARE(kind->currentText(), QString("gamma"));
        QCOMPARE(TextOf(d, IDC_CODE), QString("20"));
        auto* self = static_cast<CSampleDlg*>(&d);
        // A value no item begins with leaves a list as it was and goes into
        // an editable box as it is.
        self->kind = " ";
        self->code = "33";
        // With false the values go from the members to the controls; OK takes them the other way.
        d.UpdateData(false);
        QCOMPARE(kind->currentText(), QString("gamma"));
        QCOMPARE(TextOf(d, IDC_CODE), QString("33"));
        // The match ignores case, so "ALP" chooses "Alpha".
        self->kind = "ALP";
        d.UpdateData(false);
        QCOMPARE(kind->currentText(), QString("Alpha"));
        // With no item chosen, OK must read back an empty string and not keep "ALP".
        kind->setCurrentIndex(-1);
        Click(d, IDOK);
    });
    QCOMPARE(dlg.kind, std::string());
    QCOMPARE(dlg.code, std::string("33"));
}

// Each change of a list's choice is told to screen readers: filling a list
// must not move the choice along item by item.
void DialogFrameworkTest::listFilledAtOnce() {
    QComboBox combo;
    // A combo box moves from -1 to 0 by itself when its first item arrives. The limit of two below
    // leaves room for that move and one back to -1.
    QSignalSpy moved(&combo, &QComboBox::currentIndexChanged);
    // Sorting ignores case and keeps the given order among equal names: "Alpha", "alpha", "ALPHA"
    // stay in that order, as do "beta" and "Beta".
    FillList(&combo, {"beta", "Alpha", "alpha", "gamma", "ALPHA", "Beta"}, true);
    QCOMPARE(ItemsOf(&combo), (QStringList{"Alpha", "alpha", "ALPHA", "beta", "Beta", "gamma"}));
    QCOMPARE(combo.currentIndex(), -1);
    QVERIFY2(moved.count() <= 2, QByteArray::number(moved.count()) + " moves");
    QComboBox unsorted;
    FillList(&unsorted, {"lunch", "dinner"}, false);
    QCOMPARE(ItemsOf(&unsorted), (QStringList{"lunch", "dinner"}));
    QCOMPARE(unsorted.currentIndex(), -1);
}

void DialogFrameworkTest::failedCheckCommitsNothing() {
    CSampleDlg dlg;
    RunModal(dlg, [&](CDialog& d) {
        Click(d, IDC_RADIO3);
        TypeInto(d, IDC_CODE, "99");
        // Six characters, one more than DDV_MaxChars allows, while the radio button and the code
        // changed above are valid.
        TypeInto(d, IDC_NAME, "Longer");
        ShownMessage seen = ExpectMessage([&] { Click(d, IDOK); });
        QCOMPARE(seen.text, std::string("Please enter no more than 5 characters."));
        // The refused OK leaves the dialog open for the user to correct the entry.
        QVERIFY(d.isVisible());
        auto* self = static_cast<CSampleDlg*>(&d);
        QCOMPARE(self->name, std::string("Zed"));
        QCOMPARE(self->code, std::string("1"));
        QCOMPARE(self->radio, -1);
        Click(d, IDCANCEL);
    });
    QCOMPARE(dlg.oks, 1);
    QCOMPARE(dlg.cancels, 1);
}

void DialogFrameworkTest::dialogEndingWhileStarting() {
    CQuickDlg dlg;
    // DoModal must return the early result instead of waiting for an end that has already
    // happened.
    QCOMPARE(dlg.DoModal(), 7);
    QVERIFY(!dlg.isVisible());
}

// Supplies main with a QApplication, which widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(DialogFrameworkTest)
#include "gui_dialog_framework.moc"
