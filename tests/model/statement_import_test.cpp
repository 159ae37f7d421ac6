#include "model/statement/statement_file.h"
#include "model/statement/statement_guess.h"
#include "model/statement/statement_plan.h"
#include "model/statement/statement_records.h"
#include "model/text/text_encoding.h"
#include "model/trip/archive.h"
#include "model/trip/trip_file.h"

#include <gtest/gtest.h>

namespace {

// A trip in euros that also lists US $.
struct Trip {
    Trip() {
        doc.OnNewDocument();
        doc.m_baseCurrency = "Euro";
        doc.m_currencyNames[0] = "Euro";
        doc.m_rates[0] = "1.0";
        doc.m_currencyNames[1] = "US $";
        doc.m_rates[1] = "1.08";
    }
    CRecord& Add(Category c, const std::string& date, const std::string& amount,
                 const std::string& currency) {
        CRecordList& list = doc.List(c);
        if (list.front()->m_amount != kBlank) {
            list.push_back(NewRecord(c));
        }
        CRecord& r = *list.back();
        r.m_date = date;
        r.m_amount = amount;
        r.m_currency = currency;
        return r;
    }
    CKelvoraDoc doc;
};

struct Read {
    std::vector<CsvRow> rows;
    ImportOptions options;
};

Read Guess(const std::string& text, const CKelvoraDoc& doc) {
    Read r;
    const char separator = GuessSeparator(text);
    r.rows = ReadCsv(text, separator);
    r.options = GuessOptions(r.rows, separator, doc);
    return r;
}

TEST(StatementGuess, ABankExportWithAccountLinesAndGermanColumns) {
    Trip trip;
    const std::string text =
        "Konto;DE12 3456 7890\n"
        "Zeitraum;01.03.2024 - 31.03.2024\n"
        "\n"
        "Buchungstag;Valuta;Empf\xC3\xA4nger;Verwendungszweck;Betrag;W\xC3\xA4hrung\n"
        "01.03.2024;01.03.2024;Taxi Funk;Fahrt 1234;-12,50;EUR\n"
        "02.03.2024;04.03.2024;Hotel Adler;Zimmer 4;-1.090,00;EUR\n"
        "03.03.2024;03.03.2024;Erstattung;Storno;5,00;EUR\n";
    const Read r = Guess(text, trip.doc);
    EXPECT_EQ(r.options.separator, ';');
    EXPECT_EQ(r.options.firstRow, 2u);
    EXPECT_TRUE(r.options.header);
    EXPECT_EQ(r.options.columns, (ColumnMap{0, 2, 4, 5}));
    EXPECT_EQ(r.options.dateFormat, DateFormat::DayMonthYear);
    EXPECT_EQ(r.options.decimal, DecimalSeparator::Comma);
    // More costs than credits is no evidence of the sign: the user says.
    EXPECT_EQ(r.options.costs, CostSign::Unknown);
    EXPECT_EQ(OptionsProblem(r.options),
              "Choose whether the costs are the positive or the negative amounts.");
}

TEST(StatementGuess, ACardStatementWithoutHeaderOrCurrencies) {
    Trip trip;
    const std::string text = "03/15/2024,4481,UBER   *TRIP HELP.UBER.COM,23.10\n"
                             "03/16/2024,4482,HILTON PARIS OPERA,412.00\n"
                             "03/17/2024,4483,STARBUCKS 1234,6.40\n";
    const Read r = Guess(text, trip.doc);
    EXPECT_EQ(r.options.separator, ',');
    EXPECT_EQ(r.options.firstRow, 0u);
    EXPECT_FALSE(r.options.header);
    // The receipt numbers read as amounts too, but have no decimals.
    EXPECT_EQ(r.options.columns, (ColumnMap{0, 2, 3, kNoColumn}));
    EXPECT_EQ(r.options.currency, "Euro"); // the trip's base currency
    EXPECT_EQ(r.options.dateFormat, DateFormat::MonthDayYear);
    EXPECT_EQ(r.options.decimal, DecimalSeparator::Point);
    EXPECT_EQ(r.options.costs, CostSign::Unknown);
}

TEST(StatementGuess, AColumnNamedForCurrenciesIsTakenWithUnknownCodes) {
    Trip trip;
    Read r = Guess("Date,Amount,Currency,Text\n2024-03-01,5.00,XBT,Coin\n", trip.doc);
    EXPECT_EQ(r.options.columns, (ColumnMap{0, 3, 1, 2}));
    r.options.costs = CostSign::Positive;
    EXPECT_EQ(OptionsProblem(r.options), "");
}

TEST(StatementPlan, SkipsUnreadableRowsWholeAndSaysWhy) {
    Trip trip;
    const std::string text = "Date,Description,Amount,Currency\n"
                             "2024-03-01,Taxi,12.50,EUR\n"
                             "2024-02-30,Bad date,1.00,EUR\n"
                             ",No date,1.00,EUR\n"
                             "2024-03-02,Bad amount,12.5O,EUR\n"
                             "2024-03-02,No amount,,EUR\n"
                             "2024-03-03,Unknown currency,3.00,XYZ\n"
                             "2024-03-03,No currency,3.00,\n"
                             "2024-03-04,Short\n"
                             "2024-03-05,Dinner,30.00,usd\n"
                             "2024-03-06,\"Never closed,4.00,EUR\n"
                             "2024-03-07,Read after the open quote,4.00,EUR\n";
    const Read r = Guess(text, trip.doc);
    const ImportPlan plan = PlanImport(r.rows, r.options, trip.doc);
    ASSERT_EQ(plan.records.size(), 3u);
    EXPECT_EQ(plan.records[0].line, 2u);
    EXPECT_EQ(plan.records[1].line, 10u);
    EXPECT_EQ(plan.records[2].line, 12u);
    EXPECT_EQ(plan.records[1].currency, "US $");
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {3, "the date \"2024-02-30\" does not read as YYYY-MM-DD"},
        {4, "the date is missing"},
        {5, "the amount \"12.5O\" does not read as a number with a decimal point"},
        {6, "the amount is missing"},
        {7, "the currency \"XYZ\" is neither a currency code nor one of the trip's currencies"},
        {8, "the currency is missing"},
        {9, "the row has 2 columns, so it has no amount in column 3"},
        {11, "a quotation mark opened in this row is not closed before the line ends"},
    };
    ASSERT_EQ(plan.skipped.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(plan.skipped[i].line, expected[i].first);
        EXPECT_EQ(plan.skipped[i].reason, expected[i].second);
    }

