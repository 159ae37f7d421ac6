#include "platform/dialog/contrast.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WithContrast(const QColor& background, const QColor& text, double ratio) {
    const bool darken = Luminance(text) > Luminance(background);
    QColor shade = background;
    // Steps of 2% of the lightness: the first shade that reaches the ratio.
    for (int step = 0; step < 60 && ContrastRatio(shade, text) < ratio; ++step) {
        shade = darken ? shade.darker(102) : shade.lighter(102);
        if (!darken && shade == Qt::white) {
            break;
        }
    }
    if (ContrastRatio(shade, text) < ratio) {
        shade = darken ? QColor(Qt::black) : QColor(Qt::white);
    }
    return shade;
}

QColor FocusFrameColor(const QPalette& palette) {
    const QColor background = palette.color(QPalette::Window);
    const QColor highlight = palette.color(QPalette::Highlight);
    return ContrastRatio(highlight, background) >= 3.0 ? highlight
                                                       : palette.color(QPalette::WindowText);
}
