#include "platform/access/drawn_text.h"
#include "platform/doc/view.h"
#include "platform/doc/view_accessible.h"

#include <QAccessible>

namespace {

// The area a view's drawing is asked to cover when all of it is wanted: far
// more than any report's lines reach, and room left before int overflows.
constexpr int kWholeDrawing = 1 << 29;

} // namespace

std::vector<DrawnLine> CView::DrawnLines() {
    CDC dc(nullptr, ScreenDevice());
    CTextRecorder recorder;
    dc.SetRecorder(&recorder);
    PreparePaintDC(dc);
    // The whole drawing, not the part the window shows; the lines are then
    // placed where the window shows them.
    const CPoint shown = dc.GetViewportOrg();
    dc.SetViewportOrg(0, 0);
    dc.SetClipDevice(CRect{0, 0, kWholeDrawing, kWholeDrawing});
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
    std::vector<DrawnLine> lines = LinesOfTexts(recorder.texts);
    for (DrawnLine& line : lines) {
        line.top += shown.y;
    }
    return lines;
}

void CView::ExposeDrawnText() {
    InstallViewAccessibility();
    m_exposesDrawnText = true;
}

void CView::DrawingChanged() {
    ++m_drawingGeneration;
    if (m_exposesDrawnText && QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
    }
}