    // A row too short for the date and the amount is listed once.
    ImportOptions late;
    late.columns = {1, kNoColumn, 2, kNoColumn};
    late.currency = "Euro";
    const ImportPlan shortRow = PlanImport(ReadCsv("x\n", ','), late, trip.doc);
    ASSERT_EQ(shortRow.skipped.size(), 1u);
    EXPECT_EQ(shortRow.skipped[0].reason, "the row has 1 column, so it has no date in column 2");
}

TEST(StatementPlan, RecordsInTheTripAreMarkedOncePerRecord) {
    Trip trip;
    trip.Add(Category::Meals, "03/01/24", "4.5", "Euro");
    trip.Add(Category::Other, "3/2/24", "10", "US $"); // typed without leading zeros
    const std::string text = "Date,Description,Amount,Currency\n"
                             "2024-03-01,Coffee,4.50,EUR\n"
                             "2024-03-01,Coffee,4.50,EUR\n" // a second coffee: new
                             "2024-03-02,Book,10.00,USD\n"
                             "2024-03-02,Book,10.00,EUR\n"; // another currency: new
    const Read r = Guess(text, trip.doc);
    const ImportPlan plan = PlanImport(r.rows, r.options, trip.doc);
    ASSERT_EQ(plan.records.size(), 4u);
    const bool inTrip[] = {true, false, true, false};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(plan.records[i].inTrip, inTrip[i]) << i;
        EXPECT_EQ(plan.records[i].include, !inTrip[i]) << i;
    }
    EXPECT_EQ(plan.IncludedCount(), 2u);
}

