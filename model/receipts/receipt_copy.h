#pragma once

#include "model/receipts/receipt_folder.h"

#include <filesystem>

// Copies the receipt files of the folder from into the folder to, all of them
// or none: each goes to a hidden temporary name in to and is flushed to the
// disk; only once every one is there do they take their names, and a failure
// on the way removes what was copied. Only receipt files go along: no hidden
// files, no subfolders, no links that lead out of from. A name already taken
// in to fails the copy rather than replace what has it. A process killed on
// the way leaves each receipt whole or absent, and temporary files that the
// next copy of the same names removes. to is made when missing (and removed
// again when the copy failed); a link there is followed.
FolderResult CopyReceiptFiles(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies the file at source into folder as name the same way: whole or not
// at all, never over a file of that name.
FolderResult CopyReceiptFile(const std::filesystem::path& source,
                             const std::filesystem::path& folder, const std::string& name);

// Copies the file at source into folder under name, making the folder when
// it is missing. An existing file is never replaced, and a copy that failed
// leaves neither a part of the file nor a folder made for it.
FolderResult AddReceiptFile(const std::filesystem::path& folder,
                            const std::filesystem::path& source, const std::string& name);
