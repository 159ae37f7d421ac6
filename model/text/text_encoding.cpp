/*
 * Guesses the encoding of a block of bytes and turns it into UTF-8. GuessEncoding looks for a byte
 * order mark and otherwise weighs the counts of CountUtf8; DecodeToUtf8 then takes the chosen
 * encoding, drops its mark and converts. CountUtf8 and Utf8WithReplacements both step through the
 * bytes with ICU's U8_NEXT, so they agree on which sequences are invalid.
 */
#include "model/text/text_encoding.h"

#include "model/text/cp1252.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

void AppendUtf8(std::string& out, char32_t cp) {
    char buffer[U8_MAX_LENGTH];
    std::int32_t length = 0;
    // The macro checks neither the buffer nor the value: the buffer has room for the longest
    // sequence, and callers must pass a valid code point, which is why they put in kReplacement
    // first.
    U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(cp));
    out.append(buffer, static_cast<std::size_t>(length));
}

std::string Utf8WithReplacements(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const auto* s = bytes.data();
    const auto length = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 cp = 0;
        // Moves i past the character, or past the ill-formed sequence with a negative cp, so one
        // bad sequence gives one replacement character however many bytes it has.
        U8_NEXT(s, i, length, cp);
        AppendUtf8(out, cp < 0 ? kReplacement : static_cast<char32_t>(cp));
    }
    return out;
}

std::string Utf16ToUtf8(std::span<const std::uint8_t> bytes, bool littleEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Stops before an odd last byte, which becomes a replacement character at the end.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto low = littleEndian ? bytes[i] : bytes[i + 1];
        const auto high = littleEndian ? bytes[i + 1] : bytes[i];
        units.push_back(static_cast<char16_t>(low | (high << 8)));
    }
    std::string out;
    out.reserve(units.size());
    const auto length = static_cast<std::int32_t>(units.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 cp = 0;
        U16_NEXT(units.data(), i, length, cp);
        // U16_NEXT joins a proper surrogate pair into one code point and hands back a lone
        // surrogate as it is, which UTF-8 cannot carry.
        AppendUtf8(out, U_IS_SURROGATE(cp) ? kReplacement : static_cast<char32_t>(cp));
    }
    if (bytes.size() % 2 != 0) {
        AppendUtf8(out, kReplacement);
    }
    return out;
}

struct Utf8Count {
    std::size_t multibyte = 0; // well-formed characters of more than one byte
    std::size_t invalid = 0;   // bytes in sequences that are not UTF-8
};

Utf8Count CountUtf8(std::span<const std::uint8_t> bytes) {
    Utf8Count count;
    const auto* s = bytes.data();
    const auto length = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        // ASCII bytes are passed over uncounted, since they read the same in UTF-8 and
        // windows-1252 and tell nothing.
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 cp = 0;
        U8_NEXT(s, i, length, cp);
        if (cp < 0) {
            // Counts bytes, not sequences, so the number can exceed the replacement characters
            // that decoding puts in.
            count.invalid += static_cast<std::size_t>(i - start);
        } else {
            ++count.multibyte;
        }
    }
    return count;
}

} // namespace

TextEncoding GuessEncoding(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        return TextEncoding::Utf8;
    }
    if (StartsWith(bytes, {0xFF, 0xFE})) {
        return TextEncoding::Utf16Le;
    }
    if (StartsWith(bytes, {0xFE, 0xFF})) {
        return TextEncoding::Utf16Be;
    }
    // A few bytes gone wrong in a UTF-8 file leave its many good characters
    // UTF-8; windows-1252 text has next to no well-formed sequences.
    const Utf8Count count = CountUtf8(bytes);
    // Plain ASCII and empty input have no invalid bytes and count as UTF-8. A lone 0xE9 before a
    // blank gives 1 invalid and 0 multibyte, so windows-1252; a tie, such as 2 and 2, goes to
    // windows-1252 as well.
    return count.invalid == 0 || count.multibyte > count.invalid ? TextEncoding::Utf8
                                                                 : TextEncoding::Windows1252;
}

std::size_t InvalidByteCount(std::span<const std::uint8_t> bytes, TextEncoding encoding) {
    if (encoding != TextEncoding::Utf8) {
        return 0;
    }
    return CountUtf8(bytes).invalid;
}

std::string DecodeToUtf8(std::span<const std::uint8_t> bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        // Left in, the mark would come out as an invisible U+FEFF at the start of the text.
        if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) {
            bytes = bytes.subspan(3);
        }
        return Utf8WithReplacements(bytes);
    case TextEncoding::Windows1252:
        return Cp1252ToUtf8(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        const bool little = encoding == TextEncoding::Utf16Le;
        // Only the mark of the encoding's own byte order is removed.
        if (StartsWith(bytes, little ? std::initializer_list<std::uint8_t>{0xFF, 0xFE}
                                     : std::initializer_list<std::uint8_t>{0xFE, 0xFF})) {
            bytes = bytes.subspan(2);
        }
        return Utf16ToUtf8(bytes, little);
    }
    }
    return {};
}

std::string_view EncodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Windows1252:
        return "windows-1252";
    case TextEncoding::Utf16Le:
        return "UTF-16LE";
    case TextEncoding::Utf16Be:
        return "UTF-16BE";
    }
    return {};
}
