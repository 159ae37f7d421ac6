#include "model/file/read_file.h"

#include "model/file/descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>

namespace {

// The kind and size of what is open or named, checked before any byte is read.
FileResult CheckFile(const struct stat& st, std::uint64_t maxBytes) {
    if (!S_ISREG(st.st_mode)) {
        return {FileStatus::NotRegularFile, "not a regular file", 0};
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        return {FileStatus::TooLarge, "too large", 0};
    }
    return {};
}

} // namespace

FileResult ReadRegularFile(const std::string& path, std::uint64_t maxBytes,
                           std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    // Opening a device may already act on it, so its kind is checked first.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        return ReadFailure(errno);
    }
    if (FileResult kind = CheckFile(named, maxBytes); !kind) {
        return kind;
    }
    CDescriptor fd(
        FileSystem().Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0));
    if (!fd.IsOpen()) {
        return ReadFailure(errno);
    }
    // The path may name something else by now.
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        return ReadFailure(errno);
    }
    if (FileResult kind = CheckFile(st, maxBytes); !kind) {
        return kind;
    }
    try {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        std::uint8_t buffer[65536];
        for (;;) {
            const ssize_t n = FileSystem().Read(fd.Get(), buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                const int error = errno;
                bytes.clear();
                return ReadFailure(error);
            }
            if (n == 0) {
                return {};
            }
            // A file that grows while it is read is still held to the limit.
            if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
                bytes.clear();
                return {FileStatus::TooLarge, "too large", 0};
            }
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
    } catch (const std::bad_alloc&) {
        bytes.clear();
        return ReadFailure(ENOMEM);
    }
}
