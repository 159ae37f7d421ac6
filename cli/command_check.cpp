#include "cli/cli_error.h"
#include "cli/cli_text.h"
#include "cli/command_runs.h"
#include "cli/escaped_text.h"
#include "cli/qt_messages.h"
#include "model/input_limits.h"
#include "model/receipts/receipt_folder.h"
#include "model/text/cp1252.h"
#include "model/trip/trip_file.h"
#include "platform/base/translations.h"
#include "platform/gdi/image_check.h"
#include "platform/gdi/image_files.h"

#include <ostream>

namespace {

// A PDF or TIFF receipt with more pages than a report prints of it.
std::string PagesLeftOut(const std::filesystem::path& file) {
    const std::string extension = ReceiptExtensionOf(file);
    int pages = 1;
    if (extension == ".pdf") {
        pages = CPdfFile(file.string()).PageCount();
    } else if (extension == ".tif" || extension == ".tiff") {
        pages = ImagePageCount(file.string());
    }
    if (pages <= kMaxReceiptPdfPages) {
        return {};
    }
    return CliText("kelvora-cli", "has %1 pages; a report prints its first %2")
        .Arg(pages)
        .Arg(kMaxReceiptPdfPages);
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
        err << CliText("kelvora-cli", "warning: cannot read the receipt folder %1: %2")
                   .Arg(EscapedText(folder.string()))
                   .Arg(listing.error)
                   .Utf8()
            << "\n";
    }
    if (listing.missing && !numbers.empty()) {
        err << CliText(
                   "kelvora-cli",
                   "warning: the receipt folder %1 is missing, and records hold receipt numbers")
                   .Arg(EscapedText(folder.string()))
                   .Utf8()
            << "\n";
    }
    for (const SharedReceiptNumber& shared : SharedReceiptNumbers(trip)) {
        err << CliText("kelvora-cli", "warning: the receipt number %1 is held by %2 records:")
                   .Arg(EscapedText(Cp1252ToUtf8(shared.number)))
                   .Arg(static_cast<long long>(shared.records.size()))
                   .Utf8();
        for (std::size_t i = 0; i < shared.records.size(); ++i) {
            err << (i == 0 ? " " : "; ")
                << EscapedText(Cp1252ToUtf8(DescribeRecord(*shared.records[i])));
        }
        err << "\n";
    }
    for (const std::filesystem::path& link : listing.outside) {
        err << CliText("kelvora-cli", "warning: the receipt file %1 is a link that leads out of "
                                      "the receipt folder, and is no receipt")
                   .Arg(EscapedText(link.string()))
                   .Utf8()
            << "\n";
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
            err << CliText("kelvora-cli", "warning: the receipt file %1 %2")
                       .Arg(EscapedText(listing.matched[i].path.string()))
                       .Arg(problems[i])
                       .Utf8()
                << "\n";
        }
    }
    for (const std::filesystem::path& file : listing.unmatched) {
        err << CliText("kelvora-cli",
                       "warning: the receipt file %1 belongs to no record's receipt number")
                   .Arg(EscapedText(file.string()))
                   .Utf8()
            << "\n";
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
