#pragma once

#include "model/file/file_result.h"

#include <string>

// The program's messages for a file that could not be opened or saved; path
// is the file as the user named it (UTF-8). Each names the cause.
std::string OpenFailureMessage(const FileResult& result, const std::string& path);
std::string SaveFailureMessage(const FileResult& result, const std::string& path);
// Added to a message about a file or folder that takes no writing.
std::string SaveElsewhereQuestion();
// A printout or an export named after the document's own file would take the
// document's place on the disk: the message that refuses it.
std::string OwnFileMessage(const std::string& path);
// "Save Changes to %1?" for the document with this title.
std::string SaveChangesPrompt(const std::string& title);

// A file name as a window title, print job or message shows it: control
// characters (a line break, a tab) written as "\n", "\t" or "\x1B".
std::string DocumentTitle(const std::string& fileName);

// Opening a trip somebody else has open (owner says who): Open Read-Only,
// Open Anyway or Cancel.
std::string LockedOpenQuestion(const std::string& path, const std::string& owner);
// Save As onto a trip somebody else has open.
std::string LockedSaveMessage(const std::string& path, const std::string& owner);
// Save As onto the file of another window of the program.
std::string OpenInWindowMessage(const std::string& path, const std::string& windowTitle);
// Save of a trip whose file another program changed since: Reload, Save
// over it, Save As or Cancel.
std::string ChangedOnDiskQuestion(const std::string& title);
// Save of a trip whose file was moved or removed: Save, Save As or Cancel.
std::string GoneFromDiskQuestion(const std::string& title, const std::string& path);
// Save of a trip opened read-only: Save As or not.
std::string ReadOnlyDocumentQuestion(const std::string& title);
