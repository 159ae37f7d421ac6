#include "cli/trip_summaries.h"

#include "cli/trip_io.h"

#include <algorithm>
#include <atomic>
#include <exception>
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
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < threads; ++t) {
        workers.emplace_back(work);
    }
    work();
    return results;
}
