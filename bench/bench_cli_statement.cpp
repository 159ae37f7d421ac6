// A year's statement of 1,000,000 rows into a week's trip: the dialog's
// reading (the statement decoded, guessed and planned, every row listed) and
// `kelvora-cli import`, each against Python's csv reader over the same file
// in the same run. Each runs in a process of its own, so that its peak memory
// (peak_MB) is its own.
#include "model/statement/statement_file.h"
#include "model/trip/trip_file.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 1'000'000;

// The trip, the statement and the anchor's script, made once and removed at exit.
class Files {
public:
    Files()
        : m_dir(fs::temp_directory_path() /
                ("kelvora_bench_statement_" + std::to_string(getpid()))) {
        fs::create_directories(m_dir);
        CKelvoraDoc doc;
        doc.OnNewDocument();
        doc.m_travelDates = "06/10/24 - 06/14/24"; // a working week
        doc.m_baseCurrency = "Euro";
        doc.m_currencyNames[0] = "Euro";
        doc.m_rates[0] = "1.0";
        if (!SaveTripFile(Trip(), doc)) {
            std::abort();
        }
        const char* const descriptions[] = {"TAXI BERLIN 4711",     "Hotel Adlon Kempinski",
                                            "Restaurant Borchardt", "Caf\xC3\xA9 Lodz",
                                            "Opera Garnier",        "Amazon Marketplace"};
        std::ofstream csv(Statement(), std::ios::binary);
        csv << "Date,Description,Amount,Currency\n";
        char line[128];
        for (int i = 0; i < kRows; ++i) {
            const int day = 1 + static_cast<int>(static_cast<long>(i) * 365 / kRows);
            // Day of the year to month and day, 2024 being a leap year.
            static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            int month = 0;
            int d = day;
            while (d > kMonthDays[month]) {
                d -= kMonthDays[month++];
            }
            const long cents = 100 + (static_cast<long>(i) * 3797) % 90000;
            std::snprintf(line, sizeof line, "2024-%02d-%02d,%s,%s%ld.%02ld,EUR\n", month + 1, d,
                          descriptions[i % 6], i % 7 == 0 ? "" : "-", cents / 100, cents % 100);
            csv << line;
        }
        std::ofstream(Script()) << "import csv, sys\n"
                                   "n = 0\n"
                                   "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                   "    for row in csv.reader(f):\n"
                                   "        n += 1\n";
    }
    ~Files() { fs::remove_all(m_dir); }

    std::string Trip() const { return (m_dir / "week.kvr").string(); }
    std::string Statement() const { return (m_dir / "year.csv").string(); }
    std::string Script() const { return (m_dir / "anchor.py").string(); }
    std::string Out() const { return (m_dir / "out.kvr").string(); }

private:
    fs::path m_dir;
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

// Waits for the child and records its peak memory; false when it failed.
bool Reap(pid_t pid, benchmark::State& state) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("the child process failed");
        return false;
    }
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return true;
}

void RunProgram(benchmark::State& state, std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
            !Reap(pid, state)) {
            state.SkipWithError("cannot run the program");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["rows"] = kRows;
}

void BM_PythonCsvReader(benchmark::State& state) {
    RunProgram(state, {"python3", TheFiles().Script(), TheFiles().Statement()});
}

void BM_CliImport(benchmark::State& state) {
    RunProgram(state, {KELVORA_CLI, "import", TheFiles().Trip(), TheFiles().Statement(),
                       TheFiles().Out(), "--costs", "negative"});
}

// What the import dialog does with the file on its worker: decode, guess and
// plan every row, the rows outside the trip listed too.
void BM_DialogReading(benchmark::State& state) {
    const Files& files = TheFiles();
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            CKelvoraDoc doc;
            if (!doc.ReadFile(files.Trip())) {
                _exit(1);
            }
            std::ifstream in(files.Statement(), std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            CStatement statement(std::move(bytes), doc);
            statement.Options().costs = CostSign::Negative;
            const ImportPlan plan = statement.Plan(doc);
            _exit(plan.records.size() + plan.skippedCount == kRows ? 0 : 1);
        }
        if (pid < 0 || !Reap(pid, state)) {
            break;
        }
    }
    state.counters["rows"] = kRows;
    state.counters["file_MB"] = static_cast<double>(fs::file_size(files.Statement())) / 1048576.0;
}

// The dialog's answer to the user choosing the other cost sign: the plan of
// every row turned, not read again.
void BM_DialogSignChange(benchmark::State& state) {
    const Files& files = TheFiles();
    CKelvoraDoc doc;
    if (!doc.ReadFile(files.Trip())) {
        state.SkipWithError("cannot read the trip");
        return;
    }
    std::ifstream in(files.Statement(), std::ios::binary);
    CStatement statement({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
                         doc);
    statement.Options().costs = CostSign::Negative;
    ImportPlan plan = statement.Plan(doc);
    for (auto _ : state) {
        FlipCostSign(plan, doc);
    }
    state.counters["rows"] = static_cast<double>(plan.records.size());
}

// The dialog's answer to any other option: every row read again with the
// new options. Arg 0: one category for every row (every row still reads);
// 1: a decimal comma on a file of decimal points (every row is skipped).
void BM_DialogOptionChange(benchmark::State& state) {
    const Files& files = TheFiles();
    CKelvoraDoc doc;
    if (!doc.ReadFile(files.Trip())) {
        state.SkipWithError("cannot read the trip");
        return;
    }
    std::ifstream in(files.Statement(), std::ios::binary);
    CStatement statement({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
                         doc);
    ImportOptions options = statement.Options();
    options.costs = CostSign::Negative;
    if (state.range(0) == 0) {
        options.category = Category::Meals;
    } else {
        options.decimal = DecimalSeparator::Comma;
    }
    for (auto _ : state) {
        const std::optional<ImportPlan> plan = statement.Plan(options, doc);
        benchmark::DoNotOptimize(plan->skippedCount);
    }
    state.counters["rows"] = kRows;
}

BENCHMARK(BM_PythonCsvReader)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CliImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DialogReading)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DialogSignChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DialogOptionChange)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