TEST(StatementPlan, CategoriesSignsDescriptionsAndUnlistedCurrencies) {
    Trip trip;
    const std::string text = "Date;Text;Amount;Currency\n"
                             "01.03.2024;\"TAXI   BERLIN\n  Nr. 5\";-12,50;EUR\n"
                             "02.03.2024;Caf\xC3\xA9 \xC5\x81\xC3\xB3"
                             "d\xC5\xBA;-4,20;GBP\n"
                             "03.03.2024;Refund;3,00;EUR\n"
                             "04.03.2024;;-1,00;EUR\n";
    Read r = Guess(text, trip.doc);
    r.options.costs = CostSign::Negative;
    ImportPlan plan = PlanImport(r.rows, r.options, trip.doc);
    ASSERT_EQ(plan.records.size(), 4u);
    EXPECT_EQ(plan.records[0].description, "TAXI BERLIN Nr. 5");
    EXPECT_EQ(plan.records[0].date, "03/01/24");
    EXPECT_EQ(plan.records[0].amount, "12.50");
    EXPECT_EQ(plan.records[0].category, Category::Transportation);
    EXPECT_EQ(plan.records[1].description, "Caf\xE9 L\xF3"
                                           "dz");
    EXPECT_EQ(plan.records[1].category, Category::Meals);
    EXPECT_EQ(plan.records[2].amount, "-3.00"); // a refund: listed, not ticked
    EXPECT_TRUE(plan.records[2].credit);
    EXPECT_FALSE(plan.records[2].include);
    EXPECT_EQ(plan.records[2].category, Category::Other);
    EXPECT_EQ(plan.records[3].description, kBlank);
    EXPECT_EQ(plan.ReplacedCount(), 2u);
    EXPECT_EQ(UnlistedCurrencies(plan, trip.doc), std::vector<std::string>{"Britain pound"});

    r.options.category = Category::Hotel;
    plan = PlanImport(r.rows, r.options, trip.doc);
    for (const PlannedRecord& record : plan.records) {
        EXPECT_EQ(record.category, Category::Hotel);
    }
}

TEST(StatementPlan, OptionsThatCannotReadAnyRow) {
    ImportOptions ok;
    ok.columns = {0, 1, 2, 3};
    ok.costs = CostSign::Positive;
    EXPECT_EQ(OptionsProblem(ok), "");
    ok.dateFormat.reset();
    EXPECT_EQ(OptionsProblem(ok),
              "Choose the date format: the dates read day first and month first alike.");
    const struct {
        ColumnMap columns;
        std::string currency;
        std::string expected;
        CostSign costs = CostSign::Positive;
    } cases[] = {
        {{kNoColumn, 1, 2, 3}, "", "Choose the column that holds the dates."},
        {{0, 1, kNoColumn, 3}, "", "Choose the column that holds the amounts."},
        {{0, 1, 2, kNoColumn},
         "",
         "Choose the column that holds the currencies, or one currency for all rows."},
        {{0, kNoColumn, 2, kNoColumn}, "Euro", ""},
        {{0, 2, 2, 3}, "", "Column 3 is chosen twice."},
        {{0, 1, 2, 3},
         "",
         "Choose whether the costs are the positive or the negative amounts.",
         CostSign::Unknown},
        // Debit and credit columns tell the sign themselves.
        {{0, 1, kNoColumn, 3, 4, 5}, "", "", CostSign::Unknown},
        {{0, 1, 2, 3, 4, 5},
         "",
         "Choose one amount column or a debit and a credit column, not both."},
        {{0, 1, 2, 3, kNoColumn, kNoColumn, 3}, "", "Column 4 is chosen twice."},
    };
    for (const auto& c : cases) {
        ImportOptions o;
        o.columns = c.columns;
        o.currency = c.currency;
        o.costs = c.costs;
        EXPECT_EQ(OptionsProblem(o), c.expected);
    }
}

