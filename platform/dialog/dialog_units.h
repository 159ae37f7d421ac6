#pragma once

#include <QFont>
#include <QRect>
#include <string>

// The font a dialog template names, at its point size. Faces that only exist on
// the system the layouts were drawn for resolve to a metrically close face.
QFont DialogFont(const std::string& face, int pointSize);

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
