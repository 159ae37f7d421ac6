#pragma once

#include <sys/types.h>

// The system calls through which trip files and PDF files are read and
// written. The program uses the system's own; a test puts one in place that
// fails a chosen step, to see that no step's failure loses a byte.
class CFileSystem {
public:
    virtual ~CFileSystem() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* buffer, size_t size);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
};

// The file system in use: the system's own unless a test replaced it.
CFileSystem& FileSystem();

// Puts another file system in place for as long as it lives (tests only).
class CFileSystemOverride {
public:
    explicit CFileSystemOverride(CFileSystem& fs);
    ~CFileSystemOverride();
    CFileSystemOverride(const CFileSystemOverride&) = delete;
    CFileSystemOverride& operator=(const CFileSystemOverride&) = delete;

private:
    CFileSystem* m_previous;
};
