#include "fake_host.h"
#include "model/trip/kelvora_doc.h"

#include <gtest/gtest.h>

namespace {

class CountingView : public CDocObserver {
public:
    void OnUpdate(CDocObserver*, long) override { ++updates; }
    int updates = 0;
};

// A new trip with a host and one view, and helpers to fill its lists.
class RecalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.OnNewDocument();
        doc.SetHost(&host);
        doc.AddView(&view);
    }
    void TearDown() override { doc.RemoveView(&view); }

    CRecord& Add(Category c, const std::string& currency, const std::string& amount) {
        CRecordList& list = doc.List(c);
        if (list.size() != 1 || list.front()->m_amount != " ") {
            list.push_back(NewRecord(c));
        }
        list.back()->m_currency = currency;
        list.back()->m_amount = amount;
        return *list.back();
    }
    void Rate(std::size_t slot, const std::string& name, const std::string& rate) {
        doc.m_currencyNames[slot] = name;
        doc.m_rates[slot] = rate;
    }

    FakeHost host;
    CountingView view;
    CKelvoraDoc doc;
};

TEST_F(RecalcTest, NewTripGetsZeroSubtotalsWithoutWarning) {
    doc.RecalcTotals();
    for (Category c : kAllCategories) {
        EXPECT_EQ(doc.Subtotal(c), "0.0");
        EXPECT_EQ(doc.List(c).front()->m_baseAmount, " ");
    }
    EXPECT_EQ(doc.m_grandTotal, "0");
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(host.invalidations, 1);
    EXPECT_EQ(view.updates, 1);
}

TEST_F(RecalcTest, DoesNothingWithoutAnActiveView) {
    Rate(0, "US $", "1.25");
    Add(Category::Transportation, "US $", "100");
    host.activeView = false;
    doc.RecalcTotals();
    doc.SetHost(nullptr);
    doc.RecalcTotals();
    EXPECT_EQ(doc.Subtotal(Category::Transportation), " ");
    EXPECT_EQ(doc.List(Category::Transportation).front()->m_baseAmount, " ");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(host.invalidations, 0);
    EXPECT_EQ(view.updates, 0);
}

TEST_F(RecalcTest, ConvertsAndTotalsEveryCategory) {
    Rate(0, "US $", "1.25");
    Rate(1, "Japan \xA5", "100");
    CRecord& taxi = Add(Category::Transportation, "US $", "100");
    Add(Category::Transportation, "Japan \xA5", "12500");
    CRecord& hotel = Add(Category::Hotel, "Japan \xA5", "10");
    Add(Category::Entertainment, "US $", "-25"); // a refund
    doc.RecalcTotals();
    EXPECT_EQ(taxi.m_baseAmount, "80.00");
    EXPECT_EQ(doc.Subtotal(Category::Transportation), "205.00");
    EXPECT_EQ(hotel.m_baseAmount, "0.10");
    EXPECT_EQ(doc.Subtotal(Category::Hotel), "0.10");
    EXPECT_EQ(doc.Subtotal(Category::Meals), "0.0");
    EXPECT_EQ(doc.Subtotal(Category::Other), "0.0");
    EXPECT_EQ(doc.Subtotal(Category::Entertainment), "-20.00");
    EXPECT_EQ(doc.m_grandTotal, "185.10");
    EXPECT_TRUE(host.warnings.empty());
}

TEST_F(RecalcTest, AZeroRateConvertsToZeroWithoutWarning) {
    Rate(0, "US $", "0.0");
    CRecord& taxi = Add(Category::Transportation, "US $", "100");
    doc.RecalcTotals();
    EXPECT_EQ(taxi.m_baseAmount, "0.0");
    // The sum of "0.0" and "0.0" is written by Format, which writes zero as "0".
    EXPECT_EQ(doc.Subtotal(Category::Transportation), "0");
    EXPECT_TRUE(host.warnings.empty());
}

