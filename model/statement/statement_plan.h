#pragma once

#include "model/statement/planned_records.h"
#include "model/statement/statement_options.h"
#include "model/text/csv_reader.h"
#include "model/trip/kelvora_doc.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A row that cannot be read whole and is therefore left out whole.
struct SkippedRow {
    std::size_t line = 0;
    std::string reason; // UTF-8, a sentence without the line number
};

// Told of each row that is skipped, as it is.
using SkippedSink = std::function<void(const SkippedRow& row)>;

struct ImportPlan {
    // The rows that cannot be read that a plan keeps: the first ones, which
    // the dialog lists; a statement of nothing but bad rows (a decimal comma
    // chosen for points) keeps no more than these.
    static constexpr std::size_t kKeptSkipped = 1000;

    CPlannedRecords records;
    std::vector<SkippedRow> skipped; // the first kKeptSkipped
    std::size_t skippedCount = 0;    // all of them
    // The rows read outside the trip's days that were not kept as records.
    std::size_t outsideTrip = 0;

    std::size_t IncludedCount() const;
    // The characters replaced in the records to be added.
    std::size_t ReplacedCount() const;
};

// The sums of the amounts of a plan's rows, taken as the file writes them
// (before any sign is chosen), in cents: what the user sees to tell whether
// the costs are the positive or the negative amounts.
struct SignTotals {
    std::size_t positive = 0;
    std::size_t negative = 0;
    std::string positiveSum = "0.00";
    std::string negativeSum = "0.00"; // without its sign
};
SignTotals TotalsBySign(const ImportPlan& plan);

// What keeps the options from reading any row ("Choose the column that holds
// the dates."), or empty when they can.
std::string OptionsProblem(const ImportOptions& options);

// Reads rows into records, one at a time, so that a long statement is never
// held whole; Finish marks those the trip holds: each record of the trip
// accounts for one row, so that two equal coffees in the file against one in
// the trip leave one of them to add. Credits and rows outside the trip's days
// start out unticked.
class CImportPlanner {
public:
    // Without keepOutsideTrip, rows outside the trip's days are only counted.
    CImportPlanner(const ImportOptions& options, const CKelvoraDoc& doc,
                   bool keepOutsideTrip = true);
    // Rows given with their offset in source's text hold their fixed
    // fields only (CPlannedRecords).
    CImportPlanner(const ImportOptions& options, const CKelvoraDoc& doc, bool keepOutsideTrip,
                   CPlannedRecords::Source source);
    // Tells sink of every row skipped, past the ones the plan keeps too.
    void OnSkipped(SkippedSink sink);
    ~CImportPlanner();
    void Read(const CsvRow& row);
    // The row starts at that offset of the source's text.
    void Read(const CsvRow& row, std::size_t offset);
    // Makes room for that many records.
    void Reserve(std::size_t records);
    ImportPlan Finish();

private:
    struct Reader;
    std::unique_ptr<Reader> m_reader;
};

// The plan as reading it with the other cost sign gives it, without reading
// it again: every amount changes its sign, and the credits, the ticks and the
// records the trip holds follow. Only for a plan whose signs came from
// ImportOptions::costs (not from the file).
void FlipCostSign(ImportPlan& plan, const CKelvoraDoc& doc);

// Reads the rows the options point at (the table after options.firstRow,
// without its header row) with CImportPlanner.
ImportPlan PlanImport(const std::vector<CsvRow>& rows, const ImportOptions& options,
                      const CKelvoraDoc& doc);

// The currency names of the records to be added that are not among the trip's
// ten names, each once, in the order they first occur: their records convert
// only once the user has entered their rates.
std::vector<std::string> UnlistedCurrencies(const ImportPlan& plan, const CKelvoraDoc& doc);
