#pragma once

class QWidget;

// The window a dialog or message box without a parent belongs to: the modal
// dialog running now, else the active window, else the program's main
// window; never `self`. Null when no window is open.
QWidget* DialogOwner(const QWidget* self = nullptr);
// Makes dialog a transient window of owner's: the window manager keeps it
// above its owner, and minimizing takes both away together.
void BelongTo(QWidget* dialog, QWidget* owner);
