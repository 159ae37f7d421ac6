#pragma once

#include "platform/gdi/gdi_types.h"

#include <memory>
#include <string>

class CImageSource;
class QPainter;
class QFont;
class QRectF;

// A font object made from a LOGFONT. Selecting it into a CDC realises it at
// that device's resolution and mapping mode.
class CFont {
public:
    bool CreateFontIndirect(const LOGFONT& lf);
    void DeleteObject() { m_created = false; }
    bool IsCreated() const { return m_created; }
    const LOGFONT& GetLogFont() const { return m_lf; }

private:
    LOGFONT m_lf{};
    bool m_created = false;
};

class CBrush {
public:
    bool CreateSolidBrush(COLORREF color) {
        m_color = color;
        m_created = true;
        return true;
    }
    void DeleteObject() { m_created = false; }
    COLORREF GetColor() const { return m_color; }

private:
    COLORREF m_color = 0;
    bool m_created = false;
};

// Everything a drawing did, in logical units, so tests can check the layout
// without looking at pixels.
class CDCRecorder {
public:
    struct Text {
        int x, y;
        unsigned align;
        std::string text; // windows-1252
        LOGFONT font;     // the selected font's description (height in logical units)
        COLORREF textColor, bkColor;
        int bkMode;
        // Where the text's top stands on the device, and its cell's height
        // there, in device pixels.
        int deviceTop = 0;
        int deviceHeight = 0;
    };
    struct Fill {
        CRect rect;
        COLORREF color;
    };
    struct Line {
        CPoint from, to;
    };
    struct Image {
        CRect rect;
        CSize rendered; // the pixels the picture was decoded at; empty when not drawn
    };
    virtual ~CDCRecorder() = default;
    virtual void OnText(const Text&) {}
    virtual void OnFill(const Fill&) {}
    virtual void OnLine(const Line&) {}
    virtual void OnImage(const Image&) {}
};

// A device context: the one drawing path for the screen, printers, PDF files,
// print preview and tests. Coordinates are logical units of the mapping mode:
// MM_TEXT is one pixel with y down; MM_LOENGLISH is 0.01 inch with y up.
// Texts are windows-1252 bytes. With no painter it draws nothing but still
// measures, which is how pages before the one wanted are counted.
class CDC {
public:
    CDC(QPainter* painter, const DeviceInfo& device);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Returns the font selected before (null for the device's default font).
    CFont* SelectObject(CFont* font);

    int SetMapMode(int mode);
    int GetMapMode() const { return m_mapMode; }
    // Device-pixel origin of logical (0, 0); the scroll view moves it.
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const { return m_viewportOrg; }

    unsigned SetTextAlign(unsigned align);
    unsigned GetTextAlign() const { return m_align; }
    COLORREF SetTextColor(COLORREF c);
    COLORREF SetBkColor(COLORREF c);
    int SetBkMode(int mode);

    bool TextOut(int x, int y, const std::string& text);
    // Whether drawing reaches anything: a painter or a recorder. A context
    // that only counts pages can skip what serves the look of its texts.
    bool Outputs() const { return m_painter != nullptr || m_recorder != nullptr; }
    void FillRect(const CRect& rect, CBrush* brush);
    CPoint MoveTo(int x, int y);
    bool LineTo(int x, int y);
    // Draws the picture scaled to fill rect (logical units), decoded at the
    // pixels the output gives that rectangle, but never above the picture's
    // own size or 200 dots per inch. False when the picture cannot be read;
    // a device context that only measures draws and decodes nothing.
    bool StretchImage(const CRect& rect, CImageSource& image);
    // Leaves rect (logical units) for page (from 0) of the PDF file at path
    // (UTF-8), which the PDF file being written places there as it is. False
    // on every other device, and when the file cannot place that page: the
    // caller then draws it as a picture. Measuring, it draws nothing.
    bool PlacePdfPage(const CRect& rect, const std::string& path, int page);

    bool GetTextMetrics(TEXTMETRIC* tm) const;
    CSize GetTextExtent(const std::string& text) const;
    int GetDeviceCaps(int index) const;
    bool IsPrinting() const { return m_device.printing; }

    // Device pixels and logical units of the current mapping and origin.
    CPoint LPtoDP(CPoint logical) const;
    CPoint DPtoLP(CPoint device) const;

    // The area being painted, in logical units; drawings skip what lies outside.
    CRect GetClipBox() const;
    // Limits GetClipBox (device pixels); the whole device when never set.
    void SetClipDevice(const CRect& deviceRect);

    void SetRecorder(CDCRecorder* recorder) { m_recorder = recorder; }
    QPainter* GetPainter() const { return m_painter; }
    const DeviceInfo& GetDevice() const { return m_device; }

    // The device's default font: 12-point Courier on printers, the program's
    // window font on the screen.
    LOGFONT DefaultFont() const;
    // A LOGFONT realised as a Qt font at this device's resolution and mapping.
    QFont MakeQFont(const LOGFONT& lf) const;

private:
    // Notes what a page on paper now shows at the device rectangle.
    void AddInk(const QRectF& deviceRect);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    QPainter* m_painter;
    DeviceInfo m_device;
    CDCRecorder* m_recorder = nullptr;
    CFont* m_font = nullptr;
    int m_mapMode = MM_TEXT;
    CPoint m_viewportOrg;
    unsigned m_align = TA_LEFT | TA_TOP;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    CPoint m_penPos;
    CRect m_clipDevice{};
    bool m_clipSet = false;
};
