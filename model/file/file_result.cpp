#include "model/file/file_result.h"

#include <cerrno>
#include <cstring>

namespace {

FileResult Failure(FileStatus status, int error) {
    return {status, std::strerror(error), 0};
}

} // namespace

FileResult ReadFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Failure(FileStatus::NotFound, error);
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return Failure(FileStatus::AccessDenied, error);
    case EISDIR:
        return Failure(FileStatus::NotRegularFile, error);
    case EFBIG:
    case EOVERFLOW:
    case ENOMEM:
        return Failure(FileStatus::TooLarge, error);
    default:
        return Failure(FileStatus::Other, error);
    }
}

FileResult WriteFailure(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Failure(FileStatus::DiskFull, error);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return Failure(FileStatus::ReadOnlyOrDenied, error);
    case ENOENT:
    case ENOTDIR:
        return Failure(FileStatus::MissingFolder, error);
    case EISDIR:
        return Failure(FileStatus::NotRegularFile, error);
    default:
        return Failure(FileStatus::Other, error);
    }
}

std::string DescribeFailure(const FileResult& result) {
    switch (result.status) {
    case FileStatus::Ok:
        return "done";
    case FileStatus::NotFound:
        return "no such file";
    case FileStatus::AccessDenied:
        return "access denied";
    case FileStatus::NotRegularFile:
        return "not a regular file";
    case FileStatus::TooLarge:
        return "too large to be a trip file";
    case FileStatus::BadFormat:
        return result.detail + " (byte offset " + std::to_string(result.offset) + ")";
    case FileStatus::DiskFull:
        return "the disk is full";
    case FileStatus::ReadOnlyOrDenied:
        return "read-only or access denied";
    case FileStatus::MissingFolder:
        return "the folder does not exist";
    case FileStatus::RenameFailed:
        return "cannot replace the file: " + result.detail;
    case FileStatus::Unwritable:
        return result.detail;
    case FileStatus::Other:
        break;
    }
    return result.detail;
}
