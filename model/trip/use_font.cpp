#include "model/trip/archive.h"
#include "model/trip/records.h"

void CUseFont::Write(CArchiveWriter& ar) const {
    ar.WriteLong(m_height);
    ar.WriteLong(m_width);
    ar.WriteLong(m_escapement);
    ar.WriteLong(m_orientation);
    ar.WriteLong(m_weight);
    ar.WriteByte(m_italic);
    ar.WriteByte(m_underline);
    ar.WriteLong(m_strikeOut);
    ar.WriteByte(m_charSet);
    ar.WriteByte(m_outPrecision);
    ar.WriteByte(m_clipPrecision);
    ar.WriteByte(m_quality);
    ar.WriteByte(m_pitchAndFamily);
    ar.WriteText(m_faceName);
}

void CUseFont::Read(CArchiveReader& ar) {
    m_height = ar.ReadLong();
    m_width = ar.ReadLong();
    m_escapement = ar.ReadLong();
    m_orientation = ar.ReadLong();
    m_weight = ar.ReadLong();
    m_italic = ar.ReadByte();
    m_underline = ar.ReadByte();
    m_strikeOut = ar.ReadLong();
    m_charSet = ar.ReadByte();
    m_outPrecision = ar.ReadByte();
    m_clipPrecision = ar.ReadByte();
    m_quality = ar.ReadByte();
    m_pitchAndFamily = ar.ReadByte();
    m_faceName = ar.ReadText();
}
