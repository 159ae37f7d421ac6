#pragma once

#include "platform/gdi/gdi_types.h"

#include <QFont>
#include <QFontMetricsF>
#include <memory>
#include <string>
#include <unordered_map>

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

    // The advance of a windows-1252 text in device pixels, as Qt measures it.
    // A report measures each text to fit and again to place it, and repeats
    // its dates, currencies and amounts: a text is shaped once per font.
    double Width(const std::string& text) const;
    mutable std::unordered_map<std::string, double> widths; // what Width has measured
};

std::shared_ptr<const RealizedFont> RealizeFont(const LOGFONT& lf, int mapMode,
                                                const DeviceInfo& dev);
// The device's own font: 12-point Courier on paper, the window font on screen.
std::shared_ptr<const RealizedFont> RealizeDefaultFont(int mapMode, const DeviceInfo& dev);
