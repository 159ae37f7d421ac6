#pragma once

// A small file system of a test's own, to fill up: a tmpfs mounted on a
// folder in a mount namespace of the calling thread, so that no mount
// outlives the test and no other process sees it. Needs the right to mount
// (the superuser outside a locked-down container); where that is missing the
// test says so and skips.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

// A tmpfs of `bytes` on folder for as long as it lives.
class PrivateTmpfs {
public:
    PrivateTmpfs(std::string folder, std::size_t bytes) : m_folder(std::move(folder)) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        if (::unshare(CLONE_NEWNS) != 0) {
            m_why = std::string("no mount namespace of its own: ") + std::strerror(errno);
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_why = std::string("cannot keep mounts private: ") + std::strerror(errno);
        } else if (::mount("kelvora-test", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.c_str()) != 0) {
            m_why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        }
    }
    ~PrivateTmpfs() {
        if (m_why.empty()) {
            ::umount2(m_folder.c_str(), MNT_DETACH);
        }
    }
    PrivateTmpfs(const PrivateTmpfs&) = delete;
    PrivateTmpfs& operator=(const PrivateTmpfs&) = delete;

    // Empty once mounted; else why it could not be.
    const std::string& Why() const { return m_why; }

private:
    std::string m_folder;
    std::string m_why;
};

inline std::size_t FreeBytes(const std::string& folder) {
    struct statvfs st {};
    ::statvfs(folder.c_str(), &st);
    return static_cast<std::size_t>(st.f_bavail) * st.f_frsize;
}

// Writes the file `filler` until at most `leave` bytes stay free on its file
// system (tmpfs counts whole pages).
inline bool FillUp(const std::string& filler, const std::string& folder, std::size_t leave) {
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::vector<char> block(4096, 'f');
    bool full = false;
    while (!full && FreeBytes(folder) > leave) {
        const std::size_t want = std::min(block.size(), FreeBytes(folder) - leave);
        full = ::write(fd, block.data(), want) <= 0;
    }
    ::close(fd);
    return FreeBytes(folder) <= leave;
}
