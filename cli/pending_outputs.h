#pragma once

#include "model/file/atomic_file.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The files a command writes wait in temporary files beside their targets
// until the whole command has succeeded, its standard output included; only
// then do they take their places. After any failure none of them is left.
class CPendingOutputs {
public:
    // Writes bytes into the file that will replace path; throws CliError
    // naming path and the cause.
    void Add(const std::string& path, std::span<const std::uint8_t> bytes);
    // Every file takes its target's place; throws CliError for the first
    // that cannot (the ones after it are discarded).
    void CommitAll();
    // Removes every file that has not taken its place.
    void DiscardAll() { m_files.clear(); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<CAtomicFile>>> m_files;
};

// The running command's files.
CPendingOutputs& PendingOutputs();
