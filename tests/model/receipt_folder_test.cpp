#include "model/receipts/receipt_copy.h"
#include "model/receipts/receipt_folder.h"
#include "model/receipts/trip_receipts.h"
#include "tests/model/temp_folder_test.h"
#include "tests/support/private_tmpfs.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ReceiptFolderTest : public TempFolderTest {
protected:
    ReceiptFolderTest() : TempFolderTest("kelvora-receipts-") {}

    static std::vector<std::string> Names(const std::vector<const ReceiptFile*>& files) {
        std::vector<std::string> names;
        for (const ReceiptFile* f : files) {
            names.push_back(f->path.filename().string() + "@" + std::to_string(f->page));
        }
        return names;
    }
};

// A trip with one record per given category and receipt number.
void AddRecord(CKelvoraDoc& doc, Category c, const std::string& receipt,
               const std::string& project = "1") {
    CRecordList& list = doc.List(c);
    if (CountsAsEmpty(list)) {
        list.clear();
    }
    auto record = NewRecord(c);
    record->m_receipt = receipt;
    record->m_amount = "10";
    record->m_project = project;
    list.push_back(std::move(record));
}

TEST(ReceiptFolder, FolderSitsBesideTheTripUnderItsName) {
    const struct {
        const char* trip;
        const char* folder;
    } cases[] = {
        {"/home/ann/tokyo.kvr", "/home/ann/tokyo.receipts"},
        {"/home/ann/tokyo", "/home/ann/tokyo.receipts"},
        {"/home/ann/spring.2024.kvr", "/home/ann/spring.2024.receipts"},
        {"/home/ann.trips/tokyo", "/home/ann.trips/tokyo.receipts"},
        {"tokyo.KVR", "tokyo.receipts"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReceiptFolderOf(c.trip), fs::path(c.folder)) << c.trip;
    }
}

TEST(ReceiptFolder, OnlyNumbersThatCanNameAFileAreUsable) {
    const struct {
        std::string number;
        bool usable;
    } cases[] = {
        {"114", true},
        {"A-7", true},
        {"R\xE9", true}, // windows-1252 e acute
        {"a b", true},
        {" ", false}, // the blank value
        {"", false},
        {"   ", false},
        {".", false},
        {"..", false},
        {".5", false}, // its file would be hidden, in the list and in file managers
        {"...", false},
        {"5.", true},
        {"-5", true},
        {"../114", false},
        {"a/b", false},
        {"12\r\n3", false},
        {std::string(200, '9'), true},
        {std::string(240, '9'), false}, // no room left for a page number and extension
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UsableAsReceiptName(c.number), c.usable) << c.number;
    }
}

TEST_F(ReceiptFolderTest, FilesBelongToTheNumberOfTheirNameInPageOrder) {
    const fs::path folder = m_root / "tokyo.receipts";
    for (const char* name : {"114.jpg", "114-2.jpg", "114-10.jpg", "114.pdf", "114-0.jpg",
                             "114-x.jpg", "114-.jpg", "A-7.png", "A-7-2.png", "A-7-3.png",
                             "99-1.png", "R\xC3\xA9.jpg", "999.jpg", "notes.txt", ".hidden.jpg"}) {
        Touch(folder / name);
    }
    fs::create_directories(folder / "114");

    // "A-7-3" is a number of its own, so that file is not page 3 of "A-7".
    const ReceiptListing listing =
        ListReceiptFolder(folder, {"114", "A-7", "A-7-3", "R\xE9", "99", "unused"});
    EXPECT_TRUE(listing.error.empty());
    EXPECT_EQ(Names(listing.FilesOf("114")),
              (std::vector<std::string>{"114.jpg@1", "114.pdf@1", "114-2.jpg@2", "114-10.jpg@10"}));
    EXPECT_EQ(Names(listing.FilesOf("A-7")),
              (std::vector<std::string>{"A-7.png@1", "A-7-2.png@2"}));
    EXPECT_EQ(Names(listing.FilesOf("A-7-3")), (std::vector<std::string>{"A-7-3.png@1"}));
    EXPECT_EQ(Names(listing.FilesOf("99")), (std::vector<std::string>{"99-1.png@1"}));
    EXPECT_EQ(Names(listing.FilesOf("R\xE9")), (std::vector<std::string>{"R\xC3\xA9.jpg@1"}));
    EXPECT_TRUE(listing.FilesOf("unused").empty());

    std::vector<std::string> unmatched;
    for (const fs::path& p : listing.unmatched) {
        unmatched.push_back(p.filename().string());
    }
    EXPECT_EQ(unmatched, (std::vector<std::string>{"114-.jpg", "114-0.jpg", "114-x.jpg", "999.jpg",
                                                   "notes.txt"}));
}

