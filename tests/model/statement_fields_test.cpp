#include "model/statement/category_rules.h"
#include "model/statement/statement_amount.h"
#include "model/text/statement_date.h"

#include <gtest/gtest.h>

namespace {

using D = DateFormat;

TEST(StatementDate, ReadsEachFormatAndWritesTheTripsForm) {
    const struct {
        std::string text;
        DateFormat format;
        std::optional<std::string> expected; // as the trip writes it
    } cases[] = {
        {"2024-03-05", D::Iso, "03/05/24"},
        {"2024-3-5", D::Iso, "03/05/24"},
        {"20240305", D::Iso, "03/05/24"},
        {"2024-03-05 14:22", D::Iso, "03/05/24"},
        {"2024-03-05T14:22:00Z", D::Iso, "03/05/24"},
        {" 2024/03/05 ", D::Iso, "03/05/24"},
        {"05.03.2024", D::DayMonthYear, "03/05/24"},
        {"05.03.2024.", D::DayMonthYear, "03/05/24"},
        {"5/3/2024", D::DayMonthYear, "03/05/24"},
        {"05-03-24", D::DayMonthShortYear, "03/05/24"},
        {"03/05/2024", D::MonthDayYear, "03/05/24"},
        {"3/5/24", D::MonthDayShortYear, "03/05/24"},
        {"12/31/1999", D::MonthDayYear, "12/31/99"},
        {"29.02.2024", D::DayMonthYear, "02/29/24"},
        {"29.02.2023", D::DayMonthYear, std::nullopt}, // not a leap year
        {"31/04/2024", D::DayMonthYear, std::nullopt},
        {"13/05/2024", D::MonthDayYear, std::nullopt},
        {"05/03/24", D::DayMonthYear, std::nullopt}, // the year is short
        {"05/03/2024", D::DayMonthShortYear, std::nullopt},
        {"05/03-2024", D::DayMonthYear, std::nullopt}, // two separators
        {"2024-03-05", D::DayMonthYear, std::nullopt},
        {"05.03.2024", D::Iso, std::nullopt},
        {"2024-03-05x", D::Iso, std::nullopt},
        {"yesterday", D::Iso, std::nullopt},
        {"", D::Iso, std::nullopt},
        {"2024-00-10", D::Iso, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<CalendarDate> date = ParseDate(c.text, c.format);
        ASSERT_EQ(date.has_value(), c.expected.has_value()) << c.text;
        if (date) {
            EXPECT_EQ(TripDate(*date), *c.expected) << c.text;
        }
    }
}

TEST(StatementDate, ChoosesTheReadingTheTripsDatesTellOrNone) {
    const DateSpan april{{2024, 4, 1}, {2024, 4, 30}};
    const DateSpan may10{{2024, 5, 10}, {2024, 5, 12}};
    const struct {
        std::vector<std::string> cells;
        std::optional<DateSpan> trip;
        bool dayFirst;
        std::optional<DateFormat> expected;
    } cases[] = {
        {{"2024-03-05", "2024-03-17"}, std::nullopt, false, D::Iso},
        {{"05/03/2024", "17/03/2024"}, std::nullopt, false, D::DayMonthYear}, // 17 is no month
        {{"03/05/2024", "03/17/2024"}, std::nullopt, true, D::MonthDayYear},
        {{"03/05/24", "03/17/24"}, std::nullopt, true, D::MonthDayShortYear},
        {{"05.03.24", "17.03.24", "bad"}, std::nullopt, true, D::DayMonthShortYear},
        {{"04/04/2024", "12/12/2024"}, std::nullopt, false, D::DayMonthYear}, // both read alike
        // Day and month cannot be told apart: the trip's dates decide.
        {{"05/04/2024", "09/04/2024"}, april, false, D::DayMonthYear},
        {{"04/05/2024", "04/09/2024"}, april, true, D::MonthDayYear},
        // Neither reading inside the trip: the nearer one (9 May, not 5 September).
        {{"09/05/2024"}, may10, false, D::DayMonthYear},
        {{"05/04/2024", "06/04/2024"}, std::nullopt, true, D::DayMonthYear}, // points
        {{"05/04/2024", "06/04/2024"}, std::nullopt, false, std::nullopt},
        {{"05/04/2024", "04/05/2024"}, april, false, std::nullopt}, // one inside either way
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseDateFormat(c.cells, c.trip, c.dayFirst), c.expected) << c.cells[0];
    }
}

TEST(StatementDate, NamesRoundTrip) {
    for (DateFormat f : kDateFormats) {
        EXPECT_EQ(DateFormatFromName(DateFormatName(f)), f);
    }
    EXPECT_EQ(DateFormatFromName("dd/mm/yyyy"), D::DayMonthYear);
    EXPECT_EQ(DateFormatFromName("dd.mm.yyyy"), std::nullopt);
}

TEST(StatementAmount, ReadsAmountsAsTheProgramWritesThem) {
    using S = DecimalSeparator;
    const struct {
        std::string text;
        DecimalSeparator decimal;
        std::optional<std::string> expected;
    } cases[] = {
        {"12.5", S::Point, "12.50"},
        {"12,5", S::Comma, "12.50"},
        {"1,234.567", S::Point, "1234.567"},
        {"1.234,56", S::Comma, "1234.56"},
        {"1 234,56", S::Comma, "1234.56"},
        {"1\xC2\xA0"
         "234,56",
         S::Comma, "1234.56"}, // a no-break space
        {"1'234.56", S::Point, "1234.56"},
        {"-12.50", S::Point, "-12.50"},
        {"12.50-", S::Point, "-12.50"},
        {"+12.50", S::Point, "12.50"},
        {"(12.50)", S::Point, "-12.50"},
        {"\xE2\x88\x92"
         "3",
         S::Point, "-3.00"}, // the minus sign
        {"EUR 12.50", S::Point, "12.50"},
        {"12,50 \xE2\x82\xAC", S::Comma, "12.50"},
        {"-$12.50", S::Point, "-12.50"},
        {"12.50EUR", S::Point, "12.50"},
        {"12,50 kr", S::Comma, "12.50"},
        {"12.5O", S::Point, std::nullopt}, // a mistyped zero is not a code
        {"US$ -12.50", S::Point, "-12.50"},
        {"007", S::Point, "7.00"},
        {".5", S::Point, "0.50"},
        {"-0.00", S::Point, "0.00"},
        {"12,50", S::Point, std::nullopt}, // a comma groups threes
        {"12.50", S::Comma, std::nullopt},
        {"1,23,456.00", S::Point, std::nullopt},
        {"1234,567.00", S::Point, std::nullopt},
        {"12.", S::Point, std::nullopt},
        {"12.5.0", S::Point, std::nullopt},
        {"1e5", S::Point, std::nullopt},
        {"n/a", S::Point, std::nullopt},
        {"", S::Point, std::nullopt},
        {"- ", S::Point, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseAmount(c.text, c.decimal), c.expected) << c.text;
    }
}

TEST(StatementAmount, GuessesTheDecimalSeparator) {
    using S = DecimalSeparator;
    const struct {
        std::vector<std::string> cells;
        DecimalSeparator expected;
    } cases[] = {
        {{"12.50", "3.10"}, S::Point},  {{"12,50", "3,10"}, S::Comma},
        {{"1.234,50", "12"}, S::Comma}, {{"1,234.50", "12"}, S::Point},
        {{"1,250", "2,500"}, S::Point}, // only thousands, or three decimals: the point
        {{"12", "7"}, S::Point},        {{"12,5", "1,250"}, S::Comma},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuessDecimalSeparator(c.cells), c.expected) << c.cells[0];
    }
    EXPECT_EQ(NegatedAmount("12.50"), "-12.50");
    EXPECT_EQ(NegatedAmount("-12.50"), "12.50");
    EXPECT_EQ(NegatedAmount("0.00"), "0.00");
}

