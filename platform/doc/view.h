#pragma once

#include "model/trip/document.h"
#include "platform/base/cmd_target.h"
#include "platform/doc/view_accessible.h"
#include "platform/gdi/dc.h"
#include "platform/print/print_info.h"
#include "platform/print/printable.h"

#include <QWidget>
#include <vector>

struct DrawnLine;
class CDocFrame;
class CDocTemplate;
class QKeyEvent;
class QScrollBar;

// A window that shows one document. Drawing goes through OnDraw with a CDC,
// never straight through a QPainter; printing through the OnPrint family.
class CView : public QWidget,
              public CDocObserver,
              public CCmdTarget,
              public CPrintable,
              public CReadableWindow {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_document; }
    // Called by the template when the view is made for a document.
    void AttachDocument(CDocument* doc);
    // The frame the view sits in, or null.
    CDocFrame* GetParentFrame() const;

    // Once, when the window has been created; calls OnUpdate(nullptr, 0).
    virtual void OnInitialUpdate();
    // The document changed: by default the whole window is redrawn.
    void OnUpdate(CDocObserver* sender, long hint) override;
    virtual void OnDraw(CDC* pDC) = 0;
    // Before every screen drawing (pInfo null) and every printed page.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    // Printing. A view that prints returns DoPreparePrinting(pInfo) here.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // The document's title.
    std::string PrintTitle() const override;
    QWidget* PrintWindow() override { return this; }
    // Shows the print dialog (not in preview); false when the user cancels.
    bool DoPreparePrinting(CPrintInfo* pInfo);
    // Whether this kind of view prints at all (File > Print and Print Preview).
    virtual bool CanPrint() const { return false; }

    // A key pressed while the view has the focus (a Qt::Key value).
    virtual void OnKeyDown(int qtKey);

    // Marks the whole window for redrawing.
    void Invalidate(bool erase = true);
    // A device context for the window's screen, for measuring.
    std::unique_ptr<CDC> GetDC();
    // The screen's description (HORZRES is the width of the whole display).
    virtual DeviceInfo ScreenDevice() const;

    // What OnDraw puts out over the whole view, also outside the window, line
    // by line; tops and heights in window pixels.
    std::vector<DrawnLine> DrawnLines() override;
    // Screen readers read the view as a document of the lines it draws.
    void ExposeDrawnText();
    bool ExposesDrawnText() const override { return m_exposesDrawnText; }
    // Counts the changes of what the view shows (every invalidation and
    // repaint), so that what was read of it can tell when it is stale.
    unsigned DrawingGeneration() const override { return m_drawingGeneration; }
    // A view that does not scroll shows every line it has.
    void ShowDrawnLine(const DrawnLine& /*line*/) override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    // Device context prepared for painting; subclasses adjust the origin.
    virtual void PreparePaintDC(CDC& dc);
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawingChanged();

    CDocument* m_document = nullptr;
    bool m_exposesDrawnText = false;
    unsigned m_drawingGeneration = 0;
};

// A view larger than its window, with scroll bars. Sizes and positions are in
// logical units of the mapping mode given to SetScrollSizes (MM_TEXT: pixels).
class CScrollView : public CView {
    Q_OBJECT
public:
    // Scroll-bar codes.
    enum : int {
        SB_LINEUP = 0,
        SB_LINELEFT = 0,
        SB_LINEDOWN = 1,
        SB_LINERIGHT = 1,
        SB_PAGEUP = 2,
        SB_PAGELEFT = 2,
        SB_PAGEDOWN = 3,
        SB_PAGERIGHT = 3,
        SB_TOP = 6,
        SB_BOTTOM = 7
    };

    explicit CScrollView(QWidget* parent = nullptr);

    void SetScrollSizes(int mapMode, CSize total, CSize page, CSize line);
    CSize GetTotalSize() const { return m_total; }
    CSize GetPageSize() const { return m_page; }
    CSize GetLineSize() const { return m_line; }
    CPoint GetScrollPosition() const;
    void ScrollToPosition(CPoint pt);
    // The frame shrinks (shrinkOnly) or grows to fit the total size.
    void ResizeParentToFit(bool shrinkOnly = true);

    // The scroll bars' own handling of a code above.
    virtual void OnVScroll(int code);
    virtual void OnHScroll(int code);

    // The client area without the scroll bars, in pixels.
    QSize ClientSize() const;

    // Scrolls a line outside the client area to its top.
    void ShowDrawnLine(const DrawnLine& line) override;

protected:
    // Page Up/Down and the arrow keys, as every scrolling view takes them: they
    // go through OnVScroll and OnHScroll, so a view's own scroll rules apply.
    void ScrollForKey(int qtKey);

    void PreparePaintDC(CDC& dc) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void UpdateBars();
    // The position a code above leads to, kept inside the bar's range.
    static int Step(const QScrollBar* bar, int code, int line, int page);
    // The code above of a scroll bar's action; -1 for a drag of the scroll box.
    static int ScrollCode(int sliderAction);
    void ScrollContents(int dx, int dy);

    QScrollBar* m_vbar;
    QScrollBar* m_hbar;
    int m_mapMode = MM_TEXT;
    CSize m_total;
    CSize m_page;
    CSize m_line;
    CPoint m_shownPos; // the scroll position the window's pixels show
    int m_wheelRemainder = 0;
};
