#include "model/statement_plan.h"

#include "model/archive.h"
#include "model/ascii_text.h"
#include "model/convert.h"
#include "model/cp1252_nearest.h"
#include "model/statement_currency.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// What makes two transactions the same for the import.
using RecordKey = std::tuple<std::string, std::string, double>;

// A cell quoted in a reason, short enough for one line of a list.
std::string Quoted(std::string_view cell) {
    constexpr std::size_t kLongest = 40;
    cell = TrimBlanks(cell);
    if (cell.size() <= kLongest) {
        return "\"" + std::string(cell) + "\"";
    }
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) {
        --cut; // not inside a UTF-8 character
    }
    return "\"" + std::string(cell.substr(0, cut)) + "...\"";
}

// Runs of blanks, tabs and line breaks become one blank.
std::string OneLine(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out.push_back(' ');
            blank = false;
        }
        out.push_back(c);
    }
    return out;
}

// The date of a trip's record as the import writes dates, when it reads as one.
std::string TripDateOf(const std::string& date) {
    for (DateFormat f : {DateFormat::MonthDayShortYear, DateFormat::MonthDayYear}) {
        if (const std::optional<CalendarDate> d = ParseDate(date, f)) {
            return TripDate(*d);
        }
    }
    return date;
}

RecordKey KeyOf(const std::string& date, const std::string& currency, const std::string& amount) {
    return {TripDateOf(date), currency, ReadNumber(amount)};
}

std::map<RecordKey, std::size_t> TripRecords(const CKelvoraDoc& doc) {
    std::map<RecordKey, std::size_t> count;
    for (const CRecordList& list : doc.m_lists) {
        for (const auto& record : list) {
            if (record->m_amount != kBlank) {
                ++count[KeyOf(record->m_date, record->m_currency, record->m_amount)];
            }
        }
    }
    return count;
}

class RowReader {
public:
    RowReader(const ImportOptions& options, const CKelvoraDoc& doc, ImportPlan& plan)
        : m_options(options), m_doc(doc), m_plan(plan) {}

    void Read(const CsvRow& row) {
        m_row = &row;
        if (row.unclosedQuote) {
            Skip("a quotation mark opened in this row is never closed");
            return;
        }
        PlannedRecord record;
        record.line = row.line;
        // Each reading stops at the first fault, so a row is listed once.
        const std::optional<std::string_view> dateCell = Cell(m_options.columns.date, "date");
        if (!dateCell) {
            return;
        }
        const std::optional<CalendarDate> date = ParseDate(*dateCell, m_options.dateFormat);
        if (!date) {
            Skip(TrimBlanks(*dateCell).empty()
                     ? "the date is missing"
                     : "the date " + Quoted(*dateCell) + " does not read as " +
                           std::string(DateFormatName(m_options.dateFormat)));
            return;
        }
        record.date = TripDate(*date);
        const std::optional<std::string_view> amountCell = Cell(m_options.columns.amount, "amount");
        if (!amountCell) {
            return;
        }
        const std::optional<std::string> amount = ParseAmount(*amountCell, m_options.decimal);
        if (!amount) {
            Skip(TrimBlanks(*amountCell).empty()
                     ? "the amount is missing"
                     : "the amount " + Quoted(*amountCell) + " does not read as a number with " +
                           (m_options.decimal == DecimalSeparator::Point ? "a decimal point"
                                                                         : "a decimal comma"));
            return;
        }
        record.amount = m_options.costsNegative ? NegatedAmount(*amount) : *amount;
        if (!ReadCurrency(record)) {
            return;
        }
        if (m_options.columns.description != kNoColumn) {
            const std::optional<std::string_view> text =
                Cell(m_options.columns.description, "description");
            if (!text) {
                return;
            }
            record.description = Utf8ToCp1252Nearest(OneLine(*text), record.replaced);
        }
        if (record.description.size() > kMaxTextLength) {
            Skip("the description is longer than a trip can store (" +
                 std::to_string(kMaxTextLength) + " characters)");
            return;
        }
        if (record.description.empty()) {
            record.description = kBlank;
        }
        record.category =
            m_options.category
                ? *m_options.category
                : m_options.rules.Classify(
                      m_options.columns.description == kNoColumn
                          ? std::string_view()
                          : row.cells[static_cast<std::size_t>(m_options.columns.description)]);
        m_plan.records.push_back(std::move(record));
    }

private:
    void Skip(std::string reason) { m_plan.skipped.push_back({m_row->line, std::move(reason)}); }

