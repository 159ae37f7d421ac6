#include "model/statement/statement_plan.h"

#include "model/statement/statement_currency.h"
#include "model/statement/statement_records.h"
#include "model/text/ascii_text.h"
#include "model/text/cp1252_nearest.h"
#include "model/text/decimal_text.h"
#include "model/translatable.h"
#include "model/trip/archive.h"
#include "model/trip/convert.h"
#include "model/trip/trip_csv.h"
#include "model/trip/trip_dates.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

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

} // namespace

struct CImportPlanner::Reader {
    Reader(const ImportOptions& options, const CKelvoraDoc& doc, bool keepOutsideTrip)
        : m_options(options), m_doc(doc), m_trip(TripDateSpan(doc)),
          m_keepOutsideTrip(keepOutsideTrip), m_matcher(options.rules) {}

    void Read(const CsvRow& row) {
        m_row = &row;
        switch (row.fault) {
        case CsvFault::UnclosedQuote:
            Skip("a quotation mark opened in this row is not closed before the line ends");
            return;
        case CsvFault::TooLong:
            Skip("the row is longer than " + std::to_string(kMaxCsvRowBytes) +
                 " characters, more than any statement writes");
            return;
        case CsvFault::TooManyColumns:
            Skip("the row has more than " + std::to_string(kMaxCsvColumns) + " columns");
            return;
        case CsvFault::None:
            break;
        }
        if (m_options.tripCsv) {
            ReadTripRow();
            return;
        }
        PlannedRecord record;
        record.line = row.line;
        // Each reading stops at the first fault, so a row is listed once.
        const std::optional<std::string_view> dateCell = Cell(m_options.columns.date, "date");
        if (!dateCell) {
            return;
        }
        const DateFormat format = m_options.dateFormat.value_or(DateFormat::Iso);
        const std::optional<CalendarDate> date = ParseDate(*dateCell, format);
        if (!date) {
            Skip(TrimBlanks(*dateCell).empty()
                     ? "the date is missing"
                     : "the date " + Quoted(*dateCell) + " does not read as " +
                           std::string(DateFormatName(format)));
            return;
        }
        record.date = TripDate(*date);
        record.outsideTrip = m_trip && !m_trip->Holds(*date);
        if (record.outsideTrip && !m_keepOutsideTrip) {
            ++m_plan.outsideTrip; // neither kept nor read further
            return;
        }
        if (!ReadAmount(record) || !ReadCurrency(record)) {
            return;
        }
        if (record.currency != m_decimalsOf) {
            m_decimalsOf = record.currency;
            m_decimals = CurrencyDecimals(record.currency);
        }
        record.amount = RoundedAmount(record.amount, m_decimals);
        record.credit = record.amount.starts_with('-');
        if (m_options.columns.description != kNoColumn) {
            const std::optional<std::string_view> text =
                Cell(m_options.columns.description, "description");
            if (!text) {
                return;
            }
            record.description = Utf8ToCp1252Nearest(OneLine(*text), record.replaced);
        }
        if (record.description.size() > kMaxTextLength) {
            record.description.resize(kMaxTextLength);
        }
        if (record.description.empty()) {
            record.description = kBlank;
        }
        record.category =
            m_options.category
                ? *m_options.category
                : CategoryOf(
                      m_options.columns.description == kNoColumn
                          ? std::string()
                          : row.cells[static_cast<std::size_t>(m_options.columns.description)]);
        Add(std::move(record));
    }

    // Statements name the same merchants again and again: each is classified once.
    Category CategoryOf(const std::string& description) {
        constexpr std::size_t kRemembered = 4096;
        if (const auto known = m_categories.find(description); known != m_categories.end()) {
            return known->second;
        }
        const Category c = m_matcher.Classify(description);
        if (m_categories.size() < kRemembered) {
            m_categories.emplace(description, c);
        }
        return c;
    }

    void Add(PlannedRecord record) {
        if (record.outsideTrip && !m_keepOutsideTrip) {
            ++m_plan.outsideTrip;
            return;
        }
        record.include = !record.credit && !record.outsideTrip;
        m_plan.records.push_back(std::move(record));
    }

    void ReadTripRow() {
        std::size_t replaced = 0;
        std::string problem;
        std::unique_ptr<CRecord> exact = RecordFromTripCsv(m_row->cells, replaced, problem);
        if (!exact) {
            Skip(problem);
            return;
        }
        PlannedRecord record;
        record.line = m_row->line;
        record.date = exact->m_date;
        record.amount = exact->m_amount;
        record.currency = exact->m_currency;
        record.description = DescriptionField(*exact);
        record.category = exact->GetCategory();
        record.replaced = replaced;
        record.credit = TrimBlanks(record.amount).starts_with('-');
        const std::optional<CalendarDate> date =
            ParseDate(record.date, DateFormat::MonthDayShortYear);
        record.outsideTrip = m_trip && date && !m_trip->Holds(*date);
        record.exact = std::move(exact);
        Add(std::move(record));
    }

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

