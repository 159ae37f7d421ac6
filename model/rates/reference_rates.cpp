#include "model/rates/reference_rates.h"

#include "model/text/ascii_text.h"
#include "model/text/csv_reader.h"
#include "model/translatable.h"
#include "model/trip/convert.h"
#include "model/trip/currency_table.h"
#include "model/trip/kelvora_doc.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <array>
#include <expat.h>
#include <memory>

namespace {

// A trip that starts after the file's last day gets that day's rates only
// when no more than a week of publishing, weekends and holidays, lies between.
constexpr long kLongestGap = 7;

bool IsRate(std::string_view text) {
    return !text.empty() && ReadsWholeAsNumber(text) && ReadNumber(text) > 0;
}

// "05 January 2024", as the daily CSV file writes its day.
std::optional<CalendarDate> SpelledDate(std::string_view text) {
    constexpr std::array<std::string_view, 12> kMonths = {
        "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    const std::size_t first = text.find(' ');
    const std::size_t second = text.rfind(' ');
    if (first == std::string_view::npos || first == second) {
        return std::nullopt;
    }
    const std::string month = AsciiUpper(text.substr(first + 1, second - first - 1));
    const auto found = std::find(kMonths.begin(), kMonths.end(), month);
    if (found == kMonths.end()) {
        return std::nullopt;
    }
    const std::string iso = std::string(text.substr(second + 1)) + "-" +
                            std::to_string(found - kMonths.begin() + 1) + "-" +
                            std::string(text.substr(0, first));
    return ParseDate(iso, DateFormat::Iso);
}

std::optional<CalendarDate> FileDate(std::string_view text) {
    text = TrimBlanks(text);
    if (auto date = ParseDate(text, DateFormat::Iso)) {
        return date;
    }
    return SpelledDate(text);
}

struct XmlReading {
    ReferenceRates* rates = nullptr;
    XML_Parser parser = nullptr;
    int depth = 0;    // of Cube elements open
    int dayDepth = 0; // that of the open day; 0 outside one
};

const char* Attribute(const XML_Char** attributes, std::string_view name) {
    for (const XML_Char** a = attributes; *a != nullptr; a += 2) {
        if (name == a[0]) {
            return a[1];
        }
    }
    return nullptr;
}

void Fail(XmlReading& reading, const std::string& problem) {
    if (reading.rates->problem.empty()) {
        reading.rates->problem =
            "line " + std::to_string(XML_GetCurrentLineNumber(reading.parser)) + ": " + problem;
    }
    XML_StopParser(reading.parser, XML_FALSE);
}

void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& reading = *static_cast<XmlReading*>(data);
    if (std::string_view(name) != "Cube") {
        return;
    }
    ++reading.depth;
    if (const char* time = Attribute(attributes, "time")) {
        const std::optional<CalendarDate> date = FileDate(time);
        if (!date) {
            Fail(reading, "\"" + std::string(time) + "\" is not a day written YYYY-MM-DD");
            return;
        }
        reading.rates->days.push_back({*date, {}});
        reading.dayDepth = reading.depth;
        return;
    }
    const char* currency = Attribute(attributes, "currency");
    const char* rate = Attribute(attributes, "rate");
    if (currency == nullptr || rate == nullptr) {
        return;
    }
    if (reading.dayDepth == 0) {
        Fail(reading, "a rate outside a day");
    } else if (!IsRate(rate)) {
        Fail(reading, "the rate of " + std::string(currency) + ", \"" + std::string(rate) +
                          "\", is not a number");
    } else {
        reading.rates->days.back().rates.emplace_back(AsciiUpper(currency), rate);
    }
}

void XMLCALL EndElement(void* data, const XML_Char* name) {
    auto& reading = *static_cast<XmlReading*>(data);
    if (std::string_view(name) == "Cube") {
        if (reading.depth == reading.dayDepth) {
            reading.dayDepth = 0;
        }
        --reading.depth;
    }
}

void ReadXml(std::span<const std::uint8_t> bytes, ReferenceRates& rates) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    XmlReading reading{&rates, parser};
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, StartElement, EndElement);
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    if (XML_Parse(parser, text, static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_ERROR &&
        rates.problem.empty()) {
        rates.problem = "line " + std::to_string(XML_GetCurrentLineNumber(parser)) +
                        ": not well-formed XML (" + XML_ErrorString(XML_GetErrorCode(parser)) + ")";
    }
    XML_ParserFree(parser);
}

