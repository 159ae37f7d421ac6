#include "model/text/csv_reader.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<std::string>;

TEST(CsvReader, ReadsQuotedCellsAndCountsLines) {
    const std::string text = "date,desc,amount\r\n"
                             "2024-03-01,\"Taxi, airport\",12.50\r\n"
                             "\r\n"
                             "2024-03-02,\"Hotel \"\"Adler\"\"\nroom 4\",90\n"
                             "2024-03-03, \"quoted after a blank\" ,5,\r"
                             "last,row";
    const std::vector<CsvRow> rows = ReadCsv(text, ',');
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].cells, (Cells{"date", "desc", "amount"}));
    EXPECT_EQ(rows[1].cells, (Cells{"2024-03-01", "Taxi, airport", "12.50"}));
    EXPECT_EQ(rows[2].line, 4u); // after the blank line
    EXPECT_EQ(rows[2].cells, (Cells{"2024-03-02", "Hotel \"Adler\"\nroom 4", "90"}));
    EXPECT_EQ(rows[3].line, 6u); // the quoted line break counts
    EXPECT_EQ(rows[3].cells, (Cells{"2024-03-03", "quoted after a blank ", "5", ""}));
    EXPECT_EQ(rows[4].line, 7u);
    EXPECT_EQ(rows[4].cells, (Cells{"last", "row"}));
    for (const CsvRow& row : rows) {
        EXPECT_EQ(row.fault, CsvFault::None);
    }
}

TEST(CsvReader, RowsThatCannotBeReadWholeEndAtTheirLineAndTheRestIsRead) {
    const std::string longLine = "1;" + std::string(kMaxCsvRowBytes, 'x') + "\n";
    const std::string quotedLong = "1;\"" + std::string(kMaxCsvRowBytes, 'x') + "\"\n";
    std::string wide = "1";
    for (std::size_t i = 0; i < kMaxCsvColumns; ++i) {
        wide += ";";
    }
    const struct {
        std::string row;
        CsvFault fault;
    } cases[] = {
        {"1;\"open\n", CsvFault::UnclosedQuote},
        {longLine, CsvFault::TooLong},
        {quotedLong, CsvFault::TooLong},
        {wide + "\n", CsvFault::TooManyColumns},
    };
    for (const auto& c : cases) {
        const std::vector<CsvRow> rows = ReadCsv("a;b\n" + c.row + "2;x\n3;\"y\"\n", ';');
        ASSERT_EQ(rows.size(), 4u) << c.row.substr(0, 10);
        EXPECT_EQ(rows[1].fault, c.fault) << c.row.substr(0, 10);
        EXPECT_EQ(rows[1].line, 2u);
        EXPECT_LE(rows[1].cells.size(), kMaxCsvColumns);
        EXPECT_EQ(rows[2].cells, (Cells{"2", "x"}));
        EXPECT_EQ(rows[2].line, 3u);
        EXPECT_EQ(rows[3].cells, (Cells{"3", "y"}));
    }
}

TEST(CsvReader, FormulaGuardsWrittenForSpreadsheetsAreDropped) {
    const std::vector<CsvRow> rows =
        ReadCsv("'=SUM(A1),'+1,'-x,'@me,\"'\tTab\",'plain,it's\n", ',');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells, (Cells{"=SUM(A1)", "+1", "-x", "@me", "\tTab", "'plain", "it's"}));
}

TEST(CsvReader, GuessesTheSeparator) {
    const struct {
        std::string text;
        char expected;
    } cases[] = {
        {"Date,Description,Amount\n2024-03-01,Taxi,12.50\n", ','},
        {"Datum;Text;Betrag\n01.03.2024;Taxi, Flughafen;12,50\n02.03.2024;Hotel;90,00\n", ';'},
        {"01.03.2024;Taxi;12,50\n02.03.2024;Hotel;90,00\n", ';'},
        {"a\tb\tc\n1\t2\t3\n", '\t'},
        {"a|b\n1|2\n", '|'},
        {"one column\nonly\n", ','},
        // Account lines above the table do not decide.
        {"Account;DE12 3456\nFrom;01.03.2024\n\nDate;Text;Amount;Currency\n"
         "01.03.2024;Taxi;12,50;EUR\n02.03.2024;Hotel;90,00;EUR\n03.03.2024;Bar;9,00;EUR\n",
         ';'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuessSeparator(c.text), c.expected) << c.text;
    }
}

} // namespace
