#include "cli/cli_host.h"
#include "cli/commands.h"
#include "cli/usable_cpus.h"
#include "cli_runner.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sched.h>
#include <sstream>

namespace {

// A recalculated trip in one base currency, with records charged to the
// projects/clients given by number.
std::vector<std::uint8_t> Trip(const std::string& traveler, const std::string& base,
                               const std::vector<std::pair<std::string, std::string>>& records,
                               const std::array<std::string, 5>& projects = {"Acme", "Zenith", "",
                                                                             "", ""}) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_travelerName = traveler;
    doc.m_organization = "Sales, Europe";
    doc.m_baseCurrency = base;
    doc.m_currencyNames[0] = base;
    doc.m_rates[0] = "1.0";
    for (std::size_t p = 0; p < projects.size(); ++p) {
        doc.m_projectNames[p] = projects[p];
    }
    std::size_t i = 0;
    for (const auto& [amount, project] : records) {
        const Category c = kAllCategories[i++ % kCategoryCount];
        CRecordList& list = doc.List(c);
        if (list.front()->m_amount != kBlank) {
            list.push_back(NewRecord(c));
        }
        list.back()->m_currency = base;
        list.back()->m_amount = amount;
        list.back()->m_project = project;
    }
    std::ostringstream warnings;
    CliHost host(warnings);
    doc.SetHost(&host);
    doc.RecalcTotals();
    return WriteTripBytes(doc);
}

TEST(CliSummary, OneLinePerTripThenTotalsPerBaseCurrency) {
    CliSandbox box;
    box.Write("a.kvr", Trip("Ann", "US $", {{"10", "1"}, {"20.5", "2"}}));
    box.Write("b.kvr", Trip("Bo", "Euro", {{"7", "1"}}));
    box.Write("c.kvr", Trip("Cy", "US $", {{"1.25", "1"}, {"2", "9"}}));
    box.Write("bad.kvr", "not a trip");
    const CliRun run = box.Run({"summary", "a.kvr", "missing.kvr", "b.kvr", "bad.kvr", "c.kvr"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "kind,file,traveler,organization,dates,base_currency,transportation,hotel,meals,"
              "other,entertainment,grand_total,records,trips\r\n"
              "trip,a.kvr,Ann,\"Sales, Europe\",,US $,10.00,20.50,0.00,0.00,0.00,30.50,2,1\r\n"
              "trip,b.kvr,Bo,\"Sales, Europe\",,Euro,7.00,0.00,0.00,0.00,0.00,7.00,1,1\r\n"
              "trip,c.kvr,Cy,\"Sales, Europe\",,US $,1.25,2.00,0.00,0.00,0.00,3.25,2,1\r\n"
              "total,,,,,US $,11.25,22.50,0.00,0.00,0.00,33.75,4,2\r\n"
              "total,,,,,Euro,7.00,0.00,0.00,0.00,0.00,7.00,1,1\r\n");
    EXPECT_EQ(run.err, "kelvora-cli: missing.kvr: no such file\n"
                       "kelvora-cli: bad.kvr: Unexpected file format. (byte offset 0)\n");

    const CliRun projects = box.Run({"summary", "--by", "project", "a.kvr", "b.kvr", "c.kvr"});
    EXPECT_EQ(projects.status, 0) << projects.err;
    EXPECT_EQ(projects.out,
              "project,base_currency,transportation,hotel,meals,other,entertainment,total,"
              "records,trips\r\n"
              ",US $,0.00,2.00,0.00,0.00,0.00,2.00,1,1\r\n"
              "Acme,Euro,7.00,0.00,0.00,0.00,0.00,7.00,1,1\r\n"
              "Acme,US $,11.25,0.00,0.00,0.00,0.00,11.25,2,2\r\n"
              "Zenith,US $,0.00,20.50,0.00,0.00,0.00,20.50,1,1\r\n");
}

// "Acme" typed in one trip and "ACME" in another are one client: one line,
// named as first met, in the order of the names without their case.
TEST(CliSummary, NamesThatDifferOnlyInCaseAreOneProject) {
    CliSandbox box;
    box.Write("a.kvr", Trip("Ann", "Euro", {{"1", "1"}, {"2", "2"}, {"4", "3"}},
                            {"ACME", "\xC9mile", "acme", "", ""}));
    box.Write("b.kvr", Trip("Bo", "Euro", {{"8", "1"}, {"16", "2"}, {"32", "3"}},
                            {"Acme", "zeta", "\xC9MILE", "", ""}));
    const CliRun run = box.Run({"summary", "--by", "project", "a.kvr", "b.kvr"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "project,base_currency,transportation,hotel,meals,other,entertainment,total,"
                       "records,trips\r\n"
                       "ACME,Euro,9.00,0.00,4.00,0.00,0.00,13.00,3,2\r\n"
                       "zeta,Euro,0.00,16.00,0.00,0.00,0.00,16.00,1,1\r\n"
                       "\xC3\x89mile,Euro,0.00,2.00,32.00,0.00,0.00,34.00,2,2\r\n");
}

TEST(CliSummary, RefusesWhatItCannotDo) {
    CliSandbox box;
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"summary", "--by", "client"}, "kelvora-cli: --by: use --by project\n"},
        {{"summary", "--by", "project"}, "kelvora-cli: no trip files given\n"},
        {{"summary", "a.kvr", "--all"}, "kelvora-cli: unknown option \"--all\"\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = box.Run(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.error);
        EXPECT_EQ(run.out, "");
    }
}