void ReadCsvRates(std::span<const std::uint8_t> bytes, ReferenceRates& rates) {
    const std::vector<CsvRow> rows =
        ReadCsv(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), ',');
    if (rows.empty() || rows.front().cells.empty() ||
        AsciiUpper(TrimBlanks(rows.front().cells.front())) != "DATE") {
        rates.problem = KELVORA_TR_NOOP(
            "Model", "neither the XML nor the CSV file of the euro reference rates");
        return;
    }
    const std::vector<std::string>& codes = rows.front().cells;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        const std::optional<CalendarDate> date = FileDate(row.cells.front());
        if (!date) {
            rates.problem =
                "line " + std::to_string(row.line) + ": \"" + row.cells.front() + "\" is not a day";
            return;
        }
        PublishedDay day{*date, {}};
        for (std::size_t c = 1; c < row.cells.size() && c < codes.size(); ++c) {
            const std::string_view code = TrimBlanks(codes[c]);
            const std::string_view rate = TrimBlanks(row.cells[c]);
            if (!code.empty() && IsRate(rate)) {
                day.rates.emplace_back(AsciiUpper(code), std::string(rate));
            }
        }
        rates.days.push_back(std::move(day));
    }
}

// The bank publishes its CSV files packed in a zip file: the first CSV or XML
// file inside it, unpacked; a file far larger than any file of rates is
// refused rather than unpacked.
constexpr la_int64_t kLargestUnpacked = la_int64_t{256} << 20;

bool IsZip(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 &&
           bytes[3] == 4;
}

// libarchive gives no text for some failures.
std::string ZipFailure(archive* zip) {
    const char* why = archive_error_string(zip);
    return std::string("the zip file does not read") +
           (why != nullptr ? std::string(" (") + why + ")" : "");
}

std::vector<std::uint8_t> Unzip(std::span<const std::uint8_t> bytes, std::string& problem) {
    const std::unique_ptr<archive, int (*)(archive*)> zip(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(zip.get());
    if (archive_read_open_memory(zip.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        problem = ZipFailure(zip.get());
        return {};
    }
    archive_entry* entry = nullptr;
    for (;;) {
        const int next = archive_read_next_header(zip.get(), &entry);
        if (next == ARCHIVE_EOF) {
            problem = KELVORA_TR_NOOP("Model", "no CSV or XML file in the zip file");
            return {};
        }
        if (next != ARCHIVE_OK) {
            problem = ZipFailure(zip.get());
            return {};
        }
        const std::string name = AsciiUpper(
            archive_entry_pathname(entry) != nullptr ? archive_entry_pathname(entry) : "");
        if (archive_entry_filetype(entry) == AE_IFREG &&
            (name.ends_with(".CSV") || name.ends_with(".XML"))) {
            break;
        }
    }
    std::vector<std::uint8_t> unpacked;
    std::uint8_t buffer[65536];
    for (;;) {
        const la_ssize_t n = archive_read_data(zip.get(), buffer, sizeof buffer);
        if (n < 0) {
            problem = ZipFailure(zip.get());
            return {};
        }
        if (n == 0) {
            return unpacked;
        }
        if (static_cast<la_int64_t>(unpacked.size()) + n > kLargestUnpacked) {
            problem = KELVORA_TR_NOOP("Model",
                                      "the file in the zip file is larger than any file of rates");
            return {};
        }
        unpacked.insert(unpacked.end(), buffer, buffer + n);
    }
}

std::optional<CalendarDate> LeadingDate(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && (IsAsciiDigit(text[end]) || text[end] == '/')) {
        ++end;
    }
    const std::string_view date = text.substr(0, end);
    if (auto d = ParseDate(date, DateFormat::MonthDayShortYear)) {
        return d;
    }
    return ParseDate(date, DateFormat::MonthDayYear);
}

} // namespace

std::optional<std::string> PublishedDay::RateOf(std::string_view code) const {
    if (code == "EUR") {
        return "1";
    }
    for (const auto& [c, rate] : rates) {
        if (c == code) {
            return rate;
        }
    }
    return std::nullopt;
}

const PublishedDay* ReferenceRates::DayFor(const CalendarDate& day) const {
    const PublishedDay* best = nullptr;
    for (const PublishedDay& published : days) {
        if (DayNumber(published.date) <= DayNumber(day) &&
            (best == nullptr || DayNumber(best->date) < DayNumber(published.date))) {
            best = &published;
        }
    }
    return best;
}

