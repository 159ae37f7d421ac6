#pragma once

#include "model/trip/kelvora_doc.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

enum class TextEncoding;

// The trip's transactions as CSV: a header row, then one row per record in
// category order, with the category's name and every field in its column
// (a blank field empty), and the ISO 4217 code of the record's currency when
// the currency table knows its name. Rows end with CR LF; cells holding a comma, a quote
// or a line break are quoted. Texts are UTF-8 or, on request, windows-1252
// exactly as the trip holds them.
std::string TripToCsv(const CKelvoraDoc& doc, TextEncoding encoding);

// The bytes of a CSV file of the trip: UTF-8 begins with a byte order mark, so
// that spreadsheets read its accents and currency signs right.
std::string TripCsvFile(const CKelvoraDoc& doc, TextEncoding encoding);

// Whether a CSV file's first row is the header TripToCsv writes, so that its
// rows are a trip's records rather than a bank's transactions.
bool IsTripCsvHeader(std::span<const std::string> cells);

// The record a row of TripToCsv's holds (texts UTF-8, as read back from the
// file): its category's kind with every field as the row writes it, an empty
// cell a blank field. Characters windows-1252 cannot hold become their nearest
// form, counted in replaced. Null, with the reason in problem, when the row
// names no category.
std::unique_ptr<CRecord> RecordFromTripCsv(std::span<const std::string> cells,
                                           std::size_t& replaced, std::string& problem);
