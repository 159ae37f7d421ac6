#include "model/receipts/receipt_copy.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "tests/model/fake_host.h"
#include "tests/model/temp_folder_test.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/private_tmpfs.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ReceiptCopyTest : public TempFolderTest {
protected:
    ReceiptCopyTest() : TempFolderTest("kelvora-receipt-copy-") {}

    // Every entry of folder, hidden ones too, as "name" or "name/" for a folder.
    static std::vector<std::string> Entries(const fs::path& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            names.push_back(entry.path().filename().string() +
                            (entry.is_directory() && !entry.is_symlink() ? "/" : ""));
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A desktop whose trash takes files or not, and a user who answers the
// question of a permanent delete.
class TrashHost : public FakeHost {
public:
    bool MoveToTrash(const std::string& path) override {
        if (!trashWorks) {
            return false;
        }
        trashed.push_back(fs::path(path).filename().string());
        fs::remove(path);
        return true;
    }
    bool ConfirmNoDefault(const std::string& question) override {
        questions.push_back(question);
        return answer;
    }
    bool trashWorks = true;
    bool answer = false;
    std::vector<std::string> trashed;
    std::vector<std::string> questions;
};

TEST_F(ReceiptCopyTest, OnlyReceiptFilesAreCopied) {
    const fs::path a = m_root / "a.receipts";
    Touch(a / "114.jpg", "picture");
    Touch(a / "stray.txt", "stray");
    Touch(a / ".hidden.jpg", "hidden");
    Touch(a / "scans" / "2.jpg", "in a subfolder");
    Touch(m_root / "home" / ".ssh" / "id", "secret");
    Touch(m_root / "shadow", "secret");
    fs::create_symlink("114.jpg", a / "114-2.jpg");
    fs::create_symlink(m_root / "shadow", a / "115.jpg");
    fs::create_directory_symlink(m_root / "home", a / "home");
    fs::create_symlink(".", a / "loop");
    ASSERT_EQ(::mkfifo((a / "117.jpg").c_str(), 0600), 0);

    EXPECT_TRUE(CopyReceiptFiles(a, m_root / "b.receipts").ok);
    const fs::path b = m_root / "b.receipts";
    EXPECT_EQ(Entries(b), (std::vector<std::string>{"114-2.jpg", "114.jpg", "stray.txt"}));
    EXPECT_EQ(Read(b / "114.jpg"), "picture");
    EXPECT_FALSE(fs::is_symlink(b / "114-2.jpg"));
    EXPECT_EQ(Read(b / "114-2.jpg"), "picture");

    // Nothing to copy makes no folder; a name taken is never replaced.
    fs::create_directories(m_root / "empty.receipts");
    EXPECT_TRUE(CopyReceiptFiles(m_root / "empty.receipts", m_root / "c.receipts").ok);
    EXPECT_FALSE(fs::exists(m_root / "c.receipts"));
    Touch(m_root / "d.receipts" / "stray.txt", "theirs");
    EXPECT_FALSE(CopyReceiptFiles(a, m_root / "d.receipts").ok);
    EXPECT_EQ(Entries(m_root / "d.receipts"), (std::vector<std::string>{"stray.txt"}));
    EXPECT_EQ(Read(m_root / "d.receipts" / "stray.txt"), "theirs");
}

TEST_F(ReceiptCopyTest, EveryStepOfACopyCanFailLeavingNoneOfIt) {
    const fs::path a = m_root / "a.receipts";
    Touch(a / "114.jpg", std::string(5000, 'a'));
    Touch(a / "115.jpg", std::string(7000, 'b'));
    Touch(a / "116.pdf", "c");
    const fs::path b = m_root / "b.receipts";
    // One run without failures counts the steps.
    std::size_t steps = 0;
    {
        FailingFileSystem counting;
        counting.maxWrite = 4096;
        const CFileSystemOverride use(counting);
        ASSERT_TRUE(CopyReceiptFiles(a, b).ok);
        steps = counting.steps.size();
    }
    fs::remove_all(b);
    for (std::size_t failAt = 0; failAt < steps; ++failAt) {
        FailingFileSystem failing;
        failing.maxWrite = 4096;
        failing.failAt = failAt;
        failing.error = ENOSPC;
        FolderResult result;
        {
            const CFileSystemOverride use(failing);
            result = CopyReceiptFiles(a, b);
        }
        const std::string step = StepName(failing.steps[failAt]);
        if (result.ok) {
            // Closing a file only read and flushing the folder may fail
            // without harm: then every receipt is there whole.
            EXPECT_EQ(Entries(b), (std::vector<std::string>{"114.jpg", "115.jpg", "116.pdf"}))
                << failAt << " " << step;
            for (const char* name : {"114.jpg", "115.jpg", "116.pdf"}) {
                EXPECT_EQ(Read(b / name), Read(a / name)) << failAt << " " << step;
            }
        } else {
            EXPECT_EQ(result.detail, std::strerror(ENOSPC)) << failAt << " " << step;
            EXPECT_FALSE(fs::exists(b)) << failAt << " " << step;
        }
        fs::remove_all(b);
    }
}

TEST_F(ReceiptCopyTest, AFullDiskLeavesNoReceiptAndSaysWhy) {
    fs::create_directories(m_root / "disk");
    const PrivateTmpfs tmpfs((m_root / "disk").string(), 256 * 1024);
    if (const std::string& why = tmpfs.Why(); !why.empty()) {
        GTEST_SKIP() << "needs a tmpfs of its own to fill, and there is " << why;
    }
    Touch(m_root / "a.receipts" / "1.jpg", std::string(100 * 1024, '1'));
    Touch(m_root / "a.receipts" / "2.jpg", std::string(200 * 1024, '2'));
    const FolderResult full =
        CopyReceiptFiles(m_root / "a.receipts", m_root / "disk" / "b.receipts");
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.detail, std::strerror(ENOSPC));
    EXPECT_FALSE(fs::exists(m_root / "disk" / "b.receipts"));
}

