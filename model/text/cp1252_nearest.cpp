/*
 * Turns UTF-8 into windows-1252 without ever failing, giving up detail where a character has no
 * byte. A character that has a byte is copied; otherwise a chain of attempts runs from the most
 * specific to the most general, and the first that answers wins. The chain is the fixed list, the
 * invisible characters, digits, accented letters, compatibility forms and at last a question mark.
 * The accent and compatibility steps share one helper that asks ICU for a decomposition.
 */
#include "model/text/cp1252_nearest.h"

#include "model/text/cp1252.h"

#include <algorithm>
#include <optional>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>
#include <vector>

namespace {

// The text may be longer than one character, as "SS" is for the capital sharp s; it must be plain
// windows-1252, since it is appended without conversion.
struct Substitute {
    char32_t cp;
    std::string_view text;
};

// Characters without a decomposition that still have an obvious stand-in.
constexpr Substitute kSubstitutes[] = {
    {0x0110, "D"},  {0x0111, "d"}, {0x0126, "H"},  {0x0127, "h"}, {0x0131, "i"}, {0x0138, "k"},
    {0x0141, "L"},  {0x0142, "l"}, {0x014A, "N"},  {0x014B, "n"}, {0x0166, "T"}, {0x0167, "t"},
    {0x018F, "E"},  {0x0259, "e"}, {0x1E9E, "SS"}, {0x2010, "-"}, {0x2011, "-"}, {0x2012, "-"},
    {0x2015, "-"},  {0x2212, "-"}, {0x2043, "-"},  {0x201B, "'"}, {0x2032, "'"}, {0x201F, "\""},
    {0x2033, "\""}, {0x2044, "/"}, {0x2215, "/"},
};

// Characters that show nothing: dropping them is their nearest form.
bool IsInvisible(char32_t cp) {
    return cp == 0x200B || cp == 0x200C || cp == 0x200D || cp == 0x2060 || cp == 0xFEFF;
}

// Empty when ICU reports a negative length, its sign for a character that does not decompose, and
// also when the result would overflow the buffer. Callers read empty as no answer.
std::vector<char32_t> Decomposition(const UNormalizer2* normalizer, char32_t cp) {
    UChar buffer[32];
    UErrorCode error = U_ZERO_ERROR;
    const std::int32_t length = unorm2_getDecomposition(normalizer, static_cast<UChar32>(cp),
                                                        buffer, std::size(buffer), &error);
    std::vector<char32_t> out;
    if (U_FAILURE(error) || length < 0) {
        return out;
    }
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // Joins a surrogate pair into one code point and moves i past both units, so the loop
        // header has no step.
        U16_NEXT(buffer, i, length, c);
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

bool IsMark(char32_t cp) {
    return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & U_GC_M_MASK) != 0;
}

// A letter with accents: the base letter with the one accent windows-1252
// has for it ("ệ" is e with a dot below and a circumflex: "ê"), else the
// base letter alone.
std::optional<char> NearestAccented(char32_t cp) {
    // Both ICU calls may share one error code, because the second does nothing once the first has
    // failed.
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&error);
    const UNormalizer2* nfc = unorm2_getNFCInstance(&error);
    if (U_FAILURE(error)) {
        return std::nullopt;
    }
    const std::vector<char32_t> parts = Decomposition(nfd, cp);
    // A single part means there is no accent to weigh; such a character is left to
    // NearestCompatible.
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const std::optional<char> base = CodePointToCp1252(parts[0]);
    if (!base) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // Each mark is tried with the bare base, not with the result so far. For "ệ" the dot below
        // comes first and composes to "ẹ", which has no byte; the circumflex then gives "ê", 0xEA.
        const UChar32 composed =
            unorm2_composePair(nfc, static_cast<UChar32>(parts[0]), static_cast<UChar32>(parts[i]));
        if (composed >= 0) {
            if (const std::optional<char> byte =
                    CodePointToCp1252(static_cast<char32_t>(composed))) {
                return byte;
            }
        }
    }
    return base;
}

// A compatibility form: ligatures, full-width letters, spaces of other widths.
std::optional<std::string> NearestCompatible(char32_t cp) {
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfkd = unorm2_getNFKDInstance(&error);
    if (U_FAILURE(error)) {
        return std::nullopt;
    }
    std::string out;
    for (char32_t part : Decomposition(nfkd, cp)) {
        // Accents are dropped here, but any other part without a byte rejects the whole form, so
        // no half-converted text comes out.
        if (IsMark(part)) {
            continue;
        }
        const std::optional<char> byte = CodePointToCp1252(part);
        if (!byte) {
            return std::nullopt;
        }
        out.push_back(*byte);
    }
    // Covers both a character without a decomposition and one made of marks alone; Nearest then
    // falls through to "?".
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

std::string Nearest(char32_t cp) {
    const auto* substitute = std::find_if(std::begin(kSubstitutes), std::end(kSubstitutes),
                                          [cp](const Substitute& s) { return s.cp == cp; });
    if (substitute != std::end(kSubstitutes)) {
        return std::string(substitute->text);
    }
    if (IsInvisible(cp)) {
        return {};
    }
    // A digit of any script reads as the digit it is.
    if (u_charType(static_cast<UChar32>(cp)) == U_DECIMAL_DIGIT_NUMBER) {
        return std::string(1, static_cast<char>('0' + u_charDigitValue(static_cast<UChar32>(cp))));
    }
    // Has to precede NearestCompatible, which drops marks and would make "ệ" a plain "e".
    if (const std::optional<char> letter = NearestAccented(cp)) {
        return std::string(1, *letter);
    }
    if (std::optional<std::string> compatible = NearestCompatible(cp)) {
        return *compatible;
    }
    return "?";
}

} // namespace

// Adds to replaced and never resets it, so a caller can total several texts but must set the start
// value.
std::string Utf8ToCp1252Nearest(std::string_view utf8, std::size_t& replaced) {
    std::string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 cp = 0;
        // Moves i past the sequence even when it is ill-formed, and then sets cp negative; that
        // sequence counts as one replacement and gives one "?".
        U8_NEXT(s, i, length, cp);
        if (cp >= 0) {
            if (const std::optional<char> byte = CodePointToCp1252(static_cast<char32_t>(cp))) {
                out.push_back(*byte);
                continue;
            }
        }
        ++replaced;
        out += cp < 0 ? std::string("?") : Nearest(static_cast<char32_t>(cp));
    }
    return out;
}
