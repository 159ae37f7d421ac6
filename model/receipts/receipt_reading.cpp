/*
 * Reads a receipt's plain text and proposes an amount, a currency, a date and a merchant, any of
 * which may stay empty. The text is first cut into trimmed lines; word lookups work on folded
 * words, while amounts and currency signs are read from the lines as they stand. The amount is
 * sought first because the currency search begins at the line it came from. A date may give
 * several readings, and the trip's days in the hints choose among them.
 */
#include "model/receipts/receipt_reading.h"

#include "model/trip/currency_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <regex>

namespace {

// Lower case without accents, for finding words whatever the receipt's
// spelling: "GESAMT", "Gesamt" and "gesamt" are one word, "Réglé" is "regle".
std::string Fold(std::string_view text) {
    // Each pair of UTF-8 bytes becomes a single letter, so the word lists below must be spelled
    // the way this leaves them: "ß" turns into one "s" and "œ" into "o".
    static constexpr std::array<std::pair<std::string_view, char>, 28> kLetters = {{
        {"\xC3\xA0", 'a'}, {"\xC3\xA1", 'a'}, {"\xC3\xA2", 'a'}, {"\xC3\xA4", 'a'},
        {"\xC3\x80", 'a'}, {"\xC3\x84", 'a'}, {"\xC3\xA7", 'c'}, {"\xC3\x87", 'c'},
        {"\xC3\xA8", 'e'}, {"\xC3\xA9", 'e'}, {"\xC3\xAA", 'e'}, {"\xC3\xAB", 'e'},
        {"\xC3\x89", 'e'}, {"\xC3\x88", 'e'}, {"\xC3\xAE", 'i'}, {"\xC3\xAF", 'i'},
        {"\xC3\xB4", 'o'}, {"\xC3\xB6", 'o'}, {"\xC3\x96", 'o'}, {"\xC3\xB9", 'u'},
        {"\xC3\xBB", 'u'}, {"\xC3\xBC", 'u'}, {"\xC3\x9C", 'u'}, {"\xC3\x9F", 's'},
        {"\xC3\xBF", 'y'}, {"\xC5\x93", 'o'}, {"\xC3\x94", 'o'}, {"\xC3\x8E", 'i'},
    }};
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool mapped = false;
        for (const auto& [bytes, letter] : kLetters) {
            if (text.substr(i, bytes.size()) == bytes) {
                folded.push_back(letter);
                i += bytes.size();
                mapped = true;
                break;
            }
        }
        if (!mapped) {
            const char c = text[i++];
            // Bytes the table does not know pass through unchanged; Words then treats them as gaps
            // between words.
            folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
    }
    return folded;
}

// Digits, signs and leftover non-ASCII bytes separate words, so "sub-total 2x" gives "sub",
// "total" and "x".
std::vector<std::string> Words(std::string_view folded) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : folded) {
        if (c >= 'a' && c <= 'z') {
            word.push_back(c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// The phrase must appear as whole, consecutive words: "total due" is found in "total due now" but
// not in "total amount due", and "sub" is not found in "subtotal".
bool HasPhrase(const std::vector<std::string>& words, std::string_view phrase) {
    std::vector<std::string> wanted = Words(phrase);
    if (wanted.empty() || wanted.size() > words.size()) {
        return false;
    }
    return std::search(words.begin(), words.end(), wanted.begin(), wanted.end()) != words.end();
}

// The words that name a receipt's total, the strongest first, in the
// languages read; and those of the lines that are not the total though they
// hold one of those words or stand beside it (subtotals, taxes, cash given,
// change).
constexpr std::array<std::string_view, 16> kStrongTotals = {
    "grand total", "total due",   "amount due", "balance due",   "total to pay", "total ttc",
    "montant ttc", "net a payer", "a payer",    "total a payer", "gesamtbetrag", "zu zahlen",
    "endbetrag",   "summe eur",   "total eur",  "totaal"};
constexpr std::array<std::string_view, 6> kTotals = {"total",   "summe",  "gesamt",
                                                     "montant", "betrag", "amount"};
// "sub" and "sous" are here because Words splits "Sub-total" and "Sous-total" in two, which leaves
// "total" standing as a word of its own.
constexpr std::array<std::string_view, 30> kNotTotals = {
    "subtotal", "sub",     "zwischensumme", "sous",      "ht",        "tax",
    "taxes",    "vat",     "mwst",          "ust",       "tva",       "cash",
    "bar",      "given",   "gegeben",       "change",    "ruckgeld",  "wechselgeld",
    "rendu",    "especes", "tip",           "pourboire", "trinkgeld", "discount",
    "rabatt",   "remise",  "netto",         "tendered",  "items",     "articles"};

// An amount with two decimals, written as the receipt's country writes it:
// "12.40", "12,40", "1,234.56", "1.234,56", "1 234,56". A number followed by
// another part of a date ("12.03.26") is not one.
const std::regex& AmountPattern() {
    // Group 1 takes the character before the number, since this regex grammar has no look-behind;
    // group 2 is the whole part, group 3 the decimals. In "12.03.26" the look-ahead refuses
    // "12.03", as ".2" follows, and group 1 refuses "03.26", as "." precedes.
    static const std::regex pattern(
        R"((^|[^\d.,/])(\d{1,3}(?:[ .,']\d{3})+|\d+) ?[.,] ?(\d{2})(?![\d]|[./-]\d))");
    return pattern;
}

// The cents serve for exact comparison, the text is what gets proposed: "1.234,56" gives 123456
// and "1234.56".
struct Amount {
    long long cents = 0;
    std::string text;
};

std::vector<Amount> AmountsIn(const std::string& line) {
    std::vector<Amount> amounts;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), AmountPattern());
         it != std::sregex_iterator(); ++it) {
        std::string whole;
        for (const char c : (*it)[2].str()) {
            if (c >= '0' && c <= '9') {
                whole.push_back(c);
            }
        }
        // Leading zeros go but the last digit stays: "007" becomes "7" and "000" becomes "0". The
        // pattern guarantees a digit, so size() - 1 cannot wrap.
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
        // Twelve digits times a hundred still fit a long long; without the limit a long run of
        // digits could make std::stoll throw.
        if (whole.size() > 12) {
            continue;
        }
        const std::string cents = (*it)[3].str();
        amounts.push_back(Amount{std::stoll(whole) * 100 + std::stoll(cents), whole + "." + cents});
    }
    return amounts;
}

