#pragma once

#include <string>

// A word or label of the report (headings, captions, the page band) in the
// user's language, as windows-1252 bytes like the trip's own texts, which the
// device context draws alongside them. The English texts are marked with
// QT_TRANSLATE_NOOP("Report", ...) where they stand.
std::string ReportWord(const char* english);
