#pragma once

#include <string>

// Whether two paths (UTF-8) name one file, through symbolic links, hard
// links or any other spelling. Paths that name nothing are the same when
// they are spelled the same once made absolute.
bool IsSameFile(const std::string& a, const std::string& b);
