#pragma once

#include "platform/gdi/dc.h"

#include <QString>
#include <vector>

// What a drawing says, line by line, for screen readers: the texts a view or
// a page puts out through its device context, read back in the order a reader
// goes, so that what is heard is exactly what is drawn.

// One line: the texts drawn at one height, in the order drawn.
struct DrawnLine {
    int top = 0;    // device pixels, or as the maker of the lines says
    int height = 0; // the tallest text's cell height, in the same units
    QString text;   // the texts joined by two blanks
};

// Keeps the texts a drawing puts out.
class CTextRecorder : public CDCRecorder {
public:
    void OnText(const Text& t) override { texts.push_back(t); }
    std::vector<Text> texts;
};

// The recorded texts as lines, top to bottom on the device; texts drawn at
// one height make one line. Blank texts are left out, and a line of nothing
// else.
std::vector<DrawnLine> LinesOfTexts(const std::vector<CDCRecorder::Text>& texts);

// The lines joined into one text, a line break after each but the last.
QString JoinLines(const std::vector<DrawnLine>& lines);