TEST_F(ReceiptFolderTest, AMissingFolderListsNothing) {
    const ReceiptListing listing = ListReceiptFolder(m_root / "none.receipts", {"114"});
    EXPECT_TRUE(listing.matched.empty());
    EXPECT_TRUE(listing.unmatched.empty());
    EXPECT_TRUE(listing.error.empty());
    EXPECT_TRUE(listing.missing);

    // A file where the folder would be is no folder, and the user hears so.
    Touch(m_root / "file.receipts", "in the way");
    const ReceiptListing file = ListReceiptFolder(m_root / "file.receipts", {"114"});
    EXPECT_TRUE(file.matched.empty());
    EXPECT_FALSE(file.error.empty());
}

TEST_F(ReceiptFolderTest, TheTripsOwnFolderIsListedOnlyOnceSaved) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    AddRecord(doc, Category::Hotel, "114");
    Touch(m_root / "trip.receipts" / "114.jpg");
    EXPECT_TRUE(ListTripReceipts(doc).matched.empty());
    doc.SetPathName((m_root / "trip.kvr").string());
    EXPECT_EQ(ListTripReceipts(doc).matched.size(), 1u);
}

TEST_F(ReceiptFolderTest, NewFilesFollowTheHighestPage) {
    const fs::path folder = m_root / "t.receipts";
    Touch(folder / "114.jpg");
    Touch(folder / "114-3.pdf");
    Touch(folder / "7.png");
    const ReceiptListing listing = ListReceiptFolder(folder, {"114", "7", "8", "R\xE9"});
    EXPECT_EQ(NextReceiptFileName(listing, "114", ".png"), "114-4.png");
    EXPECT_EQ(NextReceiptFileName(listing, "7", ".pdf"), "7-2.pdf");
    EXPECT_EQ(NextReceiptFileName(listing, "8", ".jpg"), "8.jpg");
    EXPECT_EQ(NextReceiptFileName(listing, "R\xE9", ".jpg"), "R\xC3\xA9.jpg");

    // A page never takes the name of another record's number.
    const ReceiptListing taken = ListReceiptFolder(folder, {"114", "114-4", "114-5", "7"});
    EXPECT_EQ(NextReceiptFileName(taken, "114", ".png"), "114-6.png");
}

TEST_F(ReceiptFolderTest, ANewRecordsNumberFollowsEveryNumberInUse) {
    const fs::path folder = m_root / "t.receipts";
    const struct {
        std::vector<std::string> numbers;
        std::vector<std::string> files;
        const char* next;
    } cases[] = {
        {{}, {}, "1"},
        // Numbers of other schemes, and ones too long to count on from, are passed over.
        {{"M-12", "H-220", "20260314123456"}, {}, "1"},
        {{"114", "7"}, {}, "115"},
        // A file that belongs to no record, or a further page, keeps its number.
        {{"114"}, {"114-3.jpg", "120.png", "notes.pdf"}, "121"},
        {{"0009"}, {}, "10"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder);
        for (const std::string& file : c.files) {
            Touch(folder / file);
        }
        EXPECT_EQ(NewReceiptNumber(c.numbers, ListReceiptFolder(folder, c.numbers)), c.next)
            << c.next;
    }
}

TEST_F(ReceiptFolderTest, LinksOutOfTheFolderAreNoReceipts) {
    const fs::path folder = m_root / "t.receipts";
    Touch(folder / "114.jpg", "inside");
    Touch(m_root / "secret.txt", "outside");
    fs::create_symlink("114.jpg", folder / "114-2.jpg");
    fs::create_symlink(m_root / "secret.txt", folder / "115.jpg");
    fs::create_symlink("../secret.txt", folder / "stray.jpg");
    fs::create_symlink("gone.jpg", folder / "116.jpg");
    fs::create_directory_symlink(m_root, folder / "up");

    const ReceiptListing listing = ListReceiptFolder(folder, {"114", "115", "116"});
    EXPECT_EQ(Names(listing.FilesOf("114")),
              (std::vector<std::string>{"114.jpg@1", "114-2.jpg@2"}));
    EXPECT_TRUE(listing.FilesOf("115").empty());
    EXPECT_TRUE(listing.unmatched.empty());
    EXPECT_EQ(listing.outside, (std::vector<fs::path>{folder / "115.jpg", folder / "116.jpg",
                                                      folder / "stray.jpg"}));

    // A folder that is a link lists what it names.
    fs::create_directory_symlink(folder, m_root / "u.receipts");
    EXPECT_EQ(ListReceiptFolder(m_root / "u.receipts", {"114"}).FilesOf("114").size(), 2u);
}

