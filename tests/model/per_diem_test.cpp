/*
 * Follows a per diem from a table of allowances in CSV form to meals records in a trip.
 * ReadPerDiemTable turns the bytes into rates, Find picks one by country, PerDiemClaimProblem vets
 * the journey, PerDiemDays gives an amount for each day and AddPerDiem books them. Allowances are
 * whole cents and times are minutes, while the trip stores text, so 2240 ends up as "22.40".
 * Problems come back as text that is empty on success.
 */
#include "fake_host.h"
#include "model/allowances/per_diem.h"
#include "model/trip/kelvora_doc.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The table is read on the first call and kept until the program ends, so a test may hold a rate
// by reference. Its rows include a comment, a quoted country with a comma in it, a currency in
// lower case and a minimum of half hours.
const PerDiemTable& Table() {
    static const PerDiemTable table = ReadPerDiemTable(
        Bytes("# A table for the tests\n"
              "country,currency,full_day,partial_day,partial_min_hours,breakfast,lunch,dinner\n"
              "Germany,EUR,28,14,8,5.60,11.20,11.20\n"
              "\"Small, Island\",usd,10,5,8.5,4,8,8\n"));
    return table;
}

// The year is fixed at 2026, which the expected texts show as "/26".
CalendarDate Date(int month, int day) {
    return {2026, month, day};
}

// The time is kept as minutes after midnight: 8:05 is 8 * 60 + 5 = 485.
TravelTime At(int month, int day, int hour, int minute = 0) {
    return {Date(month, day), hour * 60 + minute};
}

TEST(PerDiemTable, ReadsTheRowsAfterCommentsAndHeading) {
    ASSERT_EQ(Table().problem, "");
    ASSERT_EQ(Table().rates.size(), 2u);
    // Countries are found without regard to case.
    const PerDiemRate* germany = Table().Find("GERMANY");
    ASSERT_NE(germany, nullptr);
    EXPECT_EQ(germany->currency, "EUR");
    EXPECT_EQ(germany->fullDay, 2800);
    EXPECT_EQ(germany->partialDay, 1400);
    EXPECT_EQ(germany->partialMinMinutes, 8 * 60);
    EXPECT_EQ(germany->breakfast, 560);
    EXPECT_EQ(germany->dinner, 1120);
    const PerDiemRate* island = Table().Find("small, island");
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->currency, "USD");
    // The 8.5 hours of the table become 510 minutes.
    EXPECT_EQ(island->partialMinMinutes, 8 * 60 + 30);
    EXPECT_EQ(Table().Find("France"), nullptr);
}

TEST(PerDiemTable, SaysWhatKeepsAFileFromReading) {
    const std::string heading =
        "country,currency,full_day,partial_day,partial_min_hours,breakfast,lunch,dinner\n";
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"", "no heading row \"country,currency,...\""},
        {"country,currency,full_day\nGermany,EUR,28\n",
         "line 1: the heading row has no column \"partial_day\""},
        {heading, "no country below the heading row"},
        {heading + "Germany,EUR,28 EUR,14,8,5.60,11.20,11.20\n",
         "line 2: full_day \"28 EUR\" is not an amount such as 14 or 5.60"},
        {heading + "Germany,EUR,28,14,8,5.605,11.20,11.20\n",
         "line 2: breakfast \"5.605\" is not an amount such as 14 or 5.60"},
        {heading + "Germany,EUR,28,14,-8,5.60,11.20,11.20\n",
         "line 2: partial_min_hours \"-8\" is not a number of hours such as 8"},
        {heading + "Germany,XXX,28,14,8,5.60,11.20,11.20\n",
         "line 2: \"XXX\" is not a currency code such as EUR or USD"},
        {heading + "Germany,EUR,28,14,8,5.60,11.20,11.20\ngermany,EUR,1,1,1,1,1,1\n",
         "line 3: germany stands twice"},
    };
    for (const Case& c : cases) {
        const PerDiemTable table = ReadPerDiemTable(Bytes(c.text));
        EXPECT_EQ(table.problem, c.problem) << c.text;
        // One bad row leaves no rates at all: in the last case the first Germany row is sound, yet
        // it is not kept.
        EXPECT_TRUE(table.rates.empty());
    }
}

