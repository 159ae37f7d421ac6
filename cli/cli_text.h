#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

// A message of kelvora-cli in the user's language: the English text, marked
// for translation in its context ("kelvora-cli") by this class's name, with
// %1, %2... filled by the parts given to Arg in turn (UTF-8). The parts go in
// at once, so that a part holding "%2" itself stays as it is.
class CliText {
public:
    CliText(const char* context, const char* english);

    CliText& Arg(std::string_view part);
    CliText& Arg(long long number);

    std::string Utf8() const;
    operator std::string() const { return Utf8(); }

private:
    QString m_text;
    QStringList m_parts;
};
