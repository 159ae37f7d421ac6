#pragma once

#include "platform/print/print_info.h"
#include "platform/print/print_preview_accessible.h"

#include <QWidget>
#include <functional>
#include <vector>

class CPrintable;
struct DrawnLine;
class QLabel;
class QPushButton;
class QScrollArea;

// The print preview of a view, shown over the main window's workspace (see
// CPreviewHost) or, without one, over the view's own window, until Close. Pages are drawn by the
// view's OnPrint whenever they are shown, the pages before them counted, so the preview always
// shows the trip as it stands. Next Page stays available while the view goes on printing in
// preview, also past the end of its report.
class CPrintPreview : public QWidget, public CShownLines {
    Q_OBJECT
public:
    // The view's OnPreparePrinting must have accepted info already.
    CPrintPreview(CPrintable& view, const CPrintInfo& info);
    ~CPrintPreview() override;

    CPrintable& View() const { return m_view; }
    unsigned CurrentPage() const { return m_page; }
    int PagesShown() const { return m_pagesShown; }
    // 0 fits the page or pages in the window; 1 and 2 zoom one page in.
    int ZoomLevel() const { return m_zoom; }
    bool IsClosing() const { return m_closing; }
    // Whether the preview covers the main window's workspace rather than the
    // view's own window.
    bool OverWorkspace() const { return m_workspace != nullptr; }

    // What the sheets on screen say, a "Page N" line before each page's
    // lines; tops and heights in the pixels of the sheets' area.
    std::vector<DrawnLine> ShownLines() override;
    // Changes whenever the sheets are drawn anew.
    unsigned ShownGeneration() const override { return m_shownGeneration; }

    void NextPage();
    void PrevPage();
    // One Page / Two Page; the choice is remembered for the next previews.
    void SetPagesShown(int pages);
    void ZoomIn();
    void ZoomOut();
    // Ends the preview and prints the view through File > Print.
    void Print();
    // Ends the preview and gives the window back to the view.
    void Close();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PageArea;
    friend class PageArea;

    void UpdateControls();
    // Takes the place of what the preview covers.
    void FollowCover();
    void FitToView();
    // The last page the view prints in preview, learnt when a page is missing.
    void PageMissing(unsigned page);

    CPrintable& m_view;
    unsigned m_page = 1;
    unsigned m_lastPage;
    int m_pagesShown = 1;
    int m_zoom = 0;
    int m_wheelRemainder = 0;
    bool m_closing = false;
    QWidget* m_workspace = nullptr; // the host's, when the preview covers it
    QWidget* m_cover = nullptr;     // the workspace or the view's window
    bool m_viewGone = false;
    unsigned m_shownGeneration = 0;
    QPushButton* m_print;
    QPushButton* m_next;
    QPushButton* m_prev;
    QPushButton* m_pages;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomOut;
    QPushButton* m_close;
    QLabel* m_pageLabel;
    QScrollArea* m_scroll;
    PageArea* m_area;
};

// File > Print Preview of a view: asks the view to prepare (in preview, so
// without the print dialog) and shows the preview; a preview of another view
// over the workspace closes.
// Returns the preview, or null when the view declined. A second call while a
// preview of the view is shown brings that one forward.
CPrintPreview* ShowPrintPreview(CPrintable& view);
// File > Print Preview, for a view's command handler of ID_FILE_PRINT_PREVIEW:
// the preview in the view's window.
void OnFilePrintPreview(CPrintable& view);
// The preview shown over view, if any.
CPrintPreview* FindPrintPreview(CPrintable& view);
// The preview that covers the main window's workspace now, if any.
CPrintPreview* WorkspacePreview();

// The number of pages a new preview shows side by side (1 or 2).
int PreviewPagesSetting();
void SetPreviewPagesSetting(int pages);
// Where that number is kept: the application remembers it in its profile
// ("Settings"/"PreviewPages"). Without a store (tests, tools) it lasts for
// the run; an empty store ends the application's.
struct PreviewPagesStore {
    std::function<int()> load;
    std::function<void(int)> save;
};
void SetPreviewPagesStore(PreviewPagesStore store);
