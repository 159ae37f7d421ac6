#pragma once

#include <functional>
#include <optional>
#include <string>

// What the desktop does with a file for the program: its trash and its
// opener. Paths are UTF-8.

// Moves the file at path to the desktop's trash and gives its path there;
// nothing where the trash cannot take it.
std::optional<std::string> MoveToDesktopTrash(const std::string& path);

// Hands the file at path to the desktop's opener. False when no opener could
// be started; when it starts but fails to show the file, failed is called
// later with what it said (UTF-8), on the program's own thread.
bool OpenWithDesktop(const std::string& path, std::function<void(const std::string& why)> failed);
