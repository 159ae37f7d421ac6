/*
 * Ties the files of a trip's receipt folder to its records by file name: a receipt number, with
 * "-2", "-3" and so on for further pages. ListReceiptFolder reads the folder and sorts what it
 * finds into matched, unmatched and outside files, and the functions that name, print and rename
 * files work from that listing. A listing is a snapshot, so it must be read again after a file was
 * renamed. Receipt numbers are windows-1252 inside the program and UTF-8 in file names, and are
 * converted where the two meet. Renames go through RenameNoReplace, which reports failure in
 * errno.
 */
#include "model/receipts/receipt_folder.h"

#include "model/text/cp1252.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Longest file name the usual Linux file systems take, in bytes.
constexpr std::size_t kMaxNameBytes = 255;
// Room left for "-NNN" and the longest extension.
constexpr std::size_t kSuffixRoom = 16;

// The stem "114" gives number 114 and page 1, "114-2" gives number 114 and page 2.
struct ParsedName {
    std::string number;
    int page = 1;
};

// "114-2" is page 2 of receipt 114 when no record has the number "114-2"
// itself: a whole name that is a receipt number always wins.
std::optional<ParsedName> ParseStem(const std::string& stem, const std::set<std::string>& numbers) {
    if (numbers.contains(stem)) {
        return ParsedName{stem, 1};
    }
    // The last dash counts, because a receipt number may hold dashes itself: with "A-7" among the
    // numbers, "A-7-3" is its page 3. Nothing before or after the dash means no page.
    const std::size_t dash = stem.rfind('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == stem.size()) {
        return std::nullopt;
    }
    int page = 0;
    const char* first = stem.data() + dash + 1;
    const char* last = stem.data() + stem.size();
    const auto [end, error] = std::from_chars(first, last, page);
    // The digits must reach the end of the stem and fit an int: "114-2b" and "114-0" are no pages,
    // while "114-02" is page 2.
    if (error != std::errc() || end != last || page < 1) {
        return std::nullopt;
    }
    std::string number = stem.substr(0, dash);
    if (!numbers.contains(number)) {
        return std::nullopt;
    }
    return ParsedName{std::move(number), page};
}

// True for an empty number as well as for one of spaces only.
bool IsBlank(const std::string& number) {
    return number.find_first_not_of(' ') == std::string::npos;
}

bool PrintsInReport(const CTrip& doc, Category c) {
    return !CountsAsEmpty(doc.List(c));
}

// Whether path, with its links followed, lies directly in the folder real
// (itself with its links followed).
bool LiesIn(const fs::path& path, const fs::path& real) {
    std::error_code ec;
    // Resolving fails for a link that leads nowhere, which then counts as not lying in the folder.
    // So does a link to a file in a subfolder, whose parent is not the folder itself.
    const fs::path target = fs::canonical(path, ec);
    return !ec && target.parent_path() == real;
}

// Renames without ever replacing what has the new name. File systems that
// cannot rename so (some network and FUSE ones) link the file under the new
// name and drop the old; those without links rename after a look.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // These two say that the file system or the kernel does not know this kind of rename. Another
    // error, such as the name being taken, is a true failure and must not reach the ways below.
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
    // Making a link fails when the new name exists, so this way replaces nothing either.
    if (::link(from.c_str(), to.c_str()) == 0) {
        return ::unlink(from.c_str());
    }
    if (errno != EPERM && errno != ENOTSUP) {
        return -1;
    }
    std::error_code unknown;
    if (fs::exists(fs::symlink_status(to, unknown))) {
        // Set by hand, because the look reports no errno and the callers make their message from
        // it.
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

FolderResult Failure(int error) {
    return {false, std::generic_category().message(error)};
}

} // namespace

// Only the last extension is exchanged: "rome.old.trip" gives "rome.old.receipts". The folder lies
// beside the trip file.
fs::path ReceiptFolderOf(const fs::path& tripPath) {
    fs::path folder = tripPath;
    folder.replace_extension(".receipts");
    return folder;
}

bool UsableAsReceiptName(const std::string& number) {
    // A name that begins with "." is hidden, from the receipt list too.
    if (IsBlank(number) || number.starts_with('.')) {
        return false;
    }
    // Measured in UTF-8, as the file system counts it, where one windows-1252 character can take
    // several bytes. With 16 bytes kept for the suffix, 239 bytes pass and 240 do not.
    if (Cp1252ToUtf8(number).size() + kSuffixRoom > kMaxNameBytes) {
        return false;
    }
    return std::none_of(number.begin(), number.end(), [](char ch) {
        // Without the cast, accented letters would be negative where char is signed, fall below
        // 0x20 and be refused as control characters.
        const auto byte = static_cast<unsigned char>(ch);
        return ch == '/' || byte < 0x20 || byte == 0x7F;
    });
}

