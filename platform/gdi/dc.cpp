#include "platform/gdi/dc.h"

#include "platform/gdi/cp1252_qt.h"
#include "platform/gdi/dc_font_cache.h"
#include "platform/gdi/image_source.h"
#include "platform/gdi/ink_map.h"
#include "platform/gdi/pdf_page_placer.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The colour of a sheet of paper, and of a preview's page.
constexpr COLORREF kPaperWhite = RGB(255, 255, 255);

int RoundToInt(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

bool CFont::CreateFontIndirect(const LOGFONT& lf) {
    m_lf = lf;
    m_lf.lfFaceName[sizeof m_lf.lfFaceName - 1] = '\0';
    m_created = true;
    return true;
}

struct CDC::Impl {
    // The realised font for the selection below, looked up again only when
    // the selection or the mapping changes.
    std::shared_ptr<const RealizedFont> current;
    bool currentIsDefault = true;
    LOGFONT currentLf{};
    int currentMapMode = 0;
    // Held so that its address cannot come back as another font's.
    std::shared_ptr<const RealizedFont> painterFont;
    // What this page has drawn, on paper only.
    CInkMap ink;

    const RealizedFont& Current(const CFont* font, int mapMode, const DeviceInfo& dev) {
        const bool isDefault = font == nullptr || !font->IsCreated();
        const bool same =
            current && currentIsDefault == isDefault && currentMapMode == mapMode &&
            (isDefault || std::memcmp(&currentLf, &font->GetLogFont(), sizeof(LOGFONT)) == 0);
        if (!same) {
            currentIsDefault = isDefault;
            currentMapMode = mapMode;
            currentLf = isDefault ? LOGFONT{} : font->GetLogFont();
            current =
                isDefault ? RealizeDefaultFont(mapMode, dev) : RealizeFont(currentLf, mapMode, dev);
        }
        return *current;
    }
};

CDC::CDC(QPainter* painter, const DeviceInfo& device)
    : m_impl(std::make_unique<Impl>()), m_painter(painter), m_device(device) {
    m_device.logPixelsX = std::max(m_device.logPixelsX, 1);
    m_device.logPixelsY = std::max(m_device.logPixelsY, 1);
}

CDC::~CDC() = default;

CFont* CDC::SelectObject(CFont* font) {
    CFont* previous = m_font;
    m_font = font;
    return previous;
}

int CDC::SetMapMode(int mode) {
    const int previous = m_mapMode;
    if (mode == MM_TEXT || mode == MM_LOENGLISH) {
        m_mapMode = mode;
    }
    return previous;
}

CPoint CDC::SetViewportOrg(int x, int y) {
    const CPoint previous = m_viewportOrg;
    m_viewportOrg = CPoint{x, y};
    return previous;
}

unsigned CDC::SetTextAlign(unsigned align) {
    const unsigned previous = m_align;
    m_align = align;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF c) {
    const COLORREF previous = m_textColor;
    m_textColor = c;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF c) {
    const COLORREF previous = m_bkColor;
    m_bkColor = c;
    return previous;
}

int CDC::SetBkMode(int mode) {
    const int previous = m_bkMode;
    if (mode == TRANSPARENT || mode == OPAQUE) {
        m_bkMode = mode;
    }
    return previous;
}

namespace {

struct Scale {
    double x, y;  // device pixels per logical unit
    double ySign; // +1 when y grows downward
};

Scale ScaleOf(int mapMode, const DeviceInfo& dev) {
    if (mapMode == MM_LOENGLISH) {
        return Scale{dev.logPixelsX / 100.0, dev.logPixelsY / 100.0, -1.0};
    }
    return Scale{1.0, 1.0, 1.0};
}

} // namespace

CPoint CDC::LPtoDP(CPoint logical) const {
    const Scale s = ScaleOf(m_mapMode, m_device);
    return CPoint{m_viewportOrg.x + RoundToInt(logical.x * s.x),
                  m_viewportOrg.y + RoundToInt(logical.y * s.y * s.ySign)};
}

CPoint CDC::DPtoLP(CPoint device) const {
    const Scale s = ScaleOf(m_mapMode, m_device);
    return CPoint{RoundToInt((device.x - m_viewportOrg.x) / s.x),
                  RoundToInt((device.y - m_viewportOrg.y) / (s.y * s.ySign))};
}

namespace {

QPointF ToDevice(int x, int y, int mapMode, const DeviceInfo& dev, CPoint org) {
    const Scale s = ScaleOf(mapMode, dev);
    return QPointF(org.x + x * s.x, org.y + y * s.y * s.ySign);
}

QRectF ClipDeviceRect(bool clipSet, const CRect& clip, const DeviceInfo& dev) {
    const CRect r = clipSet ? clip : CRect{0, 0, dev.horzRes, dev.vertRes};
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

} // namespace

bool CDC::TextOut(int x, int y, const std::string& text) {
    if (m_painter == nullptr && m_recorder == nullptr) {
        return true;
    }
    const RealizedFont& rf = m_impl->Current(m_font, m_mapMode, m_device);
    const QPointF at = ToDevice(x, y, m_mapMode, m_device, m_viewportOrg);
    const double cellHeight = rf.ascentDev + rf.descentDev;
    if (m_recorder != nullptr) {
        m_recorder->OnText(CDCRecorder::Text{x, y, m_align, text, rf.logFont, m_textColor,
                                             m_bkColor, m_bkMode, static_cast<int>(at.y()),
                                             static_cast<int>(cellHeight + 0.5)});
    }
    if (m_painter == nullptr || text.empty()) {
        return true;
    }

    double top = at.y();
    switch (m_align & TA_BASELINE) {
    case TA_BASELINE:
        top = at.y() - rf.ascentDev;
        break;
    case TA_BOTTOM:
        top = at.y() - cellHeight;
        break;
    default:
        break;
    }
    const QRectF clip = ClipDeviceRect(m_clipSet, m_clipDevice, m_device);
    if (top > clip.bottom() || top + cellHeight < clip.top()) {
        return true;
    }

    const double width = rf.Width(text);
    double left = at.x();
    switch (m_align & TA_CENTER) {
    case TA_CENTER:
        left = at.x() - width / 2.0;
        break;
    case TA_RIGHT:
        left = at.x() - width;
        break;
    default:
        break;
    }
    if (left > clip.right() || left + width < clip.left()) {
        return true;
    }

    const QRectF cell(left, top, width, cellHeight);
    if (m_bkMode == OPAQUE) {
        // On paper a background in the paper's white shows only where it hides ink.
        if (!m_device.printing || m_bkColor != kPaperWhite || m_impl->ink.Covers(cell)) {
            m_painter->fillRect(cell, ToQColor(m_bkColor));
            AddInk(cell);
        }
    }
    if (m_impl->painterFont != m_impl->current) {
        m_painter->setFont(rf.font);
        m_impl->painterFont = m_impl->current;
    }
    m_painter->setPen(ToQColor(m_textColor));
    m_painter->drawText(QPointF(left, top + rf.ascentDev), LineTextFromCp1252(text));
    // Glyphs may reach a little past their advance on either side.
    AddInk(cell.adjusted(-cellHeight / 2, 0, cellHeight / 2, 0));
    return true;
}

void CDC::FillRect(const CRect& rect, CBrush* brush) {
    const COLORREF color = brush != nullptr ? brush->GetColor() : RGB(255, 255, 255);
    const CRect norm{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                     std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
    if (m_recorder != nullptr) {
        m_recorder->OnFill(CDCRecorder::Fill{norm, color});
    }
    if (m_painter == nullptr) {
        return;
    }
    const QPointF a = ToDevice(norm.left, norm.top, m_mapMode, m_device, m_viewportOrg);
    const QPointF b = ToDevice(norm.right, norm.bottom, m_mapMode, m_device, m_viewportOrg);
    m_painter->fillRect(QRectF(a, b).normalized(), ToQColor(color));
    AddInk(QRectF(a, b).normalized());
}

void CDC::AddInk(const QRectF& deviceRect) {
    if (m_device.printing) {
        m_impl->ink.Add(deviceRect);
    }
}

namespace {

// Printers and PDF files gain nothing from a picture finer than this.
constexpr double kMaxImageDpi = 200.0;

// The pixels a picture of natural size needs to fill target (device pixels)
// on a painter that scales them by scale.
CSize ImageRenderSize(const QRectF& target, double scale, double deviceDpi, CSize natural) {
    double w = target.width() * scale;
    double h = target.height() * scale;
    const double dpi = deviceDpi * scale;
    if (dpi > kMaxImageDpi) {
        w *= kMaxImageDpi / dpi;
        h *= kMaxImageDpi / dpi;
    }
    if (natural.cx > 0 && natural.cy > 0 && (w > natural.cx || h > natural.cy)) {
        const double fit = std::min(natural.cx / w, natural.cy / h);
        w *= fit;
        h *= fit;
    }
    return CSize{std::max(1, RoundToInt(w)), std::max(1, RoundToInt(h))};
}

} // namespace

bool CDC::StretchImage(const CRect& rect, CImageSource& image) {
    if (m_painter == nullptr) {
        if (m_recorder != nullptr) {
            m_recorder->OnImage(CDCRecorder::Image{rect, {}});
        }
        return true;
    }
    const QPointF a = ToDevice(rect.left, rect.top, m_mapMode, m_device, m_viewportOrg);
    const QPointF b = ToDevice(rect.right, rect.bottom, m_mapMode, m_device, m_viewportOrg);
    const QRectF target = QRectF(a, b).normalized();
    const QTransform& t = m_painter->worldTransform();
    const double scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    const CSize size = ImageRenderSize(target, scale, m_device.logPixelsY, image.GetSize());
    const QImage picture = image.Render(size);
    if (m_recorder != nullptr) {
        m_recorder->OnImage(CDCRecorder::Image{
            rect, picture.isNull() ? CSize{} : CSize{picture.width(), picture.height()}});
    }
    if (picture.isNull()) {
        return false;
    }
    m_painter->save();
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter->drawImage(target, picture);
    m_painter->restore();
    AddInk(target);
    return true;
}

bool CDC::PlacePdfPage(const CRect& rect, const std::string& path, int page) {
    if (m_device.pdfPages == nullptr) {
        return false;
    }
    if (m_painter == nullptr) {
        return true;
    }
    const QPointF a = ToDevice(rect.left, rect.top, m_mapMode, m_device, m_viewportOrg);
    const QPointF b = ToDevice(rect.right, rect.bottom, m_mapMode, m_device, m_viewportOrg);
    const QRectF target = QRectF(a, b).normalized();
    if (!m_device.pdfPages->Place(m_painter->combinedTransform().mapRect(target), path, page)) {
        return false;
    }
    if (m_recorder != nullptr) {
        m_recorder->OnImage(CDCRecorder::Image{rect, {}});
    }
    AddInk(target);
    return true;
}

CPoint CDC::MoveTo(int x, int y) {
    const CPoint previous = m_penPos;
    m_penPos = CPoint{x, y};
    return previous;
}

bool CDC::LineTo(int x, int y) {
    const CPoint from = m_penPos;
    m_penPos = CPoint{x, y};
    if (m_recorder != nullptr) {
        m_recorder->OnLine(CDCRecorder::Line{from, m_penPos});
    }
    if (m_painter == nullptr) {
        return true;
    }
    // One logical unit wide: a pixel on the screen, a hairline on paper.
    const Scale s = ScaleOf(m_mapMode, m_device);
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, std::min(s.x, s.y)));
    pen.setCapStyle(Qt::FlatCap);
    m_painter->setPen(pen);
    const QPointF a = ToDevice(from.x, from.y, m_mapMode, m_device, m_viewportOrg);
    const QPointF b = ToDevice(x, y, m_mapMode, m_device, m_viewportOrg);
    m_painter->drawLine(a, b);
    const double half = pen.widthF() / 2 + 1;
    AddInk(QRectF(a, b).normalized().adjusted(-half, -half, half, half));
    return true;
}

bool CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    if (tm == nullptr) {
        return false;
    }
    *tm = m_impl->Current(m_font, m_mapMode, m_device).tm;
    return true;
}