TEST_F(ReceiptCopyTest, AFolderThatCannotBeWrittenIsReported) {
    Touch(m_root / "a.receipts" / "114.jpg");
    fs::create_directories(m_root / "b.receipts");
    fs::permissions(m_root / "b.receipts", fs::perms::owner_read | fs::perms::owner_exec);
    if (::access((m_root / "b.receipts").c_str(), W_OK) == 0) {
        GTEST_SKIP() << "the superuser writes into any folder";
    }
    const FolderResult result = CopyReceiptFiles(m_root / "a.receipts", m_root / "b.receipts");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.detail, std::strerror(EACCES));
}

// Save As killed at any moment: the new trip file is whole or not there, and
// so is every receipt in its folder.
TEST_F(ReceiptCopyTest, ASaveAsKilledAtAnyMomentLeavesEachReceiptWholeOrAbsent) {
    const fs::path a = m_root / "a.receipts";
    std::map<std::string, std::string> sources;
    for (int i = 0; i < 6; ++i) {
        const std::string name = std::to_string(100 + i) + ".jpg";
        sources[name] =
            std::string(static_cast<std::size_t>(128 * 1024 * (i + 1)), static_cast<char>('a' + i));
        Touch(a / name, sources[name]);
    }
    std::vector<std::string> everyReceipt;
    for (const auto& [name, content] : sources) {
        everyReceipt.push_back(name);
    }
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_travelerName = "Pat Doe";
    const fs::path from = m_root / "a.kvr";
    const fs::path to = m_root / "b.kvr";
    const fs::path b = m_root / "b.receipts";
    // What the program does for File > Save As.
    const auto saveAs = [&] {
        doc.SetPathName(from.string());
        if (doc.WriteFile(to.string())) {
            doc.SetPathName(to.string());
            return doc.OnSavedAs(from.string());
        }
        return std::string("the trip was not written");
    };
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(saveAs(), "");
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();

    std::mt19937 random(22);
    std::uniform_int_distribution<long> when(0, std::max<long>(1, took * 5 / 4));
    // Kills that came while the copy had files under temporary names.
    int midway = 0;
    for (int trial = 0; trial < 40; ++trial) {
        fs::remove(to);
        fs::remove_all(b);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saveAs();
            std::_Exit(0);
        }
        ::usleep(static_cast<useconds_t>(when(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (fs::exists(to)) {
            const TripLoad load = LoadTripFile(to.string());
            ASSERT_TRUE(load.result) << "the trip cut short in trial " << trial;
            ASSERT_EQ(load.trip.m_travelerName, "Pat Doe");
        }
        const ReceiptListing listing = ListReceiptFolder(b, {});
        for (const fs::path& file : listing.unmatched) {
            const std::string name = file.filename().string();
            ASSERT_TRUE(sources.contains(name)) << name;
            ASSERT_EQ(Read(file), sources[name]) << name << " cut short in trial " << trial;
        }
        const std::vector<std::string> entries = Entries(b);
        midway += std::any_of(entries.begin(), entries.end(),
                              [](const std::string& name) { return name.starts_with('.'); });
        // The copy after it clears what the killed one left behind.
        if (trial % 2 == 0) {
            for (const fs::path& file : listing.unmatched) {
                fs::remove(file);
            }
            ASSERT_TRUE(CopyReceiptFiles(a, b).ok);
            ASSERT_EQ(Entries(b), everyReceipt) << "trial " << trial;
        }
    }
    // The kills came at moments that matter, not only before or after.
    EXPECT_GT(midway, 0);
}

TEST_F(ReceiptCopyTest, SaveAsOverATripPutsItsReceiptsInTheTrashFirst) {
    TrashHost host;
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.SetHost(&host);
    Touch(m_root / "a.receipts" / "114.jpg", "new");
    Touch(m_root / "b.receipts" / "114.jpg", "old");
    Touch(m_root / "b.receipts" / "7.png", "old");
    Touch(m_root / "b.receipts" / ".keep", "hidden");
    doc.SetPathName((m_root / "b.kvr").string());
    EXPECT_EQ(doc.OnSavedAs((m_root / "a.kvr").string()), "");
    EXPECT_EQ(host.trashed, (std::vector<std::string>{"114.jpg", "7.png"}));
    EXPECT_EQ(Entries(m_root / "b.receipts"), (std::vector<std::string>{".keep", "114.jpg"}));
    EXPECT_EQ(Read(m_root / "b.receipts" / "114.jpg"), "new");
    EXPECT_EQ(Read(m_root / "a.receipts" / "114.jpg"), "new");

    // A trip never saved, saved over one with receipts: they go, and no folder stays.
    Touch(m_root / "c.receipts" / "9.jpg");
    doc.SetPathName((m_root / "c.kvr").string());
    EXPECT_EQ(doc.OnSavedAs(""), "");
    EXPECT_FALSE(fs::exists(m_root / "c.receipts"));

    // The trip saved from is no receipt, wherever it is kept.
    Touch(m_root / "d.receipts" / "e.kvr", "a trip");
    Touch(m_root / "d.receipts" / "e.receipts" / "1.jpg", "its receipt");
    doc.SetPathName((m_root / "d.kvr").string());
    EXPECT_EQ(doc.OnSavedAs((m_root / "d.receipts" / "e.kvr").string()), "");
    EXPECT_EQ(Entries(m_root / "d.receipts"),
              (std::vector<std::string>{"1.jpg", "e.kvr", "e.receipts/"}));

    // Under the same name nothing moves.
    doc.SetPathName((m_root / "a.kvr").string());
    EXPECT_EQ(doc.OnSavedAs((m_root / "./a.kvr").string()), "");
    EXPECT_EQ(Read(m_root / "a.receipts" / "114.jpg"), "new");
}

TEST_F(ReceiptCopyTest, WithoutATrashTheOldReceiptsStayUnlessTheUserSaysDelete) {
    TrashHost host;
    host.trashWorks = false;
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.SetHost(&host);
    Touch(m_root / "a.receipts" / "114.jpg", "new");
    Touch(m_root / "b.receipts" / "114.jpg", "old");
    Touch(m_root / "b.receipts" / "7.png", "old");
    doc.SetPathName((m_root / "b.kvr").string());
    const std::string kept = doc.OnSavedAs((m_root / "a.kvr").string());
    EXPECT_NE(kept.find("still holds receipts of the trip it replaced (114.jpg, 7.png)"),
              std::string::npos)
        << kept;
    // One question for them all.
    EXPECT_EQ(host.questions, (std::vector<std::string>{
                                  "The receipts of the trip replaced (114.jpg, 7.png) cannot be "
                                  "moved to the trash: delete permanently?"}));
    EXPECT_EQ(Read(m_root / "b.receipts" / "114.jpg"), "old");
    EXPECT_EQ(Read(m_root / "b.receipts" / "7.png"), "old");

    host.answer = true;
    EXPECT_EQ(doc.OnSavedAs((m_root / "a.kvr").string()), "");
    EXPECT_EQ(Entries(m_root / "b.receipts"), (std::vector<std::string>{"114.jpg"}));
    EXPECT_EQ(Read(m_root / "b.receipts" / "114.jpg"), "new");
}

TEST_F(ReceiptCopyTest, ASymbolicLinkFolderStaysALink) {
    TrashHost host;
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.SetHost(&host);
    Touch(m_root / "a.receipts" / "114.jpg", "new");
    Touch(m_root / "shared" / "old.jpg", "old");
    fs::create_directory_symlink(m_root / "shared", m_root / "b.receipts");
    doc.SetPathName((m_root / "b.kvr").string());
    EXPECT_EQ(doc.OnSavedAs((m_root / "a.kvr").string()), "");
    EXPECT_TRUE(fs::is_symlink(m_root / "b.receipts"));
    EXPECT_EQ(Entries(m_root / "shared"), (std::vector<std::string>{"114.jpg"}));

    // A linked folder saved from gives its receipt files, not the tree it
    // names: a link to a home folder brings no hidden folder along.
    Touch(m_root / "home" / "7.png", "receipt");
    Touch(m_root / "home" / ".ssh" / "id", "secret");
    Touch(m_root / "home" / "photos" / "1.jpg", "private");
    fs::create_directory_symlink(m_root / "home", m_root / "c.receipts");
    doc.SetPathName((m_root / "d.kvr").string());
    EXPECT_EQ(doc.OnSavedAs((m_root / "c.kvr").string()), "");
    EXPECT_EQ(Entries(m_root / "d.receipts"), (std::vector<std::string>{"7.png"}));
}

TEST_F(ReceiptCopyTest, ACopyThatFailsSaysWhereItCouldNotGo) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    Touch(m_root / "a.receipts" / "114.jpg");
    Touch(m_root / "c.receipts", "a file where the folder would go");
    doc.SetPathName((m_root / "c.kvr").string());
    const std::string message = doc.OnSavedAs((m_root / "a.kvr").string());
    EXPECT_NE(message.find((m_root / "c.receipts").string()), std::string::npos) << message;
}

} // namespace
