// kelvora-cli summary's reading of many trip files: files per second with one
// thread against two and four, and against a worker for every processor the
// process may use (run it under taskset to see the scaling on a few cores).
#include "cli/trip_summaries.h"
#include "cli/usable_cpus.h"
#include "model/trip/trip_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int kTrips = 2000;

// A folder of trips of a few dozen records each, made once and removed at exit.
class TripFolder {
public:
    TripFolder() : m_dir(fs::temp_directory_path() / "kelvora_bench_summary") {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        for (int t = 0; t < kTrips; ++t) {
            CKelvoraDoc doc;
            doc.OnNewDocument();
            doc.m_baseCurrency = "US $";
            for (int r = 0; r < 40; ++r) {
                const Category c = kAllCategories[static_cast<std::size_t>(r) % kCategoryCount];
                doc.List(c).push_back(NewRecord(c));
                doc.List(c).back()->m_amount = std::to_string(r) + ".50";
                doc.List(c).back()->m_baseAmount = std::to_string(r) + ".50";
                doc.List(c).back()->m_project = std::to_string(1 + r % 5);
            }
            const std::vector<std::uint8_t> bytes = WriteTripBytes(doc);
            m_paths.push_back((m_dir / ("trip" + std::to_string(t) + ".kvr")).string());
            std::ofstream(m_paths.back(), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    }
    ~TripFolder() { fs::remove_all(m_dir); }

    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    fs::path m_dir;
    std::vector<std::string> m_paths;
};

const TripFolder& Folder() {
    static const TripFolder folder;
    return folder;
}

void Summarize(benchmark::State& state, unsigned threads) {
    const std::vector<std::string>& paths = Folder().Paths();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SummarizeFiles(paths, true, threads));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths.size()));
    state.counters["threads"] = threads;
}

void BM_SummaryOneByOne(benchmark::State& state) {
    Summarize(state, 1);
}
BENCHMARK(BM_SummaryOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SummaryThreads(benchmark::State& state) {
    Summarize(state, static_cast<unsigned>(state.range(0)));
}
BENCHMARK(BM_SummaryThreads)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SummaryThreadPerCore(benchmark::State& state) {
    Summarize(state, UsableCpuCount());
}
BENCHMARK(BM_SummaryThreadPerCore)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
