#include "cli/cli_error.h"
#include "cli/cli_text.h"
#include "cli/command_runs.h"
#include "cli/escaped_text.h"
#include "cli/trip_summaries.h"
#include "cli/usable_cpus.h"
#include "model/text/cp1252.h"
#include "model/text/csv_writer.h"
#include "model/text/decimal_text.h"
#include "model/trip/record_fields.h"

#include <algorithm>
#include <ostream>
#include <tuple>

namespace {

// A stored text for the CSV: UTF-8, with the blank of a text never set empty.
std::string Cell(const std::string& text) {
    return text == kBlank ? std::string() : Cp1252ToUtf8(text);
}

// An amount with two decimals, as every amount of one output is written; a
// figure never calculated stays empty.
std::string Amount(const std::string& text) {
    if (text == kBlank || text.empty()) {
        return {};
    }
    return FixedDecimals(text, 2).value_or(Cp1252ToUtf8(text));
}

void AppendFigures(std::vector<std::string>& row,
                   const std::array<std::string, kCategoryCount>& subtotals,
                   const std::string& total) {
    for (const std::string& s : subtotals) {
        row.push_back(Amount(s));
    }
    row.push_back(Amount(total));
}

// Project names as a reader looks them up: letter case aside, then as written.
bool ProjectOrder(const ProjectSummary& a, const ProjectSummary& b) {
    const std::string x = Cp1252Lower(a.project);
    const std::string y = Cp1252Lower(b.project);
    return std::tie(x, a.baseCurrency) < std::tie(y, b.baseCurrency);
}

std::vector<std::string> CategoryColumns() {
    std::vector<std::string> names;
    for (Category c : kAllCategories) {
        names.emplace_back(CategoryName(c));
    }
    return names;
}

std::string TripLines(std::span<const std::string> paths, const std::vector<FileSummary>& files) {
    std::vector<std::string> header = {"kind",         "file",  "traveler",
                                       "organization", "dates", "base_currency"};
    for (std::string& name : CategoryColumns()) {
        header.push_back(std::move(name));
    }
    header.insert(header.end(), {"grand_total", "records", "trips"});
    std::string out;
    AppendCsvRow(out, header);
    std::vector<CurrencyTotal> totals;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].error.empty()) {
            continue;
        }
        const TripSummary& t = files[i].trip;
        std::vector<std::string> row = {"trip",           paths[i],
                                        Cell(t.traveler), Cell(t.organization),
                                        Cell(t.dates),    Cell(t.baseCurrency)};
        AppendFigures(row, t.subtotals, t.grandTotal);
        row.insert(row.end(), {std::to_string(t.records), "1"});
        AppendCsvRow(out, row);
        AddTrip(totals, t);
    }
    for (const CurrencyTotal& total : totals) {
        std::vector<std::string> row = {"total", "", "", "", "", Cell(total.sums.baseCurrency)};
        AppendFigures(row, total.sums.subtotals, total.sums.grandTotal);
        row.insert(row.end(), {std::to_string(total.sums.records), std::to_string(total.trips)});
        AppendCsvRow(out, row);
    }
    return out;
}

std::string ProjectLines(const std::vector<FileSummary>& files) {
    std::vector<std::string> header = {"project", "base_currency"};
    for (std::string& name : CategoryColumns()) {
        header.push_back(std::move(name));
    }
    header.insert(header.end(), {"total", "records", "trips"});
    std::string out;
    AppendCsvRow(out, header);
    std::vector<ProjectSummary> totals;
    for (const FileSummary& file : files) {
        AddProjects(totals, file.projects);
    }
    std::stable_sort(totals.begin(), totals.end(), ProjectOrder);
    for (const ProjectSummary& p : totals) {
        std::vector<std::string> row = {Cp1252ToUtf8(p.project), Cell(p.baseCurrency)};
        AppendFigures(row, p.subtotals, p.total);
        row.insert(row.end(), {std::to_string(p.records), std::to_string(p.trips)});
        AppendCsvRow(out, row);
    }
    return out;
}

} // namespace

int RunSummary(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> paths;
    bool byProject = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--by") {
            if (i + 1 >= args.size() || args[i + 1] != "project") {
                throw CliError(CliText("kelvora-cli", "--by: use --by project"));
            }
            byProject = true;
            ++i;
        } else if (args[i].starts_with("--")) {
            throw CliError(CliText("kelvora-cli", "unknown option \"%1\"").Arg(args[i]));
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.empty()) {
        throw CliError(CliText("kelvora-cli", "no trip files given"));
    }
    const std::vector<FileSummary> files = SummarizeFiles(paths, byProject, UsableCpuCount());
    out << (byProject ? ProjectLines(files) : TripLines(paths, files));
    int status = 0;
    for (const FileSummary& file : files) {
        if (!file.error.empty()) {
            err << "kelvora-cli: " << EscapedText(file.error) << "\n";
            status = 1;
        }
    }
    return status;
}
