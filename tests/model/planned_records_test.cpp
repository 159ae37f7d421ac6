/*
 * Compares two ways to an import plan for the same statement: CStatement::Plan, and PlanImport
 * over the rows that ReadCsv returns. Each test sets up an AprilTrip first, because planning looks
 * at the trip, for instance to mark a row that it already holds. The options have to be set before
 * planning, since the cost sign decides which amounts come out positive. Later tests look at how
 * long a plan's texts last and at how rows that cannot be read are reported.
 */
#include "model/statement/statement_file.h"
#include "model/statement/statement_plan.h"
#include "model/statement/statement_records.h"
#include "model/trip/kelvora_doc.h"

#include <gtest/gtest.h>

namespace {

// A trip in euros and yen from 8 to 12 April 2024 that holds one coffee.
struct AprilTrip {
    // OnNewDocument must run first: it resets the currency fields, and it leaves the one blank
    // meals record that front() then fills in.
    AprilTrip() {
        doc.OnNewDocument();
        doc.m_baseCurrency = "Euro";
        doc.m_currencyNames[0] = "Euro";
        doc.m_currencyNames[1] = "Yen";
        doc.m_rates[0] = "1.0";
        doc.m_rates[1] = "0.006";
        doc.m_travelDates = "04/08/24 - 04/12/24";
        doc.List(Category::Meals).front()->m_date = "04/09/24";
        doc.List(Category::Meals).front()->m_amount = "3.20";
        doc.List(Category::Meals).front()->m_currency = "Euro";
    }
    CKelvoraDoc doc;
};

// The rows a statement's plan holds in their 32 bytes, their texts made again
// from the file, must be what reading the same rows whole gives.
TEST(PlannedRecords, RowsReadFromTheFileGiveTheTextsOfRowsReadWhole) {
    const std::string description600(600, 'x');
    // Each row strains a different step: a line break inside quotes, letters of several bytes, a
    // currency without decimals and one with three, a half cent, an empty description, a date
    // after the trip, a very long text and a control character. The literals are split where a
    // following letter would otherwise be read as part of a hex escape.
    const std::string text = "Date,Description,Amount,Currency\n"
                             "2024-04-09,\"TAXI  BERLIN\n  Nr. 5\",-12.50,EUR\n"
                             "2024-04-09,Caf\xC3\xA9 \xC5\x81\xC3\xB3"
                             "d\xC5\xBA,-3.20,EUR\n"
                             "2024-04-10,Sushi,-1234,JPY\n"
                             "2024-04-10,Refund,15.005,EUR\n"
                             "2024-04-10,Dinar,-1.2345,KWD\n"
                             "2024-04-11,,"
                             "-0.5,EUR\n"
                             "2024-05-20,Later,-7.00,EUR\n"
                             "2024-04-12," +
                             description600 +
                             ",-999999999999.99,EUR\n"
                             "2024-04-12,\x01"
                             "bell,-1.00,EUR\n";
    AprilTrip trip;
    CStatement statement({text.begin(), text.end()}, trip.doc);
    // With costs negative, -12.50 is planned as a cost of 12.50, and the refund of 15.005 as
    // -15.01.
    statement.Options().costs = CostSign::Negative;
    const ImportPlan compact = statement.Plan(trip.doc);

    const std::vector<CsvRow> rows = ReadCsv(statement.Text(), ',');
    const ImportPlan whole = PlanImport(rows, statement.Options(), trip.doc);
    ASSERT_EQ(compact.records.size(), 9u);
    ASSERT_EQ(whole.records.size(), compact.records.size());
    for (std::size_t i = 0; i < whole.records.size(); ++i) {
        const PlannedRecord a = compact.records[i];
        const PlannedRecord b = whole.records[i];
        EXPECT_EQ(a.line, b.line) << i;
        EXPECT_EQ(a.date, b.date) << i;
        EXPECT_EQ(a.description, b.description) << i;
        EXPECT_EQ(a.amount, b.amount) << i;
        EXPECT_EQ(a.currency, b.currency) << i;
        EXPECT_EQ(a.category, b.category) << i;
        EXPECT_EQ(a.inTrip, b.inTrip) << i;
        EXPECT_EQ(a.include, b.include) << i;
        EXPECT_EQ(a.replaced, b.replaced) << i;
        EXPECT_EQ(a.credit, b.credit) << i;
        EXPECT_EQ(a.outsideTrip, b.outsideTrip) << i;
        EXPECT_EQ(CutLength(compact.records, i), CutLength(b)) << i;
    }
    EXPECT_EQ(compact.records[0].description, "TAXI BERLIN Nr. 5");
    // The plan holds one byte per character: \xE9 and \xF3 have a place there, while the barred L
    // and the accented z fall back to the plain letters.
    EXPECT_EQ(compact.records[1].description, "Caf\xE9 L\xF3"
                                              "dz");
    // The date, amount and currency match the trip's coffee, which is enough although that record
    // has no such description.
    EXPECT_TRUE(compact.records[1].inTrip);
    EXPECT_EQ(compact.records[2].amount, "1234.00");
    EXPECT_EQ(compact.records[3].amount, "-15.01");
    // The dinar keeps three decimals, so 1.2345 is rounded to 1.235, whereas the yen above is
    // written with two.
    EXPECT_EQ(compact.records[4].amount, "1.235");
    EXPECT_EQ(compact.records[5].description, kBlank);
    EXPECT_EQ(compact.records[7].amount, "999999999999.99");
    EXPECT_EQ(compact.ReplacedCount(), whole.ReplacedCount());

    const SignTotals a = TotalsBySign(compact);
    const SignTotals b = TotalsBySign(whole);
    EXPECT_EQ(a.positiveSum, b.positiveSum);
    EXPECT_EQ(a.negativeSum, b.negativeSum);
    // The eight costs are added whatever their currency. They come to 1000000001259.425, given
    // here with two decimals.
    EXPECT_EQ(a.positiveSum, "1000000001259.43");

    // The other sign, turned without reading again, as both hold it.
    ImportPlan turned = statement.Plan(trip.doc);
    // Both plans are made afresh because FlipCostSign changes a plan in place, and the earlier two
    // are const.
    ImportPlan turnedWhole = PlanImport(rows, statement.Options(), trip.doc);
    FlipCostSign(turned, trip.doc);
    FlipCostSign(turnedWhole, trip.doc);
    for (std::size_t i = 0; i < turned.records.size(); ++i) {
        EXPECT_EQ(turned.records[i].amount, turnedWhole.records[i].amount) << i;
        EXPECT_EQ(turned.records[i].include, turnedWhole.records[i].include) << i;
    }
    EXPECT_FALSE(turned.records[1].inTrip); // 3.20 is a credit now
}

// A plan's rows stay readable after the statement is read again in another
// encoding or goes: the plan keeps the text it was read from.
TEST(PlannedRecords, APlanOutlivesTheTextOfItsStatement) {
    const std::string text = "Date,Description,Amount\n2024-04-09,Caf\xE9,-3.20\n";
    AprilTrip trip;
    // Declared outside the block, so that it is still there when the statement has been destroyed.
    ImportPlan plan;
    {
        CStatement statement({text.begin(), text.end()}, trip.doc);
        statement.Options().costs = CostSign::Negative;
        plan = statement.Plan(trip.doc);
        // The lone byte \xE9 is not valid UTF-8, so reading the statement again this way cannot
        // give the same text; the plan must not follow.
        statement.SetEncoding(TextEncoding::Utf8, trip.doc);
    }
    ASSERT_EQ(plan.records.size(), 1u);
    EXPECT_EQ(plan.records[0].description, "Caf\xE9");
}

// A decimal comma chosen for a file of points makes every row unreadable: the
// plan keeps the first rows' reasons only, counts them all, and whoever asks
// is told of each.
TEST(PlannedRecords, APlanKeepsTheFirstUnreadableRowsAndCountsAll) {
    std::string text = "Date,Description,Amount\n";
    // The number of rows has to exceed kKeptSkipped, or the check of the kept rows would not show
    // a limit.
    for (int i = 0; i < 1500; ++i) {
        text += "2024-04-09,Coffee,-3.20\n";
    }
    AprilTrip trip;
    CStatement statement({text.begin(), text.end()}, trip.doc);
    // A copy, handed to Plan below, so the statement's own options stay as they are.
    ImportOptions options = statement.Options();
    options.costs = CostSign::Negative;
    options.decimal = DecimalSeparator::Comma;
    std::size_t told = 0;
    std::size_t lastLine = 0;
    const ImportPlan plan =
        *statement.Plan(options, trip.doc, {}, true, [&](const SkippedRow& row) {
            ++told;
            lastLine = row.line;
        });
    EXPECT_EQ(plan.records.size(), 0u);
    EXPECT_EQ(plan.skippedCount, 1500u);
    EXPECT_EQ(told, 1500u);
    EXPECT_EQ(lastLine, 1501u);
    ASSERT_EQ(plan.skipped.size(), ImportPlan::kKeptSkipped);
    EXPECT_EQ(plan.skipped.back().line, ImportPlan::kKeptSkipped + 1);
}

} // namespace
