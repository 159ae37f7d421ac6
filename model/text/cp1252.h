#pragma once

#include <optional>
#include <string>
#include <string_view>

// windows-1252 as the WHATWG encoding standard maps it: every byte has a code
// point, so the mapping is lossless both ways.
std::string Cp1252ToUtf8(std::string_view bytes);
// Empty when the text holds a character windows-1252 cannot hold (or is not UTF-8).
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);
// The windows-1252 byte of one Unicode code point, if it has one.
std::optional<char> CodePointToCp1252(char32_t cp);
char32_t Cp1252ToCodePoint(unsigned char byte);
// The text with every letter in lower case ("ÉCOLE" gives "école"), for
// telling names apart without their case.
std::string Cp1252Lower(std::string_view bytes);
