// Feeds arbitrary bytes to the statement import as a CSV file. Every row of
// the table is either read into a record of the trip's forms or skipped with
// a reason, and the records then added make a trip that writes.
#include "model/statement/statement_file.h"
#include "model/statement/statement_plan.h"
#include "model/statement/statement_records.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"

#include <cstdint>
#include <cstdlib>
#include <regex>

namespace {

void Check(bool sound) {
    if (!sound) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_baseCurrency = "Euro";
    doc.m_currencyNames[0] = "Euro";
    doc.m_rates[0] = "1.0";
    CStatement statement({data, data + size}, doc);
    ImportOptions& options = statement.Options();
    if (!OptionsProblem(options).empty()) {
        // Whatever the guess left open, read the first columns as they come.
        options.columns = {0, 1, 2, kNoColumn};
        options.currency = "Euro";
        options.dateFormat = DateFormat::Iso;
        options.costs = CostSign::Negative;
        options.tripCsv = false;
    }
    const ImportPlan plan = statement.Plan(doc);
    const std::size_t first = options.firstRow + (options.header ? 1 : 0);
    std::size_t rows = 0;
    CsvCursor cursor(statement.Text(), options.separator);
    for (CsvRow row; cursor.Next(row);) {
        ++rows;
    }
    rows = rows > first ? rows - first : 0;
    Check(plan.records.size() + plan.skippedCount + plan.outsideTrip == rows);
    static const std::regex kDate("[0-9]{2}/[0-9]{2}/[0-9]{2}");
    static const std::regex kAmount("-?(0|[1-9][0-9]*)\\.[0-9]{2,}");
    for (const PlannedRecord& record : plan.records) {
        if (record.exact) {
            continue; // a trip's own export: its fields as written
        }
        Check(std::regex_match(record.date, kDate));
        Check(std::regex_match(record.amount, kAmount));
        Check(!record.currency.empty() && !record.description.empty());
    }
    for (const SkippedRow& row : plan.skipped) {
        Check(!row.reason.empty());
    }
    AddToTrip(plan, kBlank, doc);
    WriteTripBytes(doc);
    return 0;
}
