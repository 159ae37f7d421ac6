#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text as windows-1252, for texts from outside the program: a character
// windows-1252 cannot hold becomes its nearest windows-1252 letter or letters
// ("ő" gives "o", "ệ" gives "ê", "ł" gives "l", "ﬁ" gives "fi"), a digit of
// another script the digit it is ("٣" and "３" give "3"), an invisible
// one such as a zero-width space is left out, and anything else becomes "?".
// Each such character adds one to replaced.
std::string Utf8ToCp1252Nearest(std::string_view utf8, std::size_t& replaced);