TEST_F(RecalcTest, AnUnlistedCurrencyWarnsOnceAndStopsItsCategory) {
    Rate(0, "US $", "1.0");
    Add(Category::Meals, "US $", "10");
    CRecord& unlisted = Add(Category::Meals, "France franc", "50");
    CRecord& after = Add(Category::Meals, "US $", "20");
    Add(Category::Meals, "Italy lira", "30");
    unlisted.m_baseAmount = "old";
    after.m_baseAmount = "older";
    Add(Category::Other, "France franc", "5");
    CRecord& hotel = Add(Category::Hotel, "US $", "7");
    doc.RecalcTotals();
    EXPECT_EQ(host.warnings, (std::vector<std::string>{kWarnRates, kWarnRates}));
    EXPECT_EQ(doc.Subtotal(Category::Meals), "10.00");
    EXPECT_EQ(unlisted.m_baseAmount, "old");
    EXPECT_EQ(after.m_baseAmount, "older");
    EXPECT_EQ(doc.Subtotal(Category::Other), "0.0");
    EXPECT_EQ(hotel.m_baseAmount, "7.00");
    EXPECT_EQ(doc.m_grandTotal, "17.00");
}

// The warning box is modal, and the trip's windows may repaint while it is up:
// by then every total has been reset, the grand total with the subtotals.
TEST_F(RecalcTest, TotalsAreResetBeforeTheFirstWarning) {
    class SnapshotHost : public FakeHost {
    public:
        explicit SnapshotHost(const CKelvoraDoc& trip) : m_trip(trip) {}
        void ShowWarning(const std::string& text) override {
            FakeHost::ShowWarning(text);
            grandTotals.push_back(m_trip.m_grandTotal);
        }
        std::vector<std::string> grandTotals;

    private:
        const CKelvoraDoc& m_trip;
    };
    SnapshotHost snapshot(doc);
    doc.SetHost(&snapshot);
    doc.m_grandTotal = "99.00";
    Add(Category::Transportation, "France franc", "50");
    doc.RecalcTotals();
    EXPECT_EQ(snapshot.grandTotals, std::vector<std::string>{"0.0"});
    EXPECT_EQ(doc.m_grandTotal, "0");
    doc.SetHost(&host);
}

TEST_F(RecalcTest, BlankRecordsInUnlistedCurrenciesArePassedOver) {
    Rate(0, "US $", "2");
    Add(Category::Transportation, "US $", "10");
    Add(Category::Transportation, " ", " ");
    Add(Category::Transportation, "US $", "4");
    doc.RecalcTotals();
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_EQ(doc.Subtotal(Category::Transportation), "7.00");
}

TEST_F(RecalcTest, ACurrencyInSeveralSlotsConvertsWithItsFirstSlotOnce) {
    Rate(2, "US $", "2");
    Rate(5, "US $", "4");
    CRecord& taxi = Add(Category::Transportation, "US $", "10");
    doc.RecalcTotals();
    EXPECT_EQ(taxi.m_baseAmount, "5.00");
    EXPECT_EQ(doc.Subtotal(Category::Transportation), "5.00");
}

TEST_F(RecalcTest, NormalisationRestatesTheRatesAgainstTheBase) {
    Rate(0, "US $", "1.0");
    Rate(1, "Japan \xA5", "100");
    Rate(2, "Britain pound", "1.4");
    doc.m_baseCurrency = "Britain pound";
    CRecord& yen = Add(Category::Other, "Japan \xA5", "7142.86");
    EXPECT_TRUE(doc.NormalizeRates());
    EXPECT_EQ(doc.m_rates[0], "0.714285714285714");
    EXPECT_EQ(doc.m_rates[1], "71.4285714285714");
    EXPECT_EQ(doc.m_rates[2], "1.0");
    EXPECT_EQ(doc.m_rates[3], "0.0");
    EXPECT_EQ(yen.m_baseAmount, "100.00");
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_TRUE(doc.IsModified());

    // Again with the same base: every rate stays as it is written.
    doc.m_rates[1] = "110.5";
    EXPECT_TRUE(doc.NormalizeRates());
    EXPECT_EQ(doc.m_rates[0], "0.714285714285714");
    EXPECT_EQ(doc.m_rates[1], "110.5");
    EXPECT_EQ(doc.m_rates[3], "0.0");
}

