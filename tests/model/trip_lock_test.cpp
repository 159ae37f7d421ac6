/*
 * Exercises the lock file that sits beside a trip and names the process holding it. Tests either
 * let CTripLock create the file or write one by hand with a chosen owner, then look at the state
 * that Acquire returns and at what is left on disk. They use real processes, permissions and
 * files, so they need a POSIX system.
 */
#include "model/file/trip_lock.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own, named after the process and the test, so that parallel runs
// do not meet each other's locks.
class TripLock : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kelvora_lock_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process number may have left; an old lock file
        // there would change the results.
        fs::remove_all(dir);
        fs::create_directories(dir);
        trip = (dir / "trip.kvr").string();
        std::ofstream(trip) << "trip";
    }
    void TearDown() override {
        // One test takes away write permission on the folder, and without it the files inside
        // could not be deleted.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Plants a lock with any owner, replacing an existing file. The stream is a temporary, so the
    // file is flushed and closed before Acquire reads it.
    void WriteLock(const LockOwner& owner) const {
        std::ofstream(LockFilePath(trip))
            << "Kelvora lock\nuser: " << owner.user << "\nhost: " << owner.host
            << "\nprocess: " << owner.pid << "\nstarted: " << owner.started
            << "\nprogram: " << owner.program << "\nsince: " << owner.since << "\n";
    }

    fs::path dir;
    std::string trip;
};

TEST_F(TripLock, NamesItsHolderUntilReleased) {
    CTripLock first;
    ASSERT_EQ(first.Acquire(trip, "kelvora"), CTripLock::State::Acquired);
    EXPECT_EQ(first.Path(), (dir / ".trip.kvr.lock").string());
    const std::optional<LockOwner> owner = ReadLockOwner(trip);
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(owner->pid, ::getpid());
    EXPECT_EQ(owner->program, "kelvora");
    EXPECT_FALSE(owner->user.empty());
    EXPECT_FALSE(owner->since.empty());
    // Only the lock file and the trip: the lock's own temporary file is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

    CTripLock second;
    // The lock belongs to the object, not the process: a second one is refused even though the
    // process number is the same.
    EXPECT_EQ(second.Acquire(trip, "kelvora-cli"), CTripLock::State::Held);
    EXPECT_EQ(second.Owner().pid, ::getpid());
    EXPECT_EQ(second.Owner().program, "kelvora");
    // Releasing a lock that was never acquired must leave the holder's file alone.
    second.Release();
    EXPECT_TRUE(fs::exists(first.Path())) << "a lock that was not ours stays";

    first.Release();
    EXPECT_FALSE(fs::exists(dir / ".trip.kvr.lock"));
    EXPECT_EQ(second.Acquire(trip, "kelvora-cli"), CTripLock::State::Acquired);
}

TEST_F(TripLock, TheLockOfAKilledProcessIsTakenOverSilently) {
    // The pipe makes the parent wait until the child has tried to take the lock; otherwise the
    // parent might get there first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        CTripLock lock;
        // Sends the result as a byte, since a failed expectation in the child would not reach the
        // parent's test report. The child then waits, still holding the lock, until it is killed.
        const char state = lock.Acquire(trip, "kelvora") == CTripLock::State::Acquired ? 'y' : 'n';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');
    CTripLock lock;
    EXPECT_EQ(lock.Acquire(trip, "kelvora"), CTripLock::State::Held);
    EXPECT_EQ(lock.Owner().pid, child);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // SIGKILL leaves the child no chance to remove its lock file. The wait before this matters
    // too: until it is reaped, a dead child still occupies its process number.
    EXPECT_EQ(lock.Acquire(trip, "kelvora"), CTripLock::State::Acquired);
    EXPECT_EQ(ReadLockOwner(trip)->pid, ::getpid());
}

// A lock is stale only if its process can be judged from here and is gone. A matching process
// number is not enough: the start time must match too, as numbers are reused.
TEST_F(TripLock, WhoseLockIsStale) {
    const LockOwner self = ThisProcess("kelvora");
    struct Case {
        const char* what;
        LockOwner owner;
        CTripLock::State state;
    };
    LockOwner otherHost = self;
    otherHost.host = "elsewhere.example";
    otherHost.pid = 999999; // no such process here, but it is not from here
    LockOwner reused = self;
    reused.started = "1"; // this process number, but another process
    const Case cases[] = {
        {"a live process of this host", self, CTripLock::State::Held},
        {"a process of another host", otherHost, CTripLock::State::Held},
        {"a process number used again", reused, CTripLock::State::Acquired},
    };
    for (const Case& c : cases) {
        WriteLock(c.owner);
        CTripLock lock;
        EXPECT_EQ(lock.Acquire(trip, "kelvora"), c.state) << c.what;
        if (c.state == CTripLock::State::Held) {
            EXPECT_EQ(lock.Owner().host, c.owner.host) << c.what;
            // A refused lock leaves the file in place, so the test clears it itself.
            fs::remove(LockFilePath(trip));
        }
    }
    // A file by the lock's name that is no lock is nobody's to remove.
    std::ofstream(LockFilePath(trip)) << "notes";
    CTripLock lock;
    EXPECT_EQ(lock.Acquire(trip, "kelvora"), CTripLock::State::Held);
    EXPECT_TRUE(fs::exists(LockFilePath(trip)));
}

TEST_F(TripLock, AFolderThatTakesNoFilesGivesNoLock) {
    // Permission bits do not stop the superuser, so the attempt would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into any folder";
    }
    // Replaces the permissions: the folder can still be listed and searched, but no file can be
    // created in it. That must give Failed with a reason, not Held, as there is no holder to name.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    CTripLock lock;
    EXPECT_EQ(lock.Acquire(trip, "kelvora"), CTripLock::State::Failed);
    EXPECT_EQ(lock.Failure().status, FileStatus::ReadOnlyOrDenied);
}

TEST(TripLockOwner, DescribesWhoAndSince) {
    // The start value "99" does not appear in the text; it serves to tell processes apart.
    LockOwner owner{"alice", "laptop", 4711, "99", "kelvora-cli", "2027-01-01 22:15:03"};
    EXPECT_EQ(DescribeOwner(owner),
              "alice on laptop (kelvora-cli, process 4711) since 2027-01-01 22:15:03");
}

} // namespace
