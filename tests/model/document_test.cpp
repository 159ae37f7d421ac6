#include "fake_host.h"
#include "model/trip/kelvora_doc.h"

#include <gtest/gtest.h>

namespace {

TEST(KelvoraDoc, NewTripIsBlankUnmodifiedAndShowsTheTitleDialog) {
    FakeHost host;
    CKelvoraDoc doc;
    doc.SetHost(&host);
    doc.SetPathName("/tmp/old.kvr");
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(host.titleDialogs, 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_EQ(doc.m_baseCurrency, " ");
    EXPECT_EQ(doc.m_grandTotal, " ");
    EXPECT_EQ(doc.m_organization, "");
    EXPECT_EQ(doc.m_selectedProject, "");
    CurrencyTexts unnamed;
    CurrencyTexts unused;
    unused.fill("0.0");
    EXPECT_EQ(doc.m_currencyNames, unnamed);
    EXPECT_EQ(doc.m_rates, unused);
    EXPECT_EQ(doc.ScreenFont().m_height, -17);
    EXPECT_EQ(doc.PrinterFont().m_faceName, "Arial");
    for (Category c : kAllCategories) {
        ASSERT_EQ(doc.List(c).size(), 1u);
        EXPECT_EQ(doc.List(c).front()->GetCategory(), c);
        EXPECT_EQ(doc.Subtotal(c), " ");
    }
    EXPECT_TRUE(CountsAsEmpty(doc.List(Category::Hotel)));
}

TEST(KelvoraDoc, ATripSetUpAgainIsNewAgain) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_organization = "Sales";
    doc.m_rates[3] = "2.5";
    doc.PrinterFont().m_weight = 700;
    doc.List(Category::Meals).push_back(NewRecord(Category::Meals));
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_organization, "");
    EXPECT_EQ(doc.m_rates[3], "0.0");
    EXPECT_EQ(doc.PrinterFont(), CUseFont{});
    EXPECT_EQ(doc.List(Category::Meals).size(), 1u);
}

TEST(KelvoraDoc, EmptyingDeletesTheRecordsOnly) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_travelerName = "Ann";
    doc.DeleteContents();
    for (Category c : kAllCategories) {
        EXPECT_TRUE(doc.List(c).empty());
    }
    EXPECT_EQ(doc.m_travelerName, "Ann");
    EXPECT_EQ(doc.m_rates[0], "0.0");
}

class Recorder : public CDocObserver {
public:
    Recorder(CDocument& doc, std::vector<std::string>& log, std::string name)
        : m_doc(doc), m_log(log), m_name(std::move(name)) {}
    void OnUpdate(CDocObserver* sender, long hint) override {
        m_log.push_back(m_name + ":" + std::to_string(hint) + (sender ? ":from" : ""));
        if (closeOnUpdate) {
            m_doc.RemoveView(this);
        }
    }
    bool closeOnUpdate = false;

private:
    CDocument& m_doc;
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(Document, UpdatesEveryViewButTheSenderInOrder) {
    CKelvoraDoc doc;
    std::vector<std::string> log;
    Recorder a(doc, log, "a");
    Recorder b(doc, log, "b");
    Recorder c(doc, log, "c");
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&c);
    doc.AddView(&a);
    doc.UpdateAllViews(nullptr);
    doc.UpdateAllViews(&b, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0", "c:0", "a:7:from", "c:7:from"}));

    // A view that closes while it updates leaves the others to be told.
    log.clear();
    a.closeOnUpdate = true;
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0", "c:0"}));
    EXPECT_EQ(doc.GetViews().size(), 2u);
    doc.RemoveView(&b);
    doc.RemoveView(&c);
}

} // namespace
