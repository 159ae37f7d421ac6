#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What tells one state of a file from another without reading it: the file
// (device and inode), its size and its modification time. A save through
// another program gives a new inode or a new time; a trip moved away or
// removed has none at its name.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t mtimeSeconds = 0;
    long mtimeNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at path (UTF-8, links followed); nothing when no
// file is there.
std::optional<FileIdentity> IdentityOf(const std::string& path);
