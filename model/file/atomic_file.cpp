#include "model/file/atomic_file.h"

#include "model/file/save_target.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kTempAttempts = 100;

// The folder's flush after the rename: file systems that cannot flush a
// folder say so, and then there is nothing more to do.
bool FolderFlushUnsupported(int error) {
    return error == EINVAL || error == EROFS || error == EBADF || error == ENOTSUP;
}

} // namespace

CAtomicFile::CAtomicFile(std::string path) : m_path(std::move(path)) {}

CAtomicFile::~CAtomicFile() {
    if (!m_committed) {
        Discard();
    }
}

FileResult CAtomicFile::Fail(FileResult failure) {
    Discard();
    m_status = std::move(failure);
    return m_status;
}

void CAtomicFile::Discard() {
    if (m_fd.IsOpen()) {
        m_fd.Reset(-1);
    }
    if (!m_temp.empty()) {
        FileSystem().Unlink(m_temp.c_str());
        m_temp.clear();
    }
}

FileResult CAtomicFile::Open() {
    static std::atomic<unsigned> counter{0};
    SaveTarget target = ResolveSaveTarget(m_path);
    if (!target.result) {
        return Fail(target.result);
    }
    m_target = target.path;
    m_folder = target.folder;
    // Renaming over a file would ignore that it is read-only.
    if (target.exists && ::access(m_target.c_str(), W_OK) != 0) {
        return Fail(WriteFailure(errno));
    }
    RemoveStaleTemporaries(m_folder, target.name);

    for (int attempt = 0; attempt < kTempAttempts && !m_fd.IsOpen(); ++attempt) {
        const std::string temp =
            TemporaryName(m_folder, target.name, static_cast<long>(::getpid()), counter++);
        // 0666 less the umask, as for any new file; an existing file's mode is kept below.
        const int fd =
            FileSystem().Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd.Reset(fd);
            m_temp = temp;
        } else if (errno != EEXIST) {
            return Fail(WriteFailure(errno));
        }
    }
    if (!m_fd.IsOpen()) {
        return Fail(WriteFailure(EEXIST));
    }
    // While the lock is held, no other save takes the file for one left behind.
    ::flock(m_fd.Get(), LOCK_EX | LOCK_NB);
    if (target.exists) {
        if (::fchown(m_fd.Get(), target.owner, target.group) != 0) {
            // Only the superuser may give a file away: the saver then owns it.
        }
        if (FileSystem().Fchmod(m_fd.Get(), target.mode) != 0) {
            return Fail(WriteFailure(errno));
        }
    }
    m_status = {};
    return m_status;
}

FileResult CAtomicFile::Write(std::span<const std::uint8_t> bytes) {
    if (!m_status) {
        return m_status;
    }
    if (!m_fd.IsOpen()) {
        return Fail({FileStatus::Other, "the file is not open", 0});
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = FileSystem().Write(m_fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return Fail(WriteFailure(n < 0 ? errno : EIO));
        }
        done += static_cast<std::size_t>(n);
    }
    return m_status;
}

FileResult CAtomicFile::Commit() {
    if (!m_status) {
        return m_status;
    }
    if (!m_fd.IsOpen()) {
        return Fail({FileStatus::Other, "the file is not open", 0});
    }
    if (FileSystem().Fsync(m_fd.Get()) != 0) {
        return Fail(WriteFailure(errno));
    }
    if (m_fd.Close() != 0) {
        return Fail(WriteFailure(errno));
    }
    if (struct stat st{}; ::stat(m_target.c_str(), &st) == 0 && st.st_nlink > 1) {
        return WriteInPlace();
    }
    if (FileSystem().Rename(m_temp.c_str(), m_target.c_str()) != 0) {
        FileResult failure = WriteFailure(errno);
        if (failure.status == FileStatus::Other || failure.status == FileStatus::NotRegularFile) {
            failure.status = FileStatus::RenameFailed;
        }
        return Fail(failure);
    }
    m_temp.clear();
    m_committed = true;
    // The rename itself reaches the disk with the folder. A folder that
    // cannot be opened for reading cannot be flushed either.
    CDescriptor folder(FileSystem().Open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (folder.IsOpen() && FileSystem().Fsync(folder.Get()) != 0) {
        const int error = errno;
        if (!FolderFlushUnsupported(error)) {
            m_status = {FileStatus::Other,
                        std::string("the folder could not be flushed: ") + std::strerror(error), 0};
        }
    }
    return m_status;
}

FileResult CAtomicFile::WriteInPlace() {
    // The copy takes a name of its own, which a later save leaves alone.
    const std::string base = m_folder + "/" + SavingCopyStem(m_target);
    std::string copy;
    for (int n = 1; n <= kTempAttempts && copy.empty(); ++n) {
        const std::string name = n == 1 ? base + ".saving" : base + ".saving-" + std::to_string(n);
        if (::link(m_temp.c_str(), name.c_str()) == 0) {
            copy = name;
        } else if (errno != EEXIST) {
            return Fail(WriteFailure(errno));
        }
    }
    if (copy.empty()) {
        return Fail(WriteFailure(EEXIST));
    }
    FileSystem().Unlink(m_temp.c_str());
    m_temp.clear();
    m_committed = true;
    const auto failed = [&](int error) {
        m_status = {FileStatus::Other,
                    std::string("writing over the file failed (") + std::strerror(error) +
                        "); the new file is whole in " + copy,
                    0};
        return m_status;
    };
    CDescriptor from(FileSystem().Open(copy.c_str(), O_RDONLY | O_CLOEXEC, 0));
    if (!from.IsOpen()) {
        return failed(errno);
    }
    CDescriptor to(FileSystem().Open(m_target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0));
    if (!to.IsOpen()) {
        return failed(errno);
    }
    std::uint8_t buffer[65536];
    off_t size = 0;
    for (;;) {
        const ssize_t n = FileSystem().Read(from.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failed(errno);
        }
        if (n == 0) {
            break;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w =
                FileSystem().Write(to.Get(), buffer + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w <= 0) {
                return failed(w < 0 ? errno : EIO);
            }
            done += w;
        }
        size += n;
    }
    if (::ftruncate(to.Get(), size) != 0 || FileSystem().Fsync(to.Get()) != 0) {
        return failed(errno);
    }
    if (to.Close() != 0) {
        return failed(errno);
    }
    FileSystem().Unlink(copy.c_str());
    return m_status;
}

FileResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    CAtomicFile file(path);
    if (FileResult opened = file.Open(); !opened) {
        return opened;
    }
    if (FileResult written = file.Write(bytes); !written) {
        return written;
    }
    return file.Commit();
}
