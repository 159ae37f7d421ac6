#include "model/text/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, MapsAsTheWebDoes) {
    const struct {
        unsigned char byte;
        char32_t cp;
    } cases[] = {
        {0x41, U'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D}, {0x9F, 0x0178},
        {0xA5, 0x00A5}, {0x92, 0x2019}, {0x00, 0x0000}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.cp) << int{c.byte};
        EXPECT_EQ(CodePointToCp1252(c.cp), static_cast<char>(c.byte)) << int{c.byte};
    }
    EXPECT_EQ(Cp1252ToUtf8("Japan \xA5"), "Japan \xC2\xA5");
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
}

TEST(Cp1252, RejectsWhatItCannotHold) {
    const std::string cases[] = {
        "\xC2\x80",         // U+0080: 0x80 is the euro sign
        "\xE2\x82\xAD",     // U+20AD
        "\xF0\x9F\x98\x80", // an emoji
        "\xC0\xA0",         // overlong
        "\xED\xA0\x80",     // a surrogate
        "\xC3",             // cut off
        "\xFF",             // not UTF-8
        "a\x80",            // a lone continuation byte
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(Utf8ToCp1252(text), std::nullopt) << text;
    }
    EXPECT_EQ(CodePointToCp1252(0x0080), std::nullopt);
    EXPECT_EQ(CodePointToCp1252(0x0100), std::nullopt);
}

} // namespace
