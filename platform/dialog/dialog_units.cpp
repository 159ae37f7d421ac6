#include "platform/dialog/dialog_units.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// a * b / c rounded to the nearest whole number.
int MulDiv(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

} // namespace

QFont DialogFont(int pointSize) {
    QFont font = QGuiApplication::font();
    const double scale = pointSize / 8.0;
    double pixels = 0.0;
    if (font.pointSizeF() > 0) {
        double dpi = 96.0;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            dpi = screen->logicalDotsPerInchY();
        }
        pixels = font.pointSizeF() * scale * dpi / 72.0;
    } else {
        pixels = font.pixelSize() * scale;
    }
    // Whole pixels, so that the character cell, and with it every dialog
    // unit, is the same on every dialog.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

CDialogUnits::CDialogUnits(const QFont& font) {
    const QFontMetricsF fm(font);
    const double letters = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = std::max(1, static_cast<int>(std::lround(letters / 52.0)));
    m_baseY = std::max(1, QFontMetrics(font).height());
}

int CDialogUnits::X(int du) const {
    return MulDiv(du, m_baseX, 4);
}

int CDialogUnits::Y(int du) const {
    return MulDiv(du, m_baseY, 8);
}

QRect CDialogUnits::Rect(int x, int y, int cx, int cy) const {
    // The far edges are rounded from where they stand, as the near ones, so
    // that a control ending at the dialog's edge in units ends there in pixels.
    return {X(x), Y(y), X(x + cx) - X(x), Y(y + cy) - Y(y)};
}
