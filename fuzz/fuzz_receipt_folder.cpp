// Lists a receipt folder made of arbitrary file names against arbitrary
// receipt numbers. Input lines starting with "#" are receipt numbers, the
// others file names. Every file that is not hidden must be listed once,
// matched only to a number given, in order, and the name a number's next
// page gets must be free.
#include "model/receipts/receipt_folder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxFiles = 64;

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string name = (fs::temp_directory_path() / "kelvora_fuzz_receipts_XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        return fs::path(name);
    }();
    return folder;
}

bool UsableFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.size() <= 255 &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const fs::path& folder = Folder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder)) {
        fs::remove_all(entry.path(), ec);
    }
    std::vector<std::string> numbers;
    std::set<fs::path> listed;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with('#')) {
            numbers.emplace_back(line.substr(1));
        } else if (UsableFileName(line) && listed.size() < kMaxFiles) {
            const fs::path path = folder / std::string(line);
            std::ofstream(path, std::ios::binary) << "x";
            if (!line.starts_with('.') && fs::is_regular_file(path, ec)) {
                listed.insert(path);
            }
        }
    }

    const ReceiptListing listing = ListReceiptFolder(folder, numbers);
    Check(listing.error.empty());
    std::set<fs::path> seen;
    for (const ReceiptFile& file : listing.matched) {
        Check(std::find(numbers.begin(), numbers.end(), file.number) != numbers.end());
        Check(file.page >= 1);
        Check(seen.insert(file.path).second);
    }
    for (const fs::path& file : listing.unmatched) {
        Check(seen.insert(file).second);
    }
    Check(seen == listed);
    Check(std::is_sorted(listing.matched.begin(), listing.matched.end(),
                         [](const ReceiptFile& a, const ReceiptFile& b) {
                             return a.number != b.number ? a.number < b.number : a.page < b.page;
                         }));
    for (const std::string& number : numbers) {
        const std::vector<const ReceiptFile*> files = listing.FilesOf(number);
        Check(std::is_sorted(files.begin(), files.end(),
                             [](const auto* a, const auto* b) { return a->page < b->page; }));
        if (UsableAsReceiptName(number)) {
            const std::string next = NextReceiptFileName(listing, number, ".jpg");
            Check(!fs::exists(folder / next, ec));
        }
    }
    return 0;
}
