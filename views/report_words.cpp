/*
 * Translates a report label and returns it as windows-1252 bytes.
 */
#include "views/report_words.h"

#include "platform/base/translations.h"
#include "platform/gdi/cp1252_qt.h"

std::string ReportWord(const char* english) {
    return Cp1252FromQString(Translate("Report", english));
}
