#include "dialogs/run_record_editor.h"
#include "model/trip/kelvora_doc.h"
#include "platform/doc/doc_frame.h"
#include "views/row_view.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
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
    OpenRecord(static_cast<long long>(target) - m_rowOffset);
}

void CRowView::OpenRecord(long long k) {
    if (const auto hit = FindRecord(k)) {
        // The row window edits in place: no recalculation, no warning, and
        // the trip's other windows are not redrawn.
        RunRecordEditor(*GetDocument(), hit->category, hit->index, nullptr);
    }
    OnUpdate(nullptr, 0);
}

long long CRowView::HighlightedRow() {
    if (m_selected == 0) {
        return -1;
    }
    const long long k = static_cast<long long>(RowNumberAt(m_clickPoint.y)) - m_rowOffset;
    return k >= 1 && k <= RowCount() ? k - 1 : -1;
}

QRect CRowView::RowRect(long long row) {
    const long long h = RowHeight();
    const long long top = (row + 1) * h - GetScrollPosition().y;
    return QRect(0, static_cast<int>(std::clamp<long long>(top, INT_MIN / 2, INT_MAX / 2)),
                 ClientSize().width(), static_cast<int>(h));
}

void CRowView::HighlightRow(long long row) {
    const long long count = RowCount();
    if (count == 0) {
        return;
    }
    row = std::clamp<long long>(row, 0, count - 1);
    // The view scrolls by its line steps, so the row offset keeps counting
    // the rows scrolled off; the highlight keeps its record wherever the
    // scrolling leaves it.
    const int clientHeight = ClientSize().height();
    const int maxScroll = std::max(0, GetTotalSize().cy - clientHeight);
    for (long long guard = count + 5; guard > 0; --guard) {
        const QRect r = RowRect(row);
        const int pos = GetScrollPosition().y;
        if (r.top() < 0 && pos > 0) {
            OnVScroll(SB_LINEUP);
        } else if (r.bottom() >= clientHeight && pos < maxScroll) {
            OnVScroll(SB_LINEDOWN);
        } else {
            break;
        }
        if (GetScrollPosition().y == pos) {
            break;
        }
    }
    const int h = RowHeight();
    m_selected = 1;
    // The row number that draws the highlight on this record: k + offset.
    m_clickPoint.y = static_cast<int>((row + 1 + m_rowOffset) * h);
    OnUpdate(nullptr, 0);
    NotifyHighlight();
}

void CRowView::MoveHighlight(int step) {
    const long long current = HighlightedRow();
    if (current < 0) {
        // The first row whose top is in view.
        const long long h = RowHeight();
        const long long firstInView = (GetScrollPosition().y + h - 1) / h;
        HighlightRow(std::max<long long>(firstInView, 1) - 1);
        return;
    }
    if (current + step < 0 || current + step >= RowCount()) {
        return;
    }
    HighlightRow(current + step);
}

void CRowView::OnVScroll(int code) {
    const int offsetBefore = m_rowOffset;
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
    // A line step moves the window's pixels with the highlight in them, while
    // the highlight keeps its row number and so its place in the window: it
    // is drawn anew there at once, never shown on the record that moved.
    if (m_selected == 1 && m_rowOffset != offsetBefore) {
        Invalidate(false);
    }
}

void CRowView::OnKeyDown(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Up:
        MoveHighlight(-1);
        break;
    case Qt::Key_Down:
        MoveHighlight(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // As a double-click on the highlighted row.
        if (const long long row = HighlightedRow(); row >= 0) {
            OpenRecord(row + 1);
        }
        break;
    default:
        ScrollForKey(qtKey);
        break;
    }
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
