#include "model/receipts/receipt_copy.h"
#include "model/receipts/receipt_files_change.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "model/trip/trip_history.h"
#include "model/undo/trip_step.h"
#include "tests/model/fake_host.h"
#include "tests/model/sample_trips.h"
#include "tests/model/temp_folder_test.h"

#include <map>

namespace fs = std::filesystem;

namespace {

using Kind = ReceiptFileDone::Kind;

class StepList : public CTripHistory {
public:
    void Add(const std::string& text, std::unique_ptr<CTripChange> change) override {
        texts.push_back(text);
        changes.push_back(std::move(change));
    }
    void MarkClean() override {}
    bool Reset() override { return false; }

    std::vector<std::string> texts;
    std::vector<std::unique_ptr<CTripChange>> changes;
};

// The trip tokyo.kvr, its receipt folder, a desktop trash of the test's own
// (files and their notes, as the desktop keeps them) and a file to attach.
class ReceiptFilesChangeTest : public TempFolderTest {
protected:
    ReceiptFilesChangeTest() : TempFolderTest("kelvora-receipt-undo-") {}

    void SetUp() override {
        TempFolderTest::SetUp();
        FillEveryField(doc);
        doc.SetHost(&host);
        doc.SetHistory(&history);
        doc.SetPathName((m_root / "tokyo.kvr").string());
        m_folder = m_root / "tokyo.receipts";
        m_trash = m_root / "share" / "Trash";
        Touch(m_root / "scan.png", "the scanned bill");
    }

    // Moves a file into the test's trash as the desktop does, under a name
    // of its own there.
    TrashFunction Trash() {
        return [this](const std::string& path) -> std::optional<std::string> {
            if (!trashWorks) {
                return std::nullopt;
            }
            const fs::path name = fs::path(path).filename();
            fs::path to = m_trash / "files" / name;
            for (int i = 2; fs::exists(to); ++i) {
                to = m_trash / "files" /
                     (name.stem().string() + "." + std::to_string(i) + name.extension().string());
            }
            fs::create_directories(to.parent_path());
            Touch(m_trash / "info" / (to.filename().string() + ".trashinfo"), "[Trash Info]");
            fs::rename(path, to);
            return to.string();
        };
    }

    // Every file of the receipt folder and the trash, with its bytes, and the
    // trip file's bytes: what an undo must give back exactly.
    std::map<std::string, std::string> State() const {
        std::map<std::string, std::string> state;
        for (const fs::path& top : {m_folder, m_trash}) {
            if (!fs::exists(top)) {
                continue;
            }
            state[fs::relative(top, m_root).string()] = "folder";
            for (const auto& entry : fs::recursive_directory_iterator(top)) {
                state[fs::relative(entry.path(), m_root).string()] =
                    entry.is_regular_file() ? Read(entry.path()) : "folder";
            }
        }
        const auto bytes = WriteTripBytes(doc);
        state["trip"] = std::string(bytes.begin(), bytes.end());
        return state;
    }

    CTripChange& Step() { return *history.changes.back(); }

    // Attaches scan.png to the first taxi ride as receipt 114, as the
    // receipts dialog does.
    void Attach() {
        ASSERT_TRUE(CopyReceiptFile(m_root / "scan.png", m_folder, "114.png").ok);
        CRecordUndoStep step(doc, Category::Transportation, 0, 1);
        doc.List(Category::Transportation)[0]->m_receipt = "114";
        DoneWithReceiptFiles(doc, step, "Attach receipt 114", 1,
                             {{{Kind::Added, m_folder / "114.png", m_root / "scan.png"}}, Trash()});
    }

