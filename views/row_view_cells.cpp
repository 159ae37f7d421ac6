/*
 * Converts between cells and window pixels, and tells assistive technology where the highlight
 * went. Both conversions use the same column edges and add or subtract the scroll position, so a
 * cell is found where it is reported.
 */
#include "views/row_view.h"

#include <QAccessible>
#include <algorithm>
#include <array>

namespace {

// The column edges as the drawing places them, in fractions of the display
// width; the amount column ends at its right-aligned edge.
constexpr std::array<double, kRowColumns + 1> kColumnEdges = {0.0, 0.2, 0.4, 0.55, 0.75};

} // namespace

// The column must be below kRowColumns, because the edge after it is read too.
QRect CRowView::CellRect(long long row, std::size_t column) {
    const QRect place = RowRect(row);
    const int w = ScreenDevice().horzRes;
    const int x = -GetScrollPosition().x;
    const int left = x + static_cast<int>(kColumnEdges[column] * w);
    const int right = x + static_cast<int>(kColumnEdges[column + 1] * w);
    return QRect(left, place.top(), right - left, place.height());
}

std::pair<long long, std::size_t> CRowView::CellAt(QPoint point) {
    const long long h = RowHeight();
    // Row 0 is drawn one row height down, hence the minus one: with height 18, scroll 36 and y 20,
    // 56 / 18 - 1 gives row 2.
    const long long row = (point.y() + GetScrollPosition().y) / h - 1;
    const double fraction = static_cast<double>(point.x() + GetScrollPosition().x) /
                            std::max(1, ScreenDevice().horzRes);
    std::size_t column = 0;
    // Points right of the last edge count as the amount column.
    while (column + 1 < kRowColumns && fraction >= kColumnEdges[column + 1]) {
        ++column;
    }
    return {row, column};
}

void CRowView::NotifyHighlight() {
    if (!QAccessible::isActive()) {
        return;
    }
    const long long row = HighlightedRow();
    if (row < 0) {
        return;
    }
    // The row's first cell, numbered as the accessible table numbers its children.
    const int first = static_cast<int>(row) * static_cast<int>(kRowColumns);
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(first);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(first);
        QAccessible::updateAccessibility(&focus);
    }
}
