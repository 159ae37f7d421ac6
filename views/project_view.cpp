#include "views/project_view.h"

#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/print/print_commands.h"
#include "platform/print/print_preview.h"
#include "views/page_layout.h"
#include "views/project_lines.h"
#include "views/report_font_setting.h"

#include <algorithm>

namespace {

// Scrolling right must bring the total into view on any display, so the
// scrolling width reaches a few characters past it.
constexpr int kMarginChars = 4;

} // namespace

CProjectView::CProjectView(QWidget* parent) : CPagedView(parent) {
    ExposeDrawnText();
    setAccessibleName(tr("Project/client listing"));
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(*this); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(*this); });
}

CProjectView::~CProjectView() = default;

void CProjectView::OnInitialUpdate() {
    CPagedView::OnInitialUpdate();
    const CKelvoraDoc* doc = GetDocument();

    std::unique_ptr<CDC> dc = GetDC();
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    const int w = 80 * tm.tmAveCharWidth;
    int records = 0;
    if (doc != nullptr) {
        for (Category c : kAllCategories) {
            records += static_cast<int>(doc->List(c).size());
        }
    }
    const int totalRight = static_cast<int>(0.9 * dc->GetDeviceCaps(HORZRES));
    SetScrollSizes(MM_TEXT,
                   CSize{std::max(w, totalRight + kMarginChars * tm.tmAveCharWidth), 150 * records},
                   CSize{w / 5, 400}, CSize{w / 20, 25});
    ResizeParentToFit(true);

    if (doc == nullptr) {
        return;
    }
    m_lastSelection = doc->m_selectedProject;
    m_screenLogFont = LogFontFromSetting(doc->ScreenFont());
    m_screenFont.DeleteObject();
    m_screenFont.CreateFontIndirect(m_screenLogFont);
}

void CProjectView::OnUpdate(CDocObserver*, long) {
    Invalidate(true);
}

void CProjectView::NoticeSelection() {
    const CKelvoraDoc* doc = GetDocument();
    if (doc == nullptr || m_lastSelection == doc->m_selectedProject) {
        return;
    }
    m_lastSelection = doc->m_selectedProject;
    Invalidate(true);
}

void CProjectView::OnDraw(CDC* pDC) {
    const CKelvoraDoc* doc = GetDocument();
    if (doc == nullptr) {
        return;
    }
    CFont* oldFont = pDC->SelectObject(&m_screenFont);
    const unsigned oldAlign = pDC->GetTextAlign();

    const int w = pDC->GetDeviceCaps(HORZRES);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int h = std::max(tm.tmHeight, 1);
    const ColumnPositions columns = ColumnPositions::Screen(w);

    NoticeSelection();

    // Line n stands at y = n·h; only the lines that reach into the area being
    // painted are built and drawn.
    WalkProjectListing(
        *doc, ListingFlavour::Screen, ScreenLines(pDC->GetClipBox(), h), m_sums,
        [&](const LineBlock& block) { DrawLineBlock(*pDC, block, block.line * h, columns); });

    pDC->SetTextAlign(oldAlign);
    pDC->SelectObject(oldFont);
}

void CProjectView::OnKeyDown(int qtKey) {
    ScrollForKey(qtKey);
}

CView* CreateProjectView() {
    return new CProjectView;
}
