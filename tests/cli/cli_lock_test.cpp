#include "cli_runner.h"
#include "model/file/trip_lock.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/records.h"
#include "model/trip/trip_file.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::vector<std::uint8_t> EuroTrip() {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_baseCurrency = "Euro";
    doc.m_currencyNames[0] = "Euro";
    doc.m_rates[0] = "1.0";
    return WriteTripBytes(doc);
}

// Writes a lock as a running Kelvora would have it.
void WriteLock(const std::string& tripPath, const LockOwner& owner) {
    std::ofstream(LockFilePath(tripPath))
        << "Kelvora lock\nuser: " << owner.user << "\nhost: " << owner.host
        << "\nprocess: " << owner.pid << "\nstarted: " << owner.started
        << "\nprogram: " << owner.program << "\nsince: " << owner.since << "\n";
}

// A trip whose rates are not yet stated against its base currency, with its
// transportation records in reverse date order: rates and sort each change it.
std::vector<std::uint8_t> UnsortedTrip() {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_baseCurrency = "Euro";
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.25";
    doc.m_currencyNames[1] = "Euro";
    doc.m_rates[1] = "2.0";
    CRecordList& rides = doc.List(Category::Transportation);
    rides.clear();
    for (int i = 0; i < 2000; ++i) {
        auto ride = NewRecord(Category::Transportation);
        const int day = 28 - i % 28;
        ride->m_date = std::string("03/") + (day < 10 ? "0" : "") + std::to_string(day) + "/24";
        ride->m_currency = "Euro";
        ride->m_amount = std::to_string(i) + ".00";
        rides.push_back(std::move(ride));
    }
    return WriteTripBytes(doc);
}

// Imports cannot write the trip they read, so the commands that read a trip
// and write it back are the ones that could each lose the other's work.
TEST(CliLock, TwoCommandsWritingOneTripAtOnceKeepBothChanges) {
    CliSandbox box;
    // What the two give one after the other, in either order.
    box.Write("trip.kvr", UnsortedTrip());
    ASSERT_EQ(box.Run({"sort", "trip.kvr", "sorted.kvr"}).status, 0);
    ASSERT_EQ(box.Run({"rates", "sorted.kvr", "sort-rates.kvr"}).status, 0);
    ASSERT_EQ(box.Run({"rates", "trip.kvr", "rated.kvr"}).status, 0);
    ASSERT_EQ(box.Run({"sort", "rated.kvr", "rates-sort.kvr"}).status, 0);
    const std::vector<std::uint8_t> sortRates = box.ReadBytes("sort-rates.kvr");
    const std::vector<std::uint8_t> ratesSort = box.ReadBytes("rates-sort.kvr");
    ASSERT_NE(sortRates, box.ReadBytes("sorted.kvr"));
    ASSERT_NE(ratesSort, box.ReadBytes("rated.kvr"));

    const auto run = [](const char* command) {
        return std::string("{ timeout -k 5 120 ") + Quoted(KELVORA_CLI) + " " + command +
               " trip.kvr trip.kvr 2>" + command + ".err; echo $? >" + command + ".rc; }";
    };
    for (int trial = 0; trial < 40; ++trial) {
        box.Write("trip.kvr", UnsortedTrip());
        const std::string both = "cd " + Quoted(box.Path("")) + " && { " + run("sort") + " & " +
                                 run("rates") + " & wait; }";
        ASSERT_EQ(std::system(both.c_str()), 0);
        for (const std::string command : {"sort", "rates"}) {
            ASSERT_EQ(box.Read(command + ".rc"), "0\n") << box.Read(command + ".err");
        }
        const std::vector<std::uint8_t> result = box.ReadBytes("trip.kvr");
        ASSERT_TRUE(result == sortRates || result == ratesSort)
            << "trial " << trial << ": one command's change is lost";
        ASSERT_FALSE(box.Exists(".trip.kvr.lock")) << "trial " << trial;
    }
}

TEST(CliLock, ATripOpenInKelvoraIsRefusedUnlessTheLockIsIgnored) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    // The test's own process stands for the running program.
    LockOwner program = ThisProcess("kelvora");
    program.user = "alice";
    WriteLock(box.Path("trip.kvr"), program);

    const CliRun refused = box.Run({"sort", "trip.kvr", "trip.kvr"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "kelvora-cli: trip.kvr: open in Kelvora by " + DescribeOwner(program) +
                               "; close it there first, or give --ignore-lock to write it all "
                               "the same\n");
    EXPECT_NE(refused.err.find("alice on "), std::string::npos);
    // Reading is never refused, and writing another file is not either.
    EXPECT_EQ(box.Run({"check", "trip.kvr"}).status, 0);
    EXPECT_EQ(box.Run({"sort", "trip.kvr", "other.kvr"}).status, 0);

    const CliRun ignored = box.Run({"--ignore-lock", "sort", "trip.kvr", "trip.kvr"});
    EXPECT_EQ(ignored.status, 0) << ignored.err;
    // The program's lock stays its own.
    ASSERT_TRUE(ReadLockOwner(box.Path("trip.kvr")).has_value());
    EXPECT_EQ(ReadLockOwner(box.Path("trip.kvr"))->user, "alice");
}

TEST(CliLock, TheLockOfAProgramThatIsGoneIsTakenOver) {
    CliSandbox box;
    box.Write("trip.kvr", EuroTrip());
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    LockOwner gone = ThisProcess("kelvora");
    gone.pid = child;
    WriteLock(box.Path("trip.kvr"), gone);
    const CliRun run = box.Run({"sort", "trip.kvr", "trip.kvr"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(box.Exists(".trip.kvr.lock"));
}

} // namespace
