#pragma once

#include "model/file/file_system.h"

// An open file descriptor of the file system in use, closed when it goes out
// of scope unless it was closed before.
class CDescriptor {
public:
    CDescriptor() = default;
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor() {
        if (m_fd >= 0) {
            FileSystem().Close(m_fd);
        }
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    void Reset(int fd) {
        if (m_fd >= 0) {
            FileSystem().Close(m_fd);
        }
        m_fd = fd;
    }
    // Closes now, reporting the error that a delayed write may only show here.
    int Close() {
        const int result = FileSystem().Close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd = -1;
};
