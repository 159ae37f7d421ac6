#include "cli_runner.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "tests/support/special_files.h"

#include <gtest/gtest.h>

namespace {

// A trip in euros that lists US $ and already holds one taxi ride.
std::vector<std::uint8_t> EuroTrip() {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_travelDates = "03/01/24 - 03/05/24";
    doc.m_baseCurrency = "Euro";
    doc.m_currencyNames[0] = "Euro";
    doc.m_rates[0] = "1.0";
    doc.m_currencyNames[1] = "US $";
    doc.m_rates[1] = "1.25";
    CRecord& taxi = *doc.List(Category::Transportation).front();
    taxi.m_date = "03/01/24";
    taxi.m_currency = "Euro";
    taxi.m_amount = "12.5";
    return WriteTripBytes(doc);
}

const std::string kBankFile = "Konto;DE12 3456\n"
                              "\n"
                              "Buchungstag;Empf\xC3\xA4nger;Betrag;W\xC3\xA4hrung\n"
                              "01.03.2024;Taxi Funk;-12,50;EUR\n"
                              "02.03.2024;Hotel Adler;-1.090,00;EUR\n"
                              "31.02.2024;Falsch;-1,00;EUR\n"
                              "03.03.2024;Caf\xC3\xA9 \xC5\x81\xC3\xB3"
                              "d\xC5\xBA;-10,00;USD\n"
                              "04.03.2024;Museum;-8,00;GBP\n";

std::unique_ptr<CKelvoraDoc> Load(const CliSandbox& box, const std::string& name) {
    auto doc = std::make_unique<CKelvoraDoc>();
    static_cast<CTrip&>(*doc) = ReadTripBytes(box.ReadBytes(name));
    return doc;
}

TEST(CliImport, GuessesTheFileAndAddsWhatItReads) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    box.Write("bank.csv", kBankFile);
    const CliRun run =
        box.Run({"import", "trip.kvr", "bank.csv", "out.kvr", "--costs", "negative"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "read as: --encoding UTF-8 --separator \";\" --first-line 3 --header yes "
                       "--map date=1,desc=2,amount=3,currency=4 --date-format DD/MM/YYYY "
                       "--decimal comma --costs negative\n"
                       "added 3 records; left out 1 already in the trip; skipped 1 unreadable "
                       "row\n");
    EXPECT_EQ(run.err,
              "bank.csv:6: skipped: the date \"31.02.2024\" does not read as DD/MM/YYYY\n"
              "bank.csv: 2 characters that a trip cannot hold were replaced by their nearest "
              "letters or \"?\"\n"
              "bank.csv: the trip has no rate for Britain pound yet; its records convert once "
              "Names/Rates lists it\n"
              "WARNING: Have you entered exchange rates for all transaction currencies?\n");
    const std::unique_ptr<CKelvoraDoc> trip = Load(box, "out.kvr");
    const CKelvoraDoc& doc = *trip;
    ASSERT_EQ(doc.List(Category::Transportation).size(), 1u); // the taxi was there
    const CRecord& hotel = *doc.List(Category::Hotel).front();
    EXPECT_EQ(hotel.m_date, "03/02/24");
    EXPECT_EQ(hotel.m_amount, "1090.00");
    EXPECT_EQ(hotel.m_baseAmount, "1090.00");
    const auto& cafe = dynamic_cast<const CMeals&>(*doc.List(Category::Meals).front());
    EXPECT_EQ(cafe.m_estabName, "Caf\xE9 L\xF3"
                                "dz");
    EXPECT_EQ(cafe.m_currency, "US $");
    EXPECT_EQ(cafe.m_baseAmount, "8.00");
    EXPECT_EQ(doc.List(Category::Entertainment).front()->m_currency, "Britain pound");
    EXPECT_EQ(doc.m_grandTotal, "1110.50");
}

TEST(CliImport, OptionsSetWhatTheGuessWouldNot) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    box.Write("bank.csv", kBankFile);
    const CliRun plain =
        box.Run({"import", "trip.kvr", "bank.csv", "plain.kvr", "--map", "desc=none",
                 "--duplicates", "add", "--project", "3", "--costs", "negative"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::unique_ptr<CKelvoraDoc> trip = Load(box, "plain.kvr");
    // Without descriptions every row is an other cost; the taxi comes in again.
    EXPECT_EQ(trip->List(Category::Transportation).size(), 1u);
    ASSERT_EQ(trip->List(Category::Other).size(), 4u);
    for (const auto& record : trip->List(Category::Other)) {
        EXPECT_EQ(record->m_project, "3");
        EXPECT_EQ(COther().m_description, dynamic_cast<COther&>(*record).m_description);
    }

    box.Write("rules.txt", "# mine\ntransportation:\nhotel:\n\nentertainment: hotel*\n"
                           "meals: taxi*\n");
    const CliRun ruled = box.Run({"import", "trip.kvr", "bank.csv", "ruled.kvr", "--rules",
                                  "rules.txt", "--map", "currency=usd", "--costs", "negative"});
    ASSERT_EQ(ruled.status, 0) << ruled.err;
    const std::unique_ptr<CKelvoraDoc> ruledTrip = Load(box, "ruled.kvr");
    const CRecordList& meals = ruledTrip->List(Category::Meals);
    ASSERT_EQ(meals.size(), 1u); // the file's meals words replace the usual ones
    EXPECT_EQ(dynamic_cast<CMeals&>(*meals.front()).m_estabName, "Taxi Funk");
    EXPECT_EQ(meals.front()->m_currency, "US $");
    EXPECT_EQ(ruledTrip->List(Category::Entertainment).front()->m_amount, "1090.00");
    const CRecordList& other = ruledTrip->List(Category::Other);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(dynamic_cast<COther&>(*other.back()).m_description, "Museum");

    // Read as card costs, every amount is a credit: added only when asked.
    const CliRun one = box.Run({"import", "trip.kvr", "bank.csv", "one.kvr", "--category", "HOTEL",
                                "--costs", "positive", "--credits", "add"});
    ASSERT_EQ(one.status, 0) << one.err;
    const std::unique_ptr<CKelvoraDoc> oneTrip = Load(box, "one.kvr");
    ASSERT_EQ(oneTrip->List(Category::Hotel).size(), 4u);
    EXPECT_EQ(oneTrip->List(Category::Hotel).front()->m_amount, "-12.50");
}

TEST(CliImport, RefusesWhatItCannotDoAndWritesNothing) {
    const struct {
        std::vector<std::string> options;
        std::string error;
    } cases[] = {
        {{"--map", "date=none"}, "bank.csv: no column holds dates; give --map date=N"},
        {{"--map", "date=99"}, "--map date=99: the table has only 4 columns"},
        {{"--map", "date=1,date=2"}, "--map: \"date\" is given twice"},
        {{"--costs", "negative", "--costs", "positive"},
         "--costs is given twice; give each option once"},
        {{},
         "bank.csv: nothing in the file tells whether its costs are the positive or the "
         "negative amounts; give --costs positive (a card statement) or --costs negative (a "
         "bank account)"},
        {{"--map", "date=0"}, "--map date \"0\": give a number from 1"},
        {{"--map", "when=1"},
         "--map: unknown key \"when\"; use date, desc, amount, debit, credit, indicator and "
         "currency"},
        {{"--map", "currency=XBT"},
         "--map currency=XBT: neither a currency code nor one of the trip's currencies"},
        {{"--map", "amount=1", "--costs", "negative"}, "bank.csv: Column 1 is chosen twice."},
        {{"--category", "food"},
         "--category: unknown category \"food\"; use transportation, hotel, meals, other or "
         "entertainment"},
        {{"--decimal", "dot"}, "--decimal: use point or comma"},
        {{"--separator", "x"}, "--separator: use \",\", \";\", \"|\" or tab"},
        {{"--encoding", "latin1"}, "--encoding: use UTF-8, windows-1252, UTF-16LE or UTF-16BE"},
        {{"--project", "6"}, "--project: unknown project/client \"6\"; use 1 to 5"},
        {{"--rules", "missing.txt"}, "missing.txt: no such file"},
        {{"--colour", "red"}, "unknown option \"--colour\""},
        {{"--header"}, "--header needs a value"},
    };
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    box.Write("bank.csv", kBankFile);
    for (const auto& c : cases) {
        std::vector<std::string> args = {"import", "trip.kvr", "bank.csv", "out.kvr"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_EQ(run.err, "kelvora-cli: " + c.error + "\n");
        EXPECT_FALSE(box.Exists("out.kvr")) << c.error;
    }
}

// 05/03 and 03/05 put one row inside the trip's first days either way: the
// command asks instead of choosing, and the format given decides which row
// is the trip's.
TEST(CliImport, DatesThatReadBothWaysAskForTheDateFormat) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip()); // 1 to 5 March 2024, a taxi ride of 12.50
    box.Write("card.csv", "Date,Description,Amount,Currency\n"
                          "05/03/2024,Taxi,4.00,EUR\n"
                          "03/05/2024,Hotel,8.00,EUR\n");
    const CliRun asked =
        box.Run({"import", "trip.kvr", "card.csv", "out.kvr", "--costs", "positive"});
    EXPECT_EQ(asked.status, 2);
    EXPECT_EQ(asked.err, "kelvora-cli: card.csv: the dates read day first and month first alike, "
                         "and the trip's dates do not tell which; give --date-format DD/MM/YYYY "
                         "or --date-format MM/DD/YYYY (or the YY forms)\n");
    EXPECT_EQ(asked.out, "");
    EXPECT_FALSE(box.Exists("out.kvr"));
    EXPECT_EQ(box.ReadBytes("trip.kvr"), EuroTrip());

    const struct {
        const char* format;
        const char* total;
    } answers[] = {{"DD/MM/YYYY", "16.50"}, {"MM/DD/YYYY", "20.50"}};
    for (const auto& a : answers) {
        const CliRun run = box.Run({"import", "trip.kvr", "card.csv", "out.kvr", "--costs",
                                    "positive", "--date-format", a.format});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Load(box, "out.kvr")->m_grandTotal, a.total) << a.format;
    }
}

