#include "platform/frame/focus_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

namespace {

// Windows that take the keyboard for a while: not the main window itself,
// and not menus, tool tips or drop-down lists, which give it back themselves.
bool TakesTheKeyboard(const QWidget* window, const QWidget* mainWindow) {
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && window != mainWindow;
}

} // namespace

CFocusKeeper::CFocusKeeper(std::function<QWidget*()> mainWindow)
    : m_mainWindow(std::move(mainWindow)) {
    qApp->installEventFilter(this);
}

CFocusKeeper::~CFocusKeeper() {
    qApp->removeEventFilter(this);
}

bool CFocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) {
        return false;
    }
    auto* window = qobject_cast<QWidget*>(watched);
    if (window == nullptr || !window->isWindow() || !TakesTheKeyboard(window, m_mainWindow())) {
        return false;
    }
    if (event->type() == QEvent::Show) {
        // The new window is not active yet: the active one is the one before.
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
    // Once the window's own hiding is over; a window manager may have given
    // the focus back by then. While a dialog is up, only it can take keys:
    // it gets them back when its message box closes, also when the box
    // before was a message box too, and a dialog that has come up since
    // keeps them.
    QTimer::singleShot(0, this, [this, before] {
        QWidget* target = QApplication::activeModalWidget();
        if (target == nullptr) {
            target = before != nullptr && before->isVisible() ? before.data() : m_mainWindow();
        }
        if (target == nullptr || !target->isVisible()) {
            return;
        }
        // Without a window manager the window system may have given the
        // keyboard to no window while the program still counts the target,
        // or the closed window, as active: asking for it again costs nothing.
        QWidget* active = QApplication::activeWindow();
        if (active != nullptr && active != target && active->isVisible()) {
            return;
        }
        target->activateWindow();
    });
    return false;
}
