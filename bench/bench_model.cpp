// Loading, saving, recalculating and sorting trips up to the record limit,
// and the plain selection sort that the date sort replaces.
#include "model/trip/kelvora_doc.h"
#include "model/trip/sort_by_date.h"
#include "model/trip/trip_file.h"
#include "model/trip/trip_host.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

constexpr std::int64_t kRecordLimit = 16373;

class BenchHost : public CTripHost {
public:
    bool HasActiveView() const override { return true; }
    void ShowWarning(const std::string&) override {}
    void InvalidateActiveView() override {}
    void ShowTitleDialog() override {}
};

std::string RandomDate(std::mt19937& random) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", static_cast<int>(random() % 12 + 1),
                  static_cast<int>(random() % 28 + 1), static_cast<int>(random() % 100));
    return text;
}

void FillRecord(CRecord& record, std::mt19937& random) {
    static const char* const kCurrencies[] = {"US $", "Japan \xA5", "Britain pound", "Euro"};
    int n = 0;
    for (std::string* field : record.Fields()) {
        *field = "text " + std::to_string(n++);
    }
    record.m_date = RandomDate(random);
    record.m_receipt = std::to_string(random() % 100000);
    record.m_currency = kCurrencies[random() % 4];
    record.m_amount = std::to_string(random() % 100000) + "." + std::to_string(random() % 100);
    record.m_baseAmount = " ";
    record.m_project = std::to_string(random() % 5 + 1);
}

// A trip of count records in all, spread over the five lists.
void MakeTrip(CKelvoraDoc& doc, std::int64_t count) {
    std::mt19937 random(42);
    doc.OnNewDocument();
    doc.m_baseCurrency = "US $";
    const char* const names[] = {"US $", "Japan \xA5", "Britain pound", "Euro"};
    const char* const rates[] = {"1.0", "110.5000", "0.7143", "0.9000"};
    for (std::size_t i = 0; i < 4; ++i) {
        doc.m_currencyNames[i] = names[i];
        doc.m_rates[i] = rates[i];
    }
    for (std::int64_t i = 0; i < count; ++i) {
        const Category c = kAllCategories[static_cast<std::size_t>(i) % kCategoryCount];
        CRecordList& list = doc.List(c);
        if (static_cast<std::size_t>(i) >= kCategoryCount) {
            list.push_back(NewRecord(c));
        }
        FillRecord(*list.back(), random);
    }
}

CRecordList DatedRecords(std::int64_t count) {
    std::mt19937 random(7);
    CRecordList list;
    for (std::int64_t i = 0; i < count; ++i) {
        list.push_back(NewRecord(Category::Hotel));
        FillRecord(*list.back(), random);
    }
    return list;
}

CRecordList Copy(const CRecordList& list) {
    CRecordList copy;
    copy.reserve(list.size());
    for (const auto& record : list) {
        copy.push_back(record->Clone());
    }
    return copy;
}

// The selection sort as the order is defined: the keys are built again for
// every comparison, and the leftmost smallest key of the rest is exchanged
// into place.
void PlainSelectionSort(CRecordList& list) {
    for (std::size_t p = 0; p < list.size(); ++p) {
        std::size_t candidate = p;
        for (std::size_t q = p + 1; q < list.size(); ++q) {
            if (DateKey(list[q]->m_date) < DateKey(list[candidate]->m_date)) {
                candidate = q;
            }
        }
        std::swap(list[p], list[candidate]);
    }
}

bool SameOrder(const CRecordList& a, const CRecordList& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i]->m_date != b[i]->m_date || a[i]->m_receipt != b[i]->m_receipt) {
            return false;
        }
    }
    return a.size() == b.size();
}

void BM_LoadTrip(benchmark::State& state) {
    CKelvoraDoc source;
    MakeTrip(source, state.range(0));
    const std::vector<std::uint8_t> bytes = WriteTripBytes(source);
    for (auto _ : state) {
        const CTrip trip = ReadTripBytes(bytes);
        benchmark::DoNotOptimize(trip.m_grandTotal.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadTrip)
    ->RangeMultiplier(2)
    ->Range(1024, kRecordLimit)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_SaveTrip(benchmark::State& state) {
    // Saved as after opening, with each list's records one after the other in memory.
    CKelvoraDoc made;
    MakeTrip(made, state.range(0));
    const CTrip trip = ReadTripBytes(WriteTripBytes(made));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteTripBytes(trip));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveTrip)
    ->RangeMultiplier(2)
    ->Range(1024, kRecordLimit)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_RecalcTotals(benchmark::State& state) {
    CKelvoraDoc made;
    MakeTrip(made, state.range(0));
    CKelvoraDoc doc;
    static_cast<CTrip&>(doc) = ReadTripBytes(WriteTripBytes(made));
    BenchHost host;
    doc.SetHost(&host);
    for (auto _ : state) {
        doc.RecalcTotals();
        benchmark::DoNotOptimize(doc.m_grandTotal.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecalcTotals)
    ->RangeMultiplier(2)
    ->Range(1024, kRecordLimit)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_SortByDate(benchmark::State& state) {
    const CRecordList unsorted = DatedRecords(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        CRecordList list = Copy(unsorted);
        state.ResumeTiming();
        SortByDate(list);
        benchmark::DoNotOptimize(list.data());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortByDate)
    ->RangeMultiplier(2)
    ->Range(1024, kRecordLimit)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// One run of the plain selection sort at the record limit, with the date
// sort's result on the same records for its order and its speed-up.
void BM_PlainSelectionSort(benchmark::State& state) {
    const CRecordList unsorted = DatedRecords(kRecordLimit);
    CRecordList fast = Copy(unsorted);
    const auto start = std::chrono::steady_clock::now();
    SortByDate(fast);
    const std::chrono::duration<double> fastTime = std::chrono::steady_clock::now() - start;
    double plainSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CRecordList plain = Copy(unsorted);
        state.ResumeTiming();
        const auto plainStart = std::chrono::steady_clock::now();
        PlainSelectionSort(plain);
        plainSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - plainStart).count();
        state.PauseTiming();
        if (!SameOrder(plain, fast)) {
            state.SkipWithError("the date sort gave another order than the selection sort");
        }
        plain.clear();
        state.ResumeTiming();
    }
    state.counters["speedup"] =
        plainSeconds / static_cast<double>(state.iterations()) / fastTime.count();
}
BENCHMARK(BM_PlainSelectionSort)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