// Blank lines are kept as empty strings, so the line after a label is truly the next one in the
// text. Empty text gives one empty line.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string line(text.substr(start, end - start));
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        const std::size_t first = line.find_first_not_of(" \t");
        lines.push_back(first == std::string::npos ? std::string() : line.substr(first));
        start = end + 1;
    }
    return lines;
}

template <std::size_t N>
bool HasAny(const std::vector<std::string>& words, const std::array<std::string_view, N>& list) {
    return std::any_of(list.begin(), list.end(),
                       [&](std::string_view phrase) { return HasPhrase(words, phrase); });
}

// Labelled totals are tried first, then the largest amount elsewhere. totalLine is written only
// when an amount is returned, and names the line holding the amount, which can be the one below
// its label.
std::optional<ReceiptFinding> FindAmount(const std::vector<std::string>& lines,
                                         std::size_t* totalLine) {
    // Tier 2: a strong total word, 1: a plain one; the largest of the best tier.
    int bestTier = 0;
    std::optional<Amount> best;
    std::size_t bestLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> words = Words(Fold(lines[i]));
        const bool strong = HasAny(words, kStrongTotals);
        // A strong phrase stands even beside a tax or payment word, while a plain one is dropped
        // by it: "Total TTC dont TVA 12,40" counts, "Total TVA 2,07" does not.
        if (!strong && (!HasAny(words, kTotals) || HasAny(words, kNotTotals))) {
            continue;
        }
        if (strong && HasAny(words, std::array<std::string_view, 4>{"subtotal", "sub", "sous",
                                                                    "zwischensumme"})) {
            continue;
        }
        std::vector<Amount> found = AmountsIn(lines[i]);
        std::size_t at = i;
        // Label and figure may have been read as separate lines, so a label without an amount
        // looks one line further down.
        if (found.empty() && i + 1 < lines.size()) {
            found = AmountsIn(lines[i + 1]);
            at = i + 1;
        }
        if (found.empty()) {
            continue;
        }
        const int tier = strong ? 2 : 1;
        // The last amount on the line counts: "Summe 10,00 11,90" gives 11.90.
        const Amount& amount = found.back();
        // Tiers start at 1 and bestTier at 0, so best is set whenever the two are equal. A strong
        // 12.40 replaces a plain 99.00; equal amounts keep the earlier line.
        if (tier > bestTier || (tier == bestTier && amount.cents > best->cents)) {
            bestTier = tier;
            best = amount;
            bestLine = at;
        }
    }
    if (!best) {
        // No total word read: the largest amount of a line that is not a
        // payment, tax or change line.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (HasAny(Words(Fold(lines[i])), kNotTotals)) {
                continue;
            }
            for (const Amount& amount : AmountsIn(lines[i])) {
                if (!best || amount.cents > best->cents) {
                    best = amount;
                    bestLine = i;
                }
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    *totalLine = bestLine;
    return ReceiptFinding{best->text, lines[bestLine]};
}

