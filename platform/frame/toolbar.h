#pragma once

#include <QPixmap>
#include <QToolBar>
#include <vector>

// A row of command buttons. The images come from one bitmap strip, one image
// per button in order; command 0 is a gap between groups. The buttons are the
// main frame's actions of their commands, shared with its menus and keys.
class CToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CToolBar(QWidget* parent = nullptr);

    // Docks the bar at the top of the main frame with control id id.
    bool Create(QMainWindow* parent, unsigned id);
    // The strip of images, each imageSize wide.
    bool LoadBitmap(const QPixmap& strip, QSize imageSize = QSize(16, 15));
    // False when the bar is not in a main frame or a command has no action.
    bool SetButtons(const std::vector<unsigned>& ids);

    unsigned GetControlId() const { return m_id; }
    QAction* FindButton(unsigned commandId) const;

private:
    unsigned m_id = 0;
    std::vector<QPixmap> m_images;
};
