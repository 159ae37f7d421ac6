#pragma once

#include <vector>

struct DrawnLine;

// What a print preview shows, as a screen reader reads it: the preview is
// one, and the readers find it among the sheets' parents.
class CShownLines {
public:
    // The sheets' lines, a "Page N" line before each page's lines; tops and
    // heights in the pixels of the sheets' area.
    virtual std::vector<DrawnLine> ShownLines() = 0;
    // Changes whenever the sheets are drawn anew.
    virtual unsigned ShownGeneration() const = 0;

protected:
    ~CShownLines() = default;
};

// Screen readers read the sheets of a print preview as a document of the
// pages' lines, page after page. Installed once, by the first preview.
void InstallPreviewAccessibility();
