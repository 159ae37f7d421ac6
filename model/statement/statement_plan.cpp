/*
 * Turns the rows of a statement into a plan of records to import. CImportPlanner passes each row
 * to its Reader, which either adds a record, counts the row as outside the trip, or skips it with
 * a reason. Finish then takes the plan out and excludes rows that match records the trip already
 * has, so it comes once, after the last row. PlanImport runs these steps over rows in memory,
 * while FlipCostSign, TotalsBySign and UnlistedCurrencies work on a finished plan.
 */
#include "model/statement/statement_plan.h"

#include "model/statement/statement_currency.h"
#include "model/text/ascii_text.h"
#include "model/text/cp1252_nearest.h"
#include "model/text/decimal_text.h"
#include "model/translatable.h"
#include "model/trip/archive.h"
#include "model/trip/convert.h"
#include "model/trip/trip_csv.h"
#include "model/trip/trip_dates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

namespace {

// What makes two transactions the same for the import.
using RecordKey = std::tuple<std::string, std::string, double>;

// A cell quoted in a reason, short enough for one line of a list.
std::string Quoted(std::string_view cell) {
    // Counted in bytes, after the blanks around the cell are gone.
    constexpr std::size_t kLongest = 40;
    cell = TrimBlanks(cell);
    if (cell.size() <= kLongest) {
        return "\"" + std::string(cell) + "\"";
    }
    std::size_t cut = kLongest;
    // cell[cut] is the first byte left out. If a two-byte character sits at bytes 39 and 40, cut
    // moves from 40 to 39 and the whole character is dropped.
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) {
        --cut; // not inside a UTF-8 character
    }
    return "\"" + std::string(cell.substr(0, cut)) + "...\"";
}

// The date of a trip's record as the import writes dates, when it reads as one.
std::string TripDateOf(const std::string& date) {
    // Both formats end in the text TripDate writes, the same that Read gives its records, so the
    // dates in two keys can be compared as strings.
    for (DateFormat f : {DateFormat::MonthDayShortYear, DateFormat::MonthDayYear}) {
        if (const std::optional<CalendarDate> d = ParseDate(date, f)) {
            return TripDate(*d);
        }
    }
    // A date that reads in neither format is compared as it stands.
    return date;
}

// The amount goes in as a number, so two amounts match by value and not by how they are written.
RecordKey KeyOf(const std::string& date, const std::string& currency, const std::string& amount) {
    return {TripDateOf(date), currency, ReadNumber(amount)};
}

// Counts the trip's records by key instead of just noting them, so that two equal purchases in the
// trip can account for two equal rows of a statement. Records with a blank amount are left out.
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

// Holds what lasts from row to row: the plan being built, the caches and the current row. Each
// helper that returns false or an empty optional has already called Skip, so its caller only has
// to return; calling Skip again would count the row twice.
struct CImportPlanner::Reader {
    Reader(const ImportOptions& options, const CKelvoraDoc& doc, bool keepOutsideTrip)
        : m_options(options), m_doc(doc), m_trip(TripDateSpan(doc)),
          m_keepOutsideTrip(keepOutsideTrip), m_matcher(options.rules) {}

