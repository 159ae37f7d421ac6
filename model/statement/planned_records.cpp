/*
 * Keeps the rows of a statement plan in a compact form and makes their texts again on demand.
 * AddRead packs a row's amount, date and currency into a PlannedRow whose where is an offset into
 * the source text; a row that does not fit goes through push_back, which stores the whole record
 * in m_held and makes where its index there. Readers therefore test held before they use where.
 * The description of a compact row is parsed again from the source at each request, while
 * DescriptionLength answers from the number given to AddRead.
 */
#include "model/statement/planned_records.h"

#include "model/statement/statement_amount.h"
#include "model/text/cp1252_nearest.h"
#include "model/text/csv_reader.h"
#include "model/trip/archive.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Runs of blanks, tabs and line breaks become one blank.
std::string OneLine(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // A blank is only noted here and written before the next other character, so leading
            // and trailing ones vanish: " a  b " gives "a b".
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

struct PackedAmount {
    std::int32_t digits = 0;
    int decimals = 0;
};

std::string AmountText(std::int32_t digits, int decimals) {
    const bool negative = digits < 0;
    // Widened to 64 bits before the sign is turned, as the lowest 32-bit value has no positive
    // counterpart.
    std::string magnitude = std::to_string(negative ? -static_cast<std::int64_t>(digits) : digits);
    if (decimals > 0) {
        const auto places = static_cast<std::size_t>(decimals);
        // Leaves at least one digit before the point: digits 5 with 2 decimals is padded to "005"
        // and becomes "0.05".
        if (magnitude.size() <= places) {
            magnitude.insert(0, places + 1 - magnitude.size(), '0');
        }
        magnitude.insert(magnitude.size() - places, 1, '.');
    }
    return negative ? "-" + magnitude : magnitude;
}

// The amount as digits, when they give back exactly the same text.
std::optional<PackedAmount> Pack(const std::string& amount) {
    PackedAmount packed;
    const std::size_t point = amount.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : amount.size() - point - 1;
    std::size_t count = 0;
    std::uint64_t value = 0;
    for (std::size_t i = amount.starts_with('-') ? 1 : 0; i < amount.size(); ++i) {
        if (i == point) {
            continue;
        }
        // Eighteen digits stay well inside 64 bits, so value cannot overflow before the range test
        // below. A second point also ends here, since only the first is skipped.
        if (amount[i] < '0' || amount[i] > '9' || ++count > 18) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(amount[i] - '0');
    }
    // Three decimals are the most the two-bit field of PlannedRow can hold. Limiting the magnitude
    // to INT32_MAX lets either sign fit, which Negate relies on.
    if (decimals > 3 || value > static_cast<std::uint64_t>(INT32_MAX)) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<std::int32_t>(value);
    packed.digits = amount.starts_with('-') ? -magnitude : magnitude;
    packed.decimals = static_cast<int>(decimals);
    if (AmountText(packed.digits, packed.decimals) != amount) {
        return std::nullopt; // "-0.00", "007.50" and the like keep their text
    }
    return packed;
}

} // namespace

std::string PlannedDescription(std::string_view cell, std::size_t& replaced) {
    std::string description = Utf8ToCp1252Nearest(OneLine(cell), replaced);
    // Cut after the conversion, when each character is one byte, so that none is split.
    if (description.size() > kMaxTextLength) {
        description.resize(kMaxTextLength);
    }
    return description.empty() ? kBlank : description;
}

// Counts what PlannedDescription would return without building it, so the two must collapse blanks
// and cut alike. On the plain ASCII path replaced is left as it was.
std::size_t PlannedDescriptionLength(std::string_view cell, std::size_t& replaced) {
    std::size_t length = 0;
    bool blank = false;
    for (char c : cell) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x7F || (byte < 0x20 && c != '\t' && c != '\r' && c != '\n')) {
            return PlannedDescription(cell, replaced).size(); // characters to convert
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = length > 0;
            continue;
        }
        // A pending run of blanks counts as one character, together with the one that ends it: "A
        // B" adds 1, then 2, giving 3 for "A B".
        length += blank ? 2 : 1;
        blank = false;
    }
    return length == 0 ? kBlank.size() : std::min(length, kMaxTextLength);
}

PlannedRecord CPlannedRecords::operator[](std::size_t i) const {
    const PlannedRow& row = m_rows[i];
    PlannedRecord record;
    if (row.held) {
        record = m_held[row.where];
    } else {
        record.line = row.line;
        record.date = Date(i);
        record.description = Description(i);
        record.amount = Amount(i);
        record.currency = Currency(i);
        record.replaced = row.replaced;
    }
    // These come from the row even when it is held: Row hands out the row for changing and Negate
    // updates credit there, so the copies in m_held may be out of date.
    record.category = row.category;
    record.inTrip = row.inTrip;
    record.include = row.include;
    record.credit = row.credit;
    record.outsideTrip = row.outsideTrip;
    return record;
}

std::string CPlannedRecords::Date(std::size_t i) const {
    const PlannedRow& row = m_rows[i];
    return row.held ? m_held[row.where].date : TripDate({row.year, row.month, row.day});
}

std::string CPlannedRecords::Amount(std::size_t i) const {
    const PlannedRow& row = m_rows[i];
    return row.held ? m_held[row.where].amount : AmountText(row.digits, row.decimals);
}

