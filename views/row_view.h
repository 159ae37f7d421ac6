#pragma once

#include "model/trip/category.h"
#include "platform/doc/view.h"
#include "views/row_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

class CKelvoraDoc;
class CRecord;
class QMouseEvent;

// The texts of a record's row.
RowTexts TextsOfRow(Category c, const CRecord& record);

// Every transaction of the trip as one line (date, category, currency, amount),
// all five categories one after the other. A click highlights a row; a
// double-click opens the category's editor at that record. From the keyboard,
// Up and Down move the highlight and Enter or Space opens its record.
class CRowView : public CScrollView, public CRowTable {
    Q_OBJECT
public:
    // The flag values of a size message: the window was restored, minimized,
    // maximized.
    enum : unsigned { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };

    explicit CRowView(QWidget* parent = nullptr);
    ~CRowView() override;

    CKelvoraDoc* GetDocument() const;

    void OnInitialUpdate() override;
    // Ignores its arguments: the whole window is redrawn.
    void OnUpdate(CDocObserver* sender, long hint) override;
    void OnDraw(CDC* pDC) override;
    void OnVScroll(int code) override;
    void OnKeyDown(int qtKey) override;

    // Points are in window (client) coordinates.
    void OnLButtonDown(unsigned flags, CPoint point);
    void OnLButtonDblClk(unsigned flags, CPoint point);
    void OnSize(unsigned type, int cx, int cy);

    // Minus the number of rows scrolled off the top by line and page steps.
    int RowOffset() const { return m_rowOffset; }
    bool IsSelected() const { return m_selected != 0; }
    CPoint ClickPoint() const { return m_clickPoint; }
    // The row number under a window position, as drawing and clicks count it.
    int RowNumberAt(int windowY);
    int RowHeight();
    int BaseLineHeight() const { return m_baseLineHeight; }
    int RecordCount() const { return m_recordCount; }

    // The records as the rows list them now, counted from 0: all of them, also
    // those added since the window opened.
    long long RowCount() const override;
    RowTexts RowTextsAt(long long row) const override;
    long long HighlightedRow() override;
    void HighlightRow(long long row) override;
    // The row's place in the window, in pixels.
    QRect RowRect(long long row);
    QRect CellRect(long long row, std::size_t column) override;
    std::pair<long long, std::size_t> CellAt(QPoint point) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The wheel steps by lines through OnVScroll, so the row offset follows it.
    void wheelEvent(QWheelEvent* event) override;

private:
    struct RecordAt {
        Category category;
        std::size_t index;
    };
    // The record drawn k-th from the top of the whole list (k from 1).
    std::optional<RecordAt> FindRecord(long long k) const;
    // Opens the editor at the k-th record, if there is one, then redraws.
    void OpenRecord(long long k);
    // Up (-1) and Down (+1): the highlight moves one row; with none, the first
    // row in view is highlighted.
    void MoveHighlight(int step);
    // Tells screen readers that the highlight has moved.
    void NotifyHighlight();
    static LOGFONT RowFont();

    int m_width = 0;
    int m_baseLineHeight = 0; // the vertical scroll step and the highlight band's height: a row
    int m_recordCount = 0;    // when the view was opened
    CPoint m_clickPoint{1, 1};
    int m_selected = 0;
    int m_rowHeight = 0;
    int m_rowOffset = 0;
    int m_wheelRemainder = 0;
};

CView* CreateRowView();
