#pragma once

#include <cstdint>

struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const CSize&) const = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};

using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// A logical font description.
struct LOGFONT {
    std::int16_t lfHeight = 0;
    std::int16_t lfWidth = 0;
    std::int16_t lfEscapement = 0;
    std::int16_t lfOrientation = 0;
    std::int16_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {}; // windows-1252, zero-terminated
};

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

// Text alignment flags.
enum : unsigned {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

// Mapping modes.
enum : int { MM_TEXT = 1, MM_LOENGLISH = 4 };

// Device capabilities.
enum : int { HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90 };

// Background modes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };

// Font weights and families used by the program.
enum : int { FW_NORMAL = 400, FW_BOLD = 700 };
enum : std::uint8_t { FF_SWISS = 0x20, FF_MODERN = 0x30, FIXED_PITCH = 1 };

class CPdfPagePlacer;

// What the device is: its resolution and whether it prints.
struct DeviceInfo {
    int horzRes = 1024;    // HORZRES: width of the whole device in pixels
    int vertRes = 768;     // VERTRES
    int logPixelsX = 96;   // LOGPIXELSX
    int logPixelsY = 96;   // LOGPIXELSY
    bool printing = false; // a printer, a PDF or a print preview page
    // A PDF file that places PDF receipts' pages as they are; none elsewhere.
    CPdfPagePlacer* pdfPages = nullptr;
};
