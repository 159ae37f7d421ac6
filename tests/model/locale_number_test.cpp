// Numbers typed as the user's language writes them, and what the trip file
// stores of them.

#include "model/text/locale_number.h"

#include <gtest/gtest.h>

namespace {

const NumberMarks kGerman{',', " \xA0."};
const NumberMarks kEnglish{'.', ""};

using Reading = TypedNumber::Reading;

} // namespace

TEST(ReadTypedNumber, DecimalCommaIsStoredWithThePoint) {
    const struct {
        std::string typed;
        Reading reading;
        std::string stored;
    } cases[] = {
        {"18,90", Reading::Converted, "18.90"},
        {" 18,90 ", Reading::Converted, "18.90"},
        {"1.234,56", Reading::Converted, "1234.56"},
        {"1 234,56", Reading::Converted, "1234.56"},
        {"1\xA0"
         "234,56",
         Reading::Converted, "1234.56"},
        {"12.345.678", Reading::Converted, "12345678"},
        {"-1.234,5", Reading::Converted, "-1234.5"},
        {"+,5", Reading::Converted, "0.5"},
        // The file's own form, as the editors show stored amounts, stays.
        {"18.90", Reading::AsTyped, "18.90"},
        {"0.7932", Reading::AsTyped, "0.7932"},
        {"0.655", Reading::AsTyped, "0.655"},
        {"0.500,5", Reading::AsTyped, "0.500,5"},
        {"1e3", Reading::AsTyped, "1e3"},
        {"1250", Reading::AsTyped, "1250"},
        {" ", Reading::AsTyped, " "},
        // One number in German, another in the file: the user must say which.
        {"1.234", Reading::TwoWays, "1.234"},
        {"-12.500", Reading::TwoWays, "-12.500"},
        // No number in either form: the box's check refuses it as it stands.
        {"12 EUR", Reading::AsTyped, "12 EUR"},
        {"1.23,4", Reading::AsTyped, "1.23,4"},
        {"1.234 567,8", Reading::AsTyped, "1.234 567,8"},
        {"1234.567,8", Reading::AsTyped, "1234.567,8"},
        {"18,", Reading::AsTyped, "18,"},
        {",", Reading::AsTyped, ","},
        {"18,9,0", Reading::AsTyped, "18,9,0"},
        {".234,5", Reading::AsTyped, ".234,5"},
    };
    for (const auto& c : cases) {
        const TypedNumber read = ReadTypedNumber(c.typed, kGerman);
        EXPECT_EQ(read.reading, c.reading) << '"' << c.typed << '"';
        EXPECT_EQ(read.text, c.stored) << '"' << c.typed << '"';
    }
}

// Under a language with a decimal point every text stands as typed: the
// editors' checks refuse "18,90" as before.
TEST(ReadTypedNumber, DecimalPointLanguagesKeepWhatIsTyped) {
    for (const std::string typed : {"18,90", "1,234.56", "18.90", "1.234"}) {
        const TypedNumber read = ReadTypedNumber(typed, kEnglish);
        EXPECT_EQ(read.reading, Reading::AsTyped) << typed;
        EXPECT_EQ(read.text, typed);
        EXPECT_FALSE(TypedNumberInFileForm(typed, kEnglish));
    }
}