ReferenceRates ReadReferenceRates(std::span<const std::uint8_t> bytes) {
    ReferenceRates rates;
    if (IsZip(bytes)) {
        const std::vector<std::uint8_t> unpacked = Unzip(bytes, rates.problem);
        if (!rates.problem.empty()) {
            return rates;
        }
        return IsZip(unpacked) ? ReferenceRates{{}, "a zip file inside the zip file"}
                               : ReadReferenceRates(unpacked);
    }
    std::size_t first = 0;
    while (first < bytes.size() &&
           (bytes[first] == ' ' || bytes[first] == '\t' || bytes[first] == '\r' ||
            bytes[first] == '\n' || bytes[first] == 0xEF || bytes[first] == 0xBB ||
            bytes[first] == 0xBF)) {
        ++first;
    }
    if (first < bytes.size() && bytes[first] == '<') {
        ReadXml(bytes, rates);
    } else {
        ReadCsvRates(bytes.subspan(first), rates);
    }
    if (rates.problem.empty() && rates.days.empty()) {
        rates.problem = KELVORA_TR_NOOP("Model", "no day of rates in the file");
    }
    if (!rates.problem.empty()) {
        rates.days.clear();
    }
    std::sort(rates.days.begin(), rates.days.end(),
              [](const auto& a, const auto& b) { return DayNumber(a.date) < DayNumber(b.date); });
    return rates;
}

std::optional<CalendarDate> FirstTravelDay(const CTrip& trip) {
    return FirstTravelDay(trip.m_travelDates, trip);
}

std::optional<CalendarDate> FirstTravelDay(std::string_view travelDates, const CTrip& trip) {
    if (auto day = LeadingDate(travelDates)) {
        return day;
    }
    std::optional<CalendarDate> earliest;
    for (Category c : kAllCategories) {
        for (const auto& record : trip.List(c)) {
            const std::optional<CalendarDate> day = LeadingDate(record->m_date);
            if (day && (!earliest || DayNumber(*day) < DayNumber(*earliest))) {
                earliest = day;
            }
        }
    }
    return earliest;
}

ReferenceOutcome SetReferenceRates(const CurrencyTexts& names, const std::string& baseCurrency,
                                   const ReferenceRates& rates, const CalendarDate& day,
                                   CurrencyTexts& ratesOut) {
    ReferenceOutcome outcome;
    const auto baseSlot = std::find(names.begin(), names.end(), baseCurrency);
    if (baseSlot == names.end() || TrimBlanks(baseCurrency).empty()) {
        outcome.problem = KELVORA_TR_NOOP(
            "Model", "The trip has no base currency yet: choose it in Names/Rates first.");
        return outcome;
    }
    const PublishedDay* published = rates.DayFor(day);
    if (published == nullptr || DayNumber(day) - DayNumber(published->date) > kLongestGap) {
        outcome.problem =
            "The rates file has no rates for " + TripDate(day) +
            (rates.days.empty()     ? std::string()
             : published == nullptr ? ": its first day is " + TripDate(rates.days.front().date)
                                    : ": its last day before it is " + TripDate(published->date)) +
            ".";
        return outcome;
    }
    const auto rateOf = [&](const std::string& name) -> std::optional<std::string> {
        const CurrencyEntry* entry = FindCurrencyByName(name);
        return entry != nullptr ? published->RateOf(entry->isoCode) : std::nullopt;
    };
    const std::optional<std::string> baseRate = rateOf(baseCurrency);
    if (!baseRate) {
        outcome.problem = "The rates file has no rate for the base currency, " + baseCurrency + ".";
        return outcome;
    }
    outcome.published = published->date;
    const auto base = static_cast<std::size_t>(baseSlot - names.begin());
    const CConvert convert;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (TrimBlanks(name).empty()) {
            continue;
        }
        if (i == base) {
            ratesOut[i] = "1.0";
            outcome.set.push_back(name);
        } else if (const std::optional<std::string> rate = rateOf(name)) {
            ratesOut[i] = convert.ToBaseRate(*rate, *baseRate);
            outcome.set.push_back(name);
        } else {
            outcome.notSet.push_back(name);
        }
    }
    return outcome;
}

ReferenceOutcome ApplyReferenceRates(CKelvoraDoc& doc, const ReferenceRates& rates,
                                     const CalendarDate& day) {
    ReferenceOutcome outcome =
        SetReferenceRates(doc.m_currencyNames, doc.m_baseCurrency, rates, day, doc.m_rates);
    if (outcome.problem.empty()) {
        doc.SetModifiedFlag();
        doc.RecalcTotals();
    }
    return outcome;
}