// The pointers lead into matched and hold only while the listing lives and is not assigned anew.
// They come in page order, as ListReceiptFolder sorted them.
std::vector<const ReceiptFile*> ReceiptListing::FilesOf(const std::string& number) const {
    std::vector<const ReceiptFile*> files;
    for (const ReceiptFile& file : matched) {
        if (file.number == number) {
            files.push_back(&file);
        }
    }
    return files;
}

// The set drops numbers that several records share and returns the rest in byte order; numbers
// that cannot name a file are left out.
std::vector<std::string> ReceiptNumbers(const CTrip& doc) {
    std::set<std::string> numbers;
    for (const CRecordList& list : doc.m_lists) {
        for (const auto& record : list) {
            if (UsableAsReceiptName(record->m_receipt)) {
                numbers.insert(record->m_receipt);
            }
        }
    }
    return {numbers.begin(), numbers.end()};
}

ReceiptListing ListReceiptFolder(const fs::path& folder, const std::vector<std::string>& numbers) {
    ReceiptListing listing;
    listing.numbers = {numbers.begin(), numbers.end()};
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        // Something of that name that is no folder, a link that leads nowhere included, is an
        // error; only when nothing has the name is the folder missing.
        if (fs::exists(fs::symlink_status(folder, ec))) {
            listing.error = std::make_error_code(std::errc::not_a_directory).message();
        } else {
            listing.missing = true;
        }
        return listing;
    }
    const fs::path real = fs::canonical(folder, ec);
    fs::directory_iterator it(folder, ec);
    if (ec) {
        listing.error = ec.message();
        return listing;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        // Kept apart from ec, which belongs to the walk: trouble with one entry must not look like
        // a folder that could not be read.
        std::error_code unknown;
        if (name.starts_with('.') || it->is_directory(unknown)) {
            continue;
        }
        // Comes before the test for a regular file, which would silently skip a broken link; here
        // it is listed as outside.
        if (it->is_symlink(unknown) && !LiesIn(path, real)) {
            listing.outside.push_back(path);
            continue;
        }
        if (!it->is_regular_file(unknown)) {
            continue;
        }
        // A name windows-1252 cannot spell is no record's receipt number.
        const std::optional<std::string> stem = Utf8ToCp1252(path.stem().string());
        std::optional<ParsedName> parsed;
        if (stem) {
            parsed = ParseStem(*stem, listing.numbers);
        }
        if (parsed) {
            listing.matched.push_back({path, std::move(parsed->number), parsed->page});
        } else {
            listing.unmatched.push_back(path);
        }
    }
    // A failed step ends the loop as the end of the folder does, and only ec tells the two apart.
    // What was read until then stays in the listing beside the error.
    if (ec) {
        listing.error = ec.message();
    }
    // Pages compare as numbers, so "114-10" comes after "114-9". Files of the same page, such as
    // "114.jpg" and "114.pdf", go by name, which keeps the order the same on each reading.
    std::sort(listing.matched.begin(), listing.matched.end(),
              [](const ReceiptFile& a, const ReceiptFile& b) {
                  if (a.number != b.number) {
                      return a.number < b.number;
                  }
                  if (a.page != b.page) {
                      return a.page < b.page;
                  }
                  return a.path.filename() < b.path.filename();
              });
    std::sort(listing.unmatched.begin(), listing.unmatched.end());
    std::sort(listing.outside.begin(), listing.outside.end());
    return listing;
}

// The number must be among listing.numbers; otherwise its files were not matched, and it would
// seem to have none. Counting goes on from the highest page and fills no gaps: with pages 1 and 4
// the next is 5.
std::string NextReceiptFileName(const ReceiptListing& listing, const std::string& number,
                                const std::string& extension) {
    int highest = 0;
    for (const ReceiptFile* file : listing.FilesOf(number)) {
        highest = std::max(highest, file->page);
    }
    if (highest == 0) {
        return Cp1252ToUtf8(number) + extension;
    }
    // "114-2" as another record's number would take the page for its own.
    int page = highest + 1;
    // With "114.png" and "114-2.png" there, page 3 is next; if a record has the number "114-3",
    // the file becomes "114-4".
    while (listing.numbers.contains(number + "-" + std::to_string(page))) {
        ++page;
    }
    return Cp1252ToUtf8(number + "-" + std::to_string(page)) + extension;
}