CSize CDC::GetTextExtent(const std::string& text) const {
    const RealizedFont& rf = m_impl->Current(m_font, m_mapMode, m_device);
    const double width = rf.Width(text);
    const Scale s = ScaleOf(m_mapMode, m_device);
    return CSize{RoundToInt(width / s.x), rf.tm.tmHeight};
}

int CDC::GetDeviceCaps(int index) const {
    switch (index) {
    case HORZRES:
        return m_device.horzRes;
    case VERTRES:
        return m_device.vertRes;
    case LOGPIXELSX:
        return m_device.logPixelsX;
    case LOGPIXELSY:
        return m_device.logPixelsY;
    default:
        return 0;
    }
}

CRect CDC::GetClipBox() const {
    const CRect dev = m_clipSet ? m_clipDevice : CRect{0, 0, m_device.horzRes, m_device.vertRes};
    const CPoint a = DPtoLP(CPoint{dev.left, dev.top});
    const CPoint b = DPtoLP(CPoint{dev.right, dev.bottom});
    return CRect{a.x, a.y, b.x, b.y};
}

void CDC::SetClipDevice(const CRect& deviceRect) {
    m_clipDevice = deviceRect;
    m_clipSet = true;
}

LOGFONT CDC::DefaultFont() const {
    return RealizeDefaultFont(m_mapMode, m_device)->logFont;
}

QFont CDC::MakeQFont(const LOGFONT& lf) const {
    return RealizeFont(lf, m_mapMode, m_device)->font;
}
