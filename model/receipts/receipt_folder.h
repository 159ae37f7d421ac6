#pragma once

#include "model/trip/trip.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

// The receipts of a trip live in a folder beside its file, never in the file
// itself: the receipts of "tokyo.kvr" are in "tokyo.receipts". A file there
// whose name without extension is a record's receipt number is that record's
// receipt ("114.jpg", "114.pdf"); further pages carry a page number
// ("114-2.jpg", "114-3.jpg"). A file no record's number claims is unmatched:
// it is listed so the user sees it, and nothing deletes it unasked. The
// folder may be a symbolic link: the receipts are then in what it names. A
// link in the folder that leads out of it is no receipt: a receipt folder
// copied or printed never takes a file from elsewhere along.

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
    // Links in the folder that lead out of it, or nowhere.
    std::vector<std::filesystem::path> outside;
    // The receipt numbers the folder was listed against.
    std::set<std::string> numbers;
    // The system's description when the folder exists but cannot be read,
    // or something else stands in its place.
    std::string error;
    bool missing = false; // there is no folder

    // The files of one receipt number, in page order.
    std::vector<const ReceiptFile*> FilesOf(const std::string& number) const;
};

// Every receipt number the trip's records hold (blank numbers left out).
std::vector<std::string> ReceiptNumbers(const CTrip& doc);

// Lists folder against the given receipt numbers. A folder that does not
// exist lists nothing; hidden files and subfolders are not receipts.
ReceiptListing ListReceiptFolder(const std::filesystem::path& folder,
                                 const std::vector<std::string>& numbers);

// The name a new file of that receipt number gets: "114.jpg" for its first,
// "114-2.jpg" after the highest page it has, passing over a page whose name
// is another receipt number of the listing. extension includes the dot.
std::string NextReceiptFileName(const ReceiptListing& listing, const std::string& number,
                                const std::string& extension);

// A receipt number for a new record: one past the highest number of digits
// alone that a record holds or a file of the listing's folder is named by
// ("115" after "114" and "114-2.jpg"), "1" when there is none; never one a
// file of the folder already carries.
std::string NewReceiptNumber(const std::vector<std::string>& numbers,
                             const ReceiptListing& listing);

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
ReceiptPrintOrder(const CTrip& doc, const ReceiptListing& listing,
                  const std::function<bool(const CRecord&)>& include = nullptr);

struct FolderResult {
    bool ok = true;
    std::string detail; // the system's description when not ok
};

// Whether two paths name the same receipt folder (through links too).
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// The records that hold each receipt number more than one record holds, in
// report order, numbers in order.
struct SharedReceiptNumber {
    std::string number;
    std::vector<const CRecord*> records;
};
std::vector<SharedReceiptNumber> SharedReceiptNumbers(const CTrip& doc);
// The other records than except that hold number.
std::vector<const CRecord*> RecordsHolding(const CTrip& doc, const std::string& number,
                                           const CRecord* except);
// A category as the user reads it: "Transportation", "Bus. Entertainment".
const char* CategoryTitle(Category c);
// "Meals, 03/02/94": a record as a message names it (windows-1252).
std::string DescribeRecord(const CRecord& record);
// Records so named, as a sentence lists them: "A, B and C".
std::string DescribeRecords(const std::vector<const CRecord*>& records);

// The kinds of file a receipt can be, as lower-case extensions with the dot:
// the pictures the program reads, and PDF.
const std::vector<std::string>& ReceiptExtensions();
// The extension of path in lower case when it is one of those, else empty.
std::string ReceiptExtensionOf(const std::filesystem::path& path);

// Removes folder when nothing is left in it, so that a trip without receipts
// has no folder. A folder that is a link stays: it is the user's.
void RemoveFolderIfEmpty(const std::filesystem::path& folder);

// Gives the files of receipt number from to number to, as a record's number
// changes: page for page where to has no files yet ("114.jpg" becomes
// "115.jpg", "114-2.jpg" "115-2.jpg"), else after to's highest page. No file
// is ever replaced; the first failure stops the renaming.
FolderResult RenameReceiptFiles(const std::filesystem::path& folder,
                                const std::vector<std::string>& numbers, const std::string& from,
                                const std::string& to);
// Gives the file at path to receipt number: it takes the number's next name,
// which renamed (when given) receives.
FolderResult GiveReceiptFile(const std::filesystem::path& path,
                             const std::vector<std::string>& numbers, const std::string& number,
                             std::filesystem::path* renamed);

// Where a receipt file goes when it is removed: to the desktop's trash, or,
// where the trash cannot take it, nowhere, when the user says so to the
// question "... cannot be moved to the trash: delete permanently?".
struct ReceiptBin {
    std::function<bool(const std::string& path)> moveToTrash; // UTF-8
    std::function<bool(const std::string& question)> confirm; // UTF-8; No unless told
};
enum class Discarded { Trashed, Deleted, Kept, Failed };
// detail: the system's description when Failed.
Discarded DiscardReceiptFile(const std::filesystem::path& path, const ReceiptBin& bin,
                             std::string* detail = nullptr);
