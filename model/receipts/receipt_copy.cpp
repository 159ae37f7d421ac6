#include "model/receipts/receipt_copy.h"

#include "model/file/descriptor.h"
#include "model/file/save_target.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kTempAttempts = 100;
constexpr std::size_t kChunk = 256 * 1024;

FolderResult Failure(int error) {
    return {false, std::strerror(error)};
}

// A receipt copied under a temporary name, waiting to take its own.
struct Staged {
    std::string temp;
    fs::path target;
};

// Copies source into a new temporary file beside target and flushes it.
FolderResult Stage(const fs::path& source, const fs::path& target, Staged& staged) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = target.parent_path().string();
    const std::string name = target.filename().string();
    // A link in the folder counts as the file it names there; nothing else
    // that is not a plain file is read.
    std::error_code ec;
    const fs::path real = fs::canonical(source, ec);
    if (ec) {
        return {false, ec.message()};
    }
    CDescriptor in(
        FileSystem().Open(real.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    if (!in.IsOpen()) {
        return Failure(errno);
    }
    struct stat st {};
    if (::fstat(in.Get(), &st) != 0) {
        return Failure(errno);
    }
    if (!S_ISREG(st.st_mode)) {
        return Failure(EINVAL);
    }
    RemoveStaleTemporaries(folder, name);
    CDescriptor out;
    for (int attempt = 0; attempt < kTempAttempts && !out.IsOpen(); ++attempt) {
        const std::string temp =
            TemporaryName(folder, name, static_cast<long>(::getpid()), counter++);
        const int fd = FileSystem().Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                         st.st_mode & 0666);
        if (fd >= 0) {
            out.Reset(fd);
            staged = {temp, target};
        } else if (errno != EEXIST) {
            return Failure(errno);
        }
    }
    if (!out.IsOpen()) {
        return Failure(EEXIST);
    }
    // While it is held, no other copy takes the file for one left behind.
    ::flock(out.Get(), LOCK_EX | LOCK_NB);
    const auto fail = [&](int error) {
        out.Reset(-1);
        FileSystem().Unlink(staged.temp.c_str());
        staged = {};
        return Failure(error);
    };
    std::vector<char> buffer(kChunk);
    for (;;) {
        const ssize_t got = FileSystem().Read(in.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return fail(errno);
        }
        if (got == 0) {
            break;
        }
        std::size_t done = 0;
        while (done < static_cast<std::size_t>(got)) {
            const ssize_t n = FileSystem().Write(out.Get(), buffer.data() + done,
                                                 static_cast<std::size_t>(got) - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return fail(n < 0 ? errno : EIO);
            }
            done += static_cast<std::size_t>(n);
        }
    }
    if (FileSystem().Fsync(out.Get()) != 0) {
        return fail(errno);
    }
    if (out.Close() != 0) {
        const int error = errno;
        FileSystem().Unlink(staged.temp.c_str());
        staged = {};
        return Failure(error);
    }
    return {};
}

void FlushFolder(const fs::path& folder) {
    CDescriptor fd(FileSystem().Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (fd.IsOpen()) {
        FileSystem().Fsync(fd.Get());
    }
}

// Gives every staged file its name, or none of them.
FolderResult Commit(std::vector<Staged>& staged) {
    std::vector<fs::path> placed;
    FolderResult result;
    for (const Staged& s : staged) {
        std::error_code unknown;
        if (fs::exists(fs::symlink_status(s.target, unknown))) {
            result = Failure(EEXIST);
            break;
        }
        if (FileSystem().Rename(s.temp.c_str(), s.target.c_str()) != 0) {
            result = Failure(errno);
            break;
        }
        placed.push_back(s.target);
    }
    if (!result.ok) {
        for (const fs::path& path : placed) {
            FileSystem().Unlink(path.c_str());
        }
        for (std::size_t i = placed.size(); i < staged.size(); ++i) {
            FileSystem().Unlink(staged[i].temp.c_str());
        }
    }
    staged.clear();
    return result;
}

FolderResult CopyInto(const std::vector<std::pair<fs::path, std::string>>& files,
                      const fs::path& to) {
    std::error_code ec;
    const bool made = fs::create_directories(to, ec);
    if (ec) {
        return {false, ec.message()};
    }
    std::vector<Staged> staged;
    FolderResult result;
    for (const auto& [source, name] : files) {
        Staged one;
        result = Stage(source, to / name, one);
        if (!result.ok) {
            break;
        }
        staged.push_back(std::move(one));
    }
    if (result.ok) {
        FlushFolder(to);
        result = Commit(staged);
    } else {
        for (const Staged& s : staged) {
            FileSystem().Unlink(s.temp.c_str());
        }
    }
    if (result.ok) {
        FlushFolder(to);
    } else if (made) {
        RemoveFolderIfEmpty(to);
    }
    return result;
}

} // namespace

FolderResult CopyReceiptFiles(const fs::path& from, const fs::path& to) {
    const ReceiptListing listing = ListReceiptFolder(from, {});
    if (!listing.error.empty()) {
        return {false, listing.error};
    }
    std::vector<std::pair<fs::path, std::string>> files;
    for (const fs::path& path : listing.unmatched) {
        files.emplace_back(path, path.filename().string());
    }
    if (files.empty()) {
        return {};
    }
    return CopyInto(files, to);
}

FolderResult CopyReceiptFile(const fs::path& source, const fs::path& folder,
                             const std::string& name) {
    return CopyInto({{source, name}}, folder);
}

FolderResult AddReceiptFile(const fs::path& folder, const fs::path& source,
                            const std::string& name) {
    return CopyReceiptFile(source, folder, name);
}
