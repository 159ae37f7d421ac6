#include "model/file/atomic_file.h"
#include "model/file/save_target.h"
#include "model/trip/archive.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "new_trip_bytes.h"
#include "sample_trips.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/special_files.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Step = FailingFileSystem::Step;

class TripFileIo : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kelvora_trip_io_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return dir / name; }
    void Write(const std::string& name, const Bytes& bytes) const {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    Bytes Read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every name in the folder, hidden ones included, so that a stray
    // temporary file shows.
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (const auto& e : fs::directory_iterator(dir)) {
            entries.push_back(e.path().filename());
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    fs::path dir;
};

Bytes FullTripBytes() {
    CKelvoraDoc doc;
    FillEveryField(doc);
    return WriteTripBytes(doc);
}

CTrip FullTrip() {
    return ReadTripBytes(FullTripBytes());
}

// What a read returns, failing the test instead of waiting when it blocks.
TripLoad LoadWithin5s(const std::string& path) {
    auto load = std::async(std::launch::async, [path] { return LoadTripFile(path); });
    if (load.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << path << " blocks";
        std::_Exit(1);
    }
    return load.get();
}

TEST_F(TripFileIo, ATripSavedLoadsBackAndTheFileKeepsItsPermissions) {
    const std::string path = Path("trip.kvr");
    ASSERT_TRUE(SaveTripFile(path, CTrip::New()));
    EXPECT_EQ(Read("trip.kvr"), NewTripBytes());
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(SaveTripFile(path, FullTrip()));
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    const TripLoad load = LoadTripFile(path);
    ASSERT_TRUE(load.result) << load.result.detail;
    EXPECT_EQ(WriteTripBytes(load.trip), FullTripBytes());
    EXPECT_EQ(Entries(), std::vector<std::string>{"trip.kvr"});
}

TEST_F(TripFileIo, OnlyRegularFilesAreRead) {
    Write("trip.kvr", NewTripBytes());
    fs::create_symlink("trip.kvr", dir / "link.kvr");
    fs::create_symlink("gone.kvr", dir / "dangling.kvr");
    fs::create_directory(dir / "folder.kvr");
    ASSERT_TRUE(MakeFifo(Path("fifo.kvr")));
    ASSERT_TRUE(MakeSocket(Path("socket.kvr")));
    const bool device = MakeNullDevice(Path("null.kvr"));
    const struct {
        std::string path;
        FileStatus status;
    } cases[] = {
        {Path("trip.kvr"), FileStatus::Ok},
        {Path("link.kvr"), FileStatus::Ok},
        {Path("missing.kvr"), FileStatus::NotFound},
        {Path("missing/trip.kvr"), FileStatus::NotFound},
        {Path("trip.kvr/trip.kvr"), FileStatus::NotFound},
        {Path("dangling.kvr"), FileStatus::NotFound},
        {Path("folder.kvr"), FileStatus::NotRegularFile},
        {Path("fifo.kvr"), FileStatus::NotRegularFile},
        {Path("socket.kvr"), FileStatus::NotRegularFile},
        {"/dev/zero", FileStatus::NotRegularFile},
        {"/dev/null", FileStatus::NotRegularFile},
        {device ? Path("null.kvr") : "/dev/null", FileStatus::NotRegularFile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadWithin5s(c.path).result.status, c.status) << c.path;
    }
    if (::geteuid() != 0) {
        ::chmod(Path("trip.kvr").c_str(), 0);
        EXPECT_EQ(LoadTripFile(Path("trip.kvr")).result.status, FileStatus::AccessDenied);
    }
}

TEST_F(TripFileIo, AFileLargerThanTheLargestTripIsRefusedUnread) {
    const std::string path = Path("huge.kvr");
    Write("huge.kvr", NewTripBytes());
    // A sparse file: it takes no room on the disk.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kMaxTripFileBytes + 1)), 0);
    FailingFileSystem watch;
    const CFileSystemOverride seam(watch);
    EXPECT_EQ(LoadTripFile(path).result.status, FileStatus::TooLarge);
    EXPECT_TRUE(watch.steps.empty());
}

// The largest file is the writer's own: a trip of the longest texts with one
// record in each list but hotels, plus one hotel record for each number left.
TEST(TripFileSize, TheLargestTripFileIsWhatTheWriterCanProduce) {
    CTrip trip = CTrip::New();
    const std::string longest(kMaxTextLength, 'x');
    for (std::string* text : {&trip.m_organization, &trip.m_travelDates, &trip.m_travelerName,
                              &trip.m_baseCurrency, &trip.m_grandTotal}) {
        *text = longest;
    }
    for (auto* texts : {&trip.m_currencyNames, &trip.m_rates}) {
        texts->fill(longest);
    }
    trip.m_subtotals.fill(longest);
    trip.m_projectNames.fill(longest);
    trip.ScreenFont().m_faceName = longest;
    trip.PrinterFont().m_faceName = longest;
    for (Category c : kAllCategories) {
        for (std::string* field : trip.List(c).front()->Fields()) {
            *field = longest;
        }
    }
    const std::uint64_t oneOfEach = WriteTripBytes(trip).size();
    const std::uint64_t hotelsLeft = 16373 - 5;
    const std::uint64_t hotel = 2 + 10 * (3 + kMaxTextLength);
    EXPECT_EQ(oneOfEach + hotelsLeft * hotel, kMaxTripFileBytes);
}

TEST_F(TripFileIo, AFileThatDoesNotReadLeavesTheOpenTripAsItWas) {
    const Bytes full = FullTripBytes();
    Write("cut.kvr", Bytes(full.begin(), full.begin() + 300));
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_organization = "kept";
    const FileResult result = doc.ReadFile(Path("cut.kvr"));
    EXPECT_EQ(result.status, FileStatus::BadFormat);
    EXPECT_EQ(result.detail, "Unexpected file format.");
    EXPECT_EQ(DescribeFailure(result), "Unexpected file format. (byte offset 296)");
    EXPECT_EQ(doc.m_organization, "kept");
    EXPECT_EQ(doc.List(Category::Meals).size(), 1u);

    Write("full.kvr", full);
    ASSERT_TRUE(doc.ReadFile(Path("full.kvr")));
    EXPECT_EQ(WriteTripBytes(doc), full);
}

TEST_F(TripFileIo, SavingThroughALinkReplacesTheFileItNames) {
    fs::create_directory(dir / "real");
    Write("real/trip.kvr", NewTripBytes());
    fs::create_symlink("real/trip.kvr", dir / "link.kvr");
    // A link that dangles: the save creates the file it names, here by way
    // of a second link in another folder.
    fs::create_symlink("../real/new.kvr", dir / "real" / "hop.kvr");
    fs::create_directory(dir / "other");
    fs::create_symlink("../real/hop.kvr", dir / "other" / "dangling.kvr");

    ASSERT_TRUE(SaveTripFile(Path("link.kvr"), FullTrip()));
    ASSERT_TRUE(SaveTripFile(Path("other/dangling.kvr"), FullTrip()));
    EXPECT_EQ(Read("real/trip.kvr"), FullTripBytes());
    EXPECT_EQ(Read("real/new.kvr"), FullTripBytes());
    for (const char* link : {"link.kvr", "other/dangling.kvr", "real/hop.kvr"}) {
        EXPECT_EQ(KindOf(Path(link)), unsigned{S_IFLNK}) << link;
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.kvr", "other", "real"}));
}

TEST_F(TripFileIo, SavingRefusesWhatIsNotARegularFile) {
    fs::create_directory(dir / "folder.kvr");
    ASSERT_TRUE(MakeFifo(Path("fifo.kvr")));
    ASSERT_TRUE(MakeSocket(Path("socket.kvr")));
    fs::create_symlink("fifo.kvr", dir / "to-fifo.kvr");
    std::vector<std::string> names = {"folder.kvr", "fifo.kvr", "socket.kvr", "to-fifo.kvr"};
    if (MakeNullDevice(Path("null.kvr"))) {
        names.push_back("null.kvr");
    }
    const std::vector<std::string> before = Entries();
    for (const std::string& name : names) {
        const unsigned kind = KindOf(Path(name));
        EXPECT_EQ(SaveTripFile(Path(name), CTrip::New()).status, FileStatus::NotRegularFile)
            << name;
        EXPECT_EQ(KindOf(Path(name)), kind) << name;
    }
    EXPECT_EQ(Entries(), before);
}

TEST_F(TripFileIo, SavingSaysWhyItFailedAndLeavesTheOldFile) {
    EXPECT_EQ(SaveTripFile(Path("missing/trip.kvr"), CTrip::New()).status,
              FileStatus::MissingFolder);
    Write("trip.kvr", NewTripBytes());
    CTrip empty = CTrip::New();
    empty.List(Category::Hotel).clear();
    EXPECT_EQ(SaveTripFile(Path("trip.kvr"), empty).status, FileStatus::Unwritable);
    CTrip crowded = CTrip::New();
    crowded.List(Category::Meals).resize(16370);
    for (auto& record : crowded.List(Category::Meals)) {
        record = NewRecord(Category::Meals);
    }
    const FileResult tooMany = SaveTripFile(Path("trip.kvr"), crowded);
    EXPECT_EQ(tooMany.status, FileStatus::Unwritable);
    EXPECT_EQ(DescribeFailure(tooMany), kTooManyItems);
    EXPECT_EQ(Read("trip.kvr"), NewTripBytes());
    if (::geteuid() != 0) {
        ::chmod(Path("trip.kvr").c_str(), 0444);
        EXPECT_EQ(SaveTripFile(Path("trip.kvr"), FullTrip()).status, FileStatus::ReadOnlyOrDenied);
        EXPECT_EQ(Read("trip.kvr"), NewTripBytes());
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(SaveTripFile(Path("new.kvr"), FullTrip()).status, FileStatus::ReadOnlyOrDenied);
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"trip.kvr"});
}

TEST_F(TripFileIo, ASaveRemovesWhatSavesThatDiedLeftBehind) {
    const std::string gone = std::to_string(EndedProcess());
    const std::vector<std::string> kept = {
        ".trip.kvr.1.0.tmp",                                  // init lives on
        ".trip.kvr." + std::to_string(::getpid()) + ".7.tmp", // this process's own
        ".other.kvr." + gone + ".0.tmp",                      // another trip's
        ".trip.kvr." + gone + ".tmp",                         // not a name a save gives
        ".trip.kvr.x" + gone + ".0.tmp",
    };
    for (const std::string& name : kept) {
        Write(name, {1, 2, 3});
    }
    Write(".trip.kvr." + gone + ".0.tmp", {1, 2, 3});
    Write(".trip.kvr." + gone + ".12.tmp", {1, 2, 3});
    fs::create_directory(dir / (".trip.kvr." + gone + ".13.tmp"));

    ASSERT_TRUE(SaveTripFile(Path("trip.kvr"), CTrip::New()));
    std::vector<std::string> expected = kept;
    expected.push_back(".trip.kvr." + gone + ".13.tmp");
    expected.push_back("trip.kvr");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
}

TEST_F(TripFileIo, ATripWithTheLongestNameAFolderHoldsSavesInPlace) {
    // 255 bytes, the letters two bytes each in UTF-8.
    std::string name = "x";
    for (int i = 0; i < 125; ++i) {
        name += "\xC3\xA9";
    }
    name += ".kvr";
    ASSERT_EQ(name.size(), std::size_t{NAME_MAX});
    Write(name, NewTripBytes());
    const std::string stale =
        fs::path(TemporaryName(dir, name, EndedProcess(), 0)).filename().string();
    ASSERT_LE(stale.size(), std::size_t{NAME_MAX});
    Write(stale, {1, 2, 3});
    ASSERT_EQ(Entries().size(), 2u);

    ASSERT_TRUE(SaveTripFile(Path(name), FullTrip()));
    EXPECT_EQ(Read(name), FullTripBytes());
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

// What a failure of one step gives: the steps before the rename leave the
// old file (or none) and their error; after the rename the new file stands,
// and only a failed flush of the folder is reported, unless the file system
// cannot flush a folder at all.
FileStatus ExpectedStatus(Step step, int error, bool afterRename) {
    if (afterRename) {
        return step == Step::Fsync && error != EROFS ? FileStatus::Other : FileStatus::Ok;
    }
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return FileStatus::DiskFull;
    case EACCES:
    case EROFS:
    case EPERM:
        return FileStatus::ReadOnlyOrDenied;
    default:
        return step == Step::Rename ? FileStatus::RenameFailed : FileStatus::Other;
    }
}

TEST_F(TripFileIo, EveryStepOfASaveCanFailWithoutLosingAByte) {
    const Bytes full = FullTripBytes();
    const CTrip trip = FullTrip();
    for (const bool existing : {true, false}) {
        const auto reset = [&] {
            if (existing) {
                Write("trip.kvr", NewTripBytes());
            } else {
                fs::remove(dir / "trip.kvr");
            }
        };
        // A save that goes through, to learn its steps; writes of 100 bytes
        // give it several.
        reset();
        FailingFileSystem recording;
        recording.maxWrite = 100;
        {
            const CFileSystemOverride seam(recording);
            ASSERT_TRUE(SaveTripFile(Path("trip.kvr"), trip));
        }
        const std::vector<Step> steps = recording.steps;
        ASSERT_GT(std::count(steps.begin(), steps.end(), Step::Write), 3);
        const auto rename = std::find(steps.begin(), steps.end(), Step::Rename);
        ASSERT_NE(rename, steps.end());
        for (std::size_t at = 0; at < steps.size(); ++at) {
            const bool afterRename = at > static_cast<std::size_t>(rename - steps.begin());
            for (const int error : {ENOSPC, EDQUOT, EACCES, EROFS, EIO, EXDEV}) {
                SCOPED_TRACE(std::string(existing ? "over a file, " : "new file, ") +
                             StepName(steps[at]) + " (step " + std::to_string(at) +
                             ") fails with " + std::strerror(error));
                reset();
                FailingFileSystem failing;
                failing.maxWrite = 100;
                failing.failAt = at;
                failing.error = error;
                FileResult result;
                {
                    const CFileSystemOverride seam(failing);
                    result = SaveTripFile(Path("trip.kvr"), trip);
                }
                EXPECT_EQ(result.status, ExpectedStatus(steps[at], error, afterRename))
                    << result.detail;
                if (afterRename) {
                    EXPECT_EQ(Read("trip.kvr"), full);
                } else if (existing) {
                    EXPECT_EQ(Read("trip.kvr"), NewTripBytes());
                } else {
                    EXPECT_FALSE(fs::exists(dir / "trip.kvr"));
                }
                const bool file = existing || afterRename;
                EXPECT_EQ(Entries(),
                          file ? std::vector<std::string>{"trip.kvr"} : std::vector<std::string>{});
            }
        }
    }
}

TEST_F(TripFileIo, ATripWithHardLinksIsWrittenWhereItIsSoEveryNameSeesIt) {
    const Bytes full = FullTripBytes();
    const CTrip trip = FullTrip();
    const auto reset = [&] {
        fs::remove(dir / "a.kvr");
        fs::remove(dir / "b.kvr");
        fs::remove(dir / "a.kvr.saving");
        Write("a.kvr", NewTripBytes());
        fs::create_hard_link(dir / "a.kvr", dir / "b.kvr");
    };
    reset();
    FailingFileSystem recording;
    recording.maxWrite = 1000;
    {
        const CFileSystemOverride seam(recording);
        ASSERT_TRUE(SaveTripFile(Path("a.kvr"), trip));
    }
    EXPECT_EQ(Read("b.kvr"), full);
    EXPECT_EQ(fs::hard_link_count(dir / "a.kvr"), 2u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.kvr", "b.kvr"}));

    // Whatever step fails, the trip is whole somewhere: the old one under
    // both names, or the new one in the copy the message names.
    for (std::size_t at = 0; at < recording.steps.size(); ++at) {
        SCOPED_TRACE(std::string(StepName(recording.steps[at])) + " (step " + std::to_string(at) +
                     ") fails");
        reset();
        FailingFileSystem failing;
        failing.maxWrite = 1000;
        failing.failAt = at;
        failing.error = EIO;
        FileResult result;
        {
            const CFileSystemOverride seam(failing);
            result = SaveTripFile(Path("a.kvr"), trip);
        }
        EXPECT_EQ(fs::hard_link_count(dir / "a.kvr"), 2u);
        if (result) {
            // Closing the copy after reading it is all that failed.
            EXPECT_EQ(Read("b.kvr"), full);
            EXPECT_EQ(Entries(), (std::vector<std::string>{"a.kvr", "b.kvr"}));
        } else if (fs::exists(dir / "a.kvr.saving")) {
            EXPECT_EQ(Read("a.kvr.saving"), full);
            EXPECT_NE(result.detail.find(Path("a.kvr.saving")), std::string::npos) << result.detail;
        } else {
            EXPECT_EQ(Read("a.kvr"), NewTripBytes());
            EXPECT_EQ(Entries(), (std::vector<std::string>{"a.kvr", "b.kvr"}));
        }
    }
}

TEST_F(TripFileIo, AReadThatFailsOnTheWayIsReported) {
    Write("trip.kvr", FullTripBytes());
    for (const int error : {EIO, EACCES}) {
        FailingFileSystem failing;
        failing.error = error;
        failing.failAt = 1; // the first read after the open
        const CFileSystemOverride seam(failing);
        const TripLoad load = LoadTripFile(Path("trip.kvr"));
        EXPECT_EQ(load.result.status, error == EIO ? FileStatus::Other : FileStatus::AccessDenied);
        ASSERT_EQ(failing.steps.size(), 3u);
        EXPECT_EQ(failing.steps[1], Step::Read);
    }
}

} // namespace
