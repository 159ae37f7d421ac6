#include "dialogs/message_text.h"

#include <QCoreApplication>
#include <QStringList>

std::string MessageText(const char* context, const char* pattern,
                        std::initializer_list<std::string> parts) {
    const QString text = QCoreApplication::translate(context, pattern);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // %1 to %9 are the parts; anything else after a "%" stays as it is.
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('9')) {
            const auto index = static_cast<std::size_t>(text[i + 1].unicode() - '1');
            if (index < parts.size()) {
                out += QString::fromStdString(*(parts.begin() + index));
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out.toStdString();
}
