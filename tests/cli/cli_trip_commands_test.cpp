#include "cli_runner.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"

#include <gtest/gtest.h>

namespace {

// A trip with US $ at 1.25 and Japan ¥ at 100 as rates against a common
// reference, and a few records.
std::vector<std::uint8_t> SampleTrip(const std::string& base) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_baseCurrency = base;
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.25";
    doc.m_currencyNames[1] = "Japan \xA5";
    doc.m_rates[1] = "100";
    CRecord& taxi = *doc.List(Category::Transportation).front();
    taxi.m_date = "12/31/95";
    taxi.m_currency = "US $";
    taxi.m_amount = "100";
    doc.List(Category::Transportation).push_back(NewRecord(Category::Transportation));
    CRecord& early = *doc.List(Category::Transportation).back();
    early.m_date = "01/15/95";
    early.m_currency = "Japan \xA5";
    early.m_amount = "12500";
    CRecord& meal = *doc.List(Category::Meals).front();
    meal.m_currency = "France franc";
    meal.m_amount = "50";
    return WriteTripBytes(doc);
}

CTrip Load(CliSandbox& box, const std::string& name) {
    return ReadTripBytes(box.ReadBytes(name));
}

TEST(CliRecalc, TotalsTheTripAndPrintsItsWarnings) {
    CliSandbox box;
    box.Write("in.kvr", SampleTrip("US $"));
    const CliRun run = box.Run({"recalc", "in.kvr", "out.kvr"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "WARNING: Have you entered exchange rates for all transaction currencies?\n");
    const CTrip doc = Load(box, "out.kvr");
    EXPECT_EQ(doc.List(Category::Transportation)[0]->m_baseAmount, "80.00");
    EXPECT_EQ(doc.List(Category::Transportation)[1]->m_baseAmount, "125.00");
    EXPECT_EQ(doc.Subtotal(Category::Transportation), "205.00");
    EXPECT_EQ(doc.Subtotal(Category::Meals), "0.0");
    EXPECT_EQ(doc.m_grandTotal, "205.00");
}

TEST(CliRates, RestatesTheRatesAndRecalculates) {
    CliSandbox box;
    box.Write("in.kvr", SampleTrip("US $"));
    const CliRun run = box.Run({"rates", "in.kvr", "out.kvr"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "WARNING: Have you entered exchange rates for all transaction currencies?\n");
    const CTrip doc = Load(box, "out.kvr");
    EXPECT_EQ(doc.m_rates[0], "1.0");
    EXPECT_EQ(doc.m_rates[1], "80");
    EXPECT_EQ(doc.m_rates[2], "0.0");
    EXPECT_EQ(doc.Subtotal(Category::Transportation), "256.25");
}

TEST(CliRates, ABaseNotAmongTheNamesWarnsAndWritesTheTripUnchanged) {
    CliSandbox box;
    const std::vector<std::uint8_t> bytes = SampleTrip("Euro");
    box.Write("in.kvr", bytes);
    const CliRun run = box.Run({"rates", "in.kvr", "out.kvr"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "WARNING: The BASE CURRENCY must be one of the ten on the list!\n");
    EXPECT_EQ(box.ReadBytes("out.kvr"), bytes);
}

TEST(CliSort, SortsEachCategoryByDate) {
    CliSandbox box;
    box.Write("in.kvr", SampleTrip("US $"));
    const CliRun run = box.Run({"sort", "in.kvr", "in.kvr"});
    ASSERT_EQ(run.status, 0) << run.err;
    const CTrip doc = Load(box, "in.kvr");
    EXPECT_EQ(doc.List(Category::Transportation)[0]->m_date, "01/15/95");
    EXPECT_EQ(doc.List(Category::Transportation)[1]->m_date, "12/31/95");
    EXPECT_EQ(box.Files(), std::vector<std::string>{"in.kvr"});
}

TEST(CliCsv, ListsTheTransactionsOfTheReport) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    CRecord& taxi = *doc.List(Category::Transportation).front();
    taxi.m_date = "05/01/95";
    taxi.m_amount = "12.50";
    taxi.m_currency = "Japan \xA5";
    taxi.Fields()[4]->assign("Gare du Nord, Paris");
    taxi.Fields()[5]->assign("the \"old\" town");
    taxi.m_project = "1";
    // Two hotel records, the first blank: both are listed.
    doc.List(Category::Hotel).push_back(NewRecord(Category::Hotel));
    doc.List(Category::Hotel).back()->m_amount = "80";
    doc.List(Category::Hotel).back()->m_currency = "Company scrip";
    doc.List(Category::Hotel).back()->Fields()[6]->assign("2");
    CRecord& other = *doc.List(Category::Other).front();
    other.m_amount = "";
    other.Fields()[4]->assign("line one\r\nline two");
    CliSandbox box;
    box.Write("in.kvr", WriteTripBytes(doc));
    const CliRun run = box.Run({"csv", "in.kvr"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "category,date,receipt,currency,currency_code,amount,base_amount,project,from,to,"
              "mode,hotel_name,location,nights,price_per_night,establishment,meal_type,"
              "description\r\n"
              "transportation,05/01/95,,Japan \xC2\xA5,JPY,12.50,,1,\"Gare du Nord, Paris\","
              "\"the \"\"old\"\" town\",,,,,,,,\r\n"
              "hotel,,,,,,,,,,,,,,,,,\r\n"
              "hotel,,,Company scrip,,80,,,,,,,,2,,,,\r\n"
              "other,,,,,,,,,,,,,,,,,\"line one\r\nline two\"\r\n");
}

TEST(CliCommands, AFailedWriteLeavesTheOldFileAndNoPartialFile) {
    CliSandbox box;
    box.Write("in.kvr", SampleTrip("US $"));
    const CliRun run = box.Run({"sort", "in.kvr", "missing-folder/out.kvr"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("kelvora-cli: missing-folder/out.kvr: ", 0), 0u) << run.err;
    EXPECT_EQ(box.Files(), std::vector<std::string>{"in.kvr"});
}

} // namespace
