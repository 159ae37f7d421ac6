#pragma once

#include "model/trip/trip_summary.h"

#include <span>
#include <string>
#include <vector>

// What reading one trip file for a summary gave.
struct FileSummary {
    std::string error; // why the file did not read; empty when it did
    TripSummary trip;
    std::vector<ProjectSummary> projects; // only when asked for
};

// Reads the files with as many threads as given, each taking the next file
// not yet taken, and summarizes each; the results are in the order of paths.
std::vector<FileSummary> SummarizeFiles(std::span<const std::string> paths, bool projects,
                                        unsigned threads);
