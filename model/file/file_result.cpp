#include "model/file/file_result.h"

#include "model/translatable.h"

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

FailureWords DescribeFailureWords(const FileResult& result) {
    switch (result.status) {
    case FileStatus::Ok:
        return {KELVORA_TR_NOOP("FileResult", "done"), {}};
    case FileStatus::NotFound:
        return {KELVORA_TR_NOOP("FileResult", "no such file"), {}};
    case FileStatus::AccessDenied:
        return {KELVORA_TR_NOOP("FileResult", "access denied"), {}};
    case FileStatus::NotRegularFile:
        return {KELVORA_TR_NOOP("FileResult", "not a regular file"), {}};
    case FileStatus::TooLarge:
        return {KELVORA_TR_NOOP("FileResult", "too large to be a trip file"), {}};
    case FileStatus::BadFormat:
        return {KELVORA_TR_NOOP("FileResult", "%1 (byte offset %2)"), result.detail, result.offset};
    case FileStatus::DiskFull:
        return {KELVORA_TR_NOOP("FileResult", "the disk is full"), {}};
    case FileStatus::ReadOnlyOrDenied:
        return {KELVORA_TR_NOOP("FileResult", "read-only or access denied"), {}};
    case FileStatus::MissingFolder:
        return {KELVORA_TR_NOOP("FileResult", "the folder does not exist"), {}};
    case FileStatus::RenameFailed:
        return {KELVORA_TR_NOOP("FileResult", "cannot replace the file: %1"), result.detail};
    case FileStatus::Unwritable:
    case FileStatus::Other:
        break;
    }
    return {"%1", result.detail};
}

std::string DescribeFailure(const FileResult& result) {
    const FailureWords words = DescribeFailureWords(result);
    std::string text = words.pattern;
    if (const auto at = text.find("%2"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(words.offset));
    }
    if (const auto at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, words.part);
    }
    return text;
}
