// The Projects/Clients dialog on the active trip: the names shown and stored,
// radio buttons that choose at once (also when the dialog is cancelled), the
// length checks, and its layout.
#include "dialogs/projects_dlg.h"
#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

// Needs an open document whose first entry is a CKelvoraDoc, so a CAppFixture must exist before
// this is called. The application owns the trip; the reference must not outlive it.
CKelvoraDoc& Trip(CAppFixture& app) {
    return *dynamic_cast<CKelvoraDoc*>(app.App().GetDocManager().Documents().front());
}

// The cast is unchecked: kNameIds[i] must be the id of a line edit, and i must stay below
// CProjectsDlg::kCount.
QLineEdit* Box(CProjectsDlg& dlg, std::size_t i) {
    return static_cast<QLineEdit*>(dlg.GetDlgItem(CProjectsDlg::kNameIds[i]));
}

QAbstractButton* Radio(CProjectsDlg& dlg, std::size_t i) {
    return static_cast<QAbstractButton*>(dlg.GetDlgItem(CProjectsDlg::kRadioIds[i]));
}

void Click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// Runs the dialog with `user` acting on it; a dialog left open is cancelled.
int Run(CProjectsDlg& dlg, const std::function<void()>& user) {
    // The handler has to be set up before DoModal, which does not return until the dialog has
    // ended. It holds its own copy of `user` but only a reference to the dialog.
    auto acted = WhenModal([&dlg, user](QWidget* w) {
        if (w != &dlg) {
            return false;
        }
        user();
        // A callback that clicked OK or Cancel has already ended the dialog, and that result must
        // stand. One that only looked at it leaves it open, and DoModal would then wait on.
        if (dlg.isVisible()) {
            dlg.EndDialog(IDCANCEL);
        }
        return true;
    });
    const int result = dlg.DoModal();
    if (!*acted) {
        qWarning("the dialog ended before the user could act");
    }
    return result;
}

} // namespace