std::string CPlannedRecords::Description(std::size_t i) const {
    const PlannedRow& row = m_rows[i];
    return row.held ? m_held[row.where].description : DescriptionAt(row.where);
}

// Reads one CSV row starting at offset, so offset must be the start of a row and not lie beyond
// the text, where substr would throw. With no description column, or a row too short for it, the
// result is kBlank.
std::string CPlannedRecords::DescriptionAt(std::size_t offset) const {
    const auto column = static_cast<std::size_t>(m_source.descriptionColumn);
    CsvCursor cursor(m_source.text.substr(offset), m_source.separator);
    CsvRow cells;
    if (m_source.descriptionColumn < 0 || !cursor.Next(cells) || column >= cells.cells.size()) {
        return kBlank;
    }
    std::size_t replaced = 0;
    return PlannedDescription(cells.cells[column], replaced);
}

// The reference points into m_held or m_currencies, so adding a row may invalidate it.
const std::string& CPlannedRecords::Currency(std::size_t i) const {
    const PlannedRow& row = m_rows[i];
    return row.held ? m_held[row.where].currency : m_currencies[row.currency];
}

std::size_t CPlannedRecords::DescriptionLength(std::size_t i) const {
    const PlannedRow& row = m_rows[i];
    return row.held ? m_held[row.where].description.size() : row.descriptionLength;
}

const CRecord* CPlannedRecords::Exact(std::size_t i) const {
    const PlannedRow& row = m_rows[i];
    return row.held ? m_held[row.where].exact.get() : nullptr;
}

void CPlannedRecords::push_back(PlannedRecord record) {
    PlannedRow row;
    row.held = true;
    row.where = static_cast<std::uint32_t>(m_held.size());
    // Line and replaced are capped to the row's narrower fields; operator[] still returns the full
    // values from m_held.
    row.line = static_cast<std::uint32_t>(
        std::min<std::size_t>(record.line, std::numeric_limits<std::uint32_t>::max()));
    row.category = record.category;
    row.inTrip = record.inTrip;
    row.include = record.include;
    row.replaced = static_cast<std::uint16_t>(
        std::min<std::size_t>(record.replaced, std::numeric_limits<std::uint16_t>::max()));
    row.credit = record.credit;
    row.outsideTrip = record.outsideTrip;
    m_rows.push_back(row);
    m_held.push_back(std::move(record));
}

void CPlannedRecords::AddRead(PlannedRecord record, const CalendarDate& date, std::size_t offset,
                              std::size_t descriptionLength) {
    constexpr std::size_t kMost32 = std::numeric_limits<std::uint32_t>::max();
    constexpr std::size_t kMost16 = std::numeric_limits<std::uint16_t>::max();
    const std::optional<PackedAmount> amount = Pack(record.amount);
    // The currency test comes before CurrencyIndex may add a name, so each index it gives fits 16
    // bits.
    if (!amount || offset > kMost32 || record.line > kMost32 || record.replaced > kMost16 ||
        descriptionLength > kMost16 || m_currencies.size() >= kMost16 || date.year < 0 ||
        date.year > 0xFFFF) {
        // Beyond the compact form: the row keeps its texts.
        record.date = TripDate(date);
        // A held row does not look at the source again, so its description has to be made now.
        record.description = DescriptionAt(offset);
        push_back(std::move(record));
        return;
    }
    PlannedRow row;
    row.digits = amount->digits;
    row.decimals = static_cast<std::uint8_t>(amount->decimals) & 3u;
    row.line = static_cast<std::uint32_t>(record.line);
    row.where = static_cast<std::uint32_t>(offset);
    row.year = static_cast<std::uint16_t>(date.year);
    row.month = static_cast<std::uint8_t>(date.month);
    row.day = static_cast<std::uint8_t>(date.day);
    row.currency = CurrencyIndex(record.currency);
    row.replaced = static_cast<std::uint16_t>(record.replaced);
    row.descriptionLength = static_cast<std::uint16_t>(descriptionLength);
    row.category = record.category;
    row.inTrip = record.inTrip;
    row.include = record.include;
    row.credit = record.credit;
    row.outsideTrip = record.outsideTrip;
    m_rows.push_back(row);
}

void CPlannedRecords::Negate() {
    for (PlannedRow& row : m_rows) {
        if (row.held) {
            std::string& amount = m_held[row.where].amount;
            amount = NegatedAmount(amount);
            row.credit = amount.starts_with('-');
        } else {
            // Cannot overflow, because Pack admits no magnitude above INT32_MAX. Zero stays zero
            // and is no credit, as with NegatedAmount.
            row.digits = -row.digits;
            row.credit = row.digits < 0;
        }
    }
}

std::uint16_t CPlannedRecords::CurrencyIndex(const std::string& name) {
    // A statement names a few currencies; the last one found is most often the next.
    if (m_lastCurrency < m_currencies.size() && m_currencies[m_lastCurrency] == name) {
        return static_cast<std::uint16_t>(m_lastCurrency);
    }
    for (std::size_t c = 0; c < m_currencies.size(); ++c) {
        if (m_currencies[c] == name) {
            m_lastCurrency = c;
            return static_cast<std::uint16_t>(c);
        }
    }
    // The new name's index is the size before it is added. Names are not removed, so the indices
    // in the rows stay valid.
    m_lastCurrency = m_currencies.size();
    m_currencies.push_back(name);
    return static_cast<std::uint16_t>(m_lastCurrency);
}
