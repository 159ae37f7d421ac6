/*
 * Converts between windows-1252 bytes and UTF-8, one code point at a time. Towards UTF-8, a byte
 * is mapped through the table and then encoded; the other way, a code point is decoded, checked
 * and looked up in the same table in reverse. That second direction is all or nothing: one
 * ill-formed sequence or one character without a byte gives no text at all. Lower-casing works on
 * the bytes themselves and decodes nothing.
 */
#include "model/text/cp1252.h"

#include <array>

namespace {

// 0x80 to 0x9F; every other byte stands for the code point of its value. The
// five bytes that windows-1252 leaves undefined keep their own value too.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// There is no four-byte form here, so cp must stay below 0x10000; the largest value the table
// yields is 0x2122. The euro sign, 0x20AC, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The next code point of well-formed UTF-8 at i, advancing i; empty for an
// ill-formed sequence (overlong, surrogate, beyond U+10FFFF, cut off).
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i) {
    // Needs i below s.size(). On failure i still points at the lead byte, as it moves only once a
    // sequence has passed every check.
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Must come before the loop, which reads s[i + k] with no bound of its own.
    if (s.size() - i < length) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // C1 81 decodes to 0x41, which is below the 0x80 where two-byte forms begin, so it is refused
    // as overlong.
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    i += length;
    return cp;
}

} // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::optional<char> CodePointToCp1252(char32_t cp) {
    // Here byte and code point are equal. 0x80 to 0x9F is left to the search below: U+0081 finds
    // itself at index 1 and gives 0x81, while U+0080 is not in the table and has no byte.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::optional<char32_t> cp = NextCodePoint(utf8, i);
        if (!cp) {
            return std::nullopt;
        }
        const std::optional<char> byte = CodePointToCp1252(*cp);
        if (!byte) {
            return std::nullopt;
        }
        out.push_back(*byte);
    }
    return out;
}

std::string Cp1252Lower(std::string_view bytes) {
    std::string lower(bytes);
    for (char& c : lower) {
        const auto b = static_cast<unsigned char>(c);
        // Capitals lie 0x20 below their small letters, so 0xC9 (É) gives 0xE9. 0xD7 is the
        // multiplication sign and would turn into the division sign, 0xF7.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
            c = static_cast<char>(b + 0x20);
        } else if (b == 0x8A || b == 0x8C || b == 0x8E) { // Š, Œ, Ž
            c = static_cast<char>(b + 0x10);
        } else if (b == 0x9F) { // Ÿ
            c = static_cast<char>(0xFF);
        }
    }
    return lower;
}
