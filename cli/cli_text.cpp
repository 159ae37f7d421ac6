#include "cli/cli_text.h"

#include "platform/base/translations.h"

CliText::CliText(const char* context, const char* english) : m_text(Translate(context, english)) {}

CliText& CliText::Arg(std::string_view part) {
    m_parts.append(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())));
    return *this;
}

CliText& CliText::Arg(long long number) {
    m_parts.append(QString::number(number));
    return *this;
}

std::string CliText::Utf8() const {
    QString filled;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text[i];
        if (c == '%' && i + 1 < m_text.size() && m_text[i + 1] >= '1' && m_text[i + 1] <= '9') {
            const qsizetype index = m_text[i + 1].unicode() - '1';
            if (index < m_parts.size()) {
                filled += m_parts[index];
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled.toStdString();
}
