#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Raised when a trip file cannot be read ("Unexpected file format.") or the
// trip cannot be written (too many records).
class CArchiveException : public std::runtime_error {
public:
    enum class Cause { BadFormat, TooManyItems };
    CArchiveException(Cause cause, std::size_t offset, const std::string& what)
        : std::runtime_error(what), m_cause(cause), m_offset(offset) {}
    Cause GetCause() const { return m_cause; }
    // Byte offset where reading failed.
    std::size_t GetOffset() const { return m_offset; }

private:
    Cause m_cause;
    std::size_t m_offset;
};

inline const std::string kUnexpectedFileFormat = "Unexpected file format.";

// The little-endian byte stream of the trip file: texts, text arrays and
// object lists with class tags. Stores into a byte vector or loads from bytes.
class CArchive {
public:
    explicit CArchive(std::vector<std::uint8_t>& out); // storing
    explicit CArchive(std::span<const std::uint8_t> in); // loading

    bool IsStoring() const { return m_out != nullptr; }
    bool IsLoading() const { return m_out == nullptr; }

    void WriteByte(std::uint8_t v);
    void WriteWord(std::uint16_t v);
    void WriteLong(std::int32_t v);
    void WriteText(const std::string& s);

    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    std::int32_t ReadLong();
    std::string ReadText();

    std::size_t Offset() const { return m_pos; }
    std::size_t Remaining() const { return m_in.size() - m_pos; }
    [[noreturn]] void Fail() const;

    // The writer's and reader's shared counter of numbered classes and objects.
    // Returns the number given to a class's first object's class, or of a
    // described class; see trip_file.cpp for the object entry rules.
    std::vector<std::uint8_t>* m_out = nullptr;

private:
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
};
