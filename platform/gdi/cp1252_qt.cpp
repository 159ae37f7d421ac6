#include "platform/gdi/cp1252_qt.h"

#include "model/text/cp1252.h"

#include <QList>

QString QStringFromCp1252(std::string_view bytes) {
    QString out;
    out.resize(static_cast<qsizetype>(bytes.size()));
    QChar* dst = out.data();
    // Every windows-1252 character lies in the basic plane: one QChar each.
    for (const char c : bytes) {
        *dst++ = QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c))));
    }
    return out;
}

std::string Cp1252FromQString(const QString& text, char replacement) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t u : text.toUcs4()) {
        out.push_back(CodePointToCp1252(u).value_or(replacement));
    }
    return out;
}

QString LineTextFromCp1252(std::string_view bytes) {
    QString str = QStringFromCp1252(bytes);
    for (QChar& c : str) {
        if (c.unicode() < 0x20) {
            c = QLatin1Char(' ');
        }
    }
    return str;
}
