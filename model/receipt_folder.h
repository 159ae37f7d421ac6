#pragma once

#include "model/kelvora_doc.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The receipts of a trip live in a folder beside its file, never in the file
// itself: the receipts of "tokyo.kvr" are in "tokyo.receipts". A file there
// whose name without extension is a record's receipt number is that record's
// receipt ("114.jpg", "114.pdf"); further pages carry a page number
// ("114-2.jpg", "114-3.jpg"). A file no record's number claims is unmatched:
// it is listed so the user sees it, and nothing ever deletes it.

// The receipt folder of the trip file at tripPath.
std::filesystem::path ReceiptFolderOf(const std::filesystem::path& tripPath);

// Whether a receipt number can name a file in the folder: not blank, no path
// separator or control character, not beginning with "." (a hidden file), and
// short enough.
bool UsableAsReceiptName(const std::string& number);

struct ReceiptFile {
    std::filesystem::path path;
    std::string number; // windows-1252, as the record holds it
    int page = 1;
};

// What a receipt folder holds, sorted: each number's files by page, then by name.
struct ReceiptListing {
    std::vector<ReceiptFile> matched;
    std::vector<std::filesystem::path> unmatched;
    // The system's description when the folder exists but cannot be read,
    // or something else stands in its place.
    std::string error;

    // The files of one receipt number, in page order.
    std::vector<const ReceiptFile*> FilesOf(const std::string& number) const;
};

// Every receipt number the trip's records hold (blank numbers left out).
std::vector<std::string> ReceiptNumbers(const CTrip& doc);

// Lists folder against the given receipt numbers. A folder that does not
// exist lists nothing; hidden files and subfolders are not receipts.
ReceiptListing ListReceiptFolder(const std::filesystem::path& folder,
                                 const std::vector<std::string>& numbers);
// The same for the trip's own folder and numbers; nothing for a trip never saved.
ReceiptListing ListTripReceipts(const CKelvoraDoc& doc);

// The name a new file of that receipt number gets: "114.jpg" for its first,
// "114-2.jpg" after the highest page it has. extension includes the dot.
std::string NextReceiptFileName(const ReceiptListing& listing, const std::string& number,
                                const std::string& extension);

// One printed receipt page's source: the file and the record it belongs to.
struct ReceiptPageSource {
    const CRecord* record = nullptr;
    std::filesystem::path path;
};

// The receipt files in the order they print after the report: category by
// category in report order, each category's records in list order, each
// record's files in page order. Only records that print and that include
// accepts take part; a file two records share prints once, with the first.
std::vector<ReceiptPageSource>
ReceiptPrintOrder(const CKelvoraDoc& doc, const ReceiptListing& listing,
                  const std::function<bool(const CRecord&)>& include = nullptr);

struct FolderResult {
    bool ok = true;
    std::string detail; // the system's description when not ok
};

// Copies the receipt folder of the trip at fromTrip to the one of toTrip.
// What is already there stays: a file the copy needs the name of, with other
// content, is kept beside it as "114 (earlier).jpg". Nothing happens when the
// trip has no receipt folder or both trips are the same file.
FolderResult CopyReceiptFolder(const std::filesystem::path& fromTrip,
                               const std::filesystem::path& toTrip);

// The kinds of file a receipt can be, as lower-case extensions with the dot:
// the pictures the program reads, and PDF.
const std::vector<std::string>& ReceiptExtensions();
// The extension of path in lower case when it is one of those, else empty.
std::string ReceiptExtensionOf(const std::filesystem::path& path);

// Copies the file at source into folder under name, making the folder when
// it is missing. An existing file is never replaced, and a copy that failed
// leaves neither a part of the file nor a folder made for it.
FolderResult AddReceiptFile(const std::filesystem::path& folder,
                            const std::filesystem::path& source, const std::string& name);

// Removes folder when nothing is left in it, so that a trip without receipts
// has no folder.
void RemoveFolderIfEmpty(const std::filesystem::path& folder);
