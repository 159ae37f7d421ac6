#include "cli_runner.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

const std::string kSource = KELVORA_SOURCE_DIR;

// A trip in euros that also lists US dollars and Japanese yen.
std::vector<std::uint8_t> EuroTrip(const std::string& travelDates = " ") {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_travelDates = travelDates;
    doc.m_baseCurrency = "Euro";
    doc.m_currencyNames[0] = "Euro";
    doc.m_rates[0] = "1.0";
    doc.m_currencyNames[1] = "US $";
    doc.m_rates[1] = "1.1";
    doc.m_currencyNames[2] = "Japan \xA5";
    doc.m_rates[2] = "160";
    return WriteTripBytes(doc);
}

std::string Fixture(const std::string& path) {
    std::ifstream in(kSource + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

CTrip Load(const CliSandbox& box, const std::string& name) {
    return ReadTripBytes(box.ReadBytes(name));
}

// Every failure is one line, exit status 2, and no file written.
void ExpectRefused(const CliSandbox& box, const std::vector<std::string>& args,
                   const std::string& message) {
    const std::vector<std::string> before = box.Files();
    const CliRun run = box.Run(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_EQ(run.err, "kelvora-cli: " + message + "\n");
    EXPECT_EQ(box.Files(), before) << message;
}

TEST(CliMileage, AddsTheDistanceAtTheRateInTheBaseCurrency) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    CliRun run =
        box.Run({"mileage", "trip.kvr", "out.kvr", "--date", "03/14/26", "--from", "Lyon", "--to",
                 "Gen\xC3\xA8ve", "--distance", "152.5", "--rate", "0.35", "--project", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "added 03/14/26 152.5 km @ 0.35: 53.38 Euro\n");
    run = box.Run({"mileage", "out.kvr", "out.kvr", "--unit", "mi", "--date", "03/15/26", "--from",
                   "Geneva", "--to", "Lyon", "--distance", "94", "--rate", "0.655"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "added 03/15/26 94 mi @ 0.655: 61.57 Euro\n");
    const CTrip trip = Load(box, "out.kvr");
    const CRecordList& list = trip.List(Category::Transportation);
    ASSERT_EQ(list.size(), 2u);
    const auto& first = dynamic_cast<const CTaxi&>(*list[0]);
    EXPECT_EQ(first.m_to, "Gen\xE8ve");
    EXPECT_EQ(first.m_amount, "53.38");
    EXPECT_EQ(first.m_currency, "Euro");
    EXPECT_EQ(first.m_project, "3");
    EXPECT_EQ(list[1]->m_project, " ");
    EXPECT_EQ(trip.Subtotal(Category::Transportation), "114.95");
}

TEST(CliMileage, RefusesBadInput) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    const std::vector<std::string> good = {
        "mileage", "trip.kvr", "out.kvr",    "--date", "03/14/26", "--from", "Lyon",
        "--to",    "Grenoble", "--distance", "112",    "--rate",   "0.30"};
    const auto with = [&](std::size_t at, const std::string& value) {
        std::vector<std::string> args = good;
        args[at] = value;
        return args;
    };
    ExpectRefused(box, with(10, "-112"), "The distance cannot be negative.");
    ExpectRefused(box, with(10, "lots"),
                  "The distance must be a number without a sign, such as 123 or 12.5.");
    ExpectRefused(box, with(12, "-0.30"), "The rate cannot be negative.");
    ExpectRefused(box, with(12, "0,30"), "The rate must be a number without a sign, such as 0.30.");
    ExpectRefused(box, with(11, "--speed"), "unknown option \"--speed\"");
    ExpectRefused(box, with(11, "--distance"), "--distance is given twice");
    std::vector<std::string> unit = good;
    unit.insert(unit.end(), {"--unit", "yards"});
    ExpectRefused(box, unit, "--unit: use km or mi");
    ExpectRefused(box, with(8, "\xE2\x82\xAC\xE2\x80\x8B"),
                  "--to: \"\xE2\x82\xAC\xE2\x80\x8B\" holds a character that a trip cannot hold");
    std::vector<std::string> noRate(good.begin(), good.end() - 2);
    noRate.insert(noRate.end(), {"--unit", "km"});
    ExpectRefused(box, noRate, "--rate is missing");
}

const std::string kTable =
    "# rates for the tests\n"
    "country,currency,full_day,partial_day,partial_min_hours,breakfast,lunch,dinner\n"
    "Germany,EUR,28,14,8,5.60,11.20,11.20\n"
    "Switzerland,CHF,40,20,8,12,25,25\n";

TEST(CliPerDiem, AddsADayOfAllowanceADayLessTheMealsProvided) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    box.Write("rates.csv", kTable);
    const CliRun run = box.Run({"per-diem", "trip.kvr", "out.kvr", "--table", "rates.csv",
                                "--country", "switzerland", "--depart", "03/02/26 07:30",
                                "--return", "03/04/26 19:00", "--breakfast", "03/03/26,03/04/26",
                                "--lunch", "03/02/26", "--dinner", "03/03/26"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "added 03/02/26 Per diem 1st day: 0.00 Switzerland franc\n"
                       "added 03/03/26 Per diem full day: 3.00 Switzerland franc\n"
                       "added 03/04/26 Per diem last day: 8.00 Switzerland franc\n");
    EXPECT_EQ(run.err, "added Switzerland franc to the trip's currencies with the rate 0.0: "
                       "enter its rate in Names/Rates\n");
    const CTrip trip = Load(box, "out.kvr");
    EXPECT_EQ(trip.m_currencyNames[3], "Switzerland franc");
    EXPECT_EQ(trip.m_rates[3], "0.0");
    ASSERT_EQ(trip.List(Category::Meals).size(), 3u);
    EXPECT_EQ(dynamic_cast<const CMeals&>(*trip.List(Category::Meals)[1]).m_mealType, "other");
}

TEST(CliPerDiem, AShortDayAddsNothingAndSaysWhy) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    box.Write("rates.csv", kTable);
    const CliRun run =
        box.Run({"per-diem", "trip.kvr", "out.kvr", "--table", "rates.csv", "--country", "Germany",
                 "--depart", "03/02/26 08:00", "--return", "03/02/26 14:00"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "added no record: a journey of 6:00 hours within one day gets no "
                       "allowance in Germany under 8:00 hours\n");
    EXPECT_EQ(Load(box, "out.kvr").List(Category::Meals).front()->m_amount, " ");
}

TEST(CliPerDiem, RefusesBadInput) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    box.Write("rates.csv", kTable);
    box.Write("broken.csv", "country,currency,full_day\nGermany,EUR,28\n");
    const auto args = [](const std::string& table, const std::string& country,
                         const std::string& depart, const std::string& back) {
        return std::vector<std::string>{"per-diem", "trip.kvr",  "out.kvr", "--table",
                                        table,      "--country", country,   "--depart",
                                        depart,     "--return",  back};
    };
    ExpectRefused(box, args("rates.csv", "Atlantis", "03/02/26 08:00", "03/04/26 18:00"),
                  "--country: rates.csv has no rates for \"Atlantis\"; it has Germany, "
                  "Switzerland");
    ExpectRefused(box, args("missing.csv", "Germany", "03/02/26 08:00", "03/04/26 18:00"),
                  "missing.csv: no such file");
    ExpectRefused(box, args("broken.csv", "Germany", "03/02/26 08:00", "03/04/26 18:00"),
                  "broken.csv: not a per-diem rate table: line 1: the heading row has no "
                  "column \"partial_day\"");
    ExpectRefused(box, args("rates.csv", "Germany", "03/02/26", "03/04/26 18:00"),
                  "--depart \"03/02/26\": give the day and time as \"MM/DD/YY HH:MM\"");
    ExpectRefused(box, args("rates.csv", "Germany", "03/04/26 08:00", "03/02/26 18:00"),
                  "The return must come after the departure.");
    std::vector<std::string> lunch =
        args("rates.csv", "Germany", "03/02/26 08:00", "03/04/26 18:00");
    lunch.insert(lunch.end(), {"--lunch", "03/05/26"});
    ExpectRefused(box, lunch, "A lunch on 03/05/26 is on no day of the journey.");
    lunch.back() = "03/03";
    ExpectRefused(box, lunch, "--lunch \"03/03\": not a day written MM/DD/YY");
}

TEST(CliPerDiem, TheShippedTablesRead) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    for (const auto& [file, country] :
         {std::pair{"germany.csv", "Germany"}, std::pair{"united-states.csv", "United States"}}) {
        box.Write(file, Fixture(std::string("resources/per_diem/") + file));
        const CliRun run =
            box.Run({"per-diem", "trip.kvr", "out.kvr", "--table", file, "--country", country,
                     "--depart", "03/02/26 08:00", "--return", "03/03/26 18:00"});
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

TEST(CliReferenceRates, SetsTheRatesOfTheTripsFirstDayFromTheFile) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip("01/06/24 - 01/10/24"));
    box.Write("rates.xml", Fixture("tests/data/reference_rates/90d.xml"));
    const CliRun run = box.Run({"reference-rates", "trip.kvr", "rates.xml", "out.kvr"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "took the rates of 01/05/24 for 01/06/24; set Euro, US $, Japan \xC2\xA5\n");
    EXPECT_EQ(run.err, "");
    const CTrip trip = Load(box, "out.kvr");
    EXPECT_EQ(trip.m_rates[1], "1.0921");
    EXPECT_EQ(trip.m_rates[2], "158.68");
}

TEST(CliReferenceRates, ADateGivenWinsAndCurrenciesWithoutARateAreNamed) {
    CliSandbox box;
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_baseCurrency = "US $";
    doc.m_currencyNames = {"US $", "Euro", "Taiwan NT$"};
    doc.m_rates = {"1.0", "0.9", "31"};
    box.Write("trip.kvr", WriteTripBytes(doc));
    box.Write("hist.csv", Fixture("tests/data/reference_rates/hist.csv"));
    const CliRun run =
        box.Run({"reference-rates", "trip.kvr", "hist.csv", "out.kvr", "--date", "01/04/24"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "took the rates of 01/04/24 for 01/04/24; set US $, Euro\n");
    EXPECT_EQ(run.err, "hist.csv: no rate for Taiwan NT$; their rates stay as they were\n");
    const CTrip trip = Load(box, "out.kvr");
    EXPECT_EQ(trip.m_rates[1], "0.912991874372318");
    EXPECT_EQ(trip.m_rates[2], "31");
}

TEST(CliReferenceRates, RefusesAFileWithoutTheTripsDay) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip("01/01/24 - 01/10/24"));
    box.Write("undated.kvr", EuroTrip());
    box.Write("daily.xml", Fixture("tests/data/reference_rates/daily.xml"));
    box.Write("page.html", "<html><body>Moved</body></html>");
    ExpectRefused(box, {"reference-rates", "trip.kvr", "daily.xml", "out.kvr"},
                  "daily.xml: The rates file has no rates for 01/01/24: its first day is "
                  "01/05/24.");
    ExpectRefused(box, {"reference-rates", "undated.kvr", "daily.xml", "out.kvr"},
                  "undated.kvr: neither the travel dates nor a record give the trip's first day; "
                  "give it with --date MM/DD/YY");
    ExpectRefused(box, {"reference-rates", "trip.kvr", "page.html", "out.kvr"},
                  "page.html: not a file of euro reference rates: no day of rates in the file");
    ExpectRefused(box, {"reference-rates", "trip.kvr", "daily.xml", "out.kvr", "--date", "1/32/24"},
                  "--date \"1/32/24\": not a day written MM/DD/YY");
}

} // namespace