    // offset: where the row starts in the source's text, if it is read from one.
    void Read(const CsvRow& row, std::optional<std::size_t> offset) {
        // Set before anything else, because Skip and Cell read it. It points at the caller's row
        // and is good only during this call.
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
        // A trip's own export has fixed fields, so the column map, date format and signs of the
        // options play no part, and the offset is not used.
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
        // OptionsProblem asks for a format when there is none; a caller that plans regardless gets
        // Iso.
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
        // When the trip has no span of days, no row counts as outside it.
        record.outsideTrip = m_trip && !m_trip->Holds(*date);
        // This comes before the amount and the currency are read, so faults in those cells of a
        // dropped row are not reported.
        if (record.outsideTrip && !m_keepOutsideTrip) {
            ++m_plan.outsideTrip; // neither kept nor read further
            return;
        }
        // The || stops at the first failure, so a row with both a bad amount and a bad currency is
        // skipped once, for the amount.
        if (!ReadAmount(record) || !ReadCurrency(record)) {
            return;
        }
        // Looks the decimals up again only when the currency changes from one row to the next.
        if (record.currency != m_decimalsOf) {
            m_decimalsOf = record.currency;
            m_decimals = CurrencyDecimals(record.currency);
        }
        // Rounding needs the currency's decimals, so it follows ReadCurrency. The credit flag is
        // then taken from the rounded text, where a leading minus means a credit whatever sign the
        // file used.
        record.amount = RoundedAmount(record.amount, m_decimals);
        record.credit = record.amount.starts_with('-');
        std::string_view text;
        if (m_options.columns.description != kNoColumn) {
            const std::optional<std::string_view> cell =
                Cell(m_options.columns.description, "description");
            if (!cell) {
                return;
            }
            text = *cell;
        }
        // One category chosen for all rows wins over the rules. Indexing the cells directly stays
        // in range, because Cell above has already turned away a row too short for the
        // description.
        record.category =
            m_options.category
                ? *m_options.category
                : CategoryOf(
                      m_options.columns.description == kNoColumn
                          ? kNoText
                          : row.cells[static_cast<std::size_t>(m_options.columns.description)]);
        // Credits and rows outside the trip stay in the plan but start out excluded.
        record.include = !record.credit && !record.outsideTrip;
        if (offset) {
            // The description is made again from the row when it is shown or added.
            const std::size_t length = PlannedDescriptionLength(text, record.replaced);
            m_plan.records.AddRead(std::move(record), *date, *offset, length);
            return;
        }
        record.description = PlannedDescription(text, record.replaced);
        Add(std::move(record));
    }

    // A named empty string lets both arms of the conditional in Read be const strings, so the
    // description is passed on by reference and not copied.
    inline static const std::string kNoText;

    // Statements name the same merchants again and again: each is classified once.
    Category CategoryOf(const std::string& description) {
        constexpr std::size_t kRemembered = 4096;
        if (const auto known = m_categories.find(description); known != m_categories.end()) {
            return known->second;
        }
        const Category c = m_matcher.Classify(description);
        // A statement whose descriptions all differ would grow the map without end; past the
        // limit, new ones are still classified but no longer remembered.
        if (m_categories.size() < kRemembered) {
            m_categories.emplace(description, c);
        }
        return c;
    }

    // Read has checked the trip's days by the time it comes here, but ReadTripRow has not, so the
    // check is made for both.
    void Add(PlannedRecord record) {
        if (record.outsideTrip && !m_keepOutsideTrip) {
            ++m_plan.outsideTrip;
            return;
        }
        record.include = !record.credit && !record.outsideTrip;
        m_plan.records.push_back(std::move(record));
    }

