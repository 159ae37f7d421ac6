#include "cli/trip_summaries.h"

#include "cli/trip_io.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <malloc.h>
#include <thread>

namespace {

FileSummary Summarize(const std::string& path, bool projects) {
    FileSummary result;
    try {
        CKelvoraDoc doc;
        LoadTrip(path, doc);
        result.trip = SummarizeTrip(doc);
        if (projects) {
            result.projects = SummarizeProjects(doc);
        }
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

// Each trip read takes a few megabytes and gives them back when it is
// summarized. The C library returned them to the system after every trip
// (madvise, brk) and took them again for the next, and each return stopped
// every other worker's memory use until the page tables were cleared: a
// quarter of one worker's time, and on four processors the workers waited on
// each other. The command ends soon after, so the freed memory is kept for
// the next trip instead.
void KeepFreedMemory() {
    constexpr int kKeep = 256 << 20;
    constexpr int kLargestFromHeap = 32 << 20; // the C library's upper bound
    mallopt(M_TRIM_THRESHOLD, kKeep);
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
}

} // namespace

std::vector<FileSummary> SummarizeFiles(std::span<const std::string> paths, bool projects,
                                        unsigned threads) {
    std::vector<FileSummary> results(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            results[i] = Summarize(paths[i], projects);
        }
    };
    threads = std::clamp<unsigned>(threads, 1,
                                   static_cast<unsigned>(std::max<std::size_t>(paths.size(), 1)));
    KeepFreedMemory();
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < threads; ++t) {
        workers.emplace_back(work);
    }
    work();
    return results;
}
