#include "model/receipts/receipt_copy.h"
#include "model/receipts/receipt_folder.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_host.h"

namespace fs = std::filesystem;

namespace {

std::string Names(const std::vector<fs::path>& files) {
    std::string names;
    for (const fs::path& file : files) {
        names += (names.empty() ? "" : ", ") + file.filename().string();
    }
    return names;
}

// Empties the receipt folder of a trip that a Save As replaced, so that its
// receipts never pass for the new trip's: to the trash, and those the trash
// cannot take deleted where the user says so, asked once for them all. The
// trip saved from stays, wherever the user keeps it. Returns the files kept,
// in the folder still.
std::vector<fs::path> ClearReplacedReceipts(const fs::path& folder, const fs::path& savedFrom,
                                            CTripHost* host, std::string& detail) {
    const ReceiptListing listing = ListReceiptFolder(folder, {});
    std::vector<fs::path> files = listing.unmatched;
    files.insert(files.end(), listing.outside.begin(), listing.outside.end());
    std::vector<fs::path> left;
    for (const fs::path& file : files) {
        std::error_code ec;
        if (!savedFrom.empty() && fs::equivalent(file, savedFrom, ec)) {
            continue;
        }
        if (host == nullptr || !host->MoveToTrash(file.string())) {
            left.push_back(file);
        }
    }
    if (left.empty() || host == nullptr ||
        !host->ConfirmNoDefault("The receipts of the trip replaced (" + Names(left) +
                                ") cannot be moved to the trash: delete permanently?")) {
        return left;
    }
    std::vector<fs::path> kept;
    for (const fs::path& file : left) {
        std::error_code ec;
        if (!fs::remove(file, ec)) {
            detail = ec.message();
            kept.push_back(file);
        }
    }
    return kept;
}

} // namespace

std::string CKelvoraDoc::OnSavedAs(const std::string& previousPath) {
    const fs::path to = ReceiptFolderOf(GetPathName());
    const fs::path from = previousPath.empty() ? fs::path() : ReceiptFolderOf(previousPath);
    if (!from.empty() && SameFolder(from, to)) {
        return {};
    }
    std::string detail;
    const std::vector<fs::path> kept = ClearReplacedReceipts(to, previousPath, GetHost(), detail);
    if (!kept.empty()) {
        const std::string names = Names(kept);
        return "The trip was saved, but its receipts were not copied: the folder " + to.string() +
               " still holds receipts of the trip it replaced (" + names + ")" +
               (detail.empty() ? "" : ": " + detail) + ".";
    }
    RemoveFolderIfEmpty(to);
    if (from.empty()) {
        return {};
    }
    const FolderResult copied = CopyReceiptFiles(from, to);
    if (copied.ok) {
        return {};
    }
    return "The trip was saved, but its receipts could not be copied into the folder " +
           to.string() + " (" + copied.detail + ").";
}
