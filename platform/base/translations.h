#pragma once

#include "model/file/file_result.h"

#include <QString>
#include <QStringList>
#include <string>

// The program's texts in the user's language. The English texts in the code
// are the sources; Kelvora's translations (kelvora_<language>.qm) and Qt's own
// (qtbase_<language>.qm, for file and print dialogs and message-box buttons)
// are loaded for the first of the user's languages that Kelvora has.

// The languages the user reads messages in, best first, as the C library
// takes them: LANGUAGE's list, then the first of LC_ALL, LC_MESSAGES and
// LANG. Empty for the C and POSIX locales (LANGUAGE too is ignored then),
// for English first, and when nothing is set: the program speaks English.
QStringList MessageLanguages();

// Where the translations are looked for: the folder "translations" beside
// the program, then the program's data folder.
QStringList TranslationFolders(const QString& programFolder);

// Loads the translation for the user's languages from the folders (nothing
// when English was chosen in the settings) and installs it, with Qt's own,
// in the application when there is one. Returns the language loaded, or an
// empty text for English.
QString LoadTranslations(const QStringList& folders);

// Installs the translations loaded before in an application made after
// LoadTranslations (kelvora-cli makes one only for the commands that draw).
void InstallLoadedTranslations();

// The text in the loaded language, with or without an application object.
QString Translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                  int n = -1);

// The same as UTF-8, for the texts that travel as std::string (message
// boxes, the CLI's lines). lupdate collects both as it collects translate().
std::string TranslateUtf8(const char* context, const char* sourceText,
                          const char* disambiguation = nullptr, int n = -1);

// A failure to read or write a file in a few words, as DescribeFailure
// gives it, in the user's language (UTF-8).
std::string TranslatedFailure(const FileResult& result);
// A message of the model's, marked with KELVORA_TR_NOOP in context, in the
// user's language (UTF-8); a text that has no translation stays as it is.
std::string TranslatedModelText(const char* context, const std::string& text);

// The settings' choice of English whatever the desktop's language.
bool EnglishChosen();
bool ChooseEnglish(bool english);