// The currency a text names by symbol or code, if any.
std::optional<std::string> CurrencyIn(const std::string& line) {
    // Searched from the top by plain substring, so a longer sign must stand before one it
    // contains: with "A$" ahead of "CA$", a Canadian price would read as AUD. The closing "EUR"
    // catches what the code pattern refuses, such as "EURO".
    static const std::array<std::pair<std::string_view, std::string_view>, 12> kSymbols = {{
        {"\xE2\x82\xAC", "EUR"},
        {"\xC2\xA3", "GBP"},
        {"\xC2\xA5", "JPY"},
        {"CHF", "CHF"},
        {"CA$", "CAD"},
        {"C$", "CAD"},
        {"A$", "AUD"},
        {"NZ$", "NZD"},
        {"US$", "USD"},
        {"Fr.", "CHF"},
        {"$", "USD"},
        {"EUR", "EUR"},
    }};
    static const std::regex code(R"((^|[^A-Z])([A-Z]{3})(?![A-Z]))");
    static constexpr std::array<std::string_view, 20> kCodes = {
        "EUR", "USD", "GBP", "CHF", "JPY", "CAD", "AUD", "NZD", "SEK", "NOK",
        "DKK", "PLN", "CZK", "HUF", "CNY", "INR", "SGD", "HKD", "MXN", "TRY"};
    for (auto it = std::sregex_iterator(line.begin(), line.end(), code);
         it != std::sregex_iterator(); ++it) {
        const std::string found = (*it)[2].str();
        // Capitals that are no listed code, such as "TEL", are passed over. A listed code wins
        // over a symbol wherever the two stand in the line.
        if (std::find(kCodes.begin(), kCodes.end(), found) != kCodes.end()) {
            return found;
        }
    }
    for (const auto& [symbol, iso] : kSymbols) {
        if (line.find(symbol) != std::string::npos) {
            return std::string(iso);
        }
    }
    return std::nullopt;
}

std::optional<ReceiptFinding> FindCurrency(const std::vector<std::string>& lines,
                                           std::optional<std::size_t> totalLine,
                                           const std::string& base) {
    if (totalLine) {
        if (auto iso = CurrencyIn(lines[*totalLine])) {
            return ReceiptFinding{*iso, lines[*totalLine]};
        }
    }
    for (const std::string& line : lines) {
        if (auto iso = CurrencyIn(line)) {
            return ReceiptFinding{*iso, line};
        }
    }
    // The empty source tells that the currency comes from the trip and was not read from the text.
    if (!base.empty()) {
        return ReceiptFinding{base, ""};
    }
    return std::nullopt;
}

bool IsCalendarDate(const CalendarDate& d) {
    static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table. February has 29 days there, and the leap
    // test below settles the rest: 29 February passes in 2000 but not in 1900.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > kDays[d.month - 1]) {
        return false;
    }
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return d.month != 2 || d.day <= 28 || leap;
}

// Two digits land in 2000 to 2099, so "95" is 2095; FindDate evens out the century when it
// compares with the trip.
int FullYear(int year, std::size_t digits) {
    return digits <= 2 ? 2000 + year : year;
}

