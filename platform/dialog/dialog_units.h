#pragma once

#include <QFont>
#include <QRect>

// The font of a dialog whose template was drawn at pointSize points: the
// desktop's font (the application's), in its face, grown or shrunk by the
// template's size against the 8 points the layouts were drawn for, so that an
// 8-point template shows the desktop's own size and a larger desktop font
// makes every dialog larger with it.
QFont DialogFont(int pointSize);

// Converts dialog units into pixels of one font: across, a quarter of the
// font's average character width; down, an eighth of its height.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    int X(int du) const;
    int Y(int du) const;
    QRect Rect(int x, int y, int cx, int cy) const;

private:
    int m_baseX = 0;
    int m_baseY = 0;
};
