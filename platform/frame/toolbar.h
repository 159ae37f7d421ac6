#pragma once

#include <QPixmap>
#include <QToolBar>
#include <vector>

// A row of command buttons. The images come from one bitmap strip, one image
// per button in order; command 0 is a gap between groups.
class CToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CToolBar(QWidget* parent = nullptr);

    // Docks the bar at the top of the main window with control id id.
    bool Create(QMainWindow* parent, unsigned id);
    // The strip of images, each imageSize wide.
    bool LoadBitmap(const QPixmap& strip, QSize imageSize = QSize(16, 15));
    bool SetButtons(const std::vector<unsigned>& ids);

    unsigned GetControlId() const { return m_id; }
    QAction* FindButton(unsigned commandId) const;

private:
    unsigned m_id = 0;
    std::vector<QPixmap> m_images;
};
