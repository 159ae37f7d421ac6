/*
 * Checks how files of euro reference rates are read and how their rates are put into a trip.
 * ReadReferenceRates turns the bytes of an XML, CSV or zip file into days of rates or a problem
 * text. ApplyReferenceRates then picks a day, restates its rates against the trip's base currency
 * and recalculates the records. Rates are compared as text, so their exact digits matter. A
 * refusal must leave the document as it was.
 */
#include "fake_host.h"
#include "model/rates/reference_rates.h"
#include "model/trip/kelvora_doc.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// A fixture that can't be opened yields no bytes, which then shows as a reading problem in the
// test. Binary mode keeps the zip file's bytes unchanged.
std::vector<std::uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(KELVORA_SOURCE_DIR) + "/tests/data/reference_rates/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// No rates are published for this day, so looking it up has to fall back to Friday, January 5.
const CalendarDate kSaturday{2024, 1, 6};

TEST(ReferenceRates, ReadsTheXmlAndCsvFilesAlike) {
    for (const char* name : {"daily.xml", "90d.xml", "hist.csv", "daily.csv", "hist.zip"}) {
        const ReferenceRates rates = ReadReferenceRates(Fixture(name));
        ASSERT_EQ(rates.problem, "") << name;
        const PublishedDay* friday = rates.DayFor(kSaturday);
        ASSERT_NE(friday, nullptr) << name;
        EXPECT_EQ(friday->date, (CalendarDate{2024, 1, 5})) << name;
        EXPECT_EQ(friday->RateOf("USD"), "1.0921") << name;
        EXPECT_EQ(friday->RateOf("JPY"), "158.68") << name;
        EXPECT_EQ(friday->RateOf("EUR"), "1") << name;
        // CYP is absent on this day, although hist.csv has a rate for it in 2008: a missing
        // currency is no error, just no value.
        EXPECT_EQ(friday->RateOf("CYP"), std::nullopt) << name;
    }
    // A zip file without a file of rates in it.
    std::vector<std::uint8_t> zip = Fixture("hist.zip");
    // A zip file stores an entry's name in its local header and again in the central directory, so
    // every occurrence is changed. "csv" becomes "dat" at positions 15 to 17 of the 18 characters;
    // the equal length keeps the archive's offsets valid.
    for (std::uint8_t* at = zip.data(); at + 18 < zip.data() + zip.size(); ++at) {
        if (std::string_view(reinterpret_cast<const char*>(at), 18) == "eurofxref-hist.csv") {
            at[15] = 'd';
            at[16] = 'a';
            at[17] = 't';
        }
    }
    EXPECT_EQ(ReadReferenceRates(zip).problem, "no CSV or XML file in the zip file");
    const ReferenceRates history = ReadReferenceRates(Fixture("hist.csv"));
    ASSERT_EQ(history.days.size(), 4u);
    EXPECT_EQ(history.DayFor({2024, 1, 4})->RateOf("USD"), "1.0953");
    EXPECT_EQ(history.DayFor({2008, 1, 2})->RateOf("CYP"), "0.585274");
    // The lookup goes back in time only; before the first day there is nothing to return.
    EXPECT_EQ(history.DayFor({2007, 12, 30}), nullptr);
}

TEST(ReferenceRates, SaysWhatKeepsAFileFromReading) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // The texts reach different stages: telling the format, parsing it, then checking days and
    // rates. A CSV file is known by its "Date" heading, a zip file by its first bytes. The HTML
    // page is well-formed and fails only because it holds no day.
    const Case cases[] = {
        {"", "neither the XML nor the CSV file of the euro reference rates"},
        {"USD,JPY\n1.09,158\n", "neither the XML nor the CSV file of the euro reference rates"},
        {"Date,USD\nyesterday,1.09\n", "line 2: \"yesterday\" is not a day"},
        {"<Cube><Cube time='2024-01-05'><Cube currency='USD' rate='1.09'/></Cube>",
         "line 1: not well-formed XML (no element found)"},
        {"<Cube><Cube time='2024-13-05'></Cube></Cube>",
         "line 1: \"2024-13-05\" is not a day written YYYY-MM-DD"},
        {"<Cube><Cube time='2024-01-05'>\n<Cube currency='USD' rate='x'/></Cube></Cube>",
         "line 2: the rate of USD, \"x\", is not a number"},
        {"<Cube><Cube currency='USD' rate='1.09'/></Cube>", "line 1: a rate outside a day"},
        {"<html><body>Not found</body></html>", "no day of rates in the file"},
        {"PK\x03\x04 is no zip file", "the zip file does not read (Truncated ZIP file header)"},
    };
    for (const Case& c : cases) {
        const ReferenceRates rates = ReadReferenceRates(Bytes(c.text));
        EXPECT_EQ(rates.problem, c.problem) << c.text;
        // The XML that breaks off after a complete day shows that days already read are discarded
        // as well.
        EXPECT_TRUE(rates.days.empty());
    }
}

TEST(ReferenceRates, TheFirstTravelDayComesFromTheTravelDatesElseTheEarliestRecord) {
    CTrip trip = CTrip::New();
    EXPECT_EQ(FirstTravelDay(trip), std::nullopt);
    trip.List(Category::Hotel).front()->m_date = "01/09/24";
    trip.List(Category::Meals).front()->m_date = "01/07/24";
    // The meal on January 7 is earlier than the hotel on January 9, so the categories are compared
    // rather than the first one taken.
    EXPECT_EQ(FirstTravelDay(trip), (CalendarDate{2024, 1, 7}));
    trip.m_travelDates = "1/6/2024-1/12/2024";
    // The travel dates win over the records. Single digits, four-digit years, a leading blank and
    // "to" are accepted.
    EXPECT_EQ(FirstTravelDay(trip), kSaturday);
    trip.m_travelDates = " 01/06/24 to 01/12/24";
    EXPECT_EQ(FirstTravelDay(trip), kSaturday);
}