TEST_F(ReceiptFolderTest, SharedNumbersNameEveryRecordThatHoldsThem) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    AddRecord(doc, Category::Transportation, "114");
    AddRecord(doc, Category::Meals, "114");
    AddRecord(doc, Category::Meals, "7");
    AddRecord(doc, Category::Entertainment, "114");
    doc.List(Category::Meals).front()->m_date = "03/02/94";
    const std::vector<SharedReceiptNumber> shared = SharedReceiptNumbers(doc);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].number, "114");
    std::vector<std::string> named;
    for (const CRecord* record : shared[0].records) {
        named.push_back(DescribeRecord(*record));
    }
    EXPECT_EQ(named, (std::vector<std::string>{"Transportation", "Meals, 03/02/94",
                                               "Bus. Entertainment"}));
    EXPECT_EQ(RecordsHolding(doc, "114", doc.List(Category::Meals).front().get()).size(), 2u);
}

TEST_F(ReceiptFolderTest, RenamingANumberTakesItsFilesAlongPageForPage) {
    const fs::path folder = m_root / "t.receipts";
    Touch(folder / "114.jpg", "one");
    Touch(folder / "114-2.pdf", "two");
    Touch(folder / "115.jpg", "theirs");
    Touch(folder / "7.png", "seven");
    EXPECT_TRUE(RenameReceiptFiles(folder, {"115", "7"}, "114", "115").ok);
    // 115 has a file already: the pages follow it.
    EXPECT_EQ(Read(folder / "115.jpg"), "theirs");
    EXPECT_EQ(Read(folder / "115-2.jpg"), "one");
    EXPECT_EQ(Read(folder / "115-3.pdf"), "two");
    EXPECT_FALSE(fs::exists(folder / "114.jpg"));
    EXPECT_EQ(Read(folder / "7.png"), "seven");
    // A number without files keeps the pages as they were.
    EXPECT_TRUE(RenameReceiptFiles(folder, {"7"}, "115", "A").ok);
    EXPECT_EQ(Read(folder / "A.jpg"), "theirs");
    EXPECT_EQ(Read(folder / "A-3.pdf"), "two");

    // An unmatched file given to a number takes its next name.
    Touch(folder / "scan.png", "scan");
    fs::path renamed;
    EXPECT_TRUE(GiveReceiptFile(folder / "scan.png", {"115", "7"}, "7", &renamed).ok);
    EXPECT_EQ(renamed, folder / "7-2.png");
    EXPECT_EQ(Read(renamed), "scan");
    EXPECT_FALSE(GiveReceiptFile(folder / "gone.png", {"7"}, "7", &renamed).ok);
}

TEST_F(ReceiptFolderTest, AFileGoesToTheTrashOrIsDeletedOnlyWhenTheUserSaysSo) {
    const fs::path file = m_root / "114.jpg";
    std::vector<std::string> asked;
    const struct {
        bool trashWorks;
        bool answer;
        Discarded done;
        bool stays;
    } cases[] = {
        {true, false, Discarded::Trashed, false},
        {false, false, Discarded::Kept, true},
        {false, true, Discarded::Deleted, false},
    };
    for (const auto& c : cases) {
        Touch(file);
        const ReceiptBin bin{[&](const std::string& path) {
                                 if (c.trashWorks) {
                                     fs::remove(path);
                                 }
                                 return c.trashWorks;
                             },
                             [&](const std::string& question) {
                                 asked.push_back(question);
                                 return c.answer;
                             }};
        EXPECT_EQ(DiscardReceiptFile(file, bin), c.done);
        EXPECT_EQ(fs::exists(file), c.stays);
    }
    EXPECT_EQ(asked, (std::vector<std::string>(
                         2, "The receipt file 114.jpg cannot be moved to the trash: delete "
                            "permanently?")));
    // Nobody to ask is a No.
    Touch(file);
    EXPECT_EQ(DiscardReceiptFile(file, ReceiptBin{}), Discarded::Kept);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(ReceiptFolderTest, ReceiptsPrintInReportOrderEachFileOnce) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    AddRecord(doc, Category::Meals, "M1", "2");
    AddRecord(doc, Category::Transportation, "T1", "1");
    AddRecord(doc, Category::Transportation, "T2", "2");
    AddRecord(doc, Category::Hotel, "T1", "2"); // shares the taxi's receipt
    AddRecord(doc, Category::Other, " ", "2");
    const fs::path folder = m_root / "t.receipts";
    for (const char* name : {"M1.jpg", "T1.png", "T1-2.pdf", "T2.jpg", "zz.jpg"}) {
        Touch(folder / name);
    }
    const ReceiptListing listing = ListReceiptFolder(folder, ReceiptNumbers(doc));

    auto names = [](const std::vector<ReceiptPageSource>& pages) {
        std::vector<std::string> out;
        for (const ReceiptPageSource& p : pages) {
            out.push_back(p.path.filename().string() + "/" + p.record->ClassName());
        }
        return out;
    };
    EXPECT_EQ(names(ReceiptPrintOrder(doc, listing)),
              (std::vector<std::string>{"T1.png/CTaxi", "T1-2.pdf/CTaxi", "T2.jpg/CTaxi",
                                        "M1.jpg/CMeals"}));
    const auto project2 = [](const CRecord& r) { return r.m_project == "2"; };
    EXPECT_EQ(names(ReceiptPrintOrder(doc, listing, project2)),
              (std::vector<std::string>{"T2.jpg/CTaxi", "T1.png/CHotel", "T1-2.pdf/CHotel",
                                        "M1.jpg/CMeals"}));
}

