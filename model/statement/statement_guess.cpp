#include "model/statement/statement_guess.h"

#include "model/statement/statement_currency.h"
#include "model/text/ascii_text.h"
#include "model/trip/trip_csv.h"
#include "model/trip/trip_dates.h"

#include <algorithm>
#include <map>

namespace {

// The data rows a guess looks at; enough for any statement's pattern.
constexpr std::size_t kSampleRows = 200;

struct ColumnStats {
    std::size_t dates = 0;    // cells that read as a date in some format
    std::size_t amounts = 0;  // cells that read as an amount with some separator
    std::size_t decimals = 0; // of those, cells with a decimal part
    std::size_t currencies = 0;
    std::size_t textLength = 0; // letters and digits of cells that hold a letter
    std::size_t texts = 0;
    std::size_t empties = 0;
    std::size_t indicators = 0; // cells that mark a debit or a credit
    std::size_t marks = 0;      // amounts that carry "CR" or "DR"
};

bool HasLetter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
    });
}

bool ReadsAsDate(std::string_view cell) {
    return std::any_of(kDateFormats.begin(), kDateFormats.end(),
                       [&](DateFormat f) { return ParseDate(cell, f).has_value(); });
}

std::optional<std::string> AnyAmount(std::string_view cell) {
    if (std::optional<std::string> a = ParseAmount(cell, DecimalSeparator::Point)) {
        return a;
    }
    return ParseAmount(cell, DecimalSeparator::Comma);
}

// The most common cell count, counting from the last of the rows that tie.
std::size_t CommonWidth(const std::vector<CsvRow>& rows) {
    std::map<std::size_t, std::size_t> frequency;
    for (const CsvRow& row : rows) {
        ++frequency[row.cells.size()];
    }
    std::size_t width = 0;
    std::size_t best = 0;
    for (const auto& [w, count] : frequency) {
        if (count >= best) {
            width = w;
            best = count;
        }
    }
    return width;
}

std::vector<std::string> Column(const std::vector<CsvRow>& rows, std::size_t from,
                                std::size_t column) {
    std::vector<std::string> cells;
    for (std::size_t r = from; r < rows.size() && cells.size() < kSampleRows; ++r) {
        if (column < rows[r].cells.size()) {
            cells.push_back(std::string(TrimBlanks(rows[r].cells[column])));
        }
    }
    return cells;
}

ColumnStats Stats(const std::vector<std::string>& cells, const CKelvoraDoc& doc) {
    ColumnStats s;
    for (const std::string& cell : cells) {
        if (cell.empty()) {
            ++s.empties;
            continue;
        }
        s.indicators += IndicatorOf(cell).has_value();
        if (ReadsAsDate(cell)) {
            ++s.dates;
        } else if (AnyAmount(WithoutMark(cell))) {
            s.marks += MarkOf(cell) != AmountMark::None;
            ++s.amounts;
            s.decimals += cell.find_first_of(".,") != std::string::npos;
        }
        s.currencies += CurrencyOfCell(cell, doc).has_value();
        if (HasLetter(cell)) {
            ++s.texts;
            s.textLength += cell.size();
        }
    }
    return s;
}

// Words that column names for each role contain, in lower case.
constexpr std::string_view kDateNames[] = {"date", "datum", "fecha", "buchungstag"};
constexpr std::string_view kDescriptionNames[] = {
    "description",  "descr", "payee",    "merchant", "details",
    "narrative",    "memo",  "text",     "name",     "verwendungszweck",
    "beschreibung", "empf",  "concepto", "libell",   "partner"};
constexpr std::string_view kAmountNames[] = {"amount", "betrag", "importe", "montant", "umsatz"};
constexpr std::string_view kCurrencyNames[] = {"currency", "ccy",    "curr",
                                               "hrung",    "devise", "moneda"};
// Columns of costs and of credits, and of the running balance, which is
// never an amount.
constexpr std::string_view kDebitNames[] = {"debit",
                                            "d\xC3\xA9"
                                            "bit",
                                            "withdraw",
                                            "soll",
                                            "charge",
                                            "belastung",
                                            "ausgabe",
                                            "paid out",
                                            "money out",
                                            "retrait",
                                            "cargo",
                                            "lastschrift"};
