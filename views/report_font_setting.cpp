/*
 * Copies a font field by field between the trip's setting and a LOGFONT. Only the way into the
 * LOGFONT can lose something, as its fields are narrower.
 */
#include "views/report_font_setting.h"

#include <algorithm>
#include <cstring>

LOGFONT LogFontFromSetting(const CUseFont& setting) {
    LOGFONT lf;
    // Values beyond 16 bits wrap: 70000 becomes 4464, and 65518 becomes -18.
    lf.lfHeight = static_cast<std::int16_t>(setting.m_height);
    lf.lfWidth = static_cast<std::int16_t>(setting.m_width);
    lf.lfEscapement = static_cast<std::int16_t>(setting.m_escapement);
    lf.lfOrientation = static_cast<std::int16_t>(setting.m_orientation);
    lf.lfWeight = static_cast<std::int16_t>(setting.m_weight);
    lf.lfItalic = setting.m_italic;
    lf.lfUnderline = setting.m_underline;
    lf.lfStrikeOut = static_cast<std::uint8_t>(setting.m_strikeOut);
    lf.lfCharSet = setting.m_charSet;
    lf.lfOutPrecision = setting.m_outPrecision;
    lf.lfClipPrecision = setting.m_clipPrecision;
    lf.lfQuality = setting.m_quality;
    lf.lfPitchAndFamily = setting.m_pitchAndFamily;
    // One byte is kept for the closing zero, which memcpy does not add: a name of 40 bytes gives n
    // = 31, and the zero goes to the last place.
    const std::size_t n = std::min(setting.m_faceName.size(), sizeof lf.lfFaceName - 1);
    std::memcpy(lf.lfFaceName, setting.m_faceName.data(), n);
    lf.lfFaceName[n] = '\0';
    return lf;
}

void StoreLogFont(const LOGFONT& lf, CUseFont& setting) {
    setting.m_height = lf.lfHeight;
    setting.m_width = lf.lfWidth;
    setting.m_escapement = lf.lfEscapement;
    setting.m_orientation = lf.lfOrientation;
    setting.m_weight = lf.lfWeight;
    setting.m_italic = lf.lfItalic;
    setting.m_underline = lf.lfUnderline;
    setting.m_strikeOut = lf.lfStrikeOut;
    setting.m_charSet = lf.lfCharSet;
    setting.m_outPrecision = lf.lfOutPrecision;
    setting.m_clipPrecision = lf.lfClipPrecision;
    setting.m_quality = lf.lfQuality;
    setting.m_pitchAndFamily = lf.lfPitchAndFamily;
    // The length is bounded by the array, so a name that fills it without a closing zero is not
    // read past its end.
    setting.m_faceName.assign(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName));
}
