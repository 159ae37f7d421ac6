#include "cli/cli_error.h"
#include "cli/cli_text.h"
#include "cli/commands.h"
#include "cli/escaped_text.h"
#include "cli/qt_messages.h"
#include "model/cp1252.h"
#include "model/input_limits.h"
#include "model/receipt_folder.h"
#include "model/trip_file.h"
#include "platform/base/translations.h"
#include "platform/gdi/image_check.h"
#include "platform/gdi/image_files.h"

#include <ostream>

namespace {

// A PDF receipt with more pages than a report prints of it.
std::string PagesLeftOut(const std::filesystem::path& file) {
    if (ReceiptExtensionOf(file) != ".pdf") {
        return {};
    }
    const int pages = CPdfFile(file.string()).PageCount();
    if (pages <= kMaxReceiptPdfPages) {
        return {};
    }
    return "has " + std::to_string(pages) + " pages; a report prints its first " +
           std::to_string(kMaxReceiptPdfPages);
}

// What keeps the trip's receipts from printing as they should, one warning a
// line: files no record's receipt number claims (the user renamed a receipt
// number, or dropped a file into the folder by hand), numbers that several
// records share, links that lead out of the folder, files no receipt page can
// show, and a folder that is missing while records hold receipt numbers.
void WarnOfReceiptTroubles(const std::string& tripPath, const CTrip& trip, std::ostream& err) {
    const std::filesystem::path folder = ReceiptFolderOf(tripPath);
    const std::vector<std::string> numbers = ReceiptNumbers(trip);
    const ReceiptListing listing = ListReceiptFolder(folder, numbers);
    if (!listing.error.empty()) {
        err << "warning: cannot read the receipt folder " << EscapedText(folder.string()) << ": "
            << listing.error << "\n";
    }
    if (listing.missing && !numbers.empty()) {
        err << "warning: the receipt folder " << EscapedText(folder.string())
            << " is missing, and records hold receipt numbers\n";
    }
    for (const SharedReceiptNumber& shared : SharedReceiptNumbers(trip)) {
        err << "warning: the receipt number " << EscapedText(Cp1252ToUtf8(shared.number))
            << " is held by " << shared.records.size() << " records:";
        for (std::size_t i = 0; i < shared.records.size(); ++i) {
            err << (i == 0 ? " " : "; ")
                << EscapedText(Cp1252ToUtf8(DescribeRecord(*shared.records[i])));
        }
        err << "\n";
    }
    for (const std::filesystem::path& link : listing.outside) {
        err << "warning: the receipt file " << EscapedText(link.string())
            << " is a link that leads out of the receipt folder, and is no receipt\n";
    }
    std::vector<std::string> problems;
    {
        const CQuietStandardError quiet;
        for (const ReceiptFile& file : listing.matched) {
            std::string problem = ReceiptFileProblem(file.path.string());
            problems.push_back(problem.empty() ? PagesLeftOut(file.path) : std::move(problem));
        }
    }
    for (std::size_t i = 0; i < problems.size(); ++i) {
        if (!problems[i].empty()) {
            err << "warning: the receipt file " << EscapedText(listing.matched[i].path.string())
                << " " << problems[i] << "\n";
        }
    }
    for (const std::filesystem::path& file : listing.unmatched) {
        err << "warning: the receipt file " << EscapedText(file.string())
            << " belongs to no record's receipt number\n";
    }
}

} // namespace

int RunCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const TripLoad load = LoadTripFile(args[0]);
    if (load.result.status == FileStatus::BadFormat) {
        out << TranslatedFailure(load.result) << "\n";
        return 1;
    }
    if (!load.result) {
        throw CliError(
            CliText("kelvora-cli", "%1: %2").Arg(args[0]).Arg(TranslatedFailure(load.result)));
    }
    out << "ok\n";
    KeepQtNotesToItself();
    WarnOfReceiptTroubles(args[0], load.trip, err);
    return 0;
}
