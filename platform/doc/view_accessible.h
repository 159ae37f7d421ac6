#pragma once

#include <vector>

struct DrawnLine;

// A window whose drawn text screen readers read: a view is one. Its text is
// the lines its drawing puts out, in order, and each line is a child with its
// place in the window; nothing is read from the drawing until an assistive
// technology asks.
class CReadableWindow {
public:
    // Whether screen readers read the window as a document of its lines.
    virtual bool ExposesDrawnText() const = 0;
    // Tops and heights in window pixels, also of lines outside the window.
    virtual std::vector<DrawnLine> DrawnLines() = 0;
    // Changes whenever what the window shows changes.
    virtual unsigned DrawingGeneration() const = 0;
    // Brings a line the reader moved to into sight, where the window scrolls.
    virtual void ShowDrawnLine(const DrawnLine& line) = 0;

protected:
    ~CReadableWindow() = default;
};

// Makes windows that expose their drawn text documents to screen readers.
// Installed once, by the first such window.
void InstallViewAccessibility();
