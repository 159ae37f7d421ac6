#include "model/file/file_system.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CFileSystem* g_override = nullptr;

} // namespace

int CFileSystem::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t CFileSystem::Read(int fd, void* buffer, size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t CFileSystem::Write(int fd, const void* buffer, size_t size) {
    return ::write(fd, buffer, size);
}

int CFileSystem::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int CFileSystem::Fsync(int fd) {
    return ::fsync(fd);
}

int CFileSystem::Close(int fd) {
    return ::close(fd);
}

int CFileSystem::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int CFileSystem::Unlink(const char* path) {
    return ::unlink(path);
}

CFileSystem& FileSystem() {
    static CFileSystem system;
    return g_override != nullptr ? *g_override : system;
}

CFileSystemOverride::CFileSystemOverride(CFileSystem& fs) : m_previous(g_override) {
    g_override = &fs;
}

CFileSystemOverride::~CFileSystemOverride() {
    g_override = m_previous;
}
