#include "platform/doc/file_messages.h"

#include "platform/base/translations.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

std::string Replace1(std::string text, const std::string& value) {
    const auto at = text.find("%1");
    if (at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

std::string Replace2(std::string text, const std::string& first, const std::string& second) {
    // The first value may hold "%2" itself: the second goes in before it.
    const auto at = text.find("%2");
    if (at != std::string::npos) {
        text.replace(at, 2, second);
    }
    return Replace1(std::move(text), first);
}

std::string FolderOf(const std::string& path) {
    return QDir::toNativeSeparators(QFileInfo(QString::fromStdString(path)).absolutePath())
        .toStdString();
}

// A cause as the second line of a message: a sentence of its own.
std::string Sentence(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    if (!text.empty() && text.back() != '.') {
        text += '.';
    }
    return text;
}

// A path as messages show it: its control characters escaped.
std::string Shown(const std::string& path) {
    return DocumentTitle(path);
}

} // namespace

std::string OpenFailureMessage(const FileResult& result, const std::string& path) {
    switch (result.status) {
    case FileStatus::NotFound:
        return Replace1(
            TranslateUtf8("FileMessages",
                          "%1\nCannot find this file.\nPlease verify that the correct path and "
                          "file name are given."),
            Shown(path));
    case FileStatus::AccessDenied:
        return Replace1(
            TranslateUtf8("FileMessages", "Unable to read from %1, it is opened by someone else."),
            Shown(path));
    case FileStatus::BadFormat:
        return TranslateUtf8("FileMessages", "Unexpected file format.");
    case FileStatus::NotRegularFile:
        return Replace1(
            QFileInfo(QString::fromStdString(path)).isDir()
                ? TranslateUtf8("FileMessages",
                                "Failed to open document.\n%1 is a folder, not a file.")
                : TranslateUtf8("FileMessages",
                                "Failed to open document.\n%1 is not a file but a device, a pipe "
                                "or a socket."),
            Shown(path));
    case FileStatus::TooLarge:
        return Replace1(
            TranslateUtf8("FileMessages",
                          "Failed to open document.\n%1 is too large to be a trip file."),
            Shown(path));
    default:
        return result.detail.empty()
                   ? TranslateUtf8("FileMessages", "Failed to open document.")
                   : Replace1(TranslateUtf8("FileMessages", "Failed to open document.\n%1"),
                              Sentence(TranslateUtf8("FileResult", result.detail.c_str())));
    }
}

std::string SaveFailureMessage(const FileResult& result, const std::string& path) {
    switch (result.status) {
    case FileStatus::DiskFull:
        return TranslateUtf8("FileMessages", "Destination disk drive is full.");
    case FileStatus::ReadOnlyOrDenied: {
        const QFileInfo file(QString::fromStdString(path));
        // The file itself may take writing while its folder takes no new files.
        if ((!file.exists() || file.isWritable()) && !QFileInfo(file.absolutePath()).isWritable()) {
            return Replace1(
                TranslateUtf8("FileMessages",
                              "Unable to write to the folder %1, it is read-only or you may not "
                              "write there."),
                Shown(FolderOf(path)));
        }
        return Replace1(
            TranslateUtf8("FileMessages",
                          "Unable to write to %1, it is read-only or opened by someone else."),
            Shown(path));
    }
    case FileStatus::MissingFolder:
        return Replace1(
            TranslateUtf8("FileMessages",
                          "Failed to save document.\nThe folder %1 does not exist any more."),
            Shown(FolderOf(path)));
    case FileStatus::NotRegularFile:
        return Replace1(
            TranslateUtf8("FileMessages",
                          "Failed to save document.\n%1 is not a file: a folder or a device has "
                          "that name."),
            Shown(path));
    default:
        return result.detail.empty()
                   ? TranslateUtf8("FileMessages", "Failed to save document.")
                   : Replace1(TranslateUtf8("FileMessages", "Failed to save document.\n%1"),
                              Sentence(TranslatedFailure(result)));
    }
}

std::string SaveElsewhereQuestion() {
    return TranslateUtf8("FileMessages", "Save the trip under another name?");
}

std::string OwnFileMessage(const std::string& path) {
    return Replace1(
        TranslateUtf8("FileMessages",
                      "%1\nThis is the document's own file.\nPlease choose another file name."),
        Shown(path));
}

std::string SaveChangesPrompt(const std::string& title) {
    return Replace1(TranslateUtf8("FileMessages", "Save Changes to %1?"), title);
}

std::string DocumentTitle(const std::string& fileName) {
    std::string shown;
    for (const char c : fileName) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string LockedOpenQuestion(const std::string& path, const std::string& owner) {
    return Replace2(
        TranslateUtf8("FileMessages",
                      "%1\nis open for editing by %2.\n\nOpen it read-only, open it anyway (a "
                      "save then asks before it writes over a change made there), or cancel?"),
        Shown(path), owner);
}

std::string LockedSaveMessage(const std::string& path, const std::string& owner) {
    return Replace2(
        TranslateUtf8("FileMessages",
                      "Unable to write to %1, it is open for editing by %2.\nPlease choose "
                      "another file name, or close it there first."),
        Shown(path), owner);
}

std::string OpenInWindowMessage(const std::string& path, const std::string& windowTitle) {
    return Replace2(
        TranslateUtf8("FileMessages",
                      "Unable to write to %1, it is open in the window %2.\nPlease choose another "
                      "file name, or close that window first."),
        Shown(path), windowTitle);
}

std::string ChangedOnDiskQuestion(const std::string& title) {
    return Replace1(TranslateUtf8("FileMessages", "%1 was changed by another program."), title);
}

std::string GoneFromDiskQuestion(const std::string& title, const std::string& path) {
    return Replace2(
        TranslateUtf8("FileMessages",
                      "%1 was moved or deleted by another program: no file is at\n%2\nSave makes "
                      "it there again."),
        title, Shown(path));
}

std::string ReadOnlyDocumentQuestion(const std::string& title) {
    return Replace1(TranslateUtf8("FileMessages",
                                  "%1 was opened read-only, because somebody else has it open for "
                                  "editing.\n\nSave the trip under another name?"),
                    title);
}
