#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>

// Gives the keyboard back to the window that was active before a dialog, a
// message box or the help window, once that has closed (to the main window
// when that one has gone meanwhile). Without a window manager nobody else
// does: the focus would stay with no window, and keys such as Ctrl+S would
// do nothing until a click.
class CFocusKeeper : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application while it lives.
    CFocusKeeper();
    ~CFocusKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<QObject*, QPointer<QWidget>> m_before;
};
