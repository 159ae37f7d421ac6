/*
 * Holds CAmountSum to the text that CConvert::Add gives when it adds the same base amounts one at
 * a time. Trips start as pairs of amount and rate texts, which Convert turns into base amounts
 * while checking the two forms of ToBase against each other. The same vector then goes through
 * Summed and AddedOneByOne, and the two results must match as text, not just in value. Fixed trips
 * cover zeros, cancelling amounts and very large ones; random trips cover long mixed sums.
 */
#include "model/trip/amount_sum.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The subtotal as adding the base amounts one by one writes it.
std::string AddedOneByOne(const std::vector<CBaseAmount>& amounts) {
    const CConvert convert;
    // With no amounts this start value is the result, so an empty CAmountSum must write "0.0" as
    // well. Adding a zero amount already turns it into "0".
    std::string sum = "0.0";
    for (const CBaseAmount& a : amounts) {
        sum = convert.Add(sum, a.text);
    }
    return sum;
}

std::string Summed(const std::vector<CBaseAmount>& amounts) {
    CAmountSum sum;
    for (const CBaseAmount& a : amounts) {
        sum.Add(a);
    }
    return sum.Text();
}

// Base amounts as a trip converts them: the quotient with the rate read once
// must be the text the two-text conversion writes, and its cents that text.
std::vector<CBaseAmount> Convert(const std::vector<std::pair<std::string, std::string>>& records) {
    const CConvert convert;
    std::vector<CBaseAmount> amounts;
    for (const auto& [amount, rate] : records) {
        CBaseAmount base = convert.ToBase(amount, convert.ReadRate(rate));
        EXPECT_EQ(base.text, convert.ToBase(amount, rate)) << amount << " / " << rate;
        if (base.cents) {
            CAmountSum alone;
            alone.Add(base);
            // Compared as numbers because the texts of a zero differ: the base amount "0.00"
            // summed alone is written "0".
            EXPECT_EQ(ReadNumber(alone.Text()), ReadNumber(base.text)) << base.text;
        }
        amounts.push_back(std::move(base));
    }
    return amounts;
}

} // namespace

TEST(AmountSum, WritesWhatAddingOneByOneWrites) {
    const std::vector<std::vector<std::pair<std::string, std::string>>> trips = {
        {},
        {{"0.0", "1"}},
        {{"12.40", "0.0"}},
        {{"5", "1"}, {"-5", "1"}},
        {{"0.004", "1"}, {"-0.004", "1"}},
        {{"0.10", "1"}, {"0.20", "1"}, {"-0.30", "1"}},
        {{"10", "3"}, {"10", "3"}, {"10", "3"}},
        {{"-25", "2"}, {"1", "2200"}},
        // Near the limit of exact cents, and past it: the running text takes over.
        {{"999999999999.99", "1"}, {"0.01", "1"}, {"-0.02", "1"}},
        {{"999999999999.99", "1"}, {"999999999999.99", "1"}, {"-999999999999.99", "1"}},
        {{"1e20", "1"}, {"12.34", "1"}},
        {{"1e308", "1e-308"}, {"1", "1"}},
        {{"12.34", "1"}, {"1e15", "3"}, {"-1e15", "3"}, {"0.01", "1"}},
        {{"7142.86", "71.4286"}, {"0.125", "1"}, {"2.675", "1"}, {"1.005", "1"}},
    };
    for (const auto& trip : trips) {
        const std::vector<CBaseAmount> amounts = Convert(trip);
        EXPECT_EQ(Summed(amounts), AddedOneByOne(amounts)) << trip.size() << " records";
    }
}

TEST(AmountSum, RandomTripsSumAsOneByOne) {
    std::mt19937 random(20270101);
    // Amounts run from -50000.00 to 500000.00. Divided by the rate 1e-9, those above 1000.00 pass
    // 999999999999.99, so long sums also meet very large amounts.
    std::uniform_int_distribution<int> cents(-5'000'000, 50'000'000);
    std::uniform_int_distribution<int> pick(0, 9);
    const char* rates[] = {"1", "1.08", "0.0000615", "157.123456789", "0.3071", "1e-9", "3"};
    for (int trip = 0; trip < 200; ++trip) {
        std::vector<std::pair<std::string, std::string>> records;
        for (int i = 0; i < 300; ++i) {
            const int c = cents(random);
            const int whole = std::abs(c);
            // Adding 100 keeps the leading zero of the cents: c = -1205 gives 1205, then 105, then
            // "05", and the amount "-12.05".
            const std::string fraction = std::to_string(100 + whole % 100).substr(1);
            const std::string amount =
                (c < 0 ? "-" : "") + std::to_string(whole / 100) + "." + fraction;
            records.emplace_back(pick(random) == 0 ? "0.0" : amount, rates[pick(random) % 7]);
        }
        const std::vector<CBaseAmount> amounts = Convert(records);
        ASSERT_EQ(Summed(amounts), AddedOneByOne(amounts)) << "trip " << trip;
    }
}
