#include "model/trip/kelvora_doc.h"
#include "model/trip/sort_by_date.h"

#include <gtest/gtest.h>
#include <random>

namespace {

CRecordList Dated(const std::vector<std::string>& dates) {
    CRecordList list;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        list.push_back(NewRecord(Category::Meals));
        list.back()->m_date = dates[i];
        list.back()->m_receipt = std::to_string(i);
    }
    return list;
}

std::vector<std::string> Receipts(const CRecordList& list) {
    std::vector<std::string> receipts;
    for (const auto& record : list) {
        receipts.push_back(record->m_receipt);
    }
    return receipts;
}

// The selection sort the order is defined by: the leftmost smallest key of the
// rest of the list is exchanged into place.
void SelectionSort(CRecordList& list) {
    std::vector<std::int32_t> keys;
    for (const auto& record : list) {
        keys.push_back(DateKey(record->m_date));
    }
    for (std::size_t p = 0; p < list.size(); ++p) {
        std::size_t candidate = p;
        for (std::size_t q = p + 1; q < list.size(); ++q) {
            if (keys[q] < keys[candidate]) {
                candidate = q;
            }
        }
        std::swap(list[p], list[candidate]);
        std::swap(keys[p], keys[candidate]);
    }
}

TEST(DateKey, IsYearMonthDayReadAsAWholeNumber) {
    const struct {
        std::string date;
        std::int32_t key;
    } cases[] = {
        {"12/31/95", 951231},
        {"01/05/00", 105},
        {"12-31-99", 991231},
        {"12/31/95 and more", 951231},
        {"5/1/95", 5}, // "5/" "/9": the number ends at the "/"
        {" ", 0},
        {"", 0},
        {"12/31", 1231}, // no year: month and day only
        {"12/3", 123},
        {"1", 1},
        {"-1/01/95", 95},
        {"12/31/-9", -91231},
        {"ab/cd/ef", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateKey(c.date), c.key) << '"' << c.date << '"';
    }
}

TEST(SortByDate, PutsDatesInOrder) {
    const struct {
        std::vector<std::string> dates;
        std::vector<std::string> receipts;
    } cases[] = {
        {{}, {}},
        {{"12/31/95"}, {"0"}},
        {{"12/31/95", "01/15/95", "06/30/95"}, {"1", "2", "0"}},
        {{"12/31/99", "01/01/00"}, {"1", "0"}},
        // Not stable: A and B, equal, followed by the earlier C give C, B, A.
        {{"05/01/95", "05/01/95", "03/01/95"}, {"2", "1", "0"}},
        {{"05/01/95", " ", "03/01/95", ""}, {"1", "3", "2", "0"}},
    };
    for (const auto& c : cases) {
        CRecordList list = Dated(c.dates);
        SortByDate(list);
        EXPECT_EQ(Receipts(list), c.receipts);
    }
}

TEST(SortByDate, GivesTheSelectionSortsOrderOnRandomDates) {
    std::mt19937 random(20240501);
    for (std::size_t size : {2u, 3u, 7u, 64u, 513u}) {
        for (int round = 0; round < 5; ++round) {
            std::uniform_int_distribution<int> day(1, 1 + round * 3); // many equal keys
            std::uniform_int_distribution<int> form(0, 9);
            std::vector<std::string> dates;
            for (std::size_t i = 0; i < size; ++i) {
                char text[16];
                const int f = form(random);
                if (f == 0) {
                    dates.emplace_back(" ");
                } else if (f == 1) {
                    std::snprintf(text, sizeof text, "%d/%d/9%d", day(random), day(random),
                                  day(random) % 10);
                    dates.emplace_back(text);
                } else {
                    std::snprintf(text, sizeof text, "%02d/%02d/%02d", day(random), day(random),
                                  (day(random) * 7) % 100);
                    dates.emplace_back(text);
                }
            }
            CRecordList fast = Dated(dates);
            CRecordList plain = Dated(dates);
            SortByDate(fast);
            SelectionSort(plain);
            ASSERT_EQ(Receipts(fast), Receipts(plain)) << size << " records, round " << round;
        }
    }
}

class CountingView : public CDocObserver {
public:
    void OnUpdate(CDocObserver*, long) override { ++updates; }
    int updates = 0;
};

TEST(SortByDate, TheTripSortsEachListAndTellsItsViews) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    CountingView view;
    doc.AddView(&view);
    for (Category c : kAllCategories) {
        doc.List(c).front()->m_date = "12/31/95";
        doc.List(c).push_back(NewRecord(c));
        doc.List(c).back()->m_date = "01/01/95";
    }
    doc.m_subtotals.fill("1.00");
    doc.OnSortDate();
    for (Category c : kAllCategories) {
        EXPECT_EQ(doc.List(c).front()->m_date, "01/01/95");
        EXPECT_EQ(doc.List(c).front()->GetCategory(), c);
        EXPECT_EQ(doc.Subtotal(c), "1.00");
    }
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.updates, 1);
    doc.RemoveView(&view);
}

TEST(SortByDate, ASingleRecordTripIsMarkedModifiedAllTheSame) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.OnSortDate();
    EXPECT_TRUE(doc.IsModified());
}

} // namespace
