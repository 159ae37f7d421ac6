#pragma once

#include "model/file/file_result.h"

#include <optional>
#include <string>

// Who has a trip open for writing, as its lock file tells.
struct LockOwner {
    std::string user;
    std::string host;
    long pid = 0;
    // The process's start in clock ticks since boot, so that a process number
    // used again by another process is not taken for the owner.
    std::string started;
    std::string program; // "kelvora" or "kelvora-cli"
    std::string since;   // local time the lock was taken, "2027-01-01 22:15:03"
};

// "alice on laptop (kelvora-cli, process 4711) since 2027-01-01 22:15:03".
std::string DescribeOwner(const LockOwner& owner);

// The lock file of a trip: ".<name>.lock" beside the file that saving to
// tripPath replaces (its symbolic links followed).
std::string LockFilePath(const std::string& tripPath);
// The owner a trip's lock file names, or nothing when there is no lock file
// or it does not read as one.
std::optional<LockOwner> ReadLockOwner(const std::string& tripPath);
// The program's own process as a lock names it.
LockOwner ThisProcess(const std::string& program);

// A small file beside a trip that says the trip is open for writing: which
// user, host, process and program, and since when. It is made whole before
// it takes its name, so that nobody reads half a lock. The holder keeps it
// locked (flock) for as long as it holds it, and removes it when done.
//
// A lock whose process is gone from this host is stale and is taken over
// without a word; the lock of a live process, or of another host (a shared
// folder), is held.
class CTripLock {
public:
    enum class State {
        Free,     // not tried, or released
        Acquired, // ours
        Held,     // somebody else's: Owner() names them
        Failed,   // no lock could be made (a read-only folder): Failure() says why
    };

    CTripLock() = default;
    ~CTripLock();
    CTripLock(CTripLock&& other) noexcept;
    CTripLock& operator=(CTripLock&& other) noexcept;
    CTripLock(const CTripLock&) = delete;
    CTripLock& operator=(const CTripLock&) = delete;

    // Tries once to take the lock of the trip at tripPath (UTF-8) for
    // program. A lock already held by this object is released first.
    State Acquire(const std::string& tripPath, const std::string& program);
    // Removes the lock file, if it is still ours.
    void Release();

    State GetState() const { return m_state; }
    bool IsAcquired() const { return m_state == State::Acquired; }
    const LockOwner& Owner() const { return m_owner; }
    const FileResult& Failure() const { return m_failure; }
    const std::string& Path() const { return m_path; }

private:
    State m_state = State::Free;
    int m_fd = -1;
    std::string m_path;
    LockOwner m_owner;
    FileResult m_failure;
};