// Gives one more than the highest number in use, by records or by files: "7", "114-2" and
// "2000000000" give 115, as the last has ten digits and is passed over. With no number to count
// from, the first is 1.
std::string NewReceiptNumber(const std::vector<std::string>& numbers,
                             const ReceiptListing& listing) {
    // Longer numbers are somebody's own scheme (a date, an invoice number):
    // counting on from them would make a number nobody wants.
    constexpr std::size_t kMostDigits = 9;
    unsigned long highest = 0;
    auto take = [&highest](const std::string& text) {
        // Only the part before the first dash counts, so pages do not matter. At most nine digits
        // fit an unsigned long, so stoul cannot overflow.
        const std::string digits = text.substr(0, text.find('-'));
        if (!digits.empty() && digits.size() <= kMostDigits &&
            std::all_of(digits.begin(), digits.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            highest = std::max(highest, std::stoul(digits));
        }
    };
    for (const std::string& number : numbers) {
        take(number);
    }
    for (const ReceiptFile& file : listing.matched) {
        take(file.path.stem().string());
    }
    // Files without a record count too; a new number equal to the name of one would make that file
    // its receipt at once.
    for (const fs::path& path : listing.unmatched) {
        take(path.stem().string());
    }
    return std::to_string(highest + 1);
}

std::vector<ReceiptPageSource>
ReceiptPrintOrder(const CTrip& doc, const ReceiptListing& listing,
                  const std::function<bool(const CRecord&)>& include) {
    std::vector<ReceiptPageSource> pages;
    // Most trips have no receipts: every print job would walk every record.
    if (listing.matched.empty()) {
        return pages;
    }
    // Records may share a number, but a file is printed once, with the first record that has it in
    // the order of categories and lists.
    std::set<fs::path> printed;
    for (Category c : kAllCategories) {
        if (!PrintsInReport(doc, c)) {
            continue;
        }
        for (const auto& record : doc.List(c)) {
            // An empty include lets every record through.
            if (include && !include(*record)) {
                continue;
            }
            for (const ReceiptFile* file : listing.FilesOf(record->m_receipt)) {
                if (printed.insert(file->path).second) {
                    pages.push_back({record.get(), file->path});
                }
            }
        }
    }
    return pages;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Existing folders are compared as what they are on the disk, so two paths to one folder
    // through a link are the same. If one is missing, only the paths can be compared, with links
    // resolved as far as they exist.
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        return fs::equivalent(a, b, ec);
    }
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

std::vector<SharedReceiptNumber> SharedReceiptNumbers(const CTrip& doc) {
    std::map<std::string, std::vector<const CRecord*>> holders;
    for (const CRecordList& list : doc.m_lists) {
        for (const auto& record : list) {
            if (UsableAsReceiptName(record->m_receipt)) {
                holders[record->m_receipt].push_back(record.get());
            }
        }
    }
    std::vector<SharedReceiptNumber> shared;
    for (auto& [number, records] : holders) {
        if (records.size() > 1) {
            shared.push_back({number, std::move(records)});
        }
    }
    return shared;
}

// Compares the text exactly and does not ask whether it can name a file, so an empty number finds
// the records whose number is empty. With except null no record is left out.
std::vector<const CRecord*> RecordsHolding(const CTrip& doc, const std::string& number,
                                           const CRecord* except) {
    std::vector<const CRecord*> records;
    for (const CRecordList& list : doc.m_lists) {
        for (const auto& record : list) {
            if (record.get() != except && record->m_receipt == number) {
                records.push_back(record.get());
            }
        }
    }
    return records;
}

const char* CategoryTitle(Category c) {
    // The titles stand in the order that Index gives; a category added without its title here
    // would yield a null pointer.
    constexpr const char* kTitles[kCategoryCount] = {"Transportation", "Hotel", "Meals", "Other",
                                                     "Bus. Entertainment"};
    return kTitles[Index(c)];
}

std::string DescribeRecord(const CRecord& record) {
    std::string text = CategoryTitle(record.GetCategory());
    if (!IsBlank(record.m_date) && !record.m_date.empty()) {
        text += ", " + record.m_date;
    }
    return text;
}

const std::vector<std::string>& ReceiptExtensions() {
    // Lower case throughout, since ReceiptExtensionOf lowers an extension before it looks it up.
    static const std::vector<std::string> extensions = {".jpg",  ".jpeg", ".png",  ".bmp",
                                                        ".gif",  ".tif",  ".tiff", ".webp",
                                                        ".heic", ".heif", ".pdf"};
    return extensions;
}

// "Scan.JPG" gives ".jpg"; "notes.txt", or a name without extension, gives an empty string, which
// means no receipt file.
std::string ReceiptExtensionOf(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& known = ReceiptExtensions();
    return std::find(known.begin(), known.end(), ext) != known.end() ? ext : std::string();
}

std::string DescribeRecords(const std::vector<const CRecord*>& records) {
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) {
            // The last title is joined with "and": three records read "Hotel, Meals and Other",
            // two read "Hotel and Meals".
            text += i + 1 == records.size() ? " and " : ", ";
        }
        text += DescribeRecord(*records[i]);
    }
    return text;
}

