#include "model/trip/convert.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct TextCase {
    std::string a;
    std::string b;
    std::string expected;
};

// A result of any size is written with digits, at most a leading "-", and one point.
void ExpectPlainDecimal(const std::string& text, std::size_t decimals) {
    ASSERT_FALSE(text.empty());
    const std::size_t digitsFrom = text[0] == '-' ? 1 : 0;
    EXPECT_EQ(text.find_first_not_of("0123456789.", digitsFrom), std::string::npos) << text;
    ASSERT_NE(text.find('.'), std::string::npos) << text;
    EXPECT_EQ(text.size() - text.find('.') - 1, decimals) << text;
}

TEST(Convert, ToBaseDividesWithTwoDecimalsHalfUp) {
    const TextCase cases[] = {
        {"12500", "100", "125.00"},
        {"10", "3", "3.33"},
        {"2", "3", "0.67"},
        {"5", "100", "0.05"},
        {"1", "2200", "0.00"},
        {" ", "1.25", "0.00"},
        {"0", "1.25", "0.00"},
        {"100", "1.25", "80.00"},
        {"7142.86", "71.4286", "100.00"},
        {"0.125", "1", "0.13"}, // exactly half: up
        {"2.675", "1", "2.67"}, // its double lies below 2.675
        {"0.005", "1", "0.01"}, // its double lies above 0.005
        {"1.005", "1", "1.00"},
        {"-25", "2", "-12.50"}, // refunds keep their sign
        {"-0.125", "1", "-0.13"},
        {"-0.004", "1", "0.00"}, // rounds to zero: no sign
        {"12 EUR", "1", "12.00"},
        {"1,250.00", "1", "1.00"},
        {"9007199254740993", "1", "9007199254740992.00"},
        // Guards: no division.
        {"100", "0.0", "0.0"},
        {"100", "0.0000", "0.0"},
        {"0.0", "5", "0.0"},
        {"100", "0", "0.0"},
        {"100", "0.00", "0.0"},
        {"100", "abc", "0.0"},
        {"100", " ", "0.0"},
    };
    const CConvert convert;
    for (const TextCase& c : cases) {
        EXPECT_EQ(convert.ToBase(c.a, c.b), c.expected) << c.a << " / " << c.b;
    }
}

// Restated rates keep their significant digits: a rate of a currency worth
// far more or far less than the base does not round away.
TEST(Convert, ToBaseRateKeepsTheSignificantDigits) {
    const TextCase cases[] = {
        {"110", "1.4", "78.5714285714286"},
        {"1", "1.4", "0.714285714285714"},
        {"1.4", "1", "1.4"},
        {"110.5", "1.0", "110.5"},
        {"100", "1.0", "100"},
        {"-3", "2", "-1.5"},
        {"0.0000615", "1", "0.0000615"},
        {"0.00004", "1", "0.00004"},
        {"1e-9", "1", "0.000000001"},
        {"1", "16250", "0.0000615384615384615"},
        {"157.123456789", "1", "157.123456789"},
        {"1", "3", "0.333333333333333"},
        {"2e-20", "1", "2e-20"},
        {"5e20", "1", "5e20"},
        {"5", "0.0", "0.0"},
        {"5", "0.0000", "0.0"},
        {"0.0", "2", "0.0"},
        {"0.0000", "2", "0.0000"},
        {"0", "2", "0.0"},
        {"5", "0", "0.0"},
    };
    const CConvert convert;
    for (const TextCase& c : cases) {
        EXPECT_EQ(convert.ToBaseRate(c.a, c.b), c.expected) << c.a << " / " << c.b;
        if (c.expected != "0.0" && c.expected != "0.0000") {
            const double exact = ReadNumber(c.a) / ReadNumber(c.b);
            EXPECT_NEAR(ReadNumber(convert.ToBaseRate(c.a, c.b)), exact, std::fabs(exact) * 1e-13);
        }
    }
}

TEST(Convert, AddWritesTheSumByFormat) {
    const TextCase cases[] = {
        {"0.0", "12.50", "12.50"},
        {"0.0", "0.00", "0"},
        {"12.50", "-2.5", "10.00"},
        {"0.0", "0.0", "0"},
        {" ", " ", "0"},
        {"-0.001", "0", "0.00"},
        {"0.1", "0.2", "0.30"},
        {"-12.50", "2.5", "-10.00"},
    };
    const CConvert convert;
    for (const TextCase& c : cases) {
        EXPECT_EQ(convert.Add(c.a, c.b), c.expected) << c.a << " + " << c.b;
    }
}