    // The fields copied into the planned record serve to show and compare it, while the rebuilt
    // CRecord travels along in exact with everything the export held.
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
        // The amount is as the export wrote it, neither parsed nor rounded here, so blanks are
        // trimmed before looking for the minus.
        record.credit = TrimBlanks(record.amount).starts_with('-');
        const std::optional<CalendarDate> date =
            ParseDate(record.date, DateFormat::MonthDayShortYear);
        // A date that does not read in this format leaves the row inside the trip, so it is kept
        // and not dropped.
        record.outsideTrip = m_trip && date && !m_trip->Holds(*date);
        // Moved last, as the lines above still read from it.
        record.exact = std::move(exact);
        Add(std::move(record));
    }

    void Skip(std::string reason) {
        SkippedRow row{m_row->line, std::move(reason)};
        // The sink is told before the row is moved into the plan, and it hears of rows beyond the
        // number the plan keeps.
        if (m_skippedSink) {
            m_skippedSink(row);
        }
        // The count goes on after the list is full, so it is the true total and may exceed the
        // size of skipped.
        if (++m_plan.skippedCount <= ImportPlan::kKeptSkipped) {
            m_plan.skipped.push_back(std::move(row));
        }
    }

    // The cell of a mapped column; the row is skipped when it is too short.
    std::optional<std::string_view> Cell(int column, std::string_view what) {
        const auto index = static_cast<std::size_t>(column);
        if (column == kNoColumn || index >= m_row->cells.size()) {
            // Columns count from 0 inside and from 1 in messages: for column 4 and a row of 3
            // cells the text ends "so it has no amount in column 5".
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
            // Allowed for debit and credit columns, where a row normally fills just one of the
            // two; a single amount column must hold something.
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
        // Checked on the parsed amount, so that only the number itself is measured and not the
        // cell's other characters.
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
    // True for "0.00" and "-0", and for an empty text as well, which lets ReadAmount treat an
    // empty cell and a zero alike.
    static bool IsZero(const std::string& amount) {
        return amount.find_first_not_of("-0.") == std::string::npos;
    }

    // The amount as a cost: positive for costs, negative for credits.
    bool ReadAmount(PlannedRecord& record) {
        // The sign comes from the first source that applies: debit and credit columns, then marks
        // in the amount, then an indicator column, and last the cost sign from the options.
        const ColumnMap& c = m_options.columns;
        if (c.debit != kNoColumn || c.credit != kNoColumn) {
            std::string debit;
            std::string credit;
            // Zeros become empty texts, as some statements fill the unused column with them. Debit
            // "0.00" and credit "12.50" leave only the credit, which is negated below; a sign
            // written in either column is dropped, since the column already tells it.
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
            // With amounts in both columns there is no telling which one the row means, so neither
            // is picked.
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
        // Any mark but a credit, no mark included, makes a cost. The amount's own sign is ignored,
        // so it cannot cancel out the mark.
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
            // Here a cell that says neither is a fault, unlike a missing mark above, because the
            // column is there to settle every row.
            const std::optional<AmountMark> mark = IndicatorOf(*indicator);
            if (!mark) {
                Skip("the indicator " + Quoted(*indicator) + " says neither debit nor credit");
                return false;
            }
            record.amount = *mark == AmountMark::Credit ? NegatedAmount(Magnitude(*amount))
                                                        : Magnitude(*amount);
            return true;
        }
        // With Negative, -20.00 becomes a cost of 20.00 and 5.00 a credit of -5.00. Unknown is
        // read like Positive.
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
        // Failed lookups are remembered too, as an empty optional, so a wrong code on every row is
        // searched for once. Past 64 different cells, new ones are looked up each time.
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
    // Kept by reference and read again in Finish, so the document must outlive the planner's work.
    const CKelvoraDoc& m_doc;
    std::optional<DateSpan> m_trip;
    bool m_keepOutsideTrip;
    CCategoryMatcher m_matcher;
    std::unordered_map<std::string, Category> m_categories;
    // std::less<> lets find take the cell's string_view without building a string for each row.
    std::map<std::string, std::optional<std::string>, std::less<>> m_currencies;
    // The decimals of the currency of the row before.
    std::string m_decimalsOf;
    int m_decimals = 2;
    // Filled row by row and moved out by Finish.
    ImportPlan m_plan;
    SkippedSink m_skippedSink;
    const CsvRow* m_row = nullptr;
};

// Returns the first thing that stands in the way of planning, or an empty text when nothing does.
// The checks run from the columns to the formats, so the user is asked one question at a time.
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
    // Compares each pair once. Columns that are not chosen all hold kNoColumn and must not count
    // as equal.
    for (std::size_t i = 0; i < std::size(used); ++i) {
        for (std::size_t j = i + 1; j < std::size(used); ++j) {
            if (used[i] != kNoColumn && used[i] == used[j]) {
                // used[i] counts from 0, so a value of 2 is shown as column 3.
                return "Column " + std::to_string(used[i] + 1) + " is chosen twice.";
            }
        }
    }
    if (!options.dateFormat) {
        return KELVORA_TR_NOOP(
            "Model", "Choose the date format: the dates read day first and month first alike.");
    }
    // The cost sign matters only where neither columns nor marks tell costs from credits, so it is
    // not asked for otherwise.
    if (!SignFromFile(options) && options.costs == CostSign::Unknown) {
        return KELVORA_TR_NOOP(
            "Model", "Choose whether the costs are the positive or the negative amounts.");
    }
    return {};
}

std::size_t ImportPlan::IncludedCount() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        count += records.Row(i).include ? 1 : 0;
    }
    return count;
}

