#pragma once

#include "model/statement/statement_options.h"
#include "model/text/csv_reader.h"
#include "model/trip/kelvora_doc.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A statement row read into the fields of a transaction, in the forms the
// trip stores: windows-1252 texts, the date as "mm/dd/yy", the amount as the
// program writes amounts, a currency name.
struct PlannedRecord {
    std::size_t line = 0; // where the row starts in the file, from 1
    std::string date;
    std::string description; // " " when the row has none
    std::string amount;
    std::string currency;
    Category category = Category::Other;
    // The trip already holds a record of the same date, amount and currency.
    bool inTrip = false;
    // Whether the record is to be added; rows already in the trip start out
    // left out.
    bool include = true;
    // Characters of the description that windows-1252 cannot hold and that
    // became their nearest form.
    std::size_t replaced = 0;
    // Money paid in (a refund, a payment): its amount is negative, and it is
    // added, as a negative cost, only when the user ticks it.
    bool credit = false;
    // The date lies outside the trip's days: listed, but not ticked.
    bool outsideTrip = false;
    // A row of the trip's own CSV export: the record it was, every field.
    std::shared_ptr<const CRecord> exact = nullptr;
};

// A row that cannot be read whole and is therefore left out whole.
struct SkippedRow {
    std::size_t line = 0;
    std::string reason; // UTF-8, a sentence without the line number
};

struct ImportPlan {
    std::vector<PlannedRecord> records;
    std::vector<SkippedRow> skipped;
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
    ~CImportPlanner();
    void Read(const CsvRow& row);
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
