#pragma once

#include <initializer_list>
#include <string>

// A message in the user's language: the pattern (marked for translation in
// that context with QT_TRANSLATE_NOOP) translated, with %1, %2... filled in
// by the UTF-8 parts in their order. The parts are inserted as they are, so a
// part holding "%1" stays as it is.
std::string MessageText(const char* context, const char* pattern,
                        std::initializer_list<std::string> parts = {});
