#include "platform/gdi/dc_font_cache.h"

#include "platform/gdi/cp1252_qt.h"
#include "platform/gdi/font_mapping.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

constexpr double kPrinterFontPoints = 12.0;
constexpr std::size_t kCacheLimit = 256;
// Texts whose width a font keeps: a few pages' worth of distinct texts.
constexpr std::size_t kWidthCacheLimit = 4096;
// Qt's font engines misreport metrics of glyphs much larger than this; a trip
// file may ask for any height, so larger ones are drawn at this size.
constexpr int kMaxEmPixels = 8192;

struct Axes {
    double x, y; // device pixels per logical unit
};

Axes AxesOf(int mapMode, const DeviceInfo& dev) {
    if (mapMode == MM_LOENGLISH) {
        return Axes{dev.logPixelsX / 100.0, dev.logPixelsY / 100.0};
    }
    return Axes{1.0, 1.0};
}

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

std::int16_t ToInt16(double v) {
    return static_cast<std::int16_t>(std::clamp(Round(v), -32768, 32767));
}

QString FaceOf(const LOGFONT& lf) {
    return QStringFromCp1252(
        std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName)));
}

QFont BaseFont(const LOGFONT& lf, bool printing) {
    QFont font;
    font.setFamilies(FontFamiliesForFace(FaceOf(lf), lf.lfPitchAndFamily));
    const QFont::StyleHint hint = StyleHintForPitchAndFamily(lf.lfPitchAndFamily);
    font.setStyleHint(hint);
    if ((lf.lfPitchAndFamily & 0x03) == FIXED_PITCH || hint == QFont::TypeWriter) {
        font.setFixedPitch(true);
    }
    const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min(int{lf.lfWeight}, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    // Paper and its preview scale glyphs freely; hinting would make the
    // preview's widths differ from the printout's.
    if (printing) {
        font.setHintingPreference(QFont::PreferNoHinting);
    }
    return font;
}

std::shared_ptr<RealizedFont> Measure(QFont font, const LOGFONT& recorded, int mapMode,
                                      const DeviceInfo& dev) {
    auto rf = std::make_shared<RealizedFont>(
        RealizedFont{font, QFontMetricsF(font), 0, 0, {}, recorded, {}});
    const Axes a = AxesOf(mapMode, dev);
    rf->ascentDev = rf->metrics.ascent();
    rf->descentDev = rf->metrics.descent();
    TEXTMETRIC& tm = rf->tm;
    tm.tmAscent = Round(rf->ascentDev / a.y);
    tm.tmHeight = Round((rf->ascentDev + rf->descentDev) / a.y);
    tm.tmDescent = tm.tmHeight - tm.tmAscent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - Round(font.pixelSize() / a.y));
    tm.tmExternalLeading = std::max(0, Round(rf->metrics.leading() / a.y));
    tm.tmAveCharWidth = Round(rf->metrics.averageCharWidth() / a.x);
    tm.tmMaxCharWidth = Round(rf->metrics.maxWidth() / a.x);
    return rf;
}

// The em size in device pixels of the device's own font.
double DefaultEmPixels(const DeviceInfo& dev) {
    if (dev.printing) {
        return kPrinterFontPoints * dev.logPixelsY / 72.0;
    }
    const QFont app = QGuiApplication::font();
    if (app.pixelSize() > 0) {
        return app.pixelSize();
    }
    return app.pointSizeF() * dev.logPixelsY / 72.0;
}

std::shared_ptr<RealizedFont> Build(const LOGFONT& lf, int mapMode, const DeviceInfo& dev) {
    const Axes a = AxesOf(mapMode, dev);
    QFont font = BaseFont(lf, dev.printing);
    int em = 0;
    if (lf.lfHeight < 0) {
        em = Round(-lf.lfHeight * a.y);
    } else if (lf.lfHeight > 0) {
        // A cell height: the em that gives this font that ascent plus descent.
        const double cell = lf.lfHeight * a.y;
        font.setPixelSize(std::clamp(Round(cell), 1, kMaxEmPixels));
        const QFontMetricsF probe(font);
        const double probeCell = probe.ascent() + probe.descent();
        em = probeCell > 0 ? Round(cell * cell / probeCell) : Round(cell);
    } else {
        em = Round(DefaultEmPixels(dev));
    }
    font.setPixelSize(std::clamp(em, 1, kMaxEmPixels));
    if (lf.lfWidth > 0) {
        const double natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0) {
            font.setStretch(std::clamp(Round(100.0 * lf.lfWidth * a.x / natural), 1, 4000));
        }
    }
    return Measure(font, lf, mapMode, dev);
}