void RemoveFolderIfEmpty(const fs::path& folder) {
    std::error_code ec;
    // A link to a folder is left alone, because the link itself is looked at. Removing takes only
    // an empty folder, so a file that arrives after the look stays.
    if (fs::is_directory(fs::symlink_status(folder, ec)) && fs::is_empty(folder, ec)) {
        fs::remove(folder, ec);
    }
}

FolderResult RenameReceiptFiles(const fs::path& folder, const std::vector<std::string>& numbers,
                                const std::string& from, const std::string& to) {
    std::vector<std::string> known = numbers;
    // Both numbers are added, since the records may hold only one of them at this moment; a number
    // not known would leave its files unmatched.
    known.push_back(from);
    known.push_back(to);
    ReceiptListing listing = ListReceiptFolder(folder, known);
    if (!listing.error.empty()) {
        return {false, listing.error};
    }
    // Copies rather than pointers, because listing is read anew inside the loop below.
    std::vector<ReceiptFile> files;
    for (const ReceiptFile* file : listing.FilesOf(from)) {
        files.push_back(*file);
    }
    // Pages keep their numbers unless to has files already: then they follow.
    const bool keepPages = listing.FilesOf(to).empty();
    for (const ReceiptFile& file : files) {
        const std::string extension = file.path.extension().string();
        std::string stem = to;
        if (file.page > 1) {
            stem += "-" + std::to_string(file.page);
        }
        fs::path target = folder / (Cp1252ToUtf8(stem) + extension);
        std::error_code unknown;
        // With no files of 120 yet, "114.png" and "114-2.png" become "120.png" and "120-2.png". If
        // "120.png" is there, they become "120-2.png" and "120-3.png". A name that is another
        // record's number, or is taken on the disk, gets the next free page as well.
        if (!keepPages || (stem != to && listing.numbers.contains(stem)) ||
            fs::exists(fs::symlink_status(target, unknown))) {
            target = folder / NextReceiptFileName(listing, to, extension);
        }
        if (RenameNoReplace(file.path, target) != 0) {
            return Failure(errno);
        }
        // The next file's page is counted from this listing, so it must show the file just
        // renamed.
        listing = ListReceiptFolder(folder, known);
    }
    return {};
}

FolderResult GiveReceiptFile(const fs::path& path, const std::vector<std::string>& numbers,
                             const std::string& number, fs::path* renamed) {
    std::vector<std::string> known = numbers;
    // The number may be new to the records; it has to be known for NextReceiptFileName to see the
    // files it has.
    known.push_back(number);
    const fs::path folder = path.parent_path();
    const ReceiptListing listing = ListReceiptFolder(folder, known);
    if (!listing.error.empty()) {
        return {false, listing.error};
    }
    const fs::path target =
        folder / NextReceiptFileName(listing, number, path.extension().string());
    if (RenameNoReplace(path, target) != 0) {
        return Failure(errno);
    }
    // Set only after the rename succeeded, so on failure the caller's path stays as it was.
    if (renamed != nullptr) {
        *renamed = target;
    }
    return {};
}

namespace {

std::string PermanentDeleteQuestion(const fs::path& path) {
    return "The receipt file " + path.filename().string() +
           " cannot be moved to the trash: delete permanently?";
}

} // namespace

// Tries the trash first and deletes only after a yes to the question. Without a confirm function
// nobody can agree, and the file is kept.
Discarded DiscardReceiptFile(const fs::path& path, const ReceiptBin& bin, std::string* detail) {
    if (bin.moveToTrash && bin.moveToTrash(path.string())) {
        return Discarded::Trashed;
    }
    if (!bin.confirm || !bin.confirm(PermanentDeleteQuestion(path))) {
        return Discarded::Kept;
    }
    std::error_code ec;
    if (fs::remove(path, ec)) {
        return Discarded::Deleted;
    }
    // Removing a file that is already gone returns false without an error, so the message for that
    // case is made here.
    if (detail != nullptr) {
        *detail = ec ? ec.message()
                     : std::make_error_code(std::errc::no_such_file_or_directory).message();
    }
    return Discarded::Failed;
}
