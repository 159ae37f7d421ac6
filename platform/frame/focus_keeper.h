#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

// Gives the keyboard back to the window that was active before a dialog, a
// message box or the help window, once that has closed (to the main window
// when that one has gone meanwhile). Without a window manager nobody else
// does: the focus would stay with no window, and keys such as Ctrl+S would
// do nothing until a click.
class CFocusKeeper : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application while it lives; mainWindow
    // gives the main window (null before it is made), where focus returns
    // when nothing else can take it.
    explicit CFocusKeeper(std::function<QWidget*()> mainWindow);
    ~CFocusKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QWidget*()> m_mainWindow;
    std::map<QObject*, QPointer<QWidget>> m_before;
};
