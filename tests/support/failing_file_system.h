#pragma once

// A file system that writes down every step a read or a save takes and can
// make one chosen step fail with a chosen error, as a full disk, a lost
// server or a read-only mount would.

#include "model/file/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

class FailingFileSystem : public CFileSystem {
public:
    enum class Step { Open, Read, Write, Fchmod, Fsync, Close, Rename };

    int Open(const char* path, int flags, mode_t mode) override {
        return Fails(Step::Open) ? -1 : CFileSystem::Open(path, flags, mode);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override {
        return Fails(Step::Read) ? -1 : CFileSystem::Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* buffer, size_t size) override {
        return Fails(Step::Write) ? -1 : CFileSystem::Write(fd, buffer, std::min(size, maxWrite));
    }
    int Fchmod(int fd, mode_t mode) override {
        return Fails(Step::Fchmod) ? -1 : CFileSystem::Fchmod(fd, mode);
    }
    int Fsync(int fd) override { return Fails(Step::Fsync) ? -1 : CFileSystem::Fsync(fd); }
    int Close(int fd) override {
        // A close that reports an error has still closed the descriptor.
        const bool fails = Fails(Step::Close);
        const int result = CFileSystem::Close(fd);
        if (fails) {
            errno = error;
            return -1;
        }
        return result;
    }
    int Rename(const char* from, const char* to) override {
        return Fails(Step::Rename) ? -1 : CFileSystem::Rename(from, to);
    }

    // Every step so far, in order.
    std::vector<Step> steps;
    // The step (counted from 0 in steps) that fails, with error.
    std::size_t failAt = std::numeric_limits<std::size_t>::max();
    int error = EIO;
    // Writes take at most this many bytes, so that a file takes several.
    std::size_t maxWrite = std::numeric_limits<std::size_t>::max();

private:
    bool Fails(Step step) {
        const bool fails = steps.size() == failAt;
        steps.push_back(step);
        if (fails) {
            errno = error;
        }
        return fails;
    }
};

inline const char* StepName(FailingFileSystem::Step step) {
    switch (step) {
    case FailingFileSystem::Step::Open:
        return "open";
    case FailingFileSystem::Step::Read:
        return "read";
    case FailingFileSystem::Step::Write:
        return "write";
    case FailingFileSystem::Step::Fchmod:
        return "fchmod";
    case FailingFileSystem::Step::Fsync:
        return "fsync";
    case FailingFileSystem::Step::Close:
        return "close";
    case FailingFileSystem::Step::Rename:
        return "rename";
    }
    return "?";
}