TEST(CliImport, EachFileThatHoldsNoStatementHasItsOwnMessage) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    box.Write("empty.csv", "");
    box.Write("binary.csv", std::string("PK\x03\x04\0\0\x14\0", 8));
    box.Write("header.csv", "Date,Description,Amount\n");
    box.Write("blank.csv", "\n\n");
    box.Write("nodates.csv", "Description,Amount\nTaxi,12.50\n");
    box.Write("bank.csv", kBankFile);
    ASSERT_TRUE(MakeFifo(box.Path("fifo.csv"))); // no writer: reading it would wait forever
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"empty.csv", "out.kvr"}, "empty.csv: the file is empty"},
        {{"binary.csv", "out.kvr"},
         "binary.csv: not a text file (it holds NUL bytes); give a CSV statement"},
        {{"header.csv", "out.kvr"},
         "header.csv: the file names its columns but holds no transactions"},
        {{"blank.csv", "out.kvr"}, "blank.csv: the file holds only blank lines"},
        {{"nodates.csv", "out.kvr"}, "nodates.csv: no column holds dates; give --map date=N"},
        {{"bank.csv", "bank.csv"}, "bank.csv: is the statement itself; give another OUT"},
        {{"bank.csv", "./trip.kvr"},
         "./trip.kvr: is the trip read; give another OUT, so the trip stays as it is"},
        {{".", "out.kvr"}, ".: not a regular file"},
        {{"fifo.csv", "out.kvr"}, "fifo.csv: not a regular file"},
        {{"/dev/zero", "out.kvr"}, "/dev/zero: not a regular file"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"import", "trip.kvr"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_EQ(run.err, "kelvora-cli: " + c.error + "\n");
        EXPECT_FALSE(box.Exists("out.kvr")) << c.error;
    }
    EXPECT_EQ(box.ReadBytes("bank.csv"),
              std::vector<std::uint8_t>(kBankFile.begin(), kBankFile.end()));

    for (const std::string command : {"import", "csv"}) {
        const CliRun help = box.Run({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_TRUE(help.out.starts_with("usage: kelvora-cli " + command + " ")) << help.out;
        EXPECT_EQ(help.err, "");
    }
}

TEST(CliImport, AFewBadBytesLeaveTheFileUtf8AndAreCounted) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    box.Write("card.csv", "Date,Description,Amount,Currency\n"
                          "2024-03-02,Caf\xC3\xA9 Gr\xC3\xBC\xC3\x9F \xFF,4.00,EUR\n");
    const CliRun run =
        box.Run({"import", "trip.kvr", "card.csv", "out.kvr", "--costs", "positive"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("--decimal point --costs positive (1 byte that is not UTF-8 read as "
                           "\"\xEF\xBF\xBD\")\n"),
              std::string::npos)
        << run.out;
    const std::unique_ptr<CKelvoraDoc> trip = Load(box, "out.kvr");
    EXPECT_EQ(dynamic_cast<const CMeals&>(*trip->List(Category::Meals).front()).m_estabName,
              "Caf\xE9 Gr\xFC\xDF ?");
}

TEST(CliImport, CreditsAndRowsOutsideTheTripComeInOnlyWhenAsked) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip()); // its taxi ride is on 1 March 2024
    box.Write("card.csv", "Date,Description,Amount,Currency\n"
                          "2024-03-01,Coffee,4.00,EUR\n"
                          "2024-03-01,Refund,5.00 CR,EUR\n"
                          "2024-06-30,Months later,8.00,EUR\n");
    const CliRun plain = box.Run({"import", "trip.kvr", "card.csv", "plain.kvr"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, "read as: --encoding UTF-8 --separator \",\" --first-line 1 --header yes "
                         "--map date=1,desc=2,amount=3,currency=4 --date-format YYYY-MM-DD "
                         "--decimal point\n"
                         "added 1 record; left out 0 already in the trip, 1 credit (--credits "
                         "add), 1 outside the trip's dates (--all-dates); skipped 0 unreadable "
                         "rows\n");
    const CliRun all =
        box.Run({"import", "trip.kvr", "card.csv", "all.kvr", "--credits", "add", "--all-dates"});
    ASSERT_EQ(all.status, 0) << all.err;
    const std::unique_ptr<CKelvoraDoc> trip = Load(box, "all.kvr");
    EXPECT_EQ(trip->m_grandTotal, "19.50"); // 12.50 + 4.00 - 5.00 + 8.00
}

} // namespace
