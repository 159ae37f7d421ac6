/*
 * Runs whole statement texts through the import and checks what it concludes from them. Read hands
 * the bytes and the trip to CStatement, which guesses its options from both; Plan then turns the
 * rows into planned records, with a tick for those to add, or into skipped lines with a reason,
 * and AddToTrip stores the ticked ones. Where the evidence does not settle an option, the tests
 * set it through Options() before they use the plan. The last test checks the CSV writer alone.
 */
#include "model/statement/statement_file.h"
#include "model/statement/statement_plan.h"
#include "model/statement/statement_records.h"
#include "model/text/csv_writer.h"
#include "model/text/text_encoding.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/record_fields.h"
#include "model/trip/trip_csv.h"

#include <gtest/gtest.h>

namespace {

// A trip in euros from 8 to 12 April 2024.
struct AprilTrip {
    AprilTrip() {
        doc.OnNewDocument();
        doc.m_baseCurrency = "Euro";
        doc.m_currencyNames[0] = "Euro";
        doc.m_rates[0] = "1.0";
        // The span decides two things in the tests below: which reading of an ambiguous date fits,
        // and which rows count as outside the trip.
        doc.m_travelDates = "04/08/24 - 04/12/24";
    }
    CKelvoraDoc doc;
};

CStatement Read(const std::string& text, const CKelvoraDoc& doc) {
    return CStatement({text.begin(), text.end()}, doc);
}

// The amounts the plan would add, and those it lists unticked.
std::vector<std::string> Amounts(const ImportPlan& plan, bool included) {
    std::vector<std::string> amounts;
    for (const PlannedRecord& r : plan.records) {
        if (r.include == included) {
            amounts.push_back(r.amount);
        }
    }
    return amounts;
}

using Amounts_ = std::vector<std::string>;

TEST(StatementEvidence, SignsComeFromColumnsMarksAndIndicatorsOrAreAskedFor) {
    const AprilTrip trip;
    const CKelvoraDoc& doc = trip.doc;
    // The places in a ColumnMap are date, description, amount, currency, debit, credit and
    // indicator, with columns counted from 0. The balance column has no place and is left
    // unmapped. In a debit column the sign does not matter: 12.50 in the first case and -12,50 in
    // the second both become a cost of 12.50.
    const struct {
        std::string name;
        std::string text;
        ColumnMap columns;
        Amounts_ added;
        Amounts_ credits;
    } cases[] = {
        {"Debit, Credit and Balance",
         "Date,Description,Debit,Credit,Balance\n"
         "2024-04-08,Taxi,12.50,,987.50\n"
         "2024-04-09,Refund,,5.00,992.50\n"
         "2024-04-10,Hotel,90.00,,902.50\n",
         {0, 1, kNoColumn, kNoColumn, 2, 3},
         {"12.50", "90.00"},
         {"-5.00"}},
        {"Soll, Haben and Saldo",
         "Buchungstag;Verwendungszweck;Soll;Haben;Saldo\n"
         "08.04.2024;Taxi;-12,50;;987,50\n"
         "09.04.2024;Gutschrift;;100,00;1087,50\n",
         {0, 1, kNoColumn, kNoColumn, 2, 3},
         {"12.50"},
         {"-100.00"}},
        {"CR marks",
         "Date,Description,Amount\n"
         "2024-04-08,Taxi,12.50\n"
         "2024-04-09,Payment,200.00 CR\n"
         "2024-04-10,Hotel,90.00DR\n",
         {0, 1, 2},
         {"12.50", "90.00"},
         {"-200.00"}},
        {"an indicator column",
         "Datum;Text;Betrag;S/H\n"
         "08.04.2024;Taxi;12,50;S\n"
         "09.04.2024;Erstattung;5,00;H\n",
         {0, 1, 2, kNoColumn, kNoColumn, kNoColumn, 3},
         {"12.50"},
         {"-5.00"}},
    };
    for (const auto& c : cases) {
        const CStatement statement = Read(c.text, doc);
        EXPECT_EQ(statement.Options().columns, c.columns) << c.name;
        EXPECT_EQ(OptionsProblem(statement.Options()), "") << c.name;
        const ImportPlan plan = statement.Plan(doc);
        EXPECT_EQ(Amounts(plan, true), c.added) << c.name;
        EXPECT_EQ(Amounts(plan, false), c.credits) << c.name;
    }
}

TEST(StatementEvidence, ABankAccountWithMoreCreditsThanCostsIsAskedNotGuessed) {
    const AprilTrip trip;
    const CKelvoraDoc& doc = trip.doc;
    CStatement statement = Read("Date,Description,Amount\n"
                                "2024-04-08,Salary,2500.00\n"
                                "2024-04-09,Taxi,-20.00\n"
                                "2024-04-10,Refund,211.20\n"
                                "2024-04-10,Hotel,-200.00\n"
                                "2024-04-11,Interest,0.00\n",
                                doc);
    EXPECT_EQ(statement.Options().costs, CostSign::Unknown);
    EXPECT_NE(OptionsProblem(statement.Options()), "");
    // A plan can be made while the sign is still open, and its totals help to choose: 2500.00 +
    // 211.20 + 0.00 = 2711.20 and 20.00 + 200.00 = 220.00, the second given without its minus.
    const SignTotals totals = TotalsBySign(statement.Plan(doc));
    EXPECT_EQ(totals.positiveSum, "2711.20");
    EXPECT_EQ(totals.negativeSum, "220.00");
    statement.Options().costs = CostSign::Negative;
    const ImportPlan negative = statement.Plan(doc);
    // Zero counts as a cost, so the interest row is ticked.
    EXPECT_EQ(Amounts(negative, true), (Amounts_{"20.00", "200.00", "0.00"}));

    // Choosing the other sign turns the plan without reading the file again.
    statement.Options().costs = CostSign::Positive;
    ImportPlan flipped = statement.Plan(doc);
    // Flipping has to change amount, credit mark and tick together: -20.00, a credit while costs
    // are positive, must end as the ticked cost 20.00 that planning with Negative gives.
    FlipCostSign(flipped, doc);
    ASSERT_EQ(flipped.records.size(), negative.records.size());
    for (std::size_t i = 0; i < flipped.records.size(); ++i) {
        EXPECT_EQ(flipped.records[i].amount, negative.records[i].amount);
        EXPECT_EQ(flipped.records[i].credit, negative.records[i].credit);
        EXPECT_EQ(flipped.records[i].include, negative.records[i].include);
        EXPECT_EQ(flipped.records[i].inTrip, negative.records[i].inTrip);
    }
}

TEST(StatementEvidence, DayFirstDatesInAnAprilTripAndRowsOutsideIt) {
    const AprilTrip trip;
    const CKelvoraDoc& doc = trip.doc;
    // 08/04 and 10/04 lie in the trip when read day first; month first they would be 4 August and
    // 4 October. The third row lies outside in either reading: 2 March or 3 February.
    CStatement statement = Read("Date,Description,Amount\n"
                                "08/04/2024,Taxi,12.50\n"
                                "10/04/2024,Dinner,40.00\n"
                                "02/03/2024,Before the trip,9.00\n",
                                doc);
    statement.Options().costs = CostSign::Positive;
    EXPECT_EQ(statement.Options().dateFormat, DateFormat::DayMonthYear);
    const ImportPlan plan = statement.Plan(doc);
    ASSERT_EQ(plan.records.size(), 3u);
    EXPECT_EQ(plan.records[1].date, "04/10/24");
    EXPECT_TRUE(plan.records[2].outsideTrip);
    EXPECT_FALSE(plan.records[2].include);
    EXPECT_EQ(plan.IncludedCount(), 2u);
    // With false as the last argument, rows outside the trip are counted in outsideTrip and get no
    // record: three rows give two records and a count of 1.
    const ImportPlan inside = *statement.Plan(statement.Options(), doc, {}, false);
    EXPECT_EQ(inside.records.size(), 2u);
    EXPECT_EQ(inside.outsideTrip, 1u);

    // A trip without dates cannot tell 08/04 from 04/08: the user is asked.
    AprilTrip undatedTrip;
    CKelvoraDoc& undated = undatedTrip.doc;
    undated.m_travelDates = kBlank;
    EXPECT_EQ(Read("Date,Amount\n08/04/2024,1.00\n", undated).Options().dateFormat, std::nullopt);
}

TEST(StatementEvidence, AmountsTextsAndBytesBeyondWhatATripHolds) {
    AprilTrip trip;
    CKelvoraDoc& doc = trip.doc;
    const std::string longText(600, 'x');
    const std::string text = "Date,Description,Amount,Currency\n"
                             "2024-04-08," +
                             longText +
                             ",12.555,EUR\n"
                             "2024-04-08,Huge,1000000000000.00,EUR\n"
                             "2024-04-08,Largest,999999999999.99,EUR\n"
                             "2024-04-09,Yen,1234.5,JPY\n"
                             "2024-04-09,Caf\xC3\xA9 \xC3\xBC \xFF,3.00,EUR\n";
    CStatement statement = Read(text, doc);
    EXPECT_EQ(statement.Encoding(), TextEncoding::Utf8);
    EXPECT_EQ(statement.InvalidBytes(), 1u);
    statement.Options().costs = CostSign::Positive;
    statement.Options().category = Category::Meals;
    const ImportPlan plan = statement.Plan(doc);
    ASSERT_EQ(plan.skipped.size(), 1u);
    EXPECT_EQ(plan.skipped[0].line, 3u);
    EXPECT_EQ(plan.skipped[0].reason, "the amount \"1000000000000.00\" is larger than a trip holds "
                                      "(more than 12 digits before the decimal separator)");
    ASSERT_EQ(plan.records.size(), 4u);
    // Amounts are rounded to the currency's decimals: 12.555 euros to 12.56, 1234.5 yen to whole
    // yen, written 1235.00.
    EXPECT_EQ(plan.records[0].amount, "12.56");
    EXPECT_EQ(plan.records[2].amount, "1235.00");
    EXPECT_EQ(plan.records[3].description, "Caf\xE9 \xFC ?");
    // The plan already tells what storing will cut: 600 characters less the 20 that a meal's
    // m_estabName takes leaves 580. The cut itself shows after AddToTrip.
    EXPECT_EQ(CutLength(plan.records[0]), 580u);
    AddToTrip(plan, kBlank, doc);
    EXPECT_EQ(dynamic_cast<const CMeals&>(*doc.List(Category::Meals).front()).m_estabName,
              std::string(20, 'x'));
}

TEST(StatementEvidence, AnExportedTripImportsBackExactly) {
    AprilTrip trip;
    CKelvoraDoc& doc = trip.doc;
    auto& hotel = dynamic_cast<CHotel&>(*doc.List(Category::Hotel).front());
    hotel.m_date = "04/08/24";
    hotel.m_amount = "270.00";
    hotel.m_currency = "Euro";
    // Texts that need care on the way out and back: a formula start, quotes with a comma and a
    // non-ASCII byte, and further down an @ start with a line break.
    hotel.m_hotelName = "=HYPERLINK(\"x\")";
    hotel.m_location = "Caf\xE9, \"Nord\"";
    hotel.m_nights = "3";
    hotel.m_project = "2";
    auto& other = dynamic_cast<COther&>(*doc.List(Category::Other).front());
    other.m_date = "04/09/24";
    other.m_amount = "-5.00";
    other.m_currency = "Euro";
    other.m_description = "@refund\nline two";
    doc.RecalcTotals();
    const std::string csv = TripCsvFile(doc, TextEncoding::Utf8);
    EXPECT_NE(csv.find("'=HYPERLINK"), std::string::npos);
    EXPECT_NE(csv.find("-5.00"), std::string::npos);
    EXPECT_EQ(csv.find("'-5.00"), std::string::npos); // numbers stay numbers

    AprilTrip backTrip;
    CKelvoraDoc& back = backTrip.doc;
    const CStatement statement({csv.begin(), csv.end()}, back);
    ASSERT_TRUE(statement.Options().tripCsv);
    ImportPlan plan = statement.Plan(back);
    ASSERT_EQ(plan.records.size(), 2u);
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        plan.records.Row(i).include = true; // the credit too
    }
    AddToTrip(plan, kBlank, back);
    for (Category c : kAllCategories) {
        // Categories without an exported record are compared as well: their one blank record must
        // be matched by one on the other side. Sizes are asserted first because the loop indexes
        // both lists.
        ASSERT_EQ(back.List(c).size(), doc.List(c).size());
        for (std::size_t i = 0; i < doc.List(c).size(); ++i) {
            const std::vector<const std::string*> want = std::as_const(*doc.List(c)[i]).Fields();
            const std::vector<const std::string*> got = std::as_const(*back.List(c)[i]).Fields();
            for (std::size_t f = 0; f < want.size(); ++f) {
                EXPECT_EQ(*got[f], *want[f]) << CategoryName(c) << " field " << f;
            }
        }
    }
}

TEST(CsvWriter, FormulaLikeTextsGetAnApostropheNumbersDoNot) {
    std::string out;
    // An apostrophe goes before a text that starts with =, +, -, @ or a tab, unless the whole text
    // is a number: +3 stays as it is, +49 30 with its space does not. The empty last cell still
    // gets its comma.
    AppendCsvRow(out, {"=1+1", "+49 30", "-x", "@SUM", "\tx", "-12.50", "+3", "plain", ""});
    EXPECT_EQ(out, "'=1+1,'+49 30,'-x,'@SUM,'\tx,-12.50,+3,plain,\r\n");
}

} // namespace
