#include "platform/doc/file_messages.h"

namespace {

std::string Replace1(std::string text, const std::string& value) {
    const auto at = text.find("%1");
    if (at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

} // namespace

std::string OpenFailureMessage(const FileResult& result, const std::string& path) {
    switch (result.status) {
    case FileStatus::NotFound:
        return Replace1("%1\nCannot find this file.\nPlease verify that the correct path and "
                        "file name are given.",
                        path);
    case FileStatus::AccessDenied:
        return Replace1("Unable to read from %1, it is opened by someone else.", path);
    case FileStatus::BadFormat:
        return "Unexpected file format.";
    default:
        return "Failed to open document.";
    }
}

std::string SaveFailureMessage(const FileResult& result, const std::string& path) {
    switch (result.status) {
    case FileStatus::DiskFull:
        return "Destination disk drive is full.";
    case FileStatus::ReadOnlyOrDenied:
        return Replace1("Unable to write to %1, it is read-only or opened by someone else.", path);
    default:
        return "Failed to save document.";
    }
}

std::string OwnFileMessage(const std::string& path) {
    return Replace1("%1\nThis is the document's own file.\nPlease choose another file name.", path);
}

std::string SaveChangesPrompt(const std::string& title) {
    return Replace1("Save Changes to %1?", title);
}
