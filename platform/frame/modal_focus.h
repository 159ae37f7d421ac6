#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>

// Gives the keyboard back to the window that was active before a modal
// dialog or message box, once it has closed. Without a window manager nobody
// else does: the focus would stay with no window, and keys such as Ctrl+S
// would do nothing until a click.
class CModalFocusKeeper : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application while it lives.
    CModalFocusKeeper();
    ~CModalFocusKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<QObject*, QPointer<QWidget>> m_before;
};