class ReferenceTrip : public ::testing::Test {
protected:
    void SetUp() override {
        doc.OnNewDocument();
        doc.SetHost(&host);
        // The tests address these by index: 0 is the euro, 1 the dollar, 2 the yen. A name and its
        // rate share an index.
        const char* names[] = {"Euro", "US $", "Japan \xA5", "Taiwan NT$", "Company scrip"};
        const char* rates[] = {"1.0", "1.1", "160", "35", "2.5"};
        for (std::size_t i = 0; i < std::size(names); ++i) {
            doc.m_currencyNames[i] = names[i];
            doc.m_rates[i] = rates[i];
        }
        CRecord& taxi = *doc.List(Category::Transportation).front();
        taxi.m_currency = "Japan \xA5";
        // At 158.68 yen to the euro this is exactly 100.00, which makes the recalculated amount
        // easy to check.
        taxi.m_amount = "15868";
    }
    // The document is given a pointer to the host. Members are destroyed in reverse order, so
    // declaring the host first keeps it alive as long as the document.
    FakeHost host;
    CKelvoraDoc doc;
};

TEST_F(ReferenceTrip, ATripInEurosStartingOnASaturdayTakesFridaysRates) {
    doc.m_baseCurrency = "Euro";
    const ReferenceOutcome outcome =
        ApplyReferenceRates(doc, ReadReferenceRates(Fixture("90d.xml")), kSaturday);
    ASSERT_EQ(outcome.problem, "");
    EXPECT_EQ(outcome.published, (CalendarDate{2024, 1, 5}));
    EXPECT_EQ(outcome.set, (std::vector<std::string>{"Euro", "US $", "Japan \xA5"}));
    EXPECT_EQ(outcome.notSet, (std::vector<std::string>{"Taiwan NT$", "Company scrip"}));
    // The base currency keeps the form "1.0", although the file's rate for EUR reads "1".
    EXPECT_EQ(doc.m_rates[0], "1.0");
    EXPECT_EQ(doc.m_rates[1], "1.0921");
    EXPECT_EQ(doc.m_rates[2], "158.68");
    EXPECT_EQ(doc.m_rates[3], "35") << "a currency the file lacks keeps its rate";
    EXPECT_EQ(doc.m_rates[4], "2.5");
    EXPECT_EQ(doc.m_rates[5], "0.0");
    EXPECT_EQ(doc.List(Category::Transportation).front()->m_baseAmount, "100.00");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ReferenceTrip, ATripInDollarsHasEveryRateRestatedAgainstTheDollar) {
    doc.m_baseCurrency = "US $";
    const ReferenceOutcome outcome =
        ApplyReferenceRates(doc, ReadReferenceRates(Fixture("hist.csv")), kSaturday);
    ASSERT_EQ(outcome.problem, "");
    // Each rate is divided by the dollar's: 1 / 1.0921 for the euro and 158.68 / 1.0921 for the
    // yen, to 15 significant digits. The taxi's 15868 yen then come to 109.21 dollars.
    EXPECT_EQ(doc.m_rates[0], "0.915667063455727");
    EXPECT_EQ(doc.m_rates[1], "1.0");
    EXPECT_EQ(doc.m_rates[2], "145.298049629155");
    EXPECT_EQ(doc.List(Category::Transportation).front()->m_baseAmount, "109.21");
}

TEST_F(ReferenceTrip, RefusesWhatItCannotDoAndChangesNothing) {
    const ReferenceRates daily = ReadReferenceRates(Fixture("daily.xml"));
    struct Case {
        std::string base;
        CalendarDate day;
        const char* problem;
    };
    // January 13 is eight days after the file's last day, one more than is accepted. "Britain
    // pound" is not among the names entered in SetUp, so it gets a different message from the
    // Taiwan dollar, which is there but has no rate in the file.
    const Case cases[] = {
        {"US $",
         {2024, 1, 4},
         "The rates file has no rates for 01/04/24: its first day is 01/05/24."},
        {"US $",
         {2024, 1, 13},
         "The rates file has no rates for 01/13/24: its last day before it is 01/05/24."},
        {"Taiwan NT$", kSaturday, "The rates file has no rate for the base currency, Taiwan NT$."},
        {"Britain pound", kSaturday,
         "The trip has no base currency yet: choose it in Names/Rates first."},
    };
    const CurrencyTexts before = doc.m_rates;
    for (const Case& c : cases) {
        doc.m_baseCurrency = c.base;
        // The flag is cleared for each case, so that a set flag afterwards can only come from
        // ApplyReferenceRates.
        doc.SetModifiedFlag(false);
        EXPECT_EQ(ApplyReferenceRates(doc, daily, c.day).problem, c.problem);
        EXPECT_EQ(doc.m_rates, before);
        EXPECT_FALSE(doc.IsModified());
    }
    doc.m_baseCurrency = "US $";
    EXPECT_EQ(ApplyReferenceRates(doc, daily, {2024, 1, 12}).problem, "")
        << "a week after the last day is still taken";
}

} // namespace