TEST_F(ReceiptFolderTest, AnEmptyCategoryPrintsNoReceipts) {
    // The blank first record of an untouched list has a receipt number only
    // if the user typed one; the report leaves such a list out, and so do its
    // receipts.
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.List(Category::Meals).front()->m_receipt = "M1";
    Touch(m_root / "t.receipts" / "M1.jpg");
    const ReceiptListing listing = ListReceiptFolder(m_root / "t.receipts", ReceiptNumbers(doc));
    EXPECT_EQ(listing.matched.size(), 1u);
    EXPECT_TRUE(ReceiptPrintOrder(doc, listing).empty());
}

TEST_F(ReceiptFolderTest, OnlyAnEmptyFolderIsRemoved) {
    fs::create_directories(m_root / "empty.receipts");
    Touch(m_root / "full.receipts" / "stray.txt");
    RemoveFolderIfEmpty(m_root / "empty.receipts");
    RemoveFolderIfEmpty(m_root / "full.receipts");
    EXPECT_FALSE(fs::exists(m_root / "empty.receipts"));
    EXPECT_TRUE(fs::exists(m_root / "full.receipts" / "stray.txt"));

    // A folder that is a link is the user's: it stays, and so does what it names.
    fs::create_directories(m_root / "elsewhere");
    fs::create_directory_symlink(m_root / "elsewhere", m_root / "linked.receipts");
    RemoveFolderIfEmpty(m_root / "linked.receipts");
    EXPECT_TRUE(fs::is_symlink(m_root / "linked.receipts"));
    EXPECT_TRUE(fs::is_directory(m_root / "elsewhere"));
}

TEST_F(ReceiptFolderTest, AttachingCopiesIntoTheFolderAndNeverReplaces) {
    Touch(m_root / "scan.PNG", "picture");
    const fs::path folder = m_root / "t.receipts";
    EXPECT_TRUE(AddReceiptFile(folder, m_root / "scan.PNG", "114.png").ok);
    EXPECT_TRUE(fs::exists(folder / "114.png"));
    EXPECT_FALSE(AddReceiptFile(folder, m_root / "scan.PNG", "114.png").ok);

    // A folder made for a copy that failed does not stay behind.
    const FolderResult missing =
        AddReceiptFile(m_root / "u.receipts", m_root / "gone.png", "1.png");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.detail.empty());
    EXPECT_FALSE(fs::exists(m_root / "u.receipts"));

    Touch(m_root / "v.receipts", "a file where the folder would go");
    EXPECT_FALSE(AddReceiptFile(m_root / "v.receipts", m_root / "scan.PNG", "1.png").ok);
}

TEST_F(ReceiptFolderTest, AReceiptThatDoesNotFitLeavesNoPartOfItBehind) {
    fs::create_directories(m_root / "disk");
    const PrivateTmpfs tmpfs((m_root / "disk").string(), 256 * 1024);
    if (const std::string& why = tmpfs.Why(); !why.empty()) {
        GTEST_SKIP() << "needs a tmpfs of its own to fill, and there is " << why;
    }
    Touch(m_root / "photo.jpg", std::string(1024 * 1024, 'p'));
    const fs::path folder = m_root / "disk" / "t.receipts";
    const FolderResult full = AddReceiptFile(folder, m_root / "photo.jpg", "114.jpg");
    EXPECT_FALSE(full.ok);
    EXPECT_FALSE(full.detail.empty());
    EXPECT_FALSE(fs::exists(folder));

    Touch(folder / "7.jpg", "kept");
    EXPECT_FALSE(AddReceiptFile(folder, m_root / "photo.jpg", "114.jpg").ok);
    EXPECT_FALSE(fs::exists(folder / "114.jpg"));
    EXPECT_EQ(Read(folder / "7.jpg"), "kept");
}

TEST(ReceiptFolder, ReceiptsArePicturesOrPdf) {
    EXPECT_EQ(ReceiptExtensionOf("a/scan.PNG"), ".png");
    EXPECT_EQ(ReceiptExtensionOf("bill.Pdf"), ".pdf");
    EXPECT_EQ(ReceiptExtensionOf("photo.jpeg"), ".jpeg");
    EXPECT_EQ(ReceiptExtensionOf("notes.txt"), "");
    EXPECT_EQ(ReceiptExtensionOf("noextension"), "");
}

} // namespace
