#pragma once

#include "model/file/file_result.h"

#include <cstdint>
#include <string>
#include <vector>

// The whole regular file at path (UTF-8) into bytes. A folder, FIFO, device
// or socket is refused before anything is read from it (a FIFO is opened
// without waiting for a writer), and so is a file larger than maxBytes.
FileResult ReadRegularFile(const std::string& path, std::uint64_t maxBytes,
                           std::vector<std::uint8_t>& bytes);