    // The number of an amount cell, or the row skipped; "" for an empty cell
    // when empty is allowed.
    std::optional<std::string> Number(std::string_view cell, bool emptyAllowed) {
        const std::string_view plain = WithoutMark(cell);
        if (plain.empty()) {
            if (emptyAllowed) {
                return std::string();
            }
            Skip("the amount is missing");
            return std::nullopt;
        }
        std::optional<std::string> amount = ParseAmount(plain, m_options.decimal);
        if (!amount) {
            Skip("the amount " + Quoted(cell) + " does not read as a number with " +
                 (m_options.decimal == DecimalSeparator::Point ? "a decimal point"
                                                               : "a decimal comma"));
            return std::nullopt;
        }
        if (TooLarge(*amount)) {
            Skip("the amount " + Quoted(cell) + " is larger than a trip holds (more than " +
                 std::to_string(kMaxWholeDigits) + " digits before the decimal separator)");
            return std::nullopt;
        }
        return amount;
    }

    static std::string Magnitude(const std::string& amount) {
        return amount.starts_with('-') ? amount.substr(1) : amount;
    }
    static bool IsZero(const std::string& amount) {
        return amount.find_first_not_of("-0.") == std::string::npos;
    }

    // The amount as a cost: positive for costs, negative for credits.
    bool ReadAmount(PlannedRecord& record) {
        const ColumnMap& c = m_options.columns;
        if (c.debit != kNoColumn || c.credit != kNoColumn) {
            std::string debit;
            std::string credit;
            for (auto [column, what, out] :
                 {std::tuple(c.debit, "debit", &debit), std::tuple(c.credit, "credit", &credit)}) {
                if (column == kNoColumn) {
                    continue;
                }
                const std::optional<std::string_view> cell = Cell(column, what);
                if (!cell) {
                    return false;
                }
                const std::optional<std::string> n = Number(*cell, true);
                if (!n) {
                    return false;
                }
                *out = IsZero(*n) ? std::string() : Magnitude(*n);
            }
            if (!debit.empty() && !credit.empty()) {
                Skip("both the debit and the credit column hold an amount");
                return false;
            }
            if (debit.empty() && credit.empty()) {
                Skip("neither the debit nor the credit column holds an amount");
                return false;
            }
            record.amount = debit.empty() ? NegatedAmount(credit) : debit;
            return true;
        }
        const std::optional<std::string_view> cell = Cell(c.amount, "amount");
        if (!cell) {
            return false;
        }
        const std::optional<std::string> amount = Number(*cell, false);
        if (!amount) {
            return false;
        }
        if (m_options.marks) {
            record.amount = MarkOf(*cell) == AmountMark::Credit ? NegatedAmount(Magnitude(*amount))
                                                                : Magnitude(*amount);
            return true;
        }
        if (c.indicator != kNoColumn) {
            const std::optional<std::string_view> indicator = Cell(c.indicator, "indicator");
            if (!indicator) {
                return false;
            }
            const std::optional<AmountMark> mark = IndicatorOf(*indicator);
            if (!mark) {
                Skip("the indicator " + Quoted(*indicator) + " says neither debit nor credit");
                return false;
            }
            record.amount = *mark == AmountMark::Credit ? NegatedAmount(Magnitude(*amount))
                                                        : Magnitude(*amount);
            return true;
        }
        record.amount = m_options.costs == CostSign::Negative ? NegatedAmount(*amount) : *amount;
        return true;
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
        // A statement names a few currencies over and over: each is looked up once.
        const auto known = m_currencies.find(*cell);
        std::optional<std::string> name =
            known != m_currencies.end() ? known->second : CurrencyOfCell(*cell, m_doc);
        if (known == m_currencies.end() && m_currencies.size() < 64) {
            m_currencies.emplace(*cell, name);
        }
        if (!name) {
            Skip("the currency " + Quoted(*cell) +
                 " is neither a currency code nor one of the trip's currencies");
            return false;
        }
        record.currency = std::move(*name);
        return true;
    }

    ImportOptions m_options;
    const CKelvoraDoc& m_doc;
    std::optional<DateSpan> m_trip;
    bool m_keepOutsideTrip;
    CCategoryMatcher m_matcher;
    std::unordered_map<std::string, Category> m_categories;
    std::map<std::string, std::optional<std::string>, std::less<>> m_currencies;
    // The decimals of the currency of the row before.
    std::string m_decimalsOf;
    int m_decimals = 2;
    ImportPlan m_plan;
    const CsvRow* m_row = nullptr;
};

