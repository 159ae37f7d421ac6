/*
 * Writes and reads the binary items of an archive: numbers with the low byte first, texts behind
 * their length, and tags that name the class of the object that follows. Writer and reader mirror
 * each other and must change together. Both number classes and objects from one shared count, and
 * a later tag refers to a class by that number, so the two counts have to advance in step.
 * Whatever cannot be written or read throws CArchiveException with an offset.
 */
#include "model/trip/archive.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kSchema = 1;
constexpr std::size_t kMaxClassNameLength = 63;
constexpr std::uint8_t kLongTextMark = 0xFF;

} // namespace

void CArchiveWriter::WriteByte(std::uint8_t v) {
    m_out.push_back(v);
}

void CArchiveWriter::WriteWord(std::uint16_t v) {
    m_out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void CArchiveWriter::WriteLong(std::int32_t v) {
    // Shifted as unsigned, so negative values give their two's complement bytes.
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) {
        m_out.push_back(static_cast<std::uint8_t>((u >> shift) & 0xFF));
    }
}

void CArchiveWriter::WriteText(const std::string& s) {
    // 254 bytes is the longest text with a one-byte length, as 0xFF is the mark of the long form.
    // A text of 255 bytes starts with FF, then FF 00 for its length.
    if (s.size() < kLongTextMark) {
        WriteByte(static_cast<std::uint8_t>(s.size()));
    } else if (s.size() <= kMaxTextLength) {
        WriteByte(kLongTextMark);
        WriteWord(static_cast<std::uint16_t>(s.size()));
    } else {
        throw CArchiveException(CArchiveException::Cause::TextTooLong, m_out.size(), kTextTooLong);
    }
    const auto* first = reinterpret_cast<const std::uint8_t*>(s.data());
    m_out.insert(m_out.end(), first, first + s.size());
}

std::uint32_t CArchiveWriter::NextNumber() {
    if (m_mapCount >= kMaxMapCount) {
        throw CArchiveException(CArchiveException::Cause::TooManyItems, m_out.size(),
                                kTooManyItems);
    }
    return m_mapCount++;
}

void CArchiveWriter::WriteObjectTag(std::string_view className) {
    const auto known = std::find_if(m_classes.begin(), m_classes.end(),
                                    [&](const CArchiveClass& e) { return e.name == className; });
    if (known != m_classes.end()) {
        // The high bit marks a reference to a class already described: number 3 is written as
        // 0x8003.
        WriteWord(static_cast<std::uint16_t>(kClassTag | known->number));
    } else {
        // The class takes its number before its first object does, the order ReadObjectTag
        // follows.
        m_classes.push_back({NextNumber(), std::string(className)});
        WriteWord(kNewClassTag);
        WriteWord(kSchema);
        WriteWord(static_cast<std::uint16_t>(className.size()));
        m_out.insert(m_out.end(), className.begin(), className.end());
    }
    // The object's number is not written, but it must be used up, or the classes described later
    // would get numbers the reader does not expect.
    NextNumber();
}

void CArchiveReader::Fail(std::size_t offset) const {
    throw CArchiveException(CArchiveException::Cause::BadFormat, offset, kUnexpectedFileFormat);
}

// Called before m_in is indexed. The offset reported is the start of the item, not the place where
// the bytes ran out.
void CArchiveReader::Need(std::size_t bytes, std::size_t itemStart) const {
    if (Remaining() < bytes) {
        Fail(itemStart);
    }
}

std::uint8_t CArchiveReader::ReadByte() {
    Need(1, m_pos);
    return m_in[m_pos++];
}

std::uint16_t CArchiveReader::ReadWord() {
    Need(2, m_pos);
    const auto v = static_cast<std::uint16_t>(m_in[m_pos] | (m_in[m_pos + 1] << 8));
    m_pos += 2;
    return v;
}

std::int32_t CArchiveReader::ReadLong() {
    Need(4, m_pos);
    std::uint32_t u = 0;
    // The low byte comes first in the archive, so the value is built from the last byte back.
    for (int i = 3; i >= 0; --i) {
        u = (u << 8) | m_in[m_pos + static_cast<std::size_t>(i)];
    }
    m_pos += 4;
    return static_cast<std::int32_t>(u);
}

std::string CArchiveReader::ReadText() {
    const std::size_t start = m_pos;
    Need(1, start);
    std::size_t length = m_in[m_pos++];
    if (length == kLongTextMark) {
        // ReadWord checks this too, but would report the offset of the length instead of the start
        // of the text.
        Need(2, start);
        length = ReadWord();
        // The writer uses the long form only where the short one cannot hold
        // the length, and never announces 0xFFFF.
        if (length < kLongTextMark || length > kMaxTextLength) {
            Fail(start);
        }
    }
    Need(length, start);
    const auto* first = reinterpret_cast<const char*>(m_in.data() + m_pos);
    m_pos += length;
    return std::string(first, length);
}

std::uint32_t CArchiveReader::NextNumber(std::size_t itemStart) {
    if (m_mapCount >= kMaxMapCount) {
        Fail(itemStart);
    }
    return m_mapCount++;
}

void CArchiveReader::ReadObjectTag(std::string_view expectedClass) {
    const std::size_t tagStart = m_pos;
    const std::uint16_t tag = ReadWord();
    // Must be tested before the class bit, which 0xFFFF has set as well.
    if (tag == kNewClassTag) {
        const std::size_t schemaStart = m_pos;
        const std::uint16_t schema = ReadWord();
        const std::size_t nameStart = m_pos;
        const std::uint16_t length = ReadWord();
        if (length > kMaxClassNameLength) {
            Fail(nameStart);
        }
        // The name is a view into m_in, so its bytes must be there before it is formed; m_classes
        // gets its own copy.
        Need(length, nameStart);
        const std::string_view name(reinterpret_cast<const char*>(m_in.data() + m_pos), length);
        m_pos += length;
        // Each class is described once, before its first object.
        const bool described = std::any_of(m_classes.begin(), m_classes.end(),
                                           [&](const CArchiveClass& e) { return e.name == name; });
        if (name != expectedClass || described) {
            Fail(nameStart);
        }
        if (schema != kSchema) {
            Fail(schemaStart);
        }
        m_classes.push_back({NextNumber(tagStart), std::string(name)});
    } else if ((tag & kClassTag) != 0) {
        // Clearing the high bit gives the number back: 0x8003 is class 3. A number that belongs to
        // an object is not in m_classes and fails.
        const std::uint32_t number = tag & ~kClassTag;
        const auto known = std::find_if(m_classes.begin(), m_classes.end(),
                                        [&](const CArchiveClass& e) { return e.number == number; });
        if (known == m_classes.end() || known->name != expectedClass) {
            Fail(tagStart);
        }
    } else {
        // 0 (no object) and 1 to 0x7FFF (an object read before) are never written.
        Fail(tagStart);
    }
    // Uses up the object's number after a new or a known class alike, as WriteObjectTag does.
    NextNumber(tagStart);
}
