#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;
class QMainWindow;

// The status bar: the message pane with the prompt of the menu item or button
// under the mouse (the idle prompt otherwise), then indicator panes.
class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent = nullptr);

    bool Create(QMainWindow* parent, unsigned id);
    // Id 0 is the message pane; every other id is an indicator showing the
    // string of that number.
    bool SetIndicators(const std::vector<unsigned>& ids);
    QString MessageText() const { return currentMessage(); }
    // What the indicator shows: its text while its key is on (or while the
    // window system does not tell), nothing while it is off.
    QString IndicatorText(unsigned id) const;
    unsigned GetControlId() const { return m_id; }

private:
    void ShowIdlePrompt();
    void UpdateIndicators();

    struct Indicator {
        unsigned id;
        QLabel* label;
        QString text;
    };
    unsigned m_id = 0;
    std::vector<Indicator> m_indicators;
};