std::size_t ImportPlan::ReplacedCount() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PlannedRow& row = records.Row(i);
        // Rows left out add nothing, so the number changes when a row is included or excluded.
        count += row.include ? row.replaced : 0;
    }
    return count;
}

CImportPlanner::CImportPlanner(const ImportOptions& options, const CKelvoraDoc& doc,
                               bool keepOutsideTrip)
    : m_reader(std::make_unique<Reader>(options, doc, keepOutsideTrip)) {}

// Defined here, where Reader is a complete type, because the unique_ptr has to delete it.
CImportPlanner::~CImportPlanner() = default;

CImportPlanner::CImportPlanner(const ImportOptions& options, const CKelvoraDoc& doc,
                               bool keepOutsideTrip, CPlannedRecords::Source source)
    : CImportPlanner(options, doc, keepOutsideTrip) {
    // Replaces the whole list, so it has to happen before the first row is read or room is
    // reserved.
    m_reader->m_plan.records = CPlannedRecords(std::move(source));
}

// Rows skipped before the sink is set are not passed to it, so set it before the first Read.
void CImportPlanner::OnSkipped(SkippedSink sink) {
    m_reader->m_skippedSink = std::move(sink);
}

// For rows with no text behind them: the description is made at once and stored in the record.
void CImportPlanner::Read(const CsvRow& row) {
    m_reader->Read(row, std::nullopt);
}

// The offset must be a position in the text of the source given to the constructor, as the
// description is later read from there.
void CImportPlanner::Read(const CsvRow& row, std::size_t offset) {
    m_reader->Read(row, offset);
}

void CImportPlanner::Reserve(std::size_t records) {
    m_reader->m_plan.records.reserve(records);
}

namespace {

// The amount a row's digits stand for, as near as ReadNumber reads its text.
double RowValue(const PlannedRow& row) {
    // Indexed by the number of decimals, 0 to 3: digits 12345 with 2 decimals give 123.45.
    constexpr double kScale[] = {1, 10, 100, 1000};
    return static_cast<double>(row.digits) / kScale[row.decimals];
}

// Marks and excludes rows the trip already has. Each trip record accounts for one row: if the trip
// has one record of 3.50 for a day and the statement has two such rows, the first is marked and
// the second stays included.
void MarkRecordsInTrip(ImportPlan& plan, const CKelvoraDoc& doc) {
    std::map<RecordKey, std::size_t> inTrip = TripRecords(doc);
    if (inTrip.empty()) {
        return;
    }
    // Only rows of an amount the trip holds are compared whole, so that a
    // long statement's texts are not all made for a trip of a few records.
    std::vector<double> amounts;
    for (const auto& [key, count] : inTrip) {
        amounts.push_back(std::get<2>(key));
    }
    std::sort(amounts.begin(), amounts.end());
    const auto mayBeInTrip = [&](const PlannedRow& row) {
        // A held row keeps its amount as text and not in its digits, so it is always compared
        // whole.
        if (row.held) {
            return true;
        }
        const double value = RowValue(row);
        // The margin grows with the amount, to 0.002 at 2,000,000, and never falls below 1e-9. It
        // may let through a row too many, which the exact key below then rejects, but it must not
        // lose one to rounding in the division.
        const double near = 1e-9 * std::max(1.0, std::abs(value));
        const auto found = std::lower_bound(amounts.begin(), amounts.end(), value - near);
        // lower_bound gives the smallest amount not below the range; if that one is above the
        // range, so are all after it.
        return found != amounts.end() && *found <= value + near;
    };
    CPlannedRecords& records = plan.records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        PlannedRow& row = records.Row(i);
        if (!mayBeInTrip(row)) {
            continue;
        }
        const auto found =
            inTrip.find(KeyOf(records.Date(i), records.Currency(i), records.Amount(i)));
        if (found != inTrip.end() && found->second > 0) {
            // Uses up one of the trip's records, so that it cannot match another row.
            --found->second;
            row.inTrip = true;
            row.include = false;
        }
    }
}

} // namespace

