/*
 * Turns a trip into CSV and a CSV row back into a record. One column list serves all categories;
 * RecordFieldNames links a record's field i to its column, in both directions. A cell is left
 * empty where a category has no such field or the field is blank. The currency code is derived on
 * writing and not read back.
 */
#include "model/trip/trip_csv.h"

#include "model/text/cp1252.h"
#include "model/text/cp1252_nearest.h"
#include "model/text/csv_writer.h"
#include "model/text/text_encoding.h"
#include "model/trip/currency_table.h"
#include "model/trip/record_fields.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kColumns[] = {
    "category",      "date",        "receipt",    "currency", "currency_code",
    "amount",        "base_amount", "project",    "from",     "to",
    "mode",          "hotel_name",  "location",   "nights",   "price_per_night",
    "establishment", "meal_type",   "description"};

// Gives the number of columns, 18, for a name that is not in the list. The writer uses the result
// as an index unchecked, so every CSV name in the field tables must also stand in kColumns.
std::size_t ColumnOf(std::string_view name) {
    return static_cast<std::size_t>(std::find(std::begin(kColumns), std::end(kColumns), name) -
                                    std::begin(kColumns));
}

} // namespace

std::string TripToCsv(const CKelvoraDoc& doc, TextEncoding encoding) {
    // Any encoding but windows-1252 is written as UTF-8.
    const bool utf8 = encoding != TextEncoding::Windows1252;
    constexpr std::size_t kCount = std::size(kColumns);
    std::string out;
    AppendCsvRow(out, std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
    for (Category c : kAllCategories) {
        const CRecordList& list = doc.List(c);
        if (CountsAsEmpty(list)) {
            continue;
        }
        const std::span<const FieldName> names = RecordFieldNames(c);
        for (const auto& record : list) {
            std::vector<std::string> row(kCount);
            row[0] = CategoryName(c);
            const std::vector<const std::string*> fields = std::as_const(*record).Fields();
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (*fields[i] != kBlank) {
                    // For a taxi record, i = 6 is m_mode, whose name "mode" is column 10, so the
                    // text lands in row[10] while the hotel and meal cells stay empty.
                    row[ColumnOf(names[i].csv)] = utf8 ? Cp1252ToUtf8(*fields[i]) : *fields[i];
                }
            }
            // Looked up by the record's own currency text; a name the table lacks leaves the code
            // cell empty.
            if (const CurrencyEntry* currency = FindCurrencyByName(record->m_currency)) {
                row[ColumnOf("currency_code")] = currency->isoCode;
            }
            AppendCsvRow(out, row);
        }
    }
    return out;
}

std::string TripCsvFile(const CKelvoraDoc& doc, TextEncoding encoding) {
    const std::string text = TripToCsv(doc, encoding);
    // The mark goes in front of the finished text, so TripToCsv's own result never carries it.
    return encoding == TextEncoding::Windows1252 ? text : "\xEF\xBB\xBF" + text;
}

bool IsTripCsvHeader(std::span<const std::string> cells) {
    // Comparing with both ends given makes a missing or an extra column fail, as does a different
    // order or letter case.
    return std::equal(cells.begin(), cells.end(), std::begin(kColumns), std::end(kColumns));
}

std::unique_ptr<CRecord> RecordFromTripCsv(std::span<const std::string> cells,
                                           std::size_t& replaced, std::string& problem) {
    // The category cell must match a name exactly; a row without cells matches none and takes the
    // error path below.
    const auto category =
        std::find_if(kAllCategories.begin(), kAllCategories.end(),
                     [&](Category c) { return !cells.empty() && cells[0] == CategoryName(c); });
    if (category == kAllCategories.end()) {
        problem = "the category \"" + (cells.empty() ? std::string() : cells[0]) +
                  "\" is none of transportation, hotel, meals, other and entertainment";
        return nullptr;
    }
    std::unique_ptr<CRecord> record = NewRecord(*category);
    const std::span<const FieldName> names = RecordFieldNames(*category);
    const std::vector<std::string*> fields = record->Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t column = ColumnOf(names[i].csv);
        // A row cut short is accepted: a column past its end reads as an empty cell and so becomes
        // a blank field.
        const std::string_view cell = column < cells.size() ? cells[column] : std::string_view();
        *fields[i] = cell.empty() ? kBlank : Utf8ToCp1252Nearest(cell, replaced);
    }
    return record;
}