constexpr std::string_view kCreditNames[] = {"credit",
                                             "cr\xC3\xA9"
                                             "dit",
                                             "deposit",
                                             "haben",
                                             "payment",
                                             "gutschrift",
                                             "einnahme",
                                             "paid in",
                                             "money in",
                                             "versement",
                                             "abono"};
constexpr std::string_view kBalanceNames[] = {"balance", "saldo", "solde", "kontostand"};

bool Names(std::string_view header, std::span<const std::string_view> words) {
    std::string lower(header);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

// The column names every cell by one of the words (more than a few letters
// each) and no other.
bool NamesOnly(std::string_view header, std::span<const std::string_view> words) {
    return Names(header, words) && !Names(header, kBalanceNames);
}

class ColumnChooser {
public:
    ColumnChooser(std::vector<ColumnStats> stats, std::size_t rows)
        : m_stats(std::move(stats)), m_rows(rows) {}

    // Most of the rows must fit a column's role.
    bool Fits(std::size_t count) const { return m_rows > 0 && 2 * count >= m_rows; }
    bool Taken(int column) const {
        return std::find(m_taken.begin(), m_taken.end(), column) != m_taken.end();
    }

    // The first free column whose name has one of the words and whose cells
    // fit the role.
    template <class Fit>
    int ByName(const std::vector<std::string>* header, std::span<const std::string_view> words,
               Fit fit) {
        if (header == nullptr) {
            return kNoColumn;
        }
        for (std::size_t c = 0; c < header->size() && c < m_stats.size(); ++c) {
            if (!Taken(static_cast<int>(c)) && Names((*header)[c], words) && fit(m_stats[c])) {
                return Take(static_cast<int>(c));
            }
        }
        return kNoColumn;
    }

    // Keeps a column from every role.
    void Exclude(int column) { Take(column); }

    // The free column that scores highest, the leftmost among equals; none
    // when no column fits.
    template <class Score, class Fit> int ByContent(Score score, Fit fit) {
        int best = kNoColumn;
        for (std::size_t c = 0; c < m_stats.size(); ++c) {
            if (Taken(static_cast<int>(c)) || !fit(m_stats[c])) {
                continue;
            }
            if (best == kNoColumn || score(m_stats[c]) > score(m_stats[best])) {
                best = static_cast<int>(c);
            }
        }
        return best == kNoColumn ? kNoColumn : Take(best);
    }

private:
    int Take(int column) {
        m_taken.push_back(column);
        return column;
    }

    std::vector<ColumnStats> m_stats;
    std::size_t m_rows;
    std::vector<int> m_taken;
};

// The first row of the table: the first with as many cells as most rows
// have, so that account lines above the table are passed over.
std::size_t FirstTableRow(const std::vector<CsvRow>& rows) {
    const std::size_t width = CommonWidth(rows);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].cells.size() >= width) {
            return r;
        }
    }
    return 0;
}

// A row that names columns has no cell that reads as a date or an amount.
bool IsHeader(const CsvRow& row) {
    return std::none_of(row.cells.begin(), row.cells.end(), [](const std::string& cell) {
        const std::string_view c = TrimBlanks(cell);
        return ReadsAsDate(c) || AnyAmount(WithoutMark(c)).has_value();
    });
}

} // namespace