TEST(StatementRecords, AddsIncludedRecordsIntoTheirCategoriesFields) {
    Trip trip;
    trip.Add(Category::Meals, "02/01/24", "8.00", "Euro");
    ImportPlan plan;
    const Category categories[] = {Category::Transportation, Category::Hotel, Category::Meals,
                                   Category::Other, Category::Entertainment};
    for (Category c : categories) {
        plan.records.push_back(
            {1, "03/01/24", "Text " + std::to_string(Index(c)), "1.00", "Euro", c, false, true});
    }
    plan.records.push_back(
        {9, "03/09/24", "Left out", "2.00", "Euro", Category::Other, true, false});
    trip.doc.SetModifiedFlag(false);
    EXPECT_EQ(AddToTrip(plan, "2", trip.doc), 5u);
    EXPECT_TRUE(trip.doc.IsModified());
    for (Category c : categories) {
        const CRecordList& list = trip.doc.List(c);
        // The blank record of a new trip gives way; the meal typed before stays.
        ASSERT_EQ(list.size(), c == Category::Meals ? 2u : 1u);
        CRecord& added = *list.back();
        EXPECT_EQ(added.m_date, "03/01/24");
        EXPECT_EQ(added.m_amount, "1.00");
        EXPECT_EQ(added.m_currency, "Euro");
        EXPECT_EQ(added.m_project, "2");
        EXPECT_EQ(added.m_receipt, kBlank);
        EXPECT_EQ(added.m_baseAmount, kBlank);
        EXPECT_EQ(DescriptionField(added), "Text " + std::to_string(Index(c)));
    }
    EXPECT_EQ(dynamic_cast<CTaxi&>(*trip.doc.List(Category::Transportation).back()).m_mode,
              "Text 0");
}

} // namespace

TEST(Statement, ReadsAgainWhenTheUserChoosesOtherwise) {
    Trip trip;
    const std::string text = "Konto;DE12\n"
                             "\n"
                             "Buchungstag;Empf\xE4nger;Betrag\n"
                             "01.03.2024;Caf\xE9;-12,50\n"
                             "02.03.2024;Bar;-3,00\n";
    CStatement statement({text.begin(), text.end()}, trip.doc);
    EXPECT_EQ(statement.Encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(statement.Options().firstRow, 1u);
    EXPECT_TRUE(statement.Options().header);
    statement.Options().category = Category::Meals;

    // The first transaction's line: no row of names any more.
    EXPECT_TRUE(statement.SetFirstLine(4, trip.doc));
    EXPECT_EQ(statement.Options().firstRow, 2u);
    EXPECT_FALSE(statement.Options().header);
    EXPECT_EQ(statement.Options().category, Category::Meals); // the user's choice stays
    EXPECT_FALSE(statement.SetFirstLine(99, trip.doc));

    statement.SetEncoding(TextEncoding::Utf8, trip.doc);
    EXPECT_EQ(statement.Rows()[2].cells[1], "Caf\xEF\xBF\xBD"); // é is no UTF-8
    EXPECT_EQ(statement.Options().firstRow, 1u);
    statement.SetSeparator(',', trip.doc);
    EXPECT_EQ(statement.Rows()[0].cells, std::vector<std::string>{"Konto;DE12"});
}

TEST(StatementRecords, NoMoreRecordsThanATripFileHolds) {
    Trip trip;
    CRecordList& taxis = trip.doc.List(Category::Transportation);
    taxis.front()->m_amount = "1";
    while (taxis.size() < kMaxTripRecords - 7) {
        taxis.push_back(taxis.front()->Clone());
    }
    ImportPlan plan;
    for (int i = 0; i < 3; ++i) {
        plan.records.push_back(
            {1, "03/01/24", kBlank, "1.00", "Euro", Category::Hotel, false, true});
    }
    // With the four blank records of the other categories, the trip holds
    // three fewer than it can; the blank hotel gives way to the first one.
    EXPECT_EQ(AddProblem(plan, trip.doc), "");
    plan.records.push_back({2, "03/01/24", kBlank, "1.00", "Euro", Category::Meals, false, true});
    plan.records.push_back({3, "03/01/24", kBlank, "1.00", "Euro", Category::Meals, false, true});
    plan.records.push_back({4, "03/01/24", kBlank, "1.00", "Euro", Category::Meals, false, true});
    EXPECT_EQ(AddProblem(plan, trip.doc),
              "The trip can take 5 more transactions: leave out 1 row.");
    plan.records.back().include = false;
    EXPECT_EQ(AddProblem(plan, trip.doc), "");
    AddToTrip(plan, kBlank, trip.doc);
    EXPECT_NO_THROW(WriteTripBytes(trip.doc));
}
