#include "model/trip/archive.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "model/trip/trip_history.h"
#include "model/undo/trip_change.h"
#include "model/undo/trip_step.h"
#include "tests/model/fake_host.h"
#include "tests/model/sample_trips.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps the steps as the program's undo stack would, undoing the last.
class ListHistory : public CTripHistory {
public:
    void Add(const std::string& text, std::unique_ptr<CTripChange> change) override {
        texts.push_back(text);
        changes.push_back(std::move(change));
    }
    void MarkClean() override { ++cleans; }
    bool Reset() override {
        const bool had = !changes.empty();
        texts.clear();
        changes.clear();
        ++resets;
        return had;
    }

    std::vector<std::string> texts;
    std::vector<std::unique_ptr<CTripChange>> changes;
    int cleans = 0;
    int resets = 0;
};

// A filled trip whose undo steps go into history.
class TripChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillEveryField(doc);
        doc.SetHost(&host);
        doc.SetHistory(&history);
    }

    Bytes File() const { return WriteTripBytes(doc); }
    // What a recalculation after the change writes, and only that.
    void Recalculate() {
        for (Category c : kAllCategories) {
            for (auto& record : doc.List(c)) {
                record->m_baseAmount = "9.99";
            }
            doc.Subtotal(c) = "99.00";
        }
        doc.m_grandTotal = "999.00";
    }

    FakeHost host;
    ListHistory history;
    CKelvoraDoc doc;
};

TEST_F(TripChangeTest, ARecordChangeUndoesToTheBytesBeforeItAndRedoesWithTheRecalculation) {
    struct Case {
        const char* name;
        std::size_t first;
        std::size_t count;
        std::size_t countAfter;
        std::function<void(CRecordList&)> change;
    };
    const Case cases[] = {
        {"save", 1, 1, 1, [](CRecordList& l) { l[1]->m_amount = "12.50"; }},
        {"delete", 1, 1, 0, [](CRecordList& l) { l.erase(l.begin() + 1); }},
        {"insert", 2, 0, 1, [](CRecordList& l) { l.push_back(NewRecord(Category::Meals)); }},
        {"blank the first", 0, 1, 1,
         [](CRecordList& l) {
             const std::string base = l[0]->m_baseAmount;
             l[0] = NewRecord(Category::Meals);
             l[0]->m_baseAmount = base;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillEveryField(doc);
        history.Reset();
        const Bytes before = File();
        CRecordUndoStep step(doc, Category::Meals, c.first, c.count);
        c.change(doc.List(Category::Meals));
        step.Done(c.name, c.countAfter);
        ASSERT_EQ(history.changes.size(), 1u);
        EXPECT_EQ(history.texts.front(), c.name);
        Recalculate();
        const Bytes after = File();
        ASSERT_NE(after, before);

        history.changes.front()->Swap(doc);
        EXPECT_EQ(File(), before);
        history.changes.front()->Swap(doc);
        EXPECT_EQ(File(), after);
        history.changes.front()->Swap(doc);
        EXPECT_EQ(File(), before);
    }
}

TEST_F(TripChangeTest, StepsUndoneInTurnGoBackThroughEveryStateInOrder) {
    std::vector<Bytes> states = {File()};
    for (std::size_t i = 0; i < 3; ++i) {
        CRecordUndoStep step(doc, Category::Hotel, 0, 1);
        doc.List(Category::Hotel)[0]->m_date = "0" + std::to_string(i + 1) + "/01/95";
        step.Done("Save", 1);
        states.push_back(File());
    }
    AsOneUndoStep(doc, "Sort by Date", [&] { doc.OnSortDate(); });
    states.push_back(File());
    ASSERT_EQ(history.changes.size(), 4u);
    for (std::size_t i = history.changes.size(); i-- > 0;) {
        history.changes[i]->Swap(doc);
        EXPECT_EQ(File(), states[i]) << "undo " << i;
    }
    for (std::size_t i = 0; i < history.changes.size(); ++i) {
        history.changes[i]->Swap(doc);
        EXPECT_EQ(File(), states[i + 1]) << "redo " << i;
    }
}

TEST_F(TripChangeTest, AChangeThatLeavesTheFileAsItWasIsNoStep) {
    {
        CRecordUndoStep step(doc, Category::Other, 0, 1);
        doc.List(Category::Other)[0]->m_amount = doc.List(Category::Other)[0]->m_amount;
        step.Done("Save", 1);
    }
    AsOneUndoStep(doc, "Projects/Clients", [&] { doc.m_selectedProject = "3"; });
    AsOneUndoStep(doc, "Names/Rates", [] {});
    EXPECT_TRUE(history.changes.empty());
}

TEST_F(TripChangeTest, WithoutAHistoryTheChangeIsMadeAndNothingIsKept) {
    doc.SetHistory(nullptr);
    AsOneUndoStep(doc, "Sort by Date", [&] { doc.m_travelerName = "Ann"; });
    CRecordUndoStep step(doc, Category::Meals, 0, 1);
    doc.List(Category::Meals)[0]->m_date = "01/01/99";
    step.Done("Save", 1);
    EXPECT_EQ(doc.m_travelerName, "Ann");
    EXPECT_EQ(doc.List(Category::Meals)[0]->m_date, "01/01/99");
    EXPECT_TRUE(history.changes.empty());
}

TEST_F(TripChangeTest, ARecordChangeMeetingAListOfAnotherLengthLeavesItAlone) {
    CRecordList& list = doc.List(Category::Transportation);
    CRecordUndoStep step(doc, Category::Transportation, 1, 1);
    list[1]->m_amount = "5";
    step.Done("Save", 1);
    // Something outside the steps added a record before it.
    list.insert(list.begin(), NewRecord(Category::Transportation));
    const Bytes now = File();
    EXPECT_FALSE(history.changes.front()->Swap(doc));
    EXPECT_EQ(File(), now);
}

TEST(TripCopy, WritesTheSameFileAsTheTrip) {
    CKelvoraDoc doc;
    FillEveryField(doc);
    EXPECT_EQ(WriteTripBytes(CopyOf(doc)), WriteTripBytes(doc));
    const CTrip copy = CopyOf(doc);
    EXPECT_NE(copy.List(Category::Meals).front().get(), doc.List(Category::Meals).front().get());
}

TEST(TripCopy, NoFileBytesForATripTheFileCannotHold) {
    CKelvoraDoc doc;
    FillEveryField(doc);
    doc.m_travelerName.assign(kMaxTextLength + 1, 'x');
    EXPECT_FALSE(FileBytesOf(doc).has_value());
}

TEST_F(TripChangeTest, ReadingTheFileAgainForgetsTheStepsAndSaysSo) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("kelvora-undo-" + std::to_string(getpid()) + ".kvr");
    ASSERT_TRUE(SaveTripFile(path.string(), doc));
    ASSERT_TRUE(doc.ReadFile(path.string()));
    // Nothing to forget: nothing said.
    EXPECT_TRUE(host.statuses.empty());
    AsOneUndoStep(doc, "Sort by Date", [&] { doc.m_organization = "Other"; });
    ASSERT_EQ(history.changes.size(), 1u);
    ASSERT_TRUE(doc.ReadFile(path.string()));
    std::filesystem::remove(path);
    EXPECT_TRUE(history.changes.empty());
    EXPECT_EQ(host.statuses, std::vector<std::string>{kUndoForgotten});
    doc.OnNewDocument();
    EXPECT_EQ(host.statuses.size(), 1u);
}

} // namespace
