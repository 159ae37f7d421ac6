/*
 * Covers mileage claims from the arithmetic up to the record in the trip. The first tests call the
 * text functions directly: distances and rates go in as decimal text and come out as an amount, a
 * mode text or a parsed rate. The fixture then pairs a trip that has a base currency with a valid
 * claim, which AddMileage either books under transportation or refuses. AddMileage returns the
 * problem as text, so an empty string means that the record was added.
 */
#include "fake_host.h"
#include "model/allowances/mileage.h"
#include "model/allowances/mileage_rates.h"
#include "model/trip/kelvora_doc.h"

#include <gtest/gtest.h>

namespace {

TEST(Mileage, AmountIsDistanceTimesRateRoundedToCents) {
    struct Case {
        const char* distance;
        const char* rate;
        const char* amount;
    };
    // An expected amount of "" means the input is refused, as for an exponent, a sign, a decimal
    // comma or an empty rate. Blanks around a number are accepted.
    const Case cases[] = {
        {"123", "0.30", "36.90"},
        {"12.5", "0.35", "4.38"},   // 4.375: half a cent rounds up
        {"3", "0.335", "1.01"},     // 1.005, which a double holds just below
        {"0.1", "0.044", "0.00"},   // 0.0044
        {"250", "0.655", "163.75"}, // miles at a rate per mile
        {" 7 ", "1", "7.00"},
        {"1e3", "0.30", ""},
        {"-5", "0.30", ""},
        {"5", "", ""},
        {"12,5", "0.30", ""},
        {"123456789", "1", "123456789.00"},
        {"1234567890", "1", ""},             // ten digits
        {"1.99999999999999999999", "1", ""}, // more digits than 64 bits hold
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MileageAmount(c.distance, c.rate), c.amount) << c.distance << " x " << c.rate;
    }
}

// Parts are dropped until the text fits 20 characters. "Company car 123 mi @ 0.30" has 25, so the
// rate goes and 18 remain. A name of 21 characters cannot fit at all, so it goes and the rate
// stays. "123456.5 mi @ 0.123456" has 22 even without a name, which leaves the distance alone.
TEST(Mileage, ModeNamesTheDistanceAndAsMuchOfTheRateAsTwentyCharactersHold) {
    MileageClaim claim;
    claim.distance = "123";
    claim.rate = "0.30";
    claim.rateName = "Car";
    EXPECT_EQ(MileageMode(claim), "Car 123 km @ 0.30");
    claim.unit = DistanceUnit::Miles;
    claim.rateName = "Company car";
    EXPECT_EQ(MileageMode(claim), "Company car 123 mi");
    claim.rateName = "A very long rate name";
    EXPECT_EQ(MileageMode(claim), "123 mi @ 0.30");
    claim.distance = "123456.5";
    claim.rate = "0.123456";
    EXPECT_EQ(MileageMode(claim), "123456.5 mi");
}

TEST(MileageRates, ReadAsTheyAreWritten) {
    const std::optional<NamedMileageRate> car = ParseNamedMileageRate(" Company car  0.35 / mi ");
    ASSERT_TRUE(car);
    EXPECT_EQ(*car, (NamedMileageRate{"Company car", "0.35", DistanceUnit::Miles}));
    // Writing the rate back evens out the blanks: "0.35 / mi" becomes "0.35 /mi".
    EXPECT_EQ(NamedMileageRateText(*car), "Company car 0.35 /mi");
    // In turn: no unit, no name, a negative rate, an unknown unit and no rate.
    for (const char* bad : {"Car 0.30", "0.30 /km", "Car -0.30 /km", "Car 0.30 /yd", "Car /km"}) {
        EXPECT_FALSE(ParseNamedMileageRate(bad)) << bad;
    }
}

class MileageTrip : public ::testing::Test {
protected:
    void SetUp() override {
        // This comes before the currency fields are filled, since it blanks the names and sets the
        // rates back to "0.0".
        doc.OnNewDocument();
        doc.SetHost(&host);
        doc.m_currencyNames[0] = "Euro";
        doc.m_rates[0] = "1.0";
        doc.m_currencyNames[1] = "US $";
        doc.m_rates[1] = "1.0921";
        doc.m_baseCurrency = "Euro";
        claim.date = "03/14/26";
        claim.from = "Lyon";
        claim.to = "Grenoble";
        claim.distance = "112";
        claim.rate = "0.30";
        claim.rateName = "Car";
        claim.project = "2";
    }
    FakeHost host;
    CKelvoraDoc doc;
    MileageClaim claim;
};

