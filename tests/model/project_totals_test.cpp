#include "model/trip/kelvora_doc.h"
#include "model/trip/project_totals.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Entry {
    Category category;
    std::string project;
    std::string baseAmount;
};

// A new trip whose lists hold just the given records, with an amount each.
std::unique_ptr<CKelvoraDoc> TripWith(const std::vector<Entry>& entries) {
    auto trip = std::make_unique<CKelvoraDoc>();
    CKelvoraDoc& doc = *trip;
    doc.OnNewDocument();
    doc.m_projectNames = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
    for (const Entry& e : entries) {
        CRecordList& list = doc.List(e.category);
        if (list.size() == 1 && list.front()->m_amount == kBlank) {
            list.clear();
        }
        auto r = NewRecord(e.category);
        r->m_amount = e.baseAmount;
        r->m_baseAmount = e.baseAmount;
        r->m_project = e.project;
        list.push_back(std::move(r));
    }
    return trip;
}

TEST(ProjectSelection, NamesOnlyTheFiveNumbers) {
    const struct {
        std::string selection;
        std::string name;
    } cases[] = {
        {"1", "Alpha"}, {"3", "Gamma"}, {"5", "Epsilon"}, {"", ""},   {"0", ""},
        {"6", ""},      {"12", ""},     {" 1", ""},       {"1 ", ""}, {"a", ""},
    };
    const auto doc = TripWith({});
    for (const auto& c : cases) {
        doc->m_selectedProject = c.selection;
        EXPECT_EQ(SelectedProjectName(*doc), c.name) << '"' << c.selection << '"';
    }
}

TEST(ProjectSelection, RecordsMatchByTheWholeText) {
    const struct {
        std::string project;
        std::string selection;
        bool matches;
    } cases[] = {
        {"3", "3", true}, {" 3", "3", false}, {"03", "3", false}, {"3 ", "3", false},
        {" ", "", false}, {"", "", true},     {"A", "a", false},  {"2", "3", false},
    };
    CTaxi taxi;
    for (const auto& c : cases) {
        taxi.m_project = c.project;
        EXPECT_EQ(MatchesSelection(taxi, c.selection), c.matches)
            << '"' << c.project << "\" against \"" << c.selection << '"';
    }
}

TEST(ProjectTotals, SubtotalsAddTheMatchingRecordsOnly) {
    const struct {
        const char* what;
        std::vector<Entry> entries;
        std::string selection;
        std::string subtotal; // of transportation
        int matches;
    } cases[] = {
        {"two matches",
         {{Category::Transportation, "2", "12.50"},
          {Category::Transportation, "2", "7.5"},
          {Category::Transportation, " 2", "3.00"}},
         "2",
         "20.00",
         2},
        {"none matches", {{Category::Transportation, "1", "12.50"}}, "2", "0.0", 0},
        {"nothing selected", {{Category::Transportation, " ", "12.50"}}, "", "0.0", 0},
        {"a lone record without an amount is left out",
         {{Category::Transportation, "2", " "}},
         "2",
         "0.0",
         0},
        {"a sum of zero",
         {{Category::Transportation, "2", "5"}, {Category::Transportation, "2", "-5"}},
         "2",
         "0",
         2},
        {"amounts that are no numbers count as zero",
         {{Category::Transportation, "2", "abc"}},
         "2",
         "0",
         1},
    };
    for (const auto& c : cases) {
        const auto doc = TripWith(c.entries);
        EXPECT_EQ(ProjectSubtotal(*doc, Category::Transportation, c.selection), c.subtotal)
            << c.what;
        EXPECT_EQ(CountMatches(*doc, Category::Transportation, c.selection), c.matches) << c.what;
    }
}

TEST(ProjectTotals, TheTotalAddsTheFiveSubtotals) {
    const auto doc = TripWith({
        {Category::Transportation, "1", "20.00"},
        {Category::Transportation, "2", "30.00"},
        {Category::Hotel, "1", "100.25"},
        {Category::Meals, "2", "20.01"},
        {Category::Other, "3", "9.99"},
        {Category::Entertainment, "1", "0.75"},
    });
    const ProjectTotals one = AddUpProject(*doc, "1");
    EXPECT_EQ(one.subtotals,
              (std::array<std::string, kCategoryCount>{"20.00", "100.25", "0.0", "0.0", "0.75"}));
    EXPECT_EQ(one.total, "121.00");
    EXPECT_EQ(AddUpProject(*doc, "2").total, "50.01");
    // A selection without records still has a total, written as zero.
    const ProjectTotals none = AddUpProject(*doc, "4");
    EXPECT_EQ(none.subtotals[Index(Category::Hotel)], "0.0");
    EXPECT_EQ(none.total, "0");
    EXPECT_EQ(ProjectTotal({"0.0", "0.0", "0.0", "0.0", "0.0"}), "0");
}

} // namespace