    // The cell of a mapped column; the row is skipped when it is too short.
    std::optional<std::string_view> Cell(int column, std::string_view what) {
        const auto index = static_cast<std::size_t>(column);
        if (column == kNoColumn || index >= m_row->cells.size()) {
            Skip("the row has " + std::to_string(m_row->cells.size()) +
                 (m_row->cells.size() == 1 ? " column" : " columns") + ", so it has no " +
                 std::string(what) +
                 (column == kNoColumn ? "" : " in column " + std::to_string(column + 1)));
            return std::nullopt;
        }
        return m_row->cells[index];
    }

    bool ReadCurrency(PlannedRecord& record) {
        if (m_options.columns.currency == kNoColumn) {
            if (m_options.currency.empty()) {
                Skip("no currency is chosen for the rows");
                return false;
            }
            record.currency = m_options.currency;
            return true;
        }
        const std::optional<std::string_view> cell = Cell(m_options.columns.currency, "currency");
        if (!cell) {
            return false;
        }
        if (TrimBlanks(*cell).empty()) {
            Skip("the currency is missing");
            return false;
        }
        std::optional<std::string> name = CurrencyOfCell(*cell, m_doc);
        if (!name) {
            Skip("the currency " + Quoted(*cell) +
                 " is neither a currency code nor one of the trip's currencies");
            return false;
        }
        record.currency = std::move(*name);
        return true;
    }

    const ImportOptions& m_options;
    const CKelvoraDoc& m_doc;
    ImportPlan& m_plan;
    const CsvRow* m_row = nullptr;
};

} // namespace

std::string OptionsProblem(const ImportOptions& options) {
    const ColumnMap& c = options.columns;
    if (c.date == kNoColumn) {
        return "Choose the column that holds the dates.";
    }
    if (c.amount == kNoColumn) {
        return "Choose the column that holds the amounts.";
    }
    if (c.currency == kNoColumn && options.currency.empty()) {
        return "Choose the column that holds the currencies, or one currency for all rows.";
    }
    const int used[] = {c.date, c.description, c.amount, c.currency};
    for (std::size_t i = 0; i < std::size(used); ++i) {
        for (std::size_t j = i + 1; j < std::size(used); ++j) {
            if (used[i] != kNoColumn && used[i] == used[j]) {
                return "Column " + std::to_string(used[i] + 1) + " is chosen twice.";
            }
        }
    }
    return {};
}

std::size_t ImportPlan::IncludedCount() const {
    return static_cast<std::size_t>(std::count_if(
        records.begin(), records.end(), [](const PlannedRecord& r) { return r.include; }));
}

std::size_t ImportPlan::ReplacedCount() const {
    std::size_t count = 0;
    for (const PlannedRecord& r : records) {
        count += r.include ? r.replaced : 0;
    }
    return count;
}

ImportPlan PlanImport(const std::vector<CsvRow>& rows, const ImportOptions& options,
                      const CKelvoraDoc& doc) {
    ImportPlan plan;
    RowReader reader(options, doc, plan);
    const std::size_t first = options.firstRow + (options.header ? 1 : 0);
    for (std::size_t r = first; r < rows.size(); ++r) {
        reader.Read(rows[r]);
    }
    std::map<RecordKey, std::size_t> inTrip = TripRecords(doc);
    for (PlannedRecord& record : plan.records) {
        const auto found = inTrip.find(KeyOf(record.date, record.currency, record.amount));
        if (found != inTrip.end() && found->second > 0) {
            --found->second;
            record.inTrip = true;
            record.include = false;
        }
    }
    return plan;
}

std::vector<std::string> UnlistedCurrencies(const ImportPlan& plan, const CKelvoraDoc& doc) {
    std::vector<std::string> names;
    for (const PlannedRecord& record : plan.records) {
        if (record.include && !doc.FindCurrencySlot(record.currency) &&
            std::find(names.begin(), names.end(), record.currency) == names.end()) {
            names.push_back(record.currency);
        }
    }
    return names;
}