std::shared_ptr<RealizedFont> BuildDefault(int mapMode, const DeviceInfo& dev) {
    const Axes a = AxesOf(mapMode, dev);
    const double emDev = DefaultEmPixels(dev);
    LOGFONT lf{};
    QFont font;
    if (dev.printing) {
        lf.lfWeight = FW_NORMAL;
        lf.lfPitchAndFamily = FF_MODERN | FIXED_PITCH;
        std::strcpy(lf.lfFaceName, "Courier");
        font = BaseFont(lf, true);
    } else {
        font = QGuiApplication::font();
        // Named by the face that stands in for a generic family such as "Sans Serif".
        font.setFamily(QFontInfo(font).family());
        lf = LogFontFromQFont(font, dev.logPixelsY);
    }
    lf.lfHeight = ToInt16(-emDev / a.y);
    font.setPixelSize(std::clamp(Round(emDev), 1, kMaxEmPixels));
    return Measure(font, lf, mapMode, dev);
}

std::string KeyOf(bool isDefault, const LOGFONT& lf, int mapMode, const DeviceInfo& dev) {
    std::string key;
    key.reserve(sizeof(LOGFONT) + 32);
    const int head[] = {isDefault ? 1 : 0, mapMode, dev.logPixelsX, dev.logPixelsY,
                        dev.printing ? 1 : 0};
    key.append(reinterpret_cast<const char*>(head), sizeof head);
    LOGFONT clean = lf;
    const std::size_t len = strnlen(clean.lfFaceName, sizeof clean.lfFaceName);
    std::fill(clean.lfFaceName + len, clean.lfFaceName + sizeof clean.lfFaceName, '\0');
    key.append(reinterpret_cast<const char*>(&clean), sizeof clean);
    // The window font sizes the screen's own font and any of height 0.
    if ((isDefault || lf.lfHeight == 0) && !dev.printing) {
        key.append(QGuiApplication::font().key().toStdString());
    }
    return key;
}

std::shared_ptr<const RealizedFont> Lookup(bool isDefault, const LOGFONT& lf, int mapMode,
                                           const DeviceInfo& dev) {
    // Drawing happens on the user-interface thread only.
    static std::unordered_map<std::string, std::shared_ptr<const RealizedFont>> cache;
    std::string key = KeyOf(isDefault, lf, mapMode, dev);
    if (auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    if (cache.size() >= kCacheLimit) {
        cache.clear();
    }
    std::shared_ptr<const RealizedFont> made =
        isDefault ? BuildDefault(mapMode, dev) : Build(lf, mapMode, dev);
    cache.emplace(std::move(key), made);
    return made;
}

} // namespace

double RealizedFont::Width(const std::string& text) const {
    if (text.empty()) {
        return 0.0;
    }
    if (auto found = widths.find(text); found != widths.end()) {
        return found->second;
    }
    if (widths.size() >= kWidthCacheLimit) {
        widths.clear();
    }
    const double width = metrics.horizontalAdvance(LineTextFromCp1252(text));
    widths.emplace(text, width);
    return width;
}

std::shared_ptr<const RealizedFont> RealizeFont(const LOGFONT& lf, int mapMode,
                                                const DeviceInfo& dev) {
    return Lookup(false, lf, mapMode, dev);
}

std::shared_ptr<const RealizedFont> RealizeDefaultFont(int mapMode, const DeviceInfo& dev) {
    return Lookup(true, LOGFONT{}, mapMode, dev);
}
