#include "platform/base/translations.h"

#include "platform/base/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const std::string kSettings = "Settings";
const std::string kEnglish = "EnglishTexts";

struct Loaded {
    QTranslator kelvora;
    QTranslator qt;
    bool hasKelvora = false;
    bool hasQt = false;
};

Loaded& Translators() {
    static Loaded loaded;
    return loaded;
}

bool IsCLocale(const QString& locale) {
    return locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

// "de_DE.UTF-8@euro" as the names of translation files take it: "de_DE".
QString WithoutCodeset(const QString& locale) {
    QString name = locale;
    const qsizetype modifier = name.indexOf('@');
    if (modifier >= 0) {
        name.truncate(modifier);
    }
    const qsizetype codeset = name.indexOf('.');
    if (codeset >= 0) {
        name.truncate(codeset);
    }
    return name;
}

// The file names to try for one language, most particular first.
QStringList Candidates(const QString& language) {
    QStringList names = {language};
    const qsizetype territory = language.indexOf('_');
    if (territory > 0) {
        names.append(language.left(territory));
    }
    return names;
}

bool IsEnglish(const QString& language) {
    return language == "en" || language.startsWith("en_");
}

} // namespace

QStringList MessageLanguages() {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            break;
        }
    }
    if (locale.isEmpty() || IsCLocale(locale)) {
        return {};
    }
    QStringList languages;
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(':', Qt::SkipEmptyParts)) {
        languages.append(WithoutCodeset(entry));
    }
    languages.append(WithoutCodeset(locale));
    languages.removeAll(QString());
    return languages;
}

QStringList TranslationFolders(const QString& programFolder) {
    return {QDir::cleanPath(programFolder + "/translations"),
            QDir::cleanPath(programFolder + "/../share/kelvora/translations")};
}

QString LoadTranslations(const QStringList& folders) {
    Loaded& loaded = Translators();
    if (EnglishChosen()) {
        return {};
    }
    QString language;
    for (const QString& wanted : MessageLanguages()) {
        if (IsEnglish(wanted)) {
            return {};
        }
        for (const QString& candidate : Candidates(wanted)) {
            for (const QString& folder : folders) {
                if (loaded.kelvora.load("kelvora_" + candidate, folder, "", ".qm")) {
                    language = candidate;
                    break;
                }
            }
            if (!language.isEmpty()) {
                break;
            }
        }
        if (!language.isEmpty()) {
            break;
        }
    }
    if (language.isEmpty()) {
        return {};
    }
    loaded.hasKelvora = true;
    loaded.hasQt = loaded.qt.load("qtbase_" + language,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath), "", ".qm");
    InstallLoadedTranslations();
    return language;
}

void InstallLoadedTranslations() {
    Loaded& loaded = Translators();
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    if (loaded.hasQt) {
        QCoreApplication::installTranslator(&loaded.qt);
    }
    if (loaded.hasKelvora) {
        QCoreApplication::installTranslator(&loaded.kelvora);
    }
}

QString Translate(const char* context, const char* sourceText, const char* disambiguation, int n) {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::translate(context, sourceText, disambiguation, n);
    }
    const Loaded& loaded = Translators();
    QString text;
    if (loaded.hasKelvora) {
        text = loaded.kelvora.translate(context, sourceText, disambiguation, n);
    }
    if (text.isEmpty()) {
        text = QString::fromUtf8(sourceText);
        if (n >= 0) {
            text.replace("%n", QString::number(n));
        }
    }
    return text;
}

std::string TranslateUtf8(const char* context, const char* sourceText, const char* disambiguation,
                          int n) {
    return Translate(context, sourceText, disambiguation, n).toStdString();
}

std::string TranslatedFailure(const FileResult& result) {
    const FailureWords words = DescribeFailureWords(result);
    QString text = Translate("FileResult", words.pattern);
    text.replace("%2", QString::number(words.offset));
    text.replace("%1", Translate("FileResult", words.part.c_str()));
    return text.toStdString();
}

std::string TranslatedModelText(const char* context, const std::string& text) {
    return TranslateUtf8(context, text.c_str());
}

bool EnglishChosen() {
    return CProfile::GetInt(kSettings, kEnglish, 0) != 0;
}

bool ChooseEnglish(bool english) {
    return CProfile::WriteInt(kSettings, kEnglish, english ? 1 : 0);
}