ImportOptions GuessOptions(const std::vector<CsvRow>& rows, char separator, const CKelvoraDoc& doc,
                           std::optional<std::size_t> firstRow) {
    ImportOptions o;
    o.separator = separator;
    o.firstRow = firstRow.value_or(FirstTableRow(rows));
    o.header = o.firstRow < rows.size() && IsHeader(rows[o.firstRow]);
    const std::size_t dataRow = o.firstRow + (o.header ? 1 : 0);
    const std::size_t width = CommonWidth(rows);
    if (o.header && IsTripCsvHeader(rows[o.firstRow].cells)) {
        o.tripCsv = true;
        return o;
    }

    std::vector<ColumnStats> stats;
    std::size_t sampled = 0;
    for (std::size_t c = 0; c < width; ++c) {
        const std::vector<std::string> cells = Column(rows, dataRow, c);
        sampled = std::max(sampled, cells.size());
        stats.push_back(Stats(cells, doc));
    }
    ColumnChooser chooser(stats, sampled);
    const std::vector<std::string>* header = o.header ? &rows[o.firstRow].cells : nullptr;
    const auto fitsDate = [&](const ColumnStats& s) { return chooser.Fits(s.dates); };
    const auto fitsAmount = [&](const ColumnStats& s) { return chooser.Fits(s.amounts); };
    // A debit or credit column is empty where the other has the amount.
    const auto fitsHalfAmount = [&](const ColumnStats& s) {
        return s.amounts > 0 && chooser.Fits(s.amounts + s.empties);
    };
    const auto fitsCurrency = [&](const ColumnStats& s) { return chooser.Fits(s.currencies); };
    const auto fitsText = [](const ColumnStats& s) { return s.texts > 0; };
    const auto fitsIndicator = [&](const ColumnStats& s) {
        return s.indicators > 0 && s.indicators + s.empties == sampled;
    };
    // A column named for currencies is taken even when its codes are unknown,
    // so that its rows are reported rather than read in another currency.
    const auto namedCurrency = [](const ColumnStats& s) { return s.texts > 0; };

    if (header != nullptr) {
        for (std::size_t c = 0; c < header->size(); ++c) {
            if (Names((*header)[c], kBalanceNames)) {
                chooser.Exclude(static_cast<int>(c));
            }
        }
    }
    // Columns named for their role first, so that the contents of one cannot
    // take the column that another is named for.
    o.columns.date = chooser.ByName(header, kDateNames, fitsDate);
    o.columns.indicator =
        chooser.ByContent([](const ColumnStats& s) { return s.indicators; }, fitsIndicator);
    if (o.columns.indicator == kNoColumn) {
        o.columns.debit = chooser.ByName(header, kDebitNames, fitsHalfAmount);
        o.columns.credit = chooser.ByName(header, kCreditNames, fitsHalfAmount);
    }
    if (o.columns.debit == kNoColumn && o.columns.credit == kNoColumn) {
        o.columns.amount = chooser.ByName(header, kAmountNames, fitsAmount);
    }
    o.columns.currency = chooser.ByName(header, kCurrencyNames, namedCurrency);
    o.columns.description = chooser.ByName(header, kDescriptionNames, fitsText);
    if (o.columns.date == kNoColumn) {
        o.columns.date = chooser.ByContent([](const ColumnStats& s) { return s.dates; }, fitsDate);
    }
    if (o.columns.amount == kNoColumn && o.columns.debit == kNoColumn &&
        o.columns.credit == kNoColumn) {
        // Reference numbers read as amounts too, but have no decimals.
        o.columns.amount = chooser.ByContent(
            [](const ColumnStats& s) { return std::pair(s.decimals, s.amounts); }, fitsAmount);
    }
    if (o.columns.currency == kNoColumn) {
        o.columns.currency =
            chooser.ByContent([](const ColumnStats& s) { return s.currencies; }, fitsCurrency);
    }
    if (o.columns.description == kNoColumn) {
        o.columns.description = chooser.ByContent(
            [](const ColumnStats& s) { return s.texts == 0 ? 0 : s.textLength / s.texts; },
            fitsText);
    }

    std::vector<std::string> amounts;
    for (int column : {o.columns.amount, o.columns.debit, o.columns.credit}) {
        if (column != kNoColumn) {
            for (std::string& cell : Column(rows, dataRow, static_cast<std::size_t>(column))) {
                amounts.emplace_back(WithoutMark(cell));
            }
        }
    }
    o.decimal = GuessDecimalSeparator(amounts);
    if (o.columns.amount != kNoColumn) {
        o.marks = stats[static_cast<std::size_t>(o.columns.amount)].marks > 0;
        // A single column named for costs holds them as they are.
        if (header != nullptr &&
            NamesOnly((*header)[static_cast<std::size_t>(o.columns.amount)], kDebitNames)) {
            o.costs = CostSign::Positive;
        }
    }
    if (o.columns.date != kNoColumn) {
        const std::vector<std::string> dates =
            Column(rows, dataRow, static_cast<std::size_t>(o.columns.date));
        // Dates with points are written day first.
        const bool points = std::any_of(dates.begin(), dates.end(), [](const std::string& d) {
            return d.find('.') != std::string::npos;
        });
        o.dateFormat = ChooseDateFormat(dates, TripDateSpan(doc), points);
    }
    if (o.columns.currency == kNoColumn) {
        o.currency = doc.m_baseCurrency == kBlank ? std::string() : doc.m_baseCurrency;
    }
    return o;
}