ImportPlan CImportPlanner::Finish() {
    // The reader is left without its plan, so no rows can be read after this.
    ImportPlan plan = std::move(m_reader->m_plan);
    MarkRecordsInTrip(plan, m_reader->m_doc);
    return plan;
}

void FlipCostSign(ImportPlan& plan, const CKelvoraDoc& doc) {
    // Comes first, because the loop decides from each row's credit flag after the change of sign.
    plan.records.Negate();
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        PlannedRow& row = plan.records.Row(i);
        // Earlier matches were made with the old sign and no longer hold. Inclusion is worked out
        // afresh too, so choices made row by row before the flip are not kept.
        row.inTrip = false;
        row.include = !row.credit && !row.outsideTrip;
    }
    MarkRecordsInTrip(plan, doc);
}

ImportPlan PlanImport(const std::vector<CsvRow>& rows, const ImportOptions& options,
                      const CKelvoraDoc& doc) {
    CImportPlanner planner(options, doc);
    // If the table starts past the last row, the loop does not run and the plan is empty.
    const std::size_t first = options.firstRow + (options.header ? 1 : 0);
    for (std::size_t r = first; r < rows.size(); ++r) {
        planner.Read(rows[r]);
    }
    return planner.Finish();
}

namespace {

// Adds amounts up exactly: the digits of a row in thousandths in a whole
// number, carried into the decimal text before it could overflow.
class CSignSum {
public:
    void Add(const PlannedRow& row) {
        constexpr std::int64_t kToThousandths[] = {1000, 100, 10, 1};
        constexpr std::int64_t kCarryAt = std::int64_t{1} << 61;
        // Widened before std::abs, so that the lowest value of a narrower type has a magnitude as
        // well.
        const std::int64_t magnitude = std::abs(std::int64_t{row.digits});
        // Digits 12345 with 2 decimals add 123450 thousandths.
        m_thousandths += magnitude * kToThousandths[row.decimals];
        // Tested after the addition, so the gap between 2^61 and the type's limit must have room
        // for one more row.
        if (m_thousandths > kCarryAt) {
            Carry();
        }
    }
    void Add(const std::string& magnitude) {
        m_text = AddDecimals(m_text, magnitude).value_or(m_text);
    }
    std::string Sum() {
        // Brings in what is still held in thousandths; the sum is cut to two decimals only here,
        // after everything is added.
        Carry();
        return FixedDecimals(m_text, 2).value_or(m_text);
    }

private:
    void Carry() {
        std::string thousandths = std::to_string(m_thousandths);
        // Pads to four digits so that one stands before the point: 5 becomes "0005" and then
        // "0.005", while 123450 becomes "123.450".
        thousandths.insert(0, thousandths.size() < 4 ? 4 - thousandths.size() : 0, '0');
        thousandths.insert(thousandths.size() - 3, 1, '.');
        Add(thousandths);
        m_thousandths = 0;
    }

    std::string m_text = "0.00";
    std::int64_t m_thousandths = 0;
};

} // namespace

// Counts every row of the plan, included or not, and gives both sums as magnitudes, so that the
// two readings of the sign can be set side by side.
SignTotals TotalsBySign(const ImportPlan& plan) {
    SignTotals t;
    CSignSum positive;
    CSignSum negative;
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        const PlannedRow& row = plan.records.Row(i);
        CSignSum& sum = row.credit ? negative : positive;
        ++(row.credit ? t.negative : t.positive);
        // Held rows are added as decimal text; the others go straight from their digits, without a
        // text being made for each.
        if (row.held) {
            const std::string amount = plan.records.Amount(i);
            sum.Add(row.credit ? amount.substr(1) : amount);
        } else {
            sum.Add(row);
        }
    }
    t.positiveSum = positive.Sum();
    t.negativeSum = negative.Sum();
    return t;
}

// Lists each currency once, in the order the included rows first use it. Excluded rows do not
// count, as they need no currency in the trip.
std::vector<std::string> UnlistedCurrencies(const ImportPlan& plan, const CKelvoraDoc& doc) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        if (!plan.records.Row(i).include) {
            continue;
        }
        const std::string& name = plan.records.Currency(i);
        if (!doc.FindCurrencySlot(name) &&
            std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}
