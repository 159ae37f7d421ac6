#include "model/text/cp1252_nearest.h"
#include "model/text/text_encoding.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(TextEncoding, GuessesFromTheMarkOrTheBytes) {
    const struct {
        std::string bytes;
        TextEncoding expected;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "Caf\xC3\xA9",
         TextEncoding::Utf8},
        {"Caf\xC3\xA9", TextEncoding::Utf8},
        {"plain ASCII", TextEncoding::Utf8},
        {"", TextEncoding::Utf8},
        {"Caf\xE9", TextEncoding::Windows1252},
        {"\x80 5,00", TextEncoding::Windows1252},
        {"Caf\xC3", TextEncoding::Windows1252}, // UTF-8 cut off
        {std::string("\xFF\xFE"
                     "a\0",
                     4),
         TextEncoding::Utf16Le},
        {std::string("\xFE\xFF\0a", 4), TextEncoding::Utf16Be},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuessEncoding(Bytes(c.bytes)), c.expected) << c.bytes;
    }
}

TEST(TextEncoding, DecodesToUtf8WithoutTheMark) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
        std::string expected;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "a;b",
         TextEncoding::Utf8, "a;b"},
        {"Caf\xE9 \x80", TextEncoding::Windows1252, "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"a\xFF"
         "b",
         TextEncoding::Utf8,
         "a\xEF\xBF\xBD"
         "b"}, // not UTF-8: U+FFFD, not lost
        {std::string("\xFF\xFE"
                     "a\0\xE9\0",
                     6),
         TextEncoding::Utf16Le, "a\xC3\xA9"},
        {std::string("\xFE\xFF\0a\0\xE9", 6), TextEncoding::Utf16Be, "a\xC3\xA9"},
        // U+1F600 as a surrogate pair, then a lone surrogate, then an odd byte
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE\x00\xD8"
                     "x",
                     9),
         TextEncoding::Utf16Le, "\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeToUtf8(Bytes(c.bytes), c.encoding), c.expected) << c.bytes;
    }
}

TEST(Cp1252Nearest, ReplacesWhatWindows1252CannotHoldAndCountsIt) {
    const struct {
        std::string utf8;
        std::string expected;
        std::size_t replaced;
    } cases[] = {
        {"Caf\xC3\xA9 \xE2\x82\xAC 5", "Caf\xE9 \x80 5", 0},
        {"Stra\xC3\x9F"
         "e",
         "Stra\xDF"
         "e",
         0},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "L\xF3"
         "dz",
         2},                                             // Łódź
        {"H\xC3\xA0 N\xE1\xBB\x99i", "H\xE0 N\xF4i", 1}, // Hà Nội: ộ gives ô
        {"Gy\xC5\x91r", "Gyor", 1},                      // ő
        {"Bra\xC8\x99ov", "Brasov", 1},                  // ș
        {"\xEF\xAC\x81"
         "le",
         "file", 1},                                        // the ligature ﬁ
        {"\xEF\xBC\xA1\xEF\xBC\xA2", "AB", 2},              // full-width letters
        {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93", "123", 3}, // full-width digits
        {"\xD9\xA4\xE0\xA5\xAC", "46", 2},                  // Arabic-Indic and Devanagari digits
        {"a\xE2\x80\x8B"
         "b",
         "ab", 1}, // zero-width space
        {"\xE2\x88\x92"
         "5",
         "-5", 1},                             // the minus sign
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??", 2}, // 日本
        {"\xF0\x9F\x98\x80", "?", 1},          // an emoji
        {"a\xFF", "a?", 1},                    // not UTF-8
    };
    for (const auto& c : cases) {
        std::size_t replaced = 0;
        EXPECT_EQ(Utf8ToCp1252Nearest(c.utf8, replaced), c.expected) << c.utf8;
        EXPECT_EQ(replaced, c.replaced) << c.utf8;
    }
}

} // namespace
