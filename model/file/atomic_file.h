#pragma once

#include "model/file/descriptor.h"
#include "model/file/file_result.h"

#include <cstdint>
#include <span>
#include <string>

// Replaces one file whole, or leaves it as it was. The bytes go into a
// temporary file in the target's folder, which Commit flushes to the disk and
// renames over the target; the folder is flushed after it. The target keeps
// its permissions. A symbolic link is followed, so that the file it names is
// replaced (or created, when the link dangles); a target that is a folder,
// FIFO, device or socket is refused. Temporary files that an earlier save of
// the same target left behind, when its process is gone, are removed.
//
// A target with other names (hard links) is not replaced but written where
// it is, so that every name sees the new bytes: the finished, flushed
// temporary file first takes the name "<name>.saving" beside it, then the
// target is written over and flushed, then the copy is removed. Should
// writing over the target fail half-way, or the program end meanwhile, the
// copy stays, whole, for the user to take.
class CAtomicFile {
public:
    // path is UTF-8.
    explicit CAtomicFile(std::string path);
    // Removes the temporary file of a file that was not committed.
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    FileResult Open();
    // Every byte or the failure; after a failure, every later call gives it again.
    FileResult Write(std::span<const std::uint8_t> bytes);
    // The file takes the target's place; on failure the target is as it was
    // (unless only the folder's flush after the rename failed).
    FileResult Commit();

    // The first failure so far, for writers that do not look at every write.
    const FileResult& Status() const { return m_status; }
    // Where the bytes are until Commit, for a writer that reads back what it
    // wrote; empty when the file is not open.
    const std::string& TemporaryPath() const { return m_temp; }
    // The file that is replaced: the path with its links followed.
    const std::string& Target() const { return m_target; }

private:
    FileResult Fail(FileResult failure);
    FileResult WriteInPlace();
    void Discard();

    std::string m_path;
    std::string m_target;
    std::string m_folder;
    std::string m_temp;
    CDescriptor m_fd;
    FileResult m_status;
    bool m_committed = false;
};

// The whole of bytes into the file at path, by way of CAtomicFile.
FileResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