TEST_F(MileageTrip, AddsOneTransportRecordInTheBaseCurrencyAndTotalsIt) {
    ASSERT_EQ(AddMileage(doc, claim), "");
    // A reference, so the second claim below shows up in it without fetching the list again.
    const CRecordList& list = doc.List(Category::Transportation);
    ASSERT_EQ(list.size(), 1u) << "the blank record of a new trip gives way";
    const auto& taxi = dynamic_cast<const CTaxi&>(*list.front());
    EXPECT_EQ(taxi.m_date, "03/14/26");
    EXPECT_EQ(taxi.m_currency, "Euro");
    EXPECT_EQ(taxi.m_amount, "33.60");
    EXPECT_EQ(taxi.m_from, "Lyon");
    EXPECT_EQ(taxi.m_to, "Grenoble");
    EXPECT_EQ(taxi.m_mode, "Car 112 km @ 0.30");
    EXPECT_EQ(taxi.m_receipt, " ");
    EXPECT_EQ(taxi.m_project, "2");
    // 112 x 0.30 is 33.60, and the euro's rate of 1.0 leaves the base amount the same.
    EXPECT_EQ(taxi.m_baseAmount, "33.60");
    EXPECT_EQ(doc.Subtotal(Category::Transportation), "33.60");
    EXPECT_TRUE(doc.IsModified());

    // A date with a one-digit month and a four-digit year is accepted but stored as mm/dd/yy, and
    // an empty place is stored as a single blank.
    claim.date = "3/15/2026";
    claim.from.clear();
    ASSERT_EQ(AddMileage(doc, claim), "");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.back()->m_date, "03/15/26");
    EXPECT_EQ(dynamic_cast<const CTaxi&>(*list.back()).m_from, " ");
    EXPECT_EQ(doc.Subtotal(Category::Transportation), "67.20");
}

TEST_F(MileageTrip, RefusesBadInputAndChangesNothing) {
    struct Case {
        // Spoils either the claim or the trip, so one table covers bad input and a trip that is
        // not ready. The lambdas capture nothing, which lets them convert to a plain function
        // pointer.
        void (*spoil)(MileageClaim&, CKelvoraDoc&);
        const char* problem;
    };
    const Case cases[] = {
        {[](MileageClaim& c, CKelvoraDoc&) { c.distance = "-12"; },
         "The distance cannot be negative."},
        {[](MileageClaim& c, CKelvoraDoc&) { c.distance = "twelve"; },
         "The distance must be a number without a sign, such as 123 or 12.5."},
        {[](MileageClaim& c, CKelvoraDoc&) { c.rate = "-0.30"; }, "The rate cannot be negative."},
        {[](MileageClaim& c, CKelvoraDoc&) { c.rate = "0,30"; },
         "The rate must be a number without a sign, such as 0.30."},
        {[](MileageClaim& c, CKelvoraDoc&) { c.date = "14/03/26"; },
         "The date must be a day written mm/dd/yy, such as 03/14/26."},
        {[](MileageClaim& c, CKelvoraDoc&) { c.from = std::string(21, 'x'); },
         "From holds at most 20 characters."},
        {[](MileageClaim& c, CKelvoraDoc&) {
             // Each factor keeps to the nine whole digits that are accepted on their own; it is
             // the product, 999999998000000001, that is too large.
             c.distance = "999999999";
             c.rate = "999999999";
         },
         "The amount is larger than an amount box holds."},
        {[](MileageClaim&, CKelvoraDoc& d) { d.m_baseCurrency = "Britain pound"; },
         "The trip has no base currency yet: choose it in Names/Rates, since mileage is claimed "
         "in it."},
    };
    for (const Case& c : cases) {
        MileageClaim spoilt = claim;
        // Each case gets a fresh trip, so a record added by mistake in one cannot disturb the
        // next.
        CKelvoraDoc trip;
        trip.OnNewDocument();
        trip.m_currencyNames = doc.m_currencyNames;
        trip.m_baseCurrency = doc.m_baseCurrency;
        c.spoil(spoilt, trip);
        // Cleared after the setup and the spoiling, so a set flag below could only come from
        // AddMileage.
        trip.SetModifiedFlag(false);
        EXPECT_EQ(AddMileage(trip, spoilt), c.problem);
        // The blank record of the new trip must still be in front, with its blank amount.
        EXPECT_EQ(trip.List(Category::Transportation).front()->m_amount, " ");
        EXPECT_FALSE(trip.IsModified()) << c.problem;
    }
}

} // namespace
