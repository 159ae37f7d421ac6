#include "model/file_io.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileResult Failure(FileStatus status, int error) {
    return {status, std::strerror(error)};
}

FileResult ReadFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Failure(FileStatus::NotFound, error);
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY:
        return Failure(FileStatus::AccessDenied, error);
    default:
        return Failure(FileStatus::Other, error);
    }
}

FileResult WriteFailure(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Failure(FileStatus::DiskFull, error);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return Failure(FileStatus::ReadOnlyOrDenied, error);
    default:
        return Failure(FileStatus::Other, error);
    }
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now, reporting the error a delayed write may only show here.
    int Close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// The file the path finally names, so that writing through a symbolic link
// replaces the linked file rather than the link.
std::string ResolvedTarget(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) {
        return resolved;
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        return ReadFailure(errno);
    }
    bytes.clear();
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ReadFailure(errno);
        }
        if (n == 0) {
            return {};
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

FileResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    static std::atomic<unsigned> counter{0};
    const std::string target = ResolvedTarget(path);
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(target.rfind('/') + 1);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // Renaming over a file would ignore that it is read-only.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        return WriteFailure(errno);
    }

    std::string temp;
    int fdValue = -1;
    for (int attempt = 0; attempt < 100 && fdValue < 0; ++attempt) {
        temp = folder + "/." + name + "." + std::to_string(::getpid()) + "." +
               std::to_string(counter++) + ".tmp";
        // 0666 less the umask, as for any new file; an existing file's mode is kept below.
        fdValue = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdValue < 0 && errno != EEXIST) {
            return WriteFailure(errno);
        }
    }
    if (fdValue < 0) {
        return WriteFailure(EEXIST);
    }
    Descriptor fd(fdValue);
    const auto fail = [&](int error) {
        ::unlink(temp.c_str());
        return WriteFailure(error);
    };
    if (exists && ::fchmod(fd.Get(), existing.st_mode & 07777) != 0) {
        return fail(errno);
    }
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || fd.Close() != 0) {
        return fail(errno);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return fail(errno);
    }
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) {
        ::fsync(dir.Get());
    }
    return {};
}
