#include "views/project_view.h"

#include "model/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/print/print_commands.h"
#include "views/report_font_setting.h"

#include <algorithm>

namespace {

// Scrolling right must bring the total into view on any display, so the
// scrolling width reaches a few characters past it.
constexpr int kMarginChars = 4;

std::size_t Col(ListingColumn c) {
    return static_cast<std::size_t>(c);
}

} // namespace

CProjectView::CProjectView(QWidget* parent) : CScrollView(parent) {
    ExposeDrawnText();
    setAccessibleName(QStringLiteral("Project/client listing"));
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(*this); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(*this); });
}

CProjectView::~CProjectView() = default;

CKelvoraDoc* CProjectView::GetDocument() const {
    return static_cast<CKelvoraDoc*>(CView::GetDocument());
}

void CProjectView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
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

void CProjectView::DrawBlock(CDC* pDC, const ListingBlock& block, int y, const ListingColumnX& x) {
    for (const ListingText& t : block.texts) {
        pDC->SetTextAlign((t.rightAligned ? TA_RIGHT : TA_LEFT) | TA_TOP);
        pDC->TextOut(x[Col(t.column)], y, t.text);
    }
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
    ListingColumnX x{};
    x[Col(ListingColumn::Title)] = 5;
    x[Col(ListingColumn::Left)] = 0;
    x[Col(ListingColumn::Header)] = 20;
    x[Col(ListingColumn::Receipt)] = static_cast<int>(0.2 * w);
    x[Col(ListingColumn::Currency)] = static_cast<int>(0.4 * w);
    x[Col(ListingColumn::Amount)] = static_cast<int>(0.75 * w);
    x[Col(ListingColumn::Subtotal)] = static_cast<int>(0.75 * w);
    x[Col(ListingColumn::Base)] = static_cast<int>(0.9 * w);
    x[Col(ListingColumn::Rate)] = static_cast<int>(0.3 * w);
    x[Col(ListingColumn::Signature)] = static_cast<int>(0.5 * w);

    NoticeSelection();

    // Line n stands at y = n·h; only the lines that reach into the area being
    // painted are built and drawn.
    const CRect clip = pDC->GetClipBox();
    const int first = std::max(clip.top / h - 1, 0);
    const int last = clip.bottom / h + 1;
    WalkProjectListing(
        *doc, ListingFlavour::Screen, first, last, m_sums,
        [&](const ListingBlock& block) { DrawBlock(pDC, block, block.line * h, x); });

    pDC->SetTextAlign(oldAlign);
    pDC->SelectObject(oldFont);
}

void CProjectView::OnKeyDown(int qtKey) {
    ScrollForKey(qtKey);
}

CView* CreateProjectView() {
    return new CProjectView;
}
