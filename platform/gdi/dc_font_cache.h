#pragma once

#include "platform/gdi/gdi_types.h"

#include <QFont>
#include <QFontMetricsF>
#include <memory>

// A font description made into a Qt font for one device and mapping, with the
// measurements every text drawn in it needs. Realised fonts are shared by all
// device contexts of the same resolution, so the thousands of texts of a
// report and the pages counted before the one shown cost no font look-ups.
struct RealizedFont {
    QFont font;            // sized in device pixels
    QFontMetricsF metrics; // device pixels
    double ascentDev = 0;
    double descentDev = 0;
    TEXTMETRIC tm;   // logical units
    LOGFONT logFont; // the description as recorded, height in logical units
};

std::shared_ptr<const RealizedFont> RealizeFont(const LOGFONT& lf, int mapMode,
                                                const DeviceInfo& dev);
// The device's own font: 12-point Courier on paper, the window font on screen.
std::shared_ptr<const RealizedFont> RealizeDefaultFont(int mapMode, const DeviceInfo& dev);
