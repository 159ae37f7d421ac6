#pragma once

#include <QString>
#include <string>
#include <string_view>

// The trip's texts are windows-1252 bytes; Qt's are Unicode. These convert at
// the edge between the two, every byte having its own character.
QString QStringFromCp1252(std::string_view bytes);
// A text as a device context draws it on one line: the line breaks a
// description may hold, and other control characters, stand as blanks
// instead of running words together.
QString LineTextFromCp1252(std::string_view bytes);
// Characters windows-1252 cannot hold become replacement.
std::string Cp1252FromQString(const QString& text, char replacement = '?');
