#include "cli/commands.h"
#include "cli/record_fields.h"
#include "cli/trip_io.h"
#include "model/cp1252.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace {

constexpr std::string_view kColumns[] = {"category",
                                         "date",
                                         "receipt",
                                         "currency",
                                         "amount",
                                         "base_amount",
                                         "project",
                                         "from",
                                         "to",
                                         "mode",
                                         "hotel_name",
                                         "location",
                                         "nights",
                                         "price_per_night",
                                         "establishment",
                                         "meal_type",
                                         "description"};

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a
// line break, with quotes doubled.
void WriteField(std::ostream& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << text;
        return;
    }
    out << '"';
    for (char c : text) {
        if (c == '"') {
            out << '"';
        }
        out << c;
    }
    out << '"';
}

void WriteRow(std::ostream& out, std::span<const std::string> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out << ',';
        }
        WriteField(out, fields[i]);
    }
    out << "\r\n";
}

} // namespace

int RunCsv(std::span<const std::string> args, std::ostream& out, std::ostream&) {
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);
    constexpr std::size_t kCount = std::size(kColumns);
    WriteRow(out, std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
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
                const auto column =
                    std::find(std::begin(kColumns), std::end(kColumns), names[i].csv);
                row[static_cast<std::size_t>(column - std::begin(kColumns))] =
                    *fields[i] == kBlank ? std::string() : Cp1252ToUtf8(*fields[i]);
            }
            WriteRow(out, row);
        }
    }
    return 0;
}
