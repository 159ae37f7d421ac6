#pragma once

#include "platform/access/drawn_text.h"

#include <memory>
#include <vector>

class QAccessibleInterface;
class QWidget;

// Where a drawn document's lines come from: a view, a previewed page.
class CDrawnTextSource {
public:
    virtual ~CDrawnTextSource() = default;
    // The lines as drawn now; tops and heights in the widget's pixels.
    virtual std::vector<DrawnLine> ReadLines() = 0;
    // Changes whenever what is drawn may have changed.
    virtual unsigned Generation() const = 0;
    // Brings a line into the widget's view, where the widget scrolls.
    virtual void ShowLine(const DrawnLine&) {}
};

// The widget as a document to screen readers: its text is the lines drawn
// on it, in order, each line a child with its place in the widget. The
// lines are read when a reader first asks and again once the source's
// generation has moved on.
QAccessibleInterface* MakeDrawnDocumentAccessible(QWidget* widget,
                                                  std::unique_ptr<CDrawnTextSource> source);
