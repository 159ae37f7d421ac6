#include "dialogs/run_record_editor.h"
#include "model/kelvora_doc.h"
#include "platform/doc/doc_frame.h"
#include "views/row_view.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <cstdlib>

namespace {

CPoint WindowPoint(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return CPoint{p.x(), p.y()};
}

// The show state of the view's frame as the size message reports it.
unsigned SizeType(const CView* view) {
    CDocFrame* parent = view->GetParentFrame();
    const QWidget* frame = parent != nullptr ? parent->FrameWidget() : nullptr;
    const Qt::WindowStates state = (frame != nullptr ? frame : view->window())->windowState();
    if (state & Qt::WindowMinimized) {
        return CRowView::SIZE_MINIMIZED;
    }
    if (state & Qt::WindowMaximized) {
        return CRowView::SIZE_MAXIMIZED;
    }
    return CRowView::SIZE_RESTORED;
}

} // namespace

void CRowView::OnLButtonDown(unsigned, CPoint point) {
    m_selected = 1;
    // Window coordinates: the highlight is found by the row's place in the
    // window, not in the whole list.
    m_clickPoint = point;
    OnUpdate(nullptr, 0);
}

void CRowView::OnLButtonDblClk(unsigned, CPoint point) {
    const int target = RowNumberAt(point.y);
    // Row number n = k + row offset, so the k-th record of the list is hit.
    const long long k = static_cast<long long>(target) - m_rowOffset;
    if (const auto hit = FindRecord(k)) {
        // The row window edits in place: no recalculation, no warning, and
        // the trip's other windows are not redrawn.
        RunRecordEditor(*GetDocument(), hit->category, hit->index, nullptr);
    }
    OnUpdate(nullptr, 0);
}

void CRowView::OnVScroll(int code) {
    switch (code) {
    case SB_LINEUP:
        if (m_rowOffset < 0) {
            ++m_rowOffset;
        }
        break;
    case SB_LINEDOWN:
        if (m_recordCount - 5 > -m_rowOffset) {
            --m_rowOffset;
        }
        break;
    case SB_PAGEUP:
        m_rowOffset = m_rowOffset + 5 < 0 ? m_rowOffset + 5 : 0;
        m_selected = 0;
        break;
    case SB_PAGEDOWN:
        if (-m_rowOffset + 5 < m_recordCount - 1) {
            m_rowOffset -= 5;
        }
        m_selected = 0;
        break;
    default:
        break;
    }
    CScrollView::OnVScroll(code);
}

void CRowView::OnKeyDown(int qtKey) {
    ScrollForKey(qtKey);
}

void CRowView::OnSize(unsigned type, int, int) {
    if (type == SIZE_RESTORED || type == SIZE_MINIMIZED || type == SIZE_MAXIMIZED) {
        m_rowOffset = 0;
    }
}

void CRowView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        CScrollView::mousePressEvent(event);
        return;
    }
    OnLButtonDown(0, WindowPoint(event));
    event->accept();
}

void CRowView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        CScrollView::mouseDoubleClickEvent(event);
        return;
    }
    OnLButtonDblClk(0, WindowPoint(event));
    event->accept();
}

void CRowView::resizeEvent(QResizeEvent* event) {
    CScrollView::resizeEvent(event);
    OnSize(SizeType(this), event->size().width(), event->size().height());
}

void CRowView::wheelEvent(QWheelEvent* event) {
    // Three lines a notch, as the desktop usually scrolls.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / 120;
    m_wheelRemainder -= notches * 120;
    for (int i = 0; i < 3 * std::abs(notches); ++i) {
        OnVScroll(notches > 0 ? SB_LINEUP : SB_LINEDOWN);
    }
    event->accept();
}
