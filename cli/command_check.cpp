#include "cli/commands.h"
#include "cli/trip_io.h"
#include "model/archive.h"
#include "model/receipt_folder.h"
#include "model/trip_file.h"

#include <ostream>

namespace {

// Receipt files that no record's receipt number claims: the user renamed a
// receipt number, or dropped a file into the folder by hand.
void WarnOfUnmatchedReceipts(const std::string& tripPath, const CKelvoraDoc& doc,
                             std::ostream& err) {
    const std::filesystem::path folder = ReceiptFolderOf(tripPath);
    const ReceiptListing listing = ListReceiptFolder(folder, ReceiptNumbers(doc));
    if (!listing.error.empty()) {
        err << "warning: cannot read the receipt folder " << folder.string() << ": "
            << listing.error << "\n";
    }
    for (const std::filesystem::path& file : listing.unmatched) {
        err << "warning: the receipt file " << file.string()
            << " belongs to no record's receipt number\n";
    }
}

} // namespace

int RunCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const std::vector<std::uint8_t> bytes = ReadInputFile(args[0]);
    CKelvoraDoc doc;
    try {
        ReadTripBytes(bytes, doc);
    } catch (const CArchiveException& e) {
        out << e.what() << " (byte offset " << e.GetOffset() << ")\n";
        return 1;
    }
    out << "ok\n";
    WarnOfUnmatchedReceipts(args[0], doc, err);
    return 0;
}