    FakeHost host;
    StepList history;
    CKelvoraDoc doc;
    fs::path m_folder;
    fs::path m_trash;
    bool trashWorks = true;
};

TEST_F(ReceiptFilesChangeTest, AnAttachedCopyGoesToTheTrashWithItsNumberAndComesBack) {
    const std::string number = doc.List(Category::Transportation)[0]->m_receipt;
    const auto before = State();
    Attach();
    const auto attached = State();
    ASSERT_EQ(history.texts, std::vector<std::string>{"Attach receipt 114"});

    ASSERT_TRUE(Step().Swap(doc));
    // The folder made for the copy goes with it; the copy waits in the trash.
    EXPECT_FALSE(fs::exists(m_folder));
    EXPECT_EQ(Read(m_trash / "files" / "114.png"), "the scanned bill");
    EXPECT_EQ(doc.List(Category::Transportation)[0]->m_receipt, number);
    auto undone = State();
    undone.erase("share/Trash");
    undone.erase("share/Trash/files");
    undone.erase("share/Trash/files/114.png");
    undone.erase("share/Trash/info");
    undone.erase("share/Trash/info/114.png.trashinfo");
    EXPECT_EQ(undone, before);

    ASSERT_TRUE(Step().Swap(doc));
    auto redone = State();
    EXPECT_EQ(redone.erase("share/Trash/files/114.png"), 0u);
    EXPECT_EQ(redone.erase("share/Trash/info/114.png.trashinfo"), 0u);
    redone.erase("share/Trash");
    redone.erase("share/Trash/files");
    redone.erase("share/Trash/info");
    EXPECT_EQ(redone, attached);
}

TEST_F(ReceiptFilesChangeTest, WithoutATrashACopyIsDeletedOnlyWhileItsSourceHoldsTheSame) {
    trashWorks = false;
    Attach();
    Touch(m_root / "scan.png", "another bill");
    const auto attached = State();
    EXPECT_FALSE(Step().Swap(doc));
    EXPECT_EQ(Step().Refusal(),
              "the trash cannot take the receipt file 114.png, and the file it was copied from, " +
                  (m_root / "scan.png").string() +
                  ", no longer holds the same: Kelvora keeps the only copy.");
    EXPECT_FALSE(Step().RefusedForGood());
    EXPECT_EQ(State(), attached);

    // With the source as it was, the copy is deleted, and made again.
    Touch(m_root / "scan.png", "the scanned bill");
    ASSERT_TRUE(Step().Swap(doc));
    EXPECT_FALSE(fs::exists(m_folder));
    ASSERT_TRUE(Step().Swap(doc));
    EXPECT_EQ(Read(m_folder / "114.png"), "the scanned bill");
    EXPECT_EQ(doc.List(Category::Transportation)[0]->m_receipt, "114");
}

TEST_F(ReceiptFilesChangeTest, WhatCannotBeDoneLeavesTheFilesAndTheTripAsTheyAre) {
    struct Case {
        const char* name;
        // After the attach: the undo (false) or the redo after an undo.
        bool redo;
        std::function<void()> meanwhile;
        bool forGood;
        std::string refusal;
    };
    const std::string from = (m_root / "scan.png").string();
    const std::string folder = m_folder.string();
    const Case cases[] = {
        {"the copy changed", false, [&] { Touch(m_folder / "114.png", "edited"); }, true,
         "the receipt file 114.png has changed since it was attached."},
        {"a record added outside the steps", false,
         [&] {
             doc.List(Category::Transportation)
                 .insert(doc.List(Category::Transportation).begin(),
                         NewRecord(Category::Transportation));
         },
         true, "the trip has changed since in a way its undo steps do not record."},
        {"the name taken", true, [&] { Touch(m_folder / "114.png", "another"); }, false,
         "the receipt folder " + folder +
             " has a file named 114.png again, and Kelvora replaces no file."},
        {"trash emptied, source gone", true,
         [&] {
             fs::remove_all(m_trash);
             fs::remove(from);
         },
         true,
         "the file it was copied from, " + from +
             ", is no longer there, nor is the copy in "
             "the trash."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder);
        fs::remove_all(m_trash);
        Touch(m_root / "scan.png", "the scanned bill");
        FillEveryField(doc);
        Attach();
        if (c.redo) {
            ASSERT_TRUE(Step().Swap(doc));
        }
        c.meanwhile();
        const auto now = State();
        EXPECT_FALSE(Step().Swap(doc));
        EXPECT_EQ(Step().Refusal(), c.refusal);
        EXPECT_EQ(Step().RefusedForGood(), c.forGood);
        EXPECT_EQ(State(), now);
    }
}

TEST_F(ReceiptFilesChangeTest, AfterSaveAsTheFilesOfTheTripSavedBeforeAreLeftAlone) {
    Attach();
    doc.SetPathName((m_root / "kyoto.kvr").string());
    const auto now = State();
    EXPECT_FALSE(Step().Swap(doc));
    EXPECT_TRUE(Step().RefusedForGood());
    EXPECT_EQ(Step().Refusal(), "the trip was saved as " + (m_root / "kyoto.kvr").string() +
                                    " since, and its receipt files in " + m_folder.string() +
                                    " belong to the trip saved before.");
    EXPECT_EQ(State(), now);
}

TEST_F(ReceiptFilesChangeTest, ACopyWhoseTrashWasEmptiedIsCopiedAgainFromItsSource) {
    Attach();
    const auto attached = State();
    ASSERT_TRUE(Step().Swap(doc));
    fs::remove_all(m_trash);
    ASSERT_TRUE(Step().Swap(doc));
    EXPECT_EQ(State(), attached);
}

TEST_F(ReceiptFilesChangeTest, ARemovedFileComesBackFromTheTrashToItsName) {
    Touch(m_folder / "114.png", "the bill");
    Touch(m_folder / "114-2.png", "page two");
    const auto before = State();
    const std::string inTrash = *Trash()((m_folder / "114-2.png").string());
    AddReceiptFilesStep(doc, "Remove receipt file 114-2.png",
                        {{{Kind::Trashed, m_folder / "114-2.png", inTrash}}, Trash()});
    const auto removed = State();
    ASSERT_EQ(history.texts, std::vector<std::string>{"Remove receipt file 114-2.png"});

    // Out of the trash, and off the trash's list.
    ASSERT_TRUE(Step().Swap(doc));
    auto undone = State();
    EXPECT_EQ(undone.erase("share/Trash"), 1u);
    EXPECT_EQ(undone.erase("share/Trash/files"), 1u);
    EXPECT_EQ(undone.erase("share/Trash/info"), 1u);
    EXPECT_EQ(undone, before);

    ASSERT_TRUE(Step().Swap(doc));
    EXPECT_EQ(State(), removed);

    // The name taken meanwhile: nothing replaced, and the step can try again.
    Touch(m_folder / "114-2.png", "a new page");
    EXPECT_FALSE(Step().Swap(doc));
    EXPECT_FALSE(Step().RefusedForGood());
    EXPECT_EQ(Read(m_folder / "114-2.png"), "a new page");
    fs::remove(m_folder / "114-2.png");
    ASSERT_TRUE(Step().Swap(doc));
    ASSERT_TRUE(Step().Swap(doc));

    // The trash emptied: for good.
    fs::remove_all(m_trash);
    const auto emptied = State();
    EXPECT_FALSE(Step().Swap(doc));
    EXPECT_TRUE(Step().RefusedForGood());
    EXPECT_EQ(Step().Refusal(), "the receipt file 114-2.png is no longer in the trash.");
    EXPECT_EQ(State(), emptied);
}

TEST_F(ReceiptFilesChangeTest, AFileDeletedPermanentlyCannotComeBack) {
    AddReceiptFilesStep(doc, "Remove receipt file 114.png (cannot be undone)",
                        {{{Kind::Deleted, m_folder / "114.png", {}}}, Trash()});
    const auto now = State();
    EXPECT_FALSE(Step().Swap(doc));
    EXPECT_TRUE(Step().RefusedForGood());
    EXPECT_EQ(Step().Refusal(), "the receipt file 114.png was deleted permanently.");
    EXPECT_EQ(State(), now);
}

TEST_F(ReceiptFilesChangeTest, RenamedFilesTakeTheirNamesBackAllOrNone) {
    Touch(m_folder / "114.png", "the bill");
    Touch(m_folder / "114-2.png", "page two");
    doc.List(Category::Transportation)[0]->m_receipt = "114";
    const auto before = State();
    CRecordUndoStep step(doc, Category::Transportation, 0, 1);
    doc.List(Category::Transportation)[0]->m_receipt = "115";
    std::vector<FileRenamed> renamed;
    ASSERT_TRUE(RenameReceiptFiles(m_folder, {"114", "115"}, "114", "115", &renamed).ok);
    ReceiptFilesDone files{{}, Trash()};
    for (const FileRenamed& file : renamed) {
        files.files.push_back({Kind::Renamed, file.before, file.after});
    }
    ASSERT_EQ(files.files.size(), 2u);
    DoneWithReceiptFiles(doc, step, "Save Transportation record", 1, std::move(files));
    const auto after = State();

    ASSERT_TRUE(Step().Swap(doc));
    EXPECT_EQ(State(), before);
    ASSERT_TRUE(Step().Swap(doc));
    EXPECT_EQ(State(), after);

    // One old name taken: no file moves, and the number stays.
    Touch(m_folder / "114-2.png", "a stranger");
    const auto blocked = State();
    EXPECT_FALSE(Step().Swap(doc));
    EXPECT_EQ(State(), blocked);
    EXPECT_EQ(Step().Refusal(), "the receipt folder " + m_folder.string() +
                                    " has a file named 114-2.png again, and Kelvora replaces "
                                    "no file.");

    // A file renamed away meanwhile is no longer the one renamed.
    fs::remove(m_folder / "114-2.png");
    fs::rename(m_folder / "115-2.png", m_root / "elsewhere.png");
    EXPECT_FALSE(Step().Swap(doc));
    EXPECT_TRUE(Step().RefusedForGood());
    EXPECT_TRUE(fs::exists(m_folder / "115.png"));
}

} // namespace