// Needs the whole name as Fold leaves it: "März" arrives as "marz". Any other word gives nothing,
// which sheds date pattern matches such as "12 pcs 20".
std::optional<int> MonthByName(std::string_view folded) {
    static constexpr std::array<std::pair<std::string_view, int>, 40> kMonths = {{
        {"january", 1},  {"jan", 1},       {"januar", 1},   {"janvier", 1},   {"february", 2},
        {"feb", 2},      {"februar", 2},   {"fevrier", 2},  {"march", 3},     {"mar", 3},
        {"marz", 3},     {"mars", 3},      {"april", 4},    {"apr", 4},       {"avril", 4},
        {"may", 5},      {"mai", 5},       {"june", 6},     {"jun", 6},       {"juni", 6},
        {"juin", 6},     {"july", 7},      {"jul", 7},      {"juli", 7},      {"juillet", 7},
        {"august", 8},   {"aug", 8},       {"aout", 8},     {"september", 9}, {"sep", 9},
        {"sept", 9},     {"septembre", 9}, {"october", 10}, {"oct", 10},      {"oktober", 10},
        {"octobre", 10}, {"november", 11}, {"nov", 11},     {"december", 12}, {"dec", 12},
    }};
    for (const auto& [name, month] : kMonths) {
        if (folded == name) {
            return month;
        }
    }
    if (folded == "novembre") {
        return 11;
    }
    if (folded == "dezember" || folded == "decembre") {
        return 12;
    }
    return std::nullopt;
}

struct DateReading {
    CalendarDate date;
    std::size_t line;
    int order; // the order the readings were found in, for ties
};

std::vector<DateReading> DateReadings(const std::vector<std::string>& lines,
                                      const ReceiptHints& hints) {
    const bool english = std::find(hints.languages.begin(), hints.languages.end(),
                                   ReceiptLanguage::English) != hints.languages.end();
    // Month first leads when English is the single language given; with a second language, or
    // none, the day comes first.
    const bool dayFirstLanguage = hints.languages.size() > 1 || !english || hints.languages.empty();
    static const std::regex numeric(R"((^|[^\d])(\d{1,4})[./-](\d{1,2})[./-](\d{2,4})(?!\d))");
    static const std::regex dayName(
        R"((^|[^\d])(\d{1,2})\.? ?([a-z]{3,9})\.? (\d{4}|\d{2})(?!\d))");
    static const std::regex nameDay(R"(([a-z]{3,9})\.? (\d{1,2}),? (\d{4})(?!\d))");
    std::vector<DateReading> readings;
    int order = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        for (auto it = std::sregex_iterator(line.begin(), line.end(), numeric);
             it != std::sregex_iterator(); ++it) {
            const std::string a = (*it)[2].str();
            const std::string b = (*it)[3].str();
            const std::string c = (*it)[4].str();
            const int x = std::atoi(a.c_str());
            const int y = std::atoi(b.c_str());
            const int z = std::atoi(c.c_str());
            std::vector<CalendarDate> candidates;
            if (a.size() == 4) {
                candidates.push_back(CalendarDate{x, y, z});
            } else if (c.size() == 2 || c.size() == 4) {
                candidates.push_back(CalendarDate{FullYear(z, c.size()), y, x}); // day first
                if (english) {
                    candidates.push_back(CalendarDate{FullYear(z, c.size()), x, y});
                }
                // Reaching the swap implies English, so there are two candidates. "03/04/94" then
                // yields 4 March ahead of 3 April, and FindDate keeps the earlier reading on a
                // tie.
                if (!dayFirstLanguage) {
                    std::swap(candidates.front(), candidates.back());
                }
            }
            ++order;
            for (const CalendarDate& d : candidates) {
                // Impossible readings drop out here, so "25/12/94" leaves just 25 December
                // whatever the language.
                if (IsCalendarDate(d)) {
                    readings.push_back(DateReading{d, i, order});
                }
            }
        }
        // Folding can change byte offsets, so a reading notes the line's index and not a position
        // within it.
        const std::string folded = Fold(line);
        for (auto it = std::sregex_iterator(folded.begin(), folded.end(), dayName);
             it != std::sregex_iterator(); ++it) {
            if (const auto month = MonthByName((*it)[3].str())) {
                const std::string year = (*it)[4].str();
                const CalendarDate d{FullYear(std::atoi(year.c_str()), year.size()), *month,
                                     std::atoi((*it)[2].str().c_str())};
                ++order;
                if (IsCalendarDate(d)) {
                    readings.push_back(DateReading{d, i, order});
                }
            }
        }
        for (auto it = std::sregex_iterator(folded.begin(), folded.end(), nameDay);
             it != std::sregex_iterator(); ++it) {
            if (const auto month = MonthByName((*it)[1].str())) {
                const CalendarDate d{std::atoi((*it)[3].str().c_str()), *month,
                                     std::atoi((*it)[2].str().c_str())};
                ++order;
                if (IsCalendarDate(d)) {
                    readings.push_back(DateReading{d, i, order});
                }
            }
        }
    }
    return readings;
}