// Changing the base currency and changing it back gives the rates back as
// they were typed, however small or large, and the totals with them.
TEST_F(RecalcTest, ABaseChangedAndChangedBackReturnsTheRates) {
    const std::vector<std::string> typed = {"1.0",         "0.3071", "157.123456", "0.0000615",
                                            "0.000000001", "16250",  "0.0000567",  "3.6725",
                                            "0.913257",    "0.0"};
    const std::vector<std::string> names = {"US $",   "Kuwait dinar", "Japan \xA5", "Euro",
                                            "Mexico", "Indonesia",    "Italy lira", "UAE",
                                            "Swiss",  "Spare"};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        Rate(i, names[i], typed[i]);
    }
    CRecord& euro = Add(Category::Hotel, "Euro", "1000");
    doc.m_baseCurrency = "US $";
    EXPECT_TRUE(doc.NormalizeRates());
    const std::string total = doc.m_grandTotal;
    for (std::size_t b = 1; b < 9; ++b) {
        doc.m_baseCurrency = names[b];
        EXPECT_TRUE(doc.NormalizeRates());
        EXPECT_EQ(doc.m_rates[b], "1.0");
        doc.m_baseCurrency = "US $";
        EXPECT_TRUE(doc.NormalizeRates());
        for (std::size_t i = 1; i < typed.size(); ++i) {
            EXPECT_EQ(doc.m_rates[i], typed[i]) << "by way of " << names[b];
        }
        EXPECT_EQ(doc.m_grandTotal, total);
    }
    EXPECT_EQ(euro.m_baseAmount, "16260162.60");
}

// A base currency whose rate is not known yet would make every other rate
// zero: nothing is restated, and the user is told.
TEST_F(RecalcTest, ABaseWithoutARateWipesNothing) {
    for (const std::string baseRate : {"0.0", "0", " ", "-2"}) {
        host.warnings.clear();
        Rate(0, "US $", "1.25");
        Rate(1, "Japan \xA5", baseRate);
        doc.m_baseCurrency = "Japan \xA5";
        EXPECT_FALSE(doc.NormalizeRates());
        EXPECT_EQ(host.warnings, std::vector<std::string>{kWarnBaseRate});
        EXPECT_EQ(doc.m_rates[0], "1.25");
        EXPECT_EQ(doc.m_rates[1], baseRate);
    }
    // No base chosen matches no place, not even one without a name.
    for (const std::string base : {"", " "}) {
        host.warnings.clear();
        doc.m_baseCurrency = base;
        EXPECT_FALSE(doc.NormalizeRates());
        EXPECT_EQ(host.warnings, std::vector<std::string>{kWarnBaseCurrency});
        EXPECT_EQ(doc.m_rates[0], "1.25");
    }
}

TEST_F(RecalcTest, ABaseNotAmongTheNamesWarnsAndChangesNothing) {
    Rate(0, "US $", "1.25");
    doc.m_baseCurrency = "Euro";
    Add(Category::Transportation, "US $", "100");
    EXPECT_FALSE(doc.NormalizeRates());
    EXPECT_EQ(host.warnings, std::vector<std::string>{kWarnBaseCurrency});
    EXPECT_EQ(doc.m_rates[0], "1.25");
    EXPECT_EQ(doc.Subtotal(Category::Transportation), " ");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.updates, 0);

    doc.SetHost(nullptr);
    EXPECT_FALSE(doc.NormalizeRates());
}

} // namespace
