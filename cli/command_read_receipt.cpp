#include "cli/cli_application.h"
#include "cli/cli_error.h"
#include "cli/cli_text.h"
#include "cli/command_runs.h"
#include "cli/trip_io.h"
#include "model/text/cp1252.h"
#include "model/trip/currency_table.h"
#include "model/trip/kelvora_doc.h"
#include "platform/read/read_receipt.h"
#include "platform/read/receipt_text.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace {

struct ReadOptions {
    std::string file;
    std::string trip;
    std::vector<ReceiptLanguage> languages;
};

ReadOptions ParseOptions(std::span<const std::string> args) {
    ReadOptions options;
    options.file = args[0];
    bool tripGiven = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size() || (option != "--trip" && option != "--language")) {
            throw CliError(CliText("kelvora-cli", "unknown option \"%1\"; read-receipt takes "
                                                  "--trip TRIP and --language eng|deu|fra")
                               .Arg(option));
        }
        const std::string& value = args[++i];
        if (option == "--trip") {
            if (tripGiven) {
                throw CliError(CliText("kelvora-cli", "--trip is given twice"));
            }
            tripGiven = true;
            options.trip = value;
            continue;
        }
        std::size_t start = 0;
        while (start <= value.size()) {
            const std::size_t end = std::min(value.find_first_of("+,", start), value.size());
            const std::string code = value.substr(start, end - start);
            const auto language = ReceiptLanguageFromCode(code);
            if (!language) {
                throw CliError(CliText("kelvora-cli", "--language: \"%1\" is none of eng, deu, fra")
                                   .Arg(code));
            }
            options.languages.push_back(*language);
            start = end + 1;
        }
    }
    if (options.languages.empty()) {
        options.languages = {ReceiptLanguage::English, ReceiptLanguage::German,
                             ReceiptLanguage::French};
    }
    return options;
}

// The trip's days and base currency, which settle an ambiguous date and a
// receipt that names no currency.
void TakeTripHints(const std::string& path, ReceiptHints& hints) {
    CKelvoraDoc doc;
    LoadTrip(path, doc);
    if (const auto range = TravelDateRange(doc.m_travelDates)) {
        hints.tripFirst = range->first;
        hints.tripLast = range->second;
    }
    if (const CurrencyEntry* base = FindCurrencyByName(doc.m_baseCurrency)) {
        hints.baseCurrency = std::string(base->isoCode);
    }
}

nlohmann::json Value(const std::optional<ReceiptFinding>& finding) {
    return finding ? nlohmann::json(finding->value) : nlohmann::json(nullptr);
}

} // namespace

int RunReadReceipt(std::span<const std::string> args, std::ostream& out, std::ostream&) {
    const ReadOptions options = ParseOptions(args);
    ReceiptHints hints;
    hints.languages = options.languages;
    if (!options.trip.empty()) {
        TakeTripHints(options.trip, hints);
    }
    // Pictures and PDF pages are decoded by Qt's image and PDF modules, on
    // the offscreen platform: reading a receipt never shows a window.
    const std::unique_ptr<QApplication> app = MakeCliApplication();
    const ReceiptReading reading = ReadReceipt(options.file, hints);
    if (!reading.error.empty()) {
        throw CliError(CliText("kelvora-cli", "%1: %2").Arg(options.file).Arg(reading.error));
    }
    const ReceiptProposal& proposal = reading.proposal;
    out << "{\"date\": " << Value(proposal.date).dump()
        << ", \"amount\": " << Value(proposal.amount).dump()
        << ", \"currency\": " << Value(proposal.currency).dump() << ", \"merchant\": "
        << Value(proposal.merchant).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
        << "}\n";
    return 0;
}