// Values to be compared after the dialog has ended are copied into locals by the callback. A
// QVERIFY or QCOMPARE that fails inside a callback leaves just the callback; Run then cancels the
// dialog and the test goes on.
class ProjectsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheNamesAndNoChoice() {
        CAppFixture app;
        // The trip has a choice before the dialog opens, so the count of 0 below shows that a
        // stored selection is not marked on the buttons.
        Trip(app).m_selectedProject = "2";
        CProjectsDlg dlg;
        dlg.m_names = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
        QStringList shown;
        int checked = 0;
        Run(dlg, [&] {
            for (std::size_t i = 0; i < CProjectsDlg::kCount; ++i) {
                shown << Box(dlg, i)->text();
                checked += Radio(dlg, i)->isChecked() ? 1 : 0;
            }
        });
        QCOMPARE(shown, QStringList({"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}));
        QCOMPARE(checked, 0);
        QCOMPARE(dlg.windowTitle(), QString("Projects/Clients"));
    }

    void radioButtonsChooseAtOnceEvenWithCancel() {
        CAppFixture app;
        CKelvoraDoc& trip = Trip(app);
        CProjectsDlg dlg;
        dlg.m_names = {"A", "B", "C", "D", "E"};
        std::string afterFirstClick;
        const int result = Run(dlg, [&] {
            Click(Radio(dlg, 0));
            // Read while the dialog is still open: the click itself must have stored the choice.
            // The stored text is the button's index plus one, so button 0 gives "1" and button 2,
            // clicked last, gives "3".
            afterFirstClick = trip.m_selectedProject;
            Click(Radio(dlg, 4));
            Click(Radio(dlg, 2));
            QVERIFY(!Radio(dlg, 4)->isChecked());
            // The names, unlike the choice, wait for OK: after Cancel m_names[0] is still "A".
            Box(dlg, 0)->setText("Changed");
            Click(dlg.GetDlgItem(IDCANCEL));
        });
        QCOMPARE(result, int(IDCANCEL));
        QCOMPARE(afterFirstClick, std::string("1"));
        QCOMPARE(trip.m_selectedProject, std::string("3"));
        QCOMPARE(dlg.m_names[0], std::string("A"));
        QVERIFY(!trip.IsModified());
    }

    void okWithoutAChoiceKeepsTheSelection() {
        CAppFixture app;
        CKelvoraDoc& trip = Trip(app);
        // No radio button is marked on opening, so OK must not take "none checked" for an empty
        // choice and overwrite the "4".
        trip.m_selectedProject = "4";
        CProjectsDlg dlg;
        const int result = Run(dlg, [&] {
            Box(dlg, 1)->setText("Beta");
            Click(dlg.GetDlgItem(IDOK));
        });
        QCOMPARE(result, int(IDOK));
        QCOMPARE(dlg.m_names[1], std::string("Beta"));
        QCOMPARE(trip.m_selectedProject, std::string("4"));
    }

    void firstFourNamesHoldThirtyCharacters() {
        CAppFixture app;
        const QString thirtyOne(31, 'x');
        for (std::size_t box = 0; box < 4; ++box) {
            // A new dialog for each box starts with empty names, so the empty m_names[box] at the
            // end proves that the refused text was not stored.
            CProjectsDlg dlg;
            std::shared_ptr<SeenMessage> message;
            bool stayedOpen = false;
            bool focused = false;
            Run(dlg, [&] {
                Box(dlg, box)->setText(thirtyOne);
                // Set up before the click, because the message box opens, and must be answered,
                // while the click on OK is still being handled.
                message = AnswerNextMessageBox(QMessageBox::Ok);
                Click(dlg.GetDlgItem(IDOK));
                // Taken here because Run cancels a dialog that is still open once the callback
                // returns.
                stayedOpen = dlg.isVisible();
                focused = dlg.focusWidget() == Box(dlg, box) &&
                          Box(dlg, box)->selectedText() == thirtyOne;
            });
            QVERIFY(message->seen);
            QCOMPARE(message->text, QString("Please enter no more than 30 characters."));
            QCOMPARE(message->caption, QString("Kelvora Windows Application"));
            QCOMPARE(message->icon, int(QMessageBox::Warning));
            QVERIFY(stayedOpen);
            QVERIFY(focused);
            QCOMPARE(dlg.m_names[box], std::string());
        }
        // The fifth name is not held to the limit of the other four: 60 characters pass and are
        // stored whole.
        CProjectsDlg dlg;
        const int result = Run(dlg, [&] {
            Box(dlg, 4)->setText(QString(60, 'y'));
            Click(dlg.GetDlgItem(IDOK));
        });
        QCOMPARE(result, int(IDOK));
        QCOMPARE(dlg.m_names[4], std::string(60, 'y'));
    }

    void layoutAndTabOrder() {
        CAppFixture app;
        CProjectsDlg dlg;
        QList<QWidget*> order;
        Run(dlg, [&] {
            // Sizes and positions are given in dialog units and converted by the dialog's own
            // converter, so no pixel values are fixed here.
            const CDialogUnits& u = dlg.Units();
            QCOMPARE(dlg.size(), QSize(u.X(227), u.Y(135)));
            QCOMPARE(Box(dlg, 2)->geometry(), u.Rect(80, 78, 104, 13));
            QCOMPARE(Radio(dlg, 3)->geometry(), u.Rect(189, 98, 35, 10));
            QCOMPARE(dlg.GetDlgItem(IDOK)->geometry(), u.Rect(129, 6, 50, 14));
            QCOMPARE(Radio(dlg, 0)->text(), QString(" "));
            // Only an active window takes the focus, and a busy machine
            // may be slow to activate it.
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            dlg.GetDlgItem(IDOK)->setFocus();
            // Seven stops are OK, Cancel and the five name boxes. The focus is noted before each
            // Tab, so the first entry is OK itself; no radio button may come among them.
            for (int i = 0; i < 7; ++i) {
                order << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        });
        QList<QWidget*> expected{dlg.GetDlgItem(IDOK), dlg.GetDlgItem(IDCANCEL)};
        for (std::size_t i = 0; i < CProjectsDlg::kCount; ++i) {
            expected << Box(dlg, i);
        }
        QCOMPARE(order, expected);
    }
};

QTEST_MAIN(ProjectsDialogTest)
#include "gui_project_dialog.moc"
