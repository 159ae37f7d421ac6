#pragma once

#include "model/text/statement_date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the text of a receipt (recognised from a photo, or a PDF's own text)
// says of its date, total, currency and merchant, proposed for a record the
// user then confirms or corrects. Texts are UTF-8, as recognition gives them.

// The receipt's language, which decides the total words and how dates and
// numbers are written.
enum class ReceiptLanguage { English, German, French };

struct ReceiptHints {
    // The first decides how a date that reads both ways is read when the
    // trip's days do not settle it: the month first for English.
    std::vector<ReceiptLanguage> languages{ReceiptLanguage::English};
    // The trip's first and last travel day, when known: of the readings of an
    // ambiguous date, the one inside (or nearest to) them wins.
    std::optional<CalendarDate> tripFirst;
    std::optional<CalendarDate> tripLast;
    // The ISO code of the trip's base currency, taken when the receipt names none.
    std::string baseCurrency;
};

// One figure found, with the line of the text it came from.
struct ReceiptFinding {
    std::string value;
    std::string source;
};

struct ReceiptProposal {
    std::optional<ReceiptFinding> date;     // "MM/DD/YY"
    std::optional<ReceiptFinding> amount;   // "12.40"
    std::optional<ReceiptFinding> currency; // an ISO 4217 code
    std::optional<ReceiptFinding> merchant; // the first heading line
};

ReceiptProposal ProposeFromReceiptText(std::string_view text, const ReceiptHints& hints);

// The trip's travel dates as the header writes them ("05/08/95 - 05/12/95"),
// when both read as dates.
std::optional<std::pair<CalendarDate, CalendarDate>> TravelDateRange(std::string_view dates);
