#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// How reading or writing a whole file ended. The platform turns these into its
// own messages ("Cannot find this file.", "Destination disk drive is full.", ...).
enum class FileStatus {
    Ok,
    NotFound,         // reading: the file or a folder on its path does not exist
    AccessDenied,     // reading: no permission, or the file is locked
    DiskFull,         // writing: no space left (or the quota is used up)
    ReadOnlyOrDenied, // writing: read-only file system, file or folder, or no permission
    Other,
};

struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string detail; // the system's own description when status is not Ok

    explicit operator bool() const { return status == FileStatus::Ok; }
};

// The whole file at path (UTF-8) into bytes.
FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// Replaces the file at path with bytes, or leaves it as it was: the bytes go
// into a temporary file beside it, which is flushed to disk and then renamed
// over the target. On failure the temporary file is removed.
FileResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
