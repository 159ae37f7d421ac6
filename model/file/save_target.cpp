#include "model/file/save_target.h"

#include "model/file/file_system.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <signal.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

SaveTarget Existing(const std::string& path, const struct stat& st) {
    SaveTarget target;
    if (!S_ISREG(st.st_mode)) {
        target.result = {FileStatus::NotRegularFile, "not a regular file", 0};
        return target;
    }
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (real == nullptr) {
        target.result = WriteFailure(errno);
        return target;
    }
    target.path = real.get();
    target.exists = true;
    target.mode = st.st_mode & 07777;
    target.owner = st.st_uid;
    target.group = st.st_gid;
    return target;
}

// The name at the end of a chain of links whose last one names nothing.
SaveTarget Dangling(const std::string& path) {
    SaveTarget target;
    std::string at = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                target.result = WriteFailure(errno);
                return target;
            }
            target.path = at;
            return target;
        }
        if (!S_ISLNK(st.st_mode)) {
            // It came into being between the two looks.
            return Existing(at, st);
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), link, sizeof link - 1);
        if (n < 0) {
            target.result = WriteFailure(errno);
            return target;
        }
        const std::string next(link, static_cast<std::size_t>(n));
        at = next.starts_with('/') ? next : FolderOf(at) + "/" + next;
    }
    target.result = WriteFailure(ELOOP);
    return target;
}

// "<pid>.<n>" with both numbers whole: the process that wrote the file.
bool ParseTemporary(std::string_view middle, long& pid) {
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == middle.size()) {
        return false;
    }
    const auto [pidEnd, pidError] = std::from_chars(middle.data(), middle.data() + dot, pid);
    unsigned n = 0;
    const auto [nEnd, nError] =
        std::from_chars(middle.data() + dot + 1, middle.data() + middle.size(), n);
    return pidError == std::errc() && pidEnd == middle.data() + dot && nError == std::errc() &&
           nEnd == middle.data() + middle.size() && pid > 0;
}

// The part of a target's name that begins the names of its temporary files:
// the whole name, or as much of it as leaves room in the longest name a
// folder holds for the dot before it and the ".<pid>.<n>.tmp" after it.
std::string TemporaryStem(const std::string& name) {
    constexpr std::size_t kNumbers = 2 * std::numeric_limits<unsigned long>::digits10 + 2;
    constexpr std::size_t kRoom = NAME_MAX - 1 - kNumbers - 2 - 4;
    if (name.size() <= kRoom) {
        return name;
    }
    std::size_t cut = kRoom;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
        --cut; // not inside a UTF-8 character
    }
    return name.substr(0, cut);
}

bool ProcessIsGone(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

SaveTarget ResolveSaveTarget(const std::string& path) {
    SaveTarget target;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        target = Existing(path, st);
    } else if (errno == ENOENT) {
        target = Dangling(path);
    } else {
        target.result = WriteFailure(errno);
    }
    if (target.result) {
        target.folder = FolderOf(target.path);
        target.name = NameOf(target.path);
        if (target.name.empty() || target.name == "." || target.name == "..") {
            target.result = {FileStatus::NotRegularFile, "not a file name", 0};
        }
    }
    return target;
}

std::string TemporaryName(const std::string& folder, const std::string& name, long pid,
                          unsigned n) {
    return folder + "/." + TemporaryStem(name) + "." + std::to_string(pid) + "." +
           std::to_string(n) + ".tmp";
}

std::string SavingCopyStem(const std::string& target) {
    return TemporaryStem(NameOf(target));
}

std::string LockFileName(const std::string& folder, const std::string& name) {
    return folder + "/." + TemporaryStem(name) + ".lock";
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
    struct CloseDir {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    const std::unique_ptr<DIR, CloseDir> dir(::opendir(folder.c_str()));
    if (dir == nullptr) {
        return;
    }
    const std::string prefix = "." + TemporaryStem(name) + ".";
    constexpr std::string_view kSuffix = ".tmp";
    const long self = static_cast<long>(::getpid());
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view file = entry->d_name;
        if (file.size() <= prefix.size() + kSuffix.size() || !file.starts_with(prefix) ||
            !file.ends_with(kSuffix)) {
            continue;
        }
        long pid = 0;
        if (!ParseTemporary(
                file.substr(prefix.size(), file.size() - prefix.size() - kSuffix.size()), pid) ||
            pid == self || !ProcessIsGone(pid)) {
            continue;
        }
        const std::string path = folder + "/" + std::string(file);
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat st {};
        // A save on another machine sharing the folder still holds its lock.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            FileSystem().Unlink(path.c_str());
        }
        ::close(fd);
    }
}
