#pragma once

// Driving the program's modal dialogs from tests as a user would: keys and
// clicks on the controls, message boxes answered as they come up.

#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_host.h"
#include "platform/dialog/dialog.h"
#include "platform/gdi/cp1252_qt.h"
#include "resources/install_resources.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A trip's user interface that only writes down what the trip asked of it.
class CRecordingHost : public CTripHost {
public:
    bool HasActiveView() const override { return true; }
    void ShowWarning(const std::string& text) override { warnings.push_back(text); }
    void InvalidateActiveView() override { ++invalidations; }
    void ShowTitleDialog() override {}
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }

    std::vector<std::string> warnings;
    std::vector<std::string> statuses;
    int invalidations = 0;
};

// A new trip talking to host, not marked modified.
inline std::unique_ptr<CKelvoraDoc> NewDialogTrip(CRecordingHost& host) {
    auto doc = std::make_unique<CKelvoraDoc>();
    doc->SetHost(&host);
    doc->OnNewDocument();
    return doc;
}

// Runs `user` on the dialog once it is up, from inside its modal loop, then
// runs the dialog; returns its result. A dialog the user leaves open is
// closed with IDCANCEL so a failed test cannot hang.
inline int RunModal(CDialog& dlg, const std::function<void(CDialog&)>& user) {
    bool ran = false;
    QTimer::singleShot(0, &dlg, [&] {
        ran = true;
        QPointer<CDialog> alive(&dlg);
        if (QApplication::activeModalWidget() == &dlg) {
            user(dlg);
        }
        if (alive && dlg.isVisible()) {
            dlg.EndDialog(-1);
        }
    });
    const int result = dlg.DoModal();
    if (!ran) {
        qWarning("the dialog ended before the user could act");
    }
    return result;
}

// Does `action`, which brings up a dialog of the program's, and runs `user`
// on that dialog once it is up. Returns whether a dialog came up.
inline bool DriveDialog(const std::function<void()>& action,
                        const std::function<void(CDialog&)>& user) {
    bool found = false;
    QWidget* before = QApplication::activeModalWidget();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg == before || found) {
            return;
        }
        found = true;
        poll.stop();
        QPointer<CDialog> alive(dlg);
        user(*dlg);
        if (alive && dlg->isVisible()) {
            dlg->EndDialog(-1);
        }
    });
    poll.start();
    action();
    poll.stop();
    return found;
}

// What a message box showed.
struct ShownMessage {
    bool seen = false;
    std::string caption;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Does `action`, answers the message box it brings up with `button`, and
// tells what the box showed.
inline ShownMessage AnswerMessage(const std::function<void()>& action,
                                  QMessageBox::StandardButton button) {
    // The platform's captions are strings of the program's, as when it runs.
    InstallStrings();
    ShownMessage seen;
    QWidget* before = QApplication::activeModalWidget();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == before || seen.seen) {
            return;
        }
        seen.seen = true;
        seen.caption = box->windowTitle().toStdString();
        seen.text = box->text().toStdString();
        seen.icon = box->icon();
        if (QAbstractButton* answer = box->button(button)) {
            QTest::mouseClick(answer, Qt::LeftButton);
        } else {
            box->done(button);
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

// Does `action`, answers with OK the message box it brings up, and tells what
// the box showed.
inline ShownMessage ExpectMessage(const std::function<void()>& action) {
    return AnswerMessage(action, QMessageBox::Ok);
}

inline QWidget* Item(CDialog& dlg, int id) {
    QWidget* w = dlg.GetDlgItem(id);
    if (!w) {
        qFatal("the dialog has no control %d", id);
    }
    return w;
}

inline void Click(CDialog& dlg, int id) {
    QTest::mouseClick(Item(dlg, id), Qt::LeftButton);
}

// Types text key by key; characters beyond ASCII come as keys that carry them.
inline void TypeKeys(QWidget* target, const QString& text) {
    for (QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClicks(target, QString(ch));
        } else {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

// Clicks into a text box, selects all its text and types over it.
inline void TypeInto(CDialog& dlg, int id, const QString& text) {
    QWidget* w = Item(dlg, id);
    QWidget* target = w;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
        target = combo->lineEdit();
    }
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(target, Qt::Key_Delete);
    } else {
        TypeKeys(target, text);
    }
}

// Picks the first item of a drop-down list that begins with prefix: drops the
// list down and clicks the item.
inline void Choose(CDialog& dlg, int id, const QString& prefix) {
    auto* combo = qobject_cast<QComboBox*>(Item(dlg, id));
    if (!combo) {
        qFatal("control %d is no drop-down list", id);
    }
    int index = -1;
    for (int i = 0; i < combo->count() && index < 0; ++i) {
        if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            index = i;
        }
    }
    if (index < 0) {
        qFatal("no item of list %d begins with %s", id, qPrintable(prefix));
    }
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex item = view->model()->index(index, combo->modelColumn());
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    if (combo->currentIndex() != index) {
        qFatal("clicking item %d of list %d did not choose it", index, id);
    }
}

inline QString TextOf(CDialog& dlg, int id) {
    QWidget* w = Item(dlg, id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        return multi->toPlainText();
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        return combo->currentText();
    }
    return {};
}

// Presses a key where the keyboard focus is in the dialog.
inline void Press(CDialog& dlg, Qt::Key key) {
    QWidget* target = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
    QTest::keyClick(target, key);
}

// A windows-1252 text as the controls show it.
inline QString Ui(const std::string& cp1252) {
    return QStringFromCp1252(cp1252);
}