// Hundredths of the amount text, exactly.
long long Cents(const std::string& text) {
    if (text.empty() || text == "0" || text == "0.0") {
        return 0;
    }
    const std::size_t point = text.find('.');
    return std::stoll(text.substr(0, point)) * 100 + std::stoll(text.substr(point + 1));
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

TEST(CliSummary, ThousandsOfTripsAddUpToWhatEachTripsDumpSays) {
    constexpr int kTrips = 5000;
    const std::string bases[] = {"US $", "Euro", "Japan \xA5"};
    CliSandbox box;
    std::mt19937 random(16);
    std::vector<std::string> args = {"summary"};
    for (int t = 0; t < kTrips; ++t) {
        std::vector<std::pair<std::string, std::string>> records;
        for (int r = static_cast<int>(random() % 12); r >= 0; --r) {
            records.emplace_back(std::to_string(random() % 100000) + "." +
                                     std::to_string(10 + random() % 90),
                                 std::to_string(1 + random() % 5));
        }
        const std::string name = "trip" + std::to_string(t) + ".kvr";
        box.Write(name, Trip("T" + std::to_string(t), bases[t % 3], records));
        args.push_back(name);
    }
    const CliRun run = box.Run(args);
    ASSERT_EQ(run.status, 0) << run.err;

    // base currency -> the five subtotals, the grand total and the records, in cents
    std::map<std::string, std::array<long long, 7>> expected;
    for (int t = 0; t < kTrips; ++t) {
        std::ostringstream out;
        std::ostringstream err;
        const std::vector<std::string> dump = {"dump", box.Path(args[t + 1])};
        ASSERT_EQ(RunCli(dump, out, err), 0) << err.str();
        const nlohmann::json trip = nlohmann::json::parse(out.str());
        std::array<long long, 7>& sums = expected[trip["baseCurrency"].get<std::string>()];
        for (std::size_t c = 0; c < kCategoryCount; ++c) {
            sums[c] += Cents(trip["subtotals"][c].get<std::string>());
        }
        sums[5] += Cents(trip["grandTotal"].get<std::string>());
        for (const char* list : {"transportation", "hotel", "meals", "other", "entertainment"}) {
            if (trip[list].size() > 1 || trip[list][0]["amount"] != " ") {
                sums[6] += static_cast<long long>(trip[list].size());
            }
        }
    }
    std::map<std::string, std::array<long long, 7>> summed;
    std::istringstream lines(run.out);
    int tripLines = 0;
    for (std::string line; std::getline(lines, line);) {
        line.pop_back(); // the CR
        const std::vector<std::string> cells = Cells(line);
        tripLines += cells[0] == "trip";
        if (cells[0] != "total") {
            continue;
        }
        std::array<long long, 7>& sums = summed[cells[5]];
        for (std::size_t i = 0; i < 6; ++i) {
            sums[i] = Cents(cells[6 + i]);
        }
        sums[6] = std::stoll(cells[12]);
    }
    EXPECT_EQ(tripLines, kTrips);
    ASSERT_EQ(summed.size(), 3u);
    for (const auto& [base, sums] : expected) {
        EXPECT_EQ(summed[base], sums) << base;
    }
}

} // namespace

// Under taskset or a container's CPU limit the summary starts one worker per
// processor it may use, not one per processor of the machine.
TEST(CliSummary, WorkersFollowTheProcessAffinity) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned usable = UsableCpuCount();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(usable, 1u);
    EXPECT_EQ(UsableCpuCount(), static_cast<unsigned>(CPU_COUNT(&before)));
}
