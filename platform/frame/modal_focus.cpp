#include "platform/frame/modal_focus.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

CModalFocusKeeper::CModalFocusKeeper() {
    qApp->installEventFilter(this);
}

CModalFocusKeeper::~CModalFocusKeeper() {
    qApp->removeEventFilter(this);
}

bool CModalFocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) {
        return false;
    }
    auto* window = qobject_cast<QWidget*>(watched);
    if (window == nullptr || !window->isWindow() || !window->isModal()) {
        return false;
    }
    if (event->type() == QEvent::Show) {
        // The dialog is not active yet: the active window is the one before it.
        QWidget* before = QApplication::activeWindow();
        m_before[watched] = before != window ? before : nullptr;
        return false;
    }
    auto found = m_before.find(watched);
    if (found == m_before.end()) {
        return false;
    }
    QPointer<QWidget> before = found->second;
    m_before.erase(found);
    // Once the dialog's own hiding is over; a window manager may have given
    // the focus back by then.
    QTimer::singleShot(0, this, [before] {
        if (before.isNull() || !before->isVisible()) {
            return;
        }
        // A dialog that has come up meanwhile keeps the keyboard.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before->window()) {
            return;
        }
        // Without a window manager the window system may have given the
        // keyboard to no window while the program already counts the window
        // before as active again (or still counts the closed dialog): asking
        // for the keyboard once more costs nothing.
        QWidget* active = QApplication::activeWindow();
        if (active == nullptr || !active->isVisible() || active == before->window()) {
            before->activateWindow();
        }
    });
    return false;
}