TEST(Convert, FormatRoundsTheTwentyDigitFormAtTheThirdDecimal) {
    const struct {
        double x;
        std::string expected;
    } cases[] = {
        {12, "12.00"},
        {12.5, "12.50"},
        {12.345, "12.35"},
        {0.125, "0.13"},
        {1.005, "1.00"}, // 1.0049999999999998934
        {9.996, "10.00"},
        {99.999, "100.00"},
        {0.05, "0.05"},
        {-3.455, "-3.46"},
        {0, "0"},
        {-0.0, "0"},
        {9.9999999999999982, "10.00"},
        {-9.9999999999999982, "-10.00"},
        {0.001, "0.00"},
        {-0.004, "0.00"},
        {1e-300, "0.00"},
        {1e20, "100000000000000000000.00"},
        {123456789012345678901234.0, "123456789012345685800000.00"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    const CConvert convert;
    for (const auto& c : cases) {
        EXPECT_EQ(convert.Format(c.x), c.expected) << c.x;
    }
}

TEST(Convert, OverflowStaysDigits) {
    const CConvert convert;
    const std::string huge = convert.Format(std::numeric_limits<double>::infinity());
    ExpectPlainDecimal(huge, 2);
    EXPECT_EQ(huge.size(), 309u + 3u);
    ExpectPlainDecimal(convert.Format(-std::numeric_limits<double>::infinity()), 2);
    ExpectPlainDecimal(convert.Add("1e308", "1e308"), 2);
    ExpectPlainDecimal(convert.Add("-1e999", "-1e999"), 2);
    EXPECT_EQ(convert.Add("1e999", "-1e999"), "0");
    ExpectPlainDecimal(convert.ToBase("1e308", "1e-308"), 2);
    ExpectPlainDecimal(convert.ToBase("-1e400", "3"), 2);
    EXPECT_GT(ReadNumber(convert.ToBaseRate("1e300", "1e-300")), 1e307);
    EXPECT_EQ(convert.ToBase("1", "1e400"), "0.00");
    // Written out in full, the largest number reads back as itself.
    EXPECT_EQ(ReadNumber(huge), std::numeric_limits<double>::max());
}

TEST(ReadNumber, FollowsTheAtofRuleInEveryLocale) {
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"12.5", 12.5},
        {" \t12.5", 12.5},
        {"+3", 3},
        {"-3", -3},
        {"  -0.5e1", -5},
        {"1,250.00", 1},
        {"1,5", 1},
        {"12 EUR", 12},
        {"", 0},
        {" ", 0},
        {".", 0},
        {"-", 0},
        {"+.", 0},
        {"e5", 0},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+2", 100},
        {"2e-1x", 0.2},
        {"1e", 1},
        {"1e+", 1},
        {"1e-x", 1},
        {"0x1A", 0},
        {"inf", 0},
        {"-INFINITY", 0},
        {"nan", 0},
        {"\n5", 0},
        {"\r5", 0},
        {"0e999999999999999999999", 0},
        {"000000000000000000000000000001.5", 1.5},
        {"1e-310", 1e-310},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"1e400", std::numeric_limits<double>::max()},
        {"-1e400", -std::numeric_limits<double>::max()},
        {"1e99999999999999999999", std::numeric_limits<double>::max()},
        {"0.0000000000000000000000000000000000001e400", std::numeric_limits<double>::max()},
        {std::string(400, '9'), std::numeric_limits<double>::max()},
        {"0." + std::string(400, '0') + "1e+300", 1e-101},
        {"0." + std::string(400, '0') + "1e+500", 1e99},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// The editors refuse an amount or rate that ReadNumber would read only in part.
TEST(ReadsWholeAsNumber, OnlyWhenReadingStopsAtTheEnd) {
    const struct {
        std::string text;
        bool whole;
    } cases[] = {
        {"18.90", true}, {" 7 ", true},    {"\t-5\t", true},    {"+.5", true},
        {"5.", true},    {"1e3", true},    {"2E-1", true},      {"", true},
        {" ", true},     {"18,90", false}, {"1,250.00", false}, {"12 EUR", false},
        {"$12", false},  {"1 000", false}, {".", false},        {"-", false},
        {"1e", false},   {"1e+", false},   {"0x1A", false},     {"inf", false},
        {"nan", false},  {"\n5", false},   {"5\r\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadsWholeAsNumber(c.text), c.whole) << '"' << c.text << '"';
    }
}

TEST(ReadWholeNumber, FollowsTheAtolRuleAndSaturates) {
    const struct {
        std::string text;
        std::int32_t expected;
    } cases[] = {
        {"951231", 951231},
        {" \t-12x", -12},
        {"+7", 7},
        {"", 0},
        {" ", 0},
        {"abc", 0},
        {"12.9", 12},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"99999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadWholeNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