TEST(CategoryRules, FilesByWholeWordsOrBeginnings) {
    const CategoryRules rules = CategoryRules::Defaults();
    const struct {
        std::string description;
        Category expected;
    } cases[] = {
        {"TAXI BERLIN 1234", Category::Transportation},
        {"Taxizentrale M\xC3\xBCnchen", Category::Transportation}, // "taxi*"
        {"BUS 42 Ticket", Category::Transportation},
        {"BUSINESS LOUNGE", Category::Other}, // "bus" is a whole word
        {"Hotel Adlon", Category::Hotel},
        {"Restaurant im Hotel Adlon", Category::Hotel}, // the first category wins
        {"CAF\xC3\x89 DE FLORE", Category::Meals},      // é folded
        {"Caf\xC3\xA9 de Flore", Category::Meals},
        {"Car Rental Lyon", Category::Transportation},
        {"Opera Garnier", Category::Entertainment},
        {"Amazon Marketplace", Category::Other},
        {"", Category::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules.Classify(c.description), c.expected) << c.description;
    }
}

TEST(CategoryRules, UsersWordsAndTheirText) {
    CategoryRules rules;
    rules.Words(Category::Entertainment) = SplitWords(" golf , ,\r\nKino*,");
    EXPECT_EQ(rules.Words(Category::Entertainment), (std::vector<std::string>{"golf", "Kino*"}));
    EXPECT_EQ(JoinWords(rules.Words(Category::Entertainment)), "golf, Kino*");
    EXPECT_EQ(rules.Classify("KINOPOLIS"), Category::Entertainment);
    EXPECT_EQ(rules.Classify("Taxi"), Category::Other); // no default words
}

} // namespace
