#include "platform/dialog/dialog_units.h"

#include "platform/gdi/font_mapping.h"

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

QFont DialogFont(const std::string& face, int pointSize) {
    QFont font;
    font.setFamilies(FontFamiliesForFace(QString::fromStdString(face), FF_SWISS));
    font.setStyleHint(QFont::SansSerif);
    // Points become whole pixels the way the layouts' own system rounds them,
    // so the character cell, and with it every dialog unit, is the same size.
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        dpi = screen->logicalDotsPerInchY();
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * dpi / 72.0))));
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
    return {X(x), Y(y), X(cx), Y(cy)};
}