std::string OptionsProblem(const ImportOptions& options) {
    if (options.tripCsv) {
        return {};
    }
    const ColumnMap& c = options.columns;
    if (c.date == kNoColumn) {
        return KELVORA_TR_NOOP("Model", "Choose the column that holds the dates.");
    }
    const bool twoColumns = c.debit != kNoColumn || c.credit != kNoColumn;
    if (c.amount == kNoColumn && !twoColumns) {
        return KELVORA_TR_NOOP("Model", "Choose the column that holds the amounts.");
    }
    if (c.amount != kNoColumn && twoColumns) {
        return KELVORA_TR_NOOP(
            "Model", "Choose one amount column or a debit and a credit column, not both.");
    }
    if (c.currency == kNoColumn && options.currency.empty()) {
        return KELVORA_TR_NOOP(
            "Model", "Choose the column that holds the currencies, or one currency for all rows.");
    }
    const int used[] = {c.date,  c.description, c.amount,   c.currency,
                        c.debit, c.credit,      c.indicator};
    for (std::size_t i = 0; i < std::size(used); ++i) {
        for (std::size_t j = i + 1; j < std::size(used); ++j) {
            if (used[i] != kNoColumn && used[i] == used[j]) {
                return "Column " + std::to_string(used[i] + 1) + " is chosen twice.";
            }
        }
    }
    if (!options.dateFormat) {
        return KELVORA_TR_NOOP(
            "Model", "Choose the date format: the dates read day first and month first alike.");
    }
    if (!SignFromFile(options) && options.costs == CostSign::Unknown) {
        return KELVORA_TR_NOOP(
            "Model", "Choose whether the costs are the positive or the negative amounts.");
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

CImportPlanner::CImportPlanner(const ImportOptions& options, const CKelvoraDoc& doc,
                               bool keepOutsideTrip)
    : m_reader(std::make_unique<Reader>(options, doc, keepOutsideTrip)) {}

CImportPlanner::~CImportPlanner() = default;

void CImportPlanner::Read(const CsvRow& row) {
    m_reader->Read(row);
}

void CImportPlanner::Reserve(std::size_t records) {
    m_reader->m_plan.records.reserve(records);
}

namespace {

void MarkRecordsInTrip(ImportPlan& plan, const CKelvoraDoc& doc) {
    std::map<RecordKey, std::size_t> inTrip = TripRecords(doc);
    for (PlannedRecord& record : plan.records) {
        if (inTrip.empty()) {
            break;
        }
        const auto found = inTrip.find(KeyOf(record.date, record.currency, record.amount));
        if (found != inTrip.end() && found->second > 0) {
            --found->second;
            record.inTrip = true;
            record.include = false;
        }
    }
}

} // namespace

ImportPlan CImportPlanner::Finish() {
    ImportPlan plan = std::move(m_reader->m_plan);
    MarkRecordsInTrip(plan, m_reader->m_doc);
    return plan;
}

void FlipCostSign(ImportPlan& plan, const CKelvoraDoc& doc) {
    for (PlannedRecord& record : plan.records) {
        record.amount = NegatedAmount(record.amount);
        record.credit = record.amount.starts_with('-');
        record.inTrip = false;
        record.include = !record.credit && !record.outsideTrip;
    }
    MarkRecordsInTrip(plan, doc);
}

ImportPlan PlanImport(const std::vector<CsvRow>& rows, const ImportOptions& options,
                      const CKelvoraDoc& doc) {
    CImportPlanner planner(options, doc);
    const std::size_t first = options.firstRow + (options.header ? 1 : 0);
    for (std::size_t r = first; r < rows.size(); ++r) {
        planner.Read(rows[r]);
    }
    return planner.Finish();
}

SignTotals TotalsBySign(const ImportPlan& plan) {
    SignTotals t;
    for (const PlannedRecord& record : plan.records) {
        if (record.credit) {
            ++t.negative;
            t.negativeSum =
                AddDecimals(t.negativeSum, record.amount.substr(1)).value_or(t.negativeSum);
        } else {
            ++t.positive;
            t.positiveSum = AddDecimals(t.positiveSum, record.amount).value_or(t.positiveSum);
        }
    }
    t.positiveSum = FixedDecimals(t.positiveSum, 2).value_or(t.positiveSum);
    t.negativeSum = FixedDecimals(t.negativeSum, 2).value_or(t.negativeSum);
    return t;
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
