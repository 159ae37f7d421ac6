#pragma once

#include "model/file_result.h"

#include <string>

// The program's messages for a file that could not be opened or saved; path
// is the file as the user named it (UTF-8).
std::string OpenFailureMessage(const FileResult& result, const std::string& path);
std::string SaveFailureMessage(const FileResult& result, const std::string& path);
// A printout or an export named after the document's own file would take the
// document's place on the disk: the message that refuses it.
std::string OwnFileMessage(const std::string& path);
// "Save Changes to %1?" for the document with this title.
std::string SaveChangesPrompt(const std::string& title);
