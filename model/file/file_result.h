#pragma once

#include <cstddef>
#include <string>

// How reading or writing a whole file ended. The program turns these into its
// own messages ("Cannot find this file.", "Destination disk drive is full.",
// ...), kelvora-cli into its one-line errors.
enum class FileStatus {
    Ok,
    NotFound,         // reading: the file or a folder on its path does not exist
    AccessDenied,     // reading: no permission, or the file is locked
    NotRegularFile,   // a folder, a FIFO, a device or a socket, not a file
    TooLarge,         // reading: larger than any file the program writes
    BadFormat,        // reading: the bytes are not a trip, from offset on
    DiskFull,         // writing: no space left, or the quota is used up
    ReadOnlyOrDenied, // writing: read-only file system, file or folder, or no permission
    MissingFolder,    // writing: the folder to write into does not exist
    RenameFailed,     // writing: the finished file could not take the old one's place
    Unwritable,       // writing: the trip cannot be stored (too many records, a text too long)
    Other,
};

struct FileResult {
    FileStatus status = FileStatus::Ok;
    // The system's or the reader's own description when status is not Ok.
    std::string detail;
    // BadFormat: the byte offset of the item at fault.
    std::size_t offset = 0;

    explicit operator bool() const { return status == FileStatus::Ok; }
};

// A failure of the system call that set error, as the status a step of
// reading or writing gives it.
FileResult ReadFailure(int error);
FileResult WriteFailure(int error);

// The cause of a failure in a few words for one line ("no such file", "the
// disk is full", "Unexpected file format. (byte offset 78)").
std::string DescribeFailure(const FileResult& result);

// The same in parts, for showing it in the user's language: an English
// pattern marked for translation in the context "FileResult", whose %1 stands
// for part (the reader's own words, marked in that context too, or the
// system's) and %2 for the byte offset.
struct FailureWords {
    const char* pattern;
    std::string part;
    std::size_t offset = 0;
};
FailureWords DescribeFailureWords(const FileResult& result);