TEST(PerDiem, TravelTimesReadAsTheProgramWritesThem) {
    const std::optional<TravelTime> t = ParseTravelTime("03/02/26 08:05");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->date, Date(3, 2));
    EXPECT_EQ(t->minutes, 8 * 60 + 5);
    EXPECT_EQ(TravelTimeText(*t), "03/02/26 08:05");
    // Single digits and a four-digit year are read too, though TravelTimeText writes two digits
    // throughout.
    EXPECT_TRUE(ParseTravelTime("3/2/2026 8:05"));
    for (const char* bad : {"03/02/26", "03/02/26 24:00", "03/02/26 08:60", "02/30/26 08:00",
                            "03/02/26 8", "03/02/26 08:00:00", "26-03-02 08:00"}) {
        EXPECT_FALSE(ParseTravelTime(bad)) << bad;
    }
}

TEST(PerDiem, DaysOfAJourney) {
    const PerDiemRate& germany = *Table().Find("Germany");
    const PerDiemRate& island = *Table().Find("Small, Island");
    // A claim holds the departure, the return and then the dates of the breakfasts, lunches and
    // dinners to be deducted.
    struct Case {
        const char* what;
        const PerDiemRate* rate;
        PerDiemClaim claim;
        std::vector<std::int64_t> amounts;
    };
    // On a journey of several days the first and last day earn the partial amount however short
    // they are: leaving at 20:00 and returning at 01:00 still gives 1400 each. The minimum hours
    // decide only for a journey within one day. Days between earn the full amount less their
    // meals, as in 2800 - 560 = 2240 or 2800 - 1120 = 1680. Deductions stop at zero: 500 - 400 -
    // 800 gives 0, and that day is still listed.
    const Case cases[] = {
        {"three days, breakfast on the middle one",
         &germany,
         {At(3, 2, 8), At(3, 4, 18), {Date(3, 3)}, {}, {}},
         {1400, 2240, 1400}},
        {"a day of six hours, under the eight of a partial day",
         &germany,
         {At(3, 2, 8), At(3, 2, 14), {}, {}, {}},
         {}},
        {"a day of exactly eight hours", &germany, {At(3, 2, 8), At(3, 2, 16), {}, {}, {}}, {1400}},
        {"half an hour short of eight and a half",
         &island,
         {At(3, 2, 8), At(3, 2, 16), {}, {}, {}},
         {}},
        {"meals worth more than the day's allowance",
         &island,
         {At(3, 2, 6), At(3, 3, 23), {Date(3, 2)}, {Date(3, 2), Date(3, 3)}, {Date(3, 3)}},
         {0, 0}},
        {"over the end of a month",
         &germany,
         {At(2, 27, 20), At(3, 2, 1), {}, {}, {Date(2, 28)}},
         {1400, 1680, 2800, 1400}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(PerDiemClaimProblem(c.claim), "") << c.what;
        std::vector<std::int64_t> amounts;
        for (const PerDiemDay& day : PerDiemDays(*c.rate, c.claim)) {
            amounts.push_back(day.amount);
        }
        EXPECT_EQ(amounts, c.amounts) << c.what;
    }
}

TEST(PerDiem, ClaimsThatMakeNoSense) {
    struct Case {
        PerDiemClaim claim;
        const char* problem;
    };
    // Equal times are refused like a return before the departure. The last return is written out
    // because Date supplies only 2026; it lies 367 days after the departure.
    const Case cases[] = {
        {{At(3, 4, 8), At(3, 2, 18), {}, {}, {}}, "The return must come after the departure."},
        {{At(3, 2, 8), At(3, 2, 8), {}, {}, {}}, "The return must come after the departure."},
        {{At(3, 2, 8), At(3, 4, 18), {}, {Date(3, 5)}, {}},
         "A lunch on 03/05/26 is on no day of the journey."},
        {{At(1, 1, 8), {{2027, 1, 3}, 0}, {}, {}, {}},
         "A journey of more than a year is more than one trip."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PerDiemClaimProblem(c.claim), c.problem);
    }
}

// The trip starts with the dollar alone, so the first claim in euros has to bring its currency
// along.
class PerDiemTrip : public ::testing::Test {
protected:
    void SetUp() override {
        doc.OnNewDocument();
        doc.SetHost(&host);
        doc.m_currencyNames[0] = "US $";
        doc.m_rates[0] = "1.0";
        doc.m_baseCurrency = "US $";
    }
    FakeHost host;
    CKelvoraDoc doc;
};

TEST_F(PerDiemTrip, AddsAMealsRecordADayAndTheTablesCurrencyWithARateToFillIn) {
    const PerDiemClaim claim{At(3, 2, 8), At(3, 4, 18), {Date(3, 3)}, {}, {}};
    // The first day and the last earn 14.00 each, and the middle one 28.00 - 5.60 = 22.40. The
    // table's code EUR is entered under the trip's name "Euro" in the next free slot, with the
    // rate "0.0" for the user to replace.
    const PerDiemOutcome outcome = AddPerDiem(doc, *Table().Find("Germany"), claim);
    ASSERT_EQ(outcome.problem, "");
    EXPECT_EQ(outcome.added, 3u);
    EXPECT_EQ(outcome.addedCurrency, "Euro");
    EXPECT_EQ(doc.m_currencyNames[1], "Euro");
    EXPECT_EQ(doc.m_rates[1], "0.0");
    const CRecordList& meals = doc.List(Category::Meals);
    // Three and not four: the blank record of the new trip gives way.
    ASSERT_EQ(meals.size(), 3u);
    const char* names[] = {"Per diem 1st day", "Per diem full day", "Per diem last day"};
    const char* dates[] = {"03/02/26", "03/03/26", "03/04/26"};
    const char* amounts[] = {"14.00", "22.40", "14.00"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& meal = dynamic_cast<const CMeals&>(*meals[i]);
        EXPECT_EQ(meal.m_date, dates[i]);
        EXPECT_EQ(meal.m_currency, "Euro");
        EXPECT_EQ(meal.m_amount, amounts[i]);
        EXPECT_EQ(meal.m_estabName, names[i]);
        EXPECT_EQ(meal.m_mealType, "other");
        EXPECT_EQ(meal.m_baseAmount, "0.0") << "no rate for the euro yet";
    }
    EXPECT_TRUE(host.warnings.empty());

    // Once the euro is in the table, the next claim finds it there.
    doc.m_rates[1] = "0.9157";
    const PerDiemOutcome again =
        AddPerDiem(doc, *Table().Find("Germany"), {At(3, 9, 8), At(3, 9, 17), {}, {}, {}});
    EXPECT_EQ(again.added, 1u);
    EXPECT_EQ(again.addedCurrency, "");
    // The amount is divided by the rate: 14.00 / 0.9157 is 15.289, rounded to 15.29.
    EXPECT_EQ(meals.back()->m_baseAmount, "15.29");
    EXPECT_EQ(dynamic_cast<const CMeals&>(*meals.back()).m_estabName, "Per diem one day");
}

TEST_F(PerDiemTrip, ADayUnderTheMinimumAddsNothing) {
    // Cleared so that the last check shows that a claim without payable days leaves the trip
    // untouched, its currencies included.
    doc.SetModifiedFlag(false);
    const PerDiemOutcome outcome =
        AddPerDiem(doc, *Table().Find("Germany"), {At(3, 2, 8), At(3, 2, 14), {}, {}, {}});
    EXPECT_EQ(outcome.problem, "");
    EXPECT_EQ(outcome.added, 0u);
    EXPECT_EQ(outcome.addedCurrency, "");
    EXPECT_EQ(doc.m_currencyNames[1], "");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PerDiemTrip, ATableOfTenCurrenciesWithoutTheRatesOneIsRefused) {
    // Fills every slot after the dollar's. The repeated name does not matter, since the claim
    // needs either a free slot or the euro.
    for (std::size_t i = 1; i < kCurrencySlots; ++i) {
        doc.m_currencyNames[i] = "Japan \xA5";
    }
    const PerDiemOutcome outcome =
        AddPerDiem(doc, *Table().Find("Germany"), {At(3, 2, 8), At(3, 4, 18), {}, {}, {}});
    EXPECT_EQ(outcome.problem, "The trip lists ten currencies already, and Euro is not among "
                               "them: make room for it in Names/Rates.");
    EXPECT_EQ(doc.List(Category::Meals).front()->m_amount, " ");
}

} // namespace
