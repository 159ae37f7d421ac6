#include "model/file/trip_lock.h"

#include "model/file/save_target.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <signal.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kFirstLine = "Kelvora lock";
// Tries before giving up on a lock that goes and comes back meanwhile.
constexpr int kAttempts = 5;

std::string UserName() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr) {
        return pw->pw_name;
    }
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0') {
        return user;
    }
    return std::to_string(::geteuid());
}

std::string HostName() {
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) != 0) {
        return "localhost";
    }
    return host;
}

// Field 22 of /proc/<pid>/stat, the process's start; empty where there is no /proc.
std::string ProcessStart(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return {};
    }
    // The command name in parentheses may hold blanks; the fields follow its end.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) {
        return {};
    }
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) {
            return field;
        }
    }
    return {};
}

std::string LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string LockText(const LockOwner& owner) {
    std::ostringstream text;
    text << kFirstLine << "\nuser: " << owner.user << "\nhost: " << owner.host
         << "\nprocess: " << owner.pid << "\nstarted: " << owner.started
         << "\nprogram: " << owner.program << "\nsince: " << owner.since << "\n";
    return text.str();
}

std::optional<LockOwner> ParseLock(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kFirstLine) {
        return std::nullopt;
    }
    LockOwner owner;
    while (std::getline(lines, line)) {
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, colon);
        const std::string value = line.substr(colon + 2);
        if (key == "user") {
            owner.user = value;
        } else if (key == "host") {
            owner.host = value;
        } else if (key == "process") {
            owner.pid = std::strtol(value.c_str(), nullptr, 10);
        } else if (key == "started") {
            owner.started = value;
        } else if (key == "program") {
            owner.program = value;
        } else if (key == "since") {
            owner.since = value;
        }
    }
    return owner;
}

std::optional<LockOwner> ReadLockAt(int fd) {
    std::string text;
    char buffer[1024];
    for (off_t at = 0; text.size() < 8192;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return ParseLock(text);
}

// A lock is stale when it names a process of this host that has ended (or
// whose number another process now has). A lock that does not read as one
// was left half made by nobody: the lock takes its name whole, so it is
// some other file, kept as it is.
bool IsStale(const LockOwner& owner) {
    if (owner.host != HostName() || owner.pid <= 0) {
        return false;
    }
    if (::kill(static_cast<pid_t>(owner.pid), 0) != 0 && errno == ESRCH) {
        return true;
    }
    const std::string started = ProcessStart(owner.pid);
    return !owner.started.empty() && !started.empty() && started != owner.started;
}

bool SameFile(int fd, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

enum class Existing { Gone, Stale, Live, Unreadable };

// What is at the lock's name; a stale lock is removed. Its remover holds
// its flock while it looks and removes, so two removers never take away a
// fresh lock that replaced it.
Existing Inspect(const std::string& path, LockOwner& owner) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? Existing::Gone : Existing::Unreadable;
    }
    Existing result = Existing::Unreadable;
    if (const std::optional<LockOwner> read = ReadLockAt(fd)) {
        owner = *read;
        result = Existing::Live;
        if (IsStale(owner) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, path) &&
            ::unlink(path.c_str()) == 0) {
            result = Existing::Stale;
        }
    }
    ::close(fd);
    return result;
}

} // namespace

std::string DescribeOwner(const LockOwner& owner) {
    std::string text = owner.user.empty() ? "someone" : owner.user;
    if (!owner.host.empty()) {
        text += " on " + owner.host;
    }
    text += " (" + (owner.program.empty() ? std::string("a program") : owner.program);
    if (owner.pid > 0) {
        text += ", process " + std::to_string(owner.pid);
    }
    text += ")";
    if (!owner.since.empty()) {
        text += " since " + owner.since;
    }
    return text;
}

std::string LockFilePath(const std::string& tripPath) {
    const SaveTarget target = ResolveSaveTarget(tripPath);
    if (!target.result) {
        const std::size_t slash = tripPath.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : tripPath.substr(0, slash);
        return LockFileName(folder.empty() ? "/" : folder, tripPath.substr(slash + 1));
    }
    return LockFileName(target.folder, target.name);
}

std::optional<LockOwner> ReadLockOwner(const std::string& tripPath) {
    const int fd = ::open(LockFilePath(tripPath).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<LockOwner> owner = ReadLockAt(fd);
    ::close(fd);
    return owner;
}

LockOwner ThisProcess(const std::string& program) {
    LockOwner owner;
    owner.user = UserName();
    owner.host = HostName();
    owner.pid = static_cast<long>(::getpid());
    owner.started = ProcessStart(owner.pid);
    owner.program = program;
    owner.since = LocalTimeNow();
    return owner;
}

CTripLock::~CTripLock() {
    Release();
}

CTripLock::CTripLock(CTripLock&& other) noexcept
    : m_state(other.m_state), m_fd(other.m_fd), m_path(std::move(other.m_path)),
      m_owner(std::move(other.m_owner)), m_failure(std::move(other.m_failure)) {
    other.m_state = State::Free;
    other.m_fd = -1;
}

CTripLock& CTripLock::operator=(CTripLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_state = other.m_state;
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        m_owner = std::move(other.m_owner);
        m_failure = std::move(other.m_failure);
        other.m_state = State::Free;
        other.m_fd = -1;
    }
    return *this;
}

CTripLock::State CTripLock::Acquire(const std::string& tripPath, const std::string& program) {
    static std::atomic<unsigned> counter{0};
    Release();
    m_owner = {};
    m_failure = {};
    const SaveTarget target = ResolveSaveTarget(tripPath);
    if (!target.result) {
        m_failure = target.result;
        return m_state = State::Failed;
    }
    m_path = LockFileName(target.folder, target.name);
    const LockOwner self = ThisProcess(program);
    const std::string text = LockText(self);

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Named as a save's temporary file, so that one left by a process
        // that ended here is cleaned up alike.
        const std::string temp =
            TemporaryName(target.folder, target.name, static_cast<long>(::getpid()), counter++);
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            m_failure = WriteFailure(errno);
            return m_state = State::Failed;
        }
        ::flock(fd, LOCK_EX | LOCK_NB);
        const bool written =
            ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // link() takes the name only when it is free, on shared folders too.
        const bool linked = written && ::link(temp.c_str(), m_path.c_str()) == 0;
        const int error = errno;
        ::unlink(temp.c_str());
        if (linked) {
            m_fd = fd;
            m_owner = self;
            return m_state = State::Acquired;
        }
        ::close(fd);
        if (!written || error != EEXIST) {
            m_failure = WriteFailure(written ? error : EIO);
            return m_state = State::Failed;
        }
        LockOwner other;
        switch (Inspect(m_path, other)) {
        case Existing::Gone:
        case Existing::Stale:
            continue;
        case Existing::Live:
            m_owner = other;
            return m_state = State::Held;
        case Existing::Unreadable:
            m_owner = {};
            return m_state = State::Held;
        }
    }
    return m_state = State::Held;
}

void CTripLock::Release() {
    if (m_state == State::Acquired && m_fd >= 0) {
        // The file may have been removed by hand and the name taken since.
        if (SameFile(m_fd, m_path)) {
            ::unlink(m_path.c_str());
        }
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_state = State::Free;
}
