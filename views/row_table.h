#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

// What a row shows of its record, left to right: the date, the category, the
// transaction currency and the amount (right-aligned), windows-1252 as the
// record holds them. The drawing and what screen readers read both take it.
inline constexpr std::size_t kRowColumns = 4;
using RowTexts = std::array<std::string, kRowColumns>;

// The row window as a table of one row per record, as screen readers read it:
// the row window is the one table, and its accessibility knows it only
// through this.
class CRowTable {
public:
    // The records as the rows list them now, counted from 0.
    virtual long long RowCount() const = 0;
    // The texts of row `row`; blanks for a row the trip no longer has.
    virtual RowTexts RowTextsAt(long long row) const = 0;
    // The highlighted row, counted from 0, or -1 when no record is highlighted.
    virtual long long HighlightedRow() = 0;
    // Highlights a row and scrolls it into view, as Up and Down do.
    virtual void HighlightRow(long long row) = 0;
    // A cell's place in the window, in pixels.
    virtual QRect CellRect(long long row, std::size_t column) = 0;
    // The row and column under a point of the window; the row is -1 where
    // the point is above the rows.
    virtual std::pair<long long, std::size_t> CellAt(QPoint point) = 0;

protected:
    ~CRowTable() = default;
};
