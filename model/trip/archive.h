#pragma once

#include "model/translatable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Raised when a trip file cannot be read ("Unexpected file format.") or the
// trip cannot be written (too many records, a text too long for the file).
class CArchiveException : public std::runtime_error {
public:
    enum class Cause { BadFormat, TooManyItems, TextTooLong };
    CArchiveException(Cause cause, std::size_t offset, const std::string& what)
        : std::runtime_error(what), m_cause(cause), m_offset(offset) {}
    Cause GetCause() const { return m_cause; }
    // Byte offset where reading failed: the first byte of the item that is
    // cut off or holds a value the program never writes.
    std::size_t GetOffset() const { return m_offset; }

private:
    Cause m_cause;
    std::size_t m_offset;
};

inline const std::string kUnexpectedFileFormat =
    KELVORA_TR_NOOP("FileResult", "Unexpected file format.");
inline const std::string kTooManyItems = KELVORA_TR_NOOP(
    "FileResult", "The trip holds too many records to be saved (at most 16373 in all).");
inline const std::string kTextTooLong = KELVORA_TR_NOOP(
    "FileResult", "A text of the trip is too long to be saved (at most 65534 characters).");

// The counter of numbered classes and objects may not pass this value, which
// leaves room for at most 16373 records beside the six classes and two fonts.
inline constexpr std::uint32_t kMaxMapCount = 0x3FFE;
// The most records a trip file holds: the numbers 1 to 0x3FFD, less the six
// classes and the two fonts.
inline constexpr std::size_t kMaxTripRecords = kMaxMapCount - 1 - 6 - 2;
// The longest text the file's length word can announce.
inline constexpr std::size_t kMaxTextLength = 0xFFFE;

// A class described in the stream, with the number it received.
struct CArchiveClass {
    std::uint32_t number;
    std::string name;
};

// The trip file's stream as it is written: little-endian texts, text arrays
// and object lists with class tags, into a byte vector.
class CArchiveWriter {
public:
    void WriteByte(std::uint8_t v);
    void WriteWord(std::uint16_t v);
    void WriteLong(std::int32_t v);
    void WriteText(const std::string& s);
    // The tag of the next object of the named class (schema 1), with the
    // class's description before its first object; numbers the class and the
    // object from the archive's one counter.
    void WriteObjectTag(std::string_view className);

    const std::vector<std::uint8_t>& Bytes() const { return m_out; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_out); }

private:
    std::uint32_t NextNumber();

    std::vector<std::uint8_t> m_out;
    std::uint32_t m_mapCount = 1; // 0 stands for no object
    std::vector<CArchiveClass> m_classes;
};

// The same stream read back from bytes. Every read that runs past the end or
// meets a value the writer never produces throws a BadFormat exception with
// the offset of the item at fault.
class CArchiveReader {
public:
    explicit CArchiveReader(std::span<const std::uint8_t> in) : m_in(in) {}

    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    std::int32_t ReadLong();
    std::string ReadText();
    // Reads an object's tag (and class description) and numbers it the way
    // WriteObjectTag did; fails unless the object is of the expected class.
    void ReadObjectTag(std::string_view expectedClass);

    std::size_t Offset() const { return m_pos; }
    std::size_t Remaining() const { return m_in.size() - m_pos; }
    // Reading failed at the given offset.
    [[noreturn]] void Fail(std::size_t offset) const;

private:
    void Need(std::size_t bytes, std::size_t itemStart) const;
    std::uint32_t NextNumber(std::size_t itemStart);

    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
    std::uint32_t m_mapCount = 1;
    std::vector<CArchiveClass> m_classes;
};