std::optional<ReceiptFinding> FindDate(const std::vector<std::string>& lines,
                                       const ReceiptHints& hints) {
    const std::vector<DateReading> readings = DateReadings(lines, hints);
    if (readings.empty()) {
        return std::nullopt;
    }
    // Without both trip days the first reading stands: from the topmost line with a valid date,
    // numeric dates before named ones.
    const DateReading* best = &readings.front();
    if (hints.tripFirst && hints.tripLast) {
        const long long first = DayNumber(*hints.tripFirst);
        const long long last = DayNumber(*hints.tripLast);
        // The trip writes its years with two digits, which read as 20yy: a
        // receipt's 1995 is the trip's 95 all the same.
        const auto distance = [&](const DateReading& r) {
            CalendarDate date = r.date;
            const int years = hints.tripFirst->year - date.year;
            // Moving the gap by 50 before the truncating division rounds it to the nearest
            // century. A trip in 2095 and a receipt of 1995 differ by 100, so the year becomes
            // 2095; 2000 and 2099 differ by -99, which gives 1999, one year before the trip.
            date.year += (years >= 0 ? years + 50 : years - 50) / 100 * 100;
            const long long day = DayNumber(date);
            return day < first ? first - day : (day > last ? day - last : 0);
        };
        for (const DateReading& r : readings) {
            // A tie keeps the earlier reading. With a trip from 05/08/95 to 05/12/95 and English
            // alone, "08/05/1995" reads first as 5 August, 85 days late, then as 8 May, inside the
            // trip, which wins.
            if (distance(r) < distance(*best)) {
                best = &r;
            }
        }
    }
    return ReceiptFinding{TripDate(best->date), lines[best->line]};
}

// Counts bytes, so an accented letter of two bytes counts twice. The cast matters where char is
// signed, as no byte would reach 0x80 there.
bool HoldsLetters(const std::string& line, std::size_t count) {
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      static_cast<unsigned char>(c) >= 0x80;
           })) >= count;
}

std::optional<ReceiptFinding> FindMerchant(const std::vector<std::string>& lines) {
    static constexpr std::array<std::string_view, 12> kNotNames = {
        "receipt", "invoice", "rechnung", "quittung", "kassenbon", "beleg",
        "facture", "ticket",  "recu",     "welcome",  "bienvenue", "willkommen"};
    for (const std::string& line : lines) {
        if (!HoldsLetters(line, 3) || !AmountsIn(line).empty()) {
            continue;
        }
        const std::vector<std::string> words = Words(Fold(line));
        // Digits are not words, so "Receipt 1042" is skipped like "Receipt", while "Ticket Office"
        // is taken as a name.
        if (words.size() == 1 &&
            std::find(kNotNames.begin(), kNotNames.end(), words.front()) != kNotNames.end()) {
            continue;
        }
        return ReceiptFinding{line, line};
    }
    return std::nullopt;
}

} // namespace

ReceiptProposal ProposeFromReceiptText(std::string_view text, const ReceiptHints& hints) {
    const std::vector<std::string> lines = Lines(text);
    ReceiptProposal proposal;
    // Stays 0 when no amount is found, so it is passed on just when there is one; otherwise the
    // first line would pass for the total's.
    std::size_t totalLine = 0;
    proposal.amount = FindAmount(lines, &totalLine);
    proposal.currency =
        FindCurrency(lines, proposal.amount ? std::optional<std::size_t>(totalLine) : std::nullopt,
                     hints.baseCurrency);
    proposal.date = FindDate(lines, hints);
    proposal.merchant = FindMerchant(lines);
    return proposal;
}

std::optional<std::pair<CalendarDate, CalendarDate>> TravelDateRange(std::string_view dates) {
    // The blanks are part of the separator, so a dash inside a date does not split it. In
    // "05/08/95 - 05/12/95" it stands at 8, and the second date starts at 11.
    const std::size_t dash = dates.find(" - ");
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = ParseDate(dates.substr(0, dash), DateFormat::MonthDayShortYear);
    const auto last = ParseDate(dates.substr(dash + 3), DateFormat::MonthDayShortYear);
    if (!first || !last) {
        return std::nullopt;
    }
    return std::pair{*first, *last};
}
