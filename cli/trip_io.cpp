#include "cli/trip_io.h"

#include "cli/cli_error.h"
#include "model/archive.h"
#include "model/file_io.h"
#include "model/trip_file.h"

std::vector<std::uint8_t> ReadInputFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    const FileResult result = ReadWholeFile(path, bytes);
    switch (result.status) {
    case FileStatus::Ok:
        return bytes;
    case FileStatus::NotFound:
        throw CliError(path + ": no such file");
    case FileStatus::AccessDenied:
        throw CliError(path + ": access denied");
    default:
        throw CliError(path + ": cannot read: " + result.detail);
    }
}

void LoadTrip(const std::string& path, CKelvoraDoc& doc) {
    const std::vector<std::uint8_t> bytes = ReadInputFile(path);
    try {
        ReadTripBytes(bytes, doc);
    } catch (const CArchiveException& e) {
        throw CliError(path + ": " + e.what() + " (byte offset " + std::to_string(e.GetOffset()) +
                       ")");
    }
}

void SaveTrip(const std::string& path, const CKelvoraDoc& doc) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = WriteTripBytes(doc);
    } catch (const CArchiveException& e) {
        throw CliError(path + ": " + e.what());
    }
    const FileResult result = WriteFileAtomically(path, bytes);
    switch (result.status) {
    case FileStatus::Ok:
        return;
    case FileStatus::DiskFull:
        throw CliError(path + ": the disk is full");
    case FileStatus::ReadOnlyOrDenied:
        throw CliError(path + ": read-only or access denied");
    default:
        throw CliError(path + ": cannot write: " + result.detail);
    }
}
