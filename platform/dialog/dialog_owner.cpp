/*
 * Picks an owner by trying Qt's modal, active and top-level widgets in turn, and ties two widgets
 * together through their native windows.
 */
#include "platform/dialog/dialog_owner.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

QWidget* DialogOwner(const QWidget* self) {
    for (QWidget* owner : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (owner != nullptr && owner != self && owner->isVisible()) {
            return owner;
        }
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) != nullptr && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

void BelongTo(QWidget* dialog, QWidget* owner) {
    if (dialog == nullptr || owner == nullptr) {
        return;
    }
    // Forces the native window into being; without it windowHandle() can still be null.
    dialog->winId();
    QWindow* window = dialog->windowHandle();
    // owner may be a child widget, so its top-level window counts.
    QWindow* ownerWindow = owner->window()->windowHandle();
    if (window != nullptr && ownerWindow != nullptr && window != ownerWindow) {
        window->setTransientParent(ownerWindow);
    }
}
