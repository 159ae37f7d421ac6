#include "model/file_io.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kelvora_file_io_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::vector<fs::path> Entries() const {
        std::vector<fs::path> entries;
        for (const auto& e : fs::directory_iterator(dir)) {
            entries.push_back(e.path().filename());
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    fs::path dir;
};

const std::vector<std::uint8_t> kBytes = {0x00, 0x01, 0xFF, 0x0D, 0x0A};

TEST_F(FileIoTest, WritesReplacesAndReadsBack) {
    const std::string path = dir / "trip.kvr";
    ASSERT_TRUE(WriteFileAtomically(path, kBytes));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>{7}));
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(ReadWholeFile(path, read));
    EXPECT_EQ(read, std::vector<std::uint8_t>{7});
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(), std::vector<fs::path>{"trip.kvr"});
}

TEST_F(FileIoTest, WritingThroughALinkReplacesTheLinkedFile) {
    const fs::path target = dir / "real.kvr";
    ASSERT_TRUE(WriteFileAtomically(target, kBytes));
    fs::create_symlink(target, dir / "link.kvr");
    ASSERT_TRUE(WriteFileAtomically(dir / "link.kvr", std::vector<std::uint8_t>{9}));
    EXPECT_TRUE(fs::is_symlink(dir / "link.kvr"));
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(ReadWholeFile(target, read));
    EXPECT_EQ(read, std::vector<std::uint8_t>{9});
}

TEST_F(FileIoTest, ReadingReportsWhyItFailed) {
    std::vector<std::uint8_t> read;
    EXPECT_EQ(ReadWholeFile(dir / "missing.kvr", read).status, FileStatus::NotFound);
    EXPECT_EQ(ReadWholeFile(dir / "missing" / "trip.kvr", read).status, FileStatus::NotFound);
    const FileResult folder = ReadWholeFile(dir, read);
    EXPECT_EQ(folder.status, FileStatus::Other);
    EXPECT_FALSE(folder.detail.empty());
    if (::geteuid() != 0) {
        const std::string locked = dir / "locked.kvr";
        ASSERT_TRUE(WriteFileAtomically(locked, kBytes));
        ::chmod(locked.c_str(), 0);
        EXPECT_EQ(ReadWholeFile(locked, read).status, FileStatus::AccessDenied);
    }
}

TEST_F(FileIoTest, AFailedWriteLeavesNothingBehind) {
    // The target is a folder: the rename fails after the bytes were written.
    fs::create_directory(dir / "trip.kvr");
    EXPECT_FALSE(WriteFileAtomically(dir / "trip.kvr", kBytes));
    EXPECT_EQ(Entries(), std::vector<fs::path>{"trip.kvr"});
    EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "trip.kvr", kBytes));
    if (::geteuid() != 0) {
        const std::string readOnly = dir / "read-only.kvr";
        ASSERT_TRUE(WriteFileAtomically(readOnly, kBytes));
        ::chmod(readOnly.c_str(), 0444);
        EXPECT_EQ(WriteFileAtomically(readOnly, std::vector<std::uint8_t>{1}).status,
                  FileStatus::ReadOnlyOrDenied);
        std::vector<std::uint8_t> kept;
        ASSERT_TRUE(ReadWholeFile(readOnly, kept));
        EXPECT_EQ(kept, kBytes);
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(WriteFileAtomically(dir / "new.kvr", kBytes).status,
                  FileStatus::ReadOnlyOrDenied);
    }
}

} // namespace
