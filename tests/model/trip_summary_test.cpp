#include "model/trip/trip_summary.h"

#include <gtest/gtest.h>

namespace {

CRecord& Add(CKelvoraDoc& doc, Category c, const std::string& base, const std::string& project) {
    CRecordList& list = doc.List(c);
    if (list.front()->m_amount != kBlank) {
        list.push_back(NewRecord(c));
    }
    CRecord& r = *list.back();
    r.m_amount = base;
    r.m_baseAmount = base;
    r.m_project = project;
    return r;
}

TEST(TripSummary, ProjectsAreNamesAndNeverMixBaseCurrencies) {
    CKelvoraDoc dollars;
    dollars.OnNewDocument();
    dollars.m_baseCurrency = "US $";
    dollars.m_projectNames = {"Acme", "Zenith", "Acme", "", ""};
    Add(dollars, Category::Transportation, "10.00", "1");
    Add(dollars, Category::Transportation, "2.50", "3"); // the other place named Acme
    Add(dollars, Category::Meals, "7.25", "2");
    Add(dollars, Category::Meals, "1.00", " 1"); // not a place: charged to none
    Add(dollars, Category::Hotel, "90.00", "4"); // a place without a name
    CKelvoraDoc euros;
    euros.OnNewDocument();
    euros.m_baseCurrency = "Euro";
    euros.m_projectNames = {"Acme", "", "", "", ""};
    Add(euros, Category::Other, "5.00", "1");

    const std::vector<ProjectSummary> parts = SummarizeProjects(dollars);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].project, "Acme");
    EXPECT_EQ(parts[0].subtotals[Index(Category::Transportation)], "12.50");
    EXPECT_EQ(parts[0].subtotals[Index(Category::Hotel)], "0.0");
    EXPECT_EQ(parts[0].total, "12.50");
    EXPECT_EQ(parts[0].records, 2u);
    EXPECT_EQ(parts[1].project, ""); // the nameless place and the stray number
    EXPECT_EQ(parts[1].subtotals[Index(Category::Hotel)], "90.00");
    EXPECT_EQ(parts[1].subtotals[Index(Category::Meals)], "1.00");
    EXPECT_EQ(parts[2].project, "Zenith");

    std::vector<ProjectSummary> totals;
    AddProjects(totals, parts);
    AddProjects(totals, SummarizeProjects(euros));
    AddProjects(totals, parts);
    ASSERT_EQ(totals.size(), 4u);
    EXPECT_EQ(totals[0].total, "25.00");
    EXPECT_EQ(totals[0].trips, 2u);
    EXPECT_EQ(totals[3].project, "Acme");
    EXPECT_EQ(totals[3].baseCurrency, "Euro");
    EXPECT_EQ(totals[3].subtotals[Index(Category::Other)], "5.00");
}

TEST(TripSummary, TotalsEachBaseCurrencyFromTheStoredFigures) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_baseCurrency = "US $";
    doc.m_subtotals = {"1.10", "2.20", "0.0", "0", " "};
    doc.m_grandTotal = "3.30";
    Add(doc, Category::Hotel, "2.20", "1");
    doc.List(Category::Hotel).push_back(NewRecord(Category::Hotel)); // listed, though blank
    const TripSummary trip = SummarizeTrip(doc);
    EXPECT_EQ(trip.records, 2u); // the blank lists of a new trip count for nothing
    std::vector<CurrencyTotal> totals;
    AddTrip(totals, trip);
    AddTrip(totals, trip);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].sums.subtotals,
              (std::array<std::string, kCategoryCount>{"2.20", "4.40", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(totals[0].sums.grandTotal, "6.60");
    EXPECT_EQ(totals[0].sums.records, 4u);
    EXPECT_EQ(totals[0].trips, 2u);
}

} // namespace
