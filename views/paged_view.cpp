#include "views/paged_view.h"

#include "model/trip/kelvora_doc.h"
#include "views/page_layout.h"

#include <algorithm>

CPagedView::CPagedView(QWidget* parent) : CScrollView(parent) {}

CPagedView::~CPagedView() = default;

CKelvoraDoc* CPagedView::GetDocument() const {
    return static_cast<CKelvoraDoc*>(CScrollView::GetDocument());
}

void CPagedView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CScrollView::OnPrepareDC(pDC, pInfo);
    if (!pDC->IsPrinting()) {
        pDC->SetMapMode(MM_TEXT);
        return;
    }
    pDC->SetMapMode(MM_LOENGLISH);
    if (pInfo != nullptr) {
        const bool ended = m_bodyFinished == 1 && m_receipts.IsLastPage(pInfo->m_nCurPage - 1);
        pInfo->m_bContinuePrinting = !(ended && !pInfo->m_bPreview);
    }
}

bool CPagedView::OnPreparePrinting(CPrintInfo* pInfo) {
    const CKelvoraDoc* doc = GetDocument();
    if (doc == nullptr) {
        return DoPreparePrinting(pInfo);
    }
    const std::size_t receipts = CReceiptPages::AddPrintOption(*pInfo, *doc, PrintedRecords());
    // The dialog counts the pages as they will print, whatever the last print left out.
    m_printReceipts = pInfo->m_options[receipts].checked;
    pInfo->m_options[receipts].apply = [this](bool on) { m_printReceipts = on; };
    if (!DoPreparePrinting(pInfo)) {
        return false;
    }
    m_printReceipts = pInfo->m_options[receipts].checked;
    return true;
}

void CPagedView::OnBeginPrinting(CDC*, CPrintInfo*) {
    m_bodyFinished = 0;
    if (const CKelvoraDoc* doc = GetDocument()) {
        m_receipts.Prepare(*doc, m_printReceipts, PrintedRecords());
    }
}

void CPagedView::OnEndPrinting(CDC*, CPrintInfo*) {}

int CPagedView::MeasurePrintLineHeight(CDC& dc) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    m_printLineHeight = std::max(tm.tmHeight + tm.tmExternalLeading, 1);
    return m_printLineHeight;
}

// Where each page starts is arithmetic on line numbers (PageLines), so the
// pages before the one wanted need no walk of their own: one walk finds where
// the body ends, and the page that holds it is found by counting lines.
unsigned CPagedView::LayOutPagesBefore(CDC* pDC, CPrintInfo* pInfo, unsigned page) {
    if (GetDocument() == nullptr || pInfo == nullptr || page <= 1) {
        return 0;
    }
    const int lh = MeasurePrintLineHeight(*pDC);
    const CRect first = pInfo->m_rectDraw;
    CRect later = first;
    later.top -= kPageBandLines * lh;

    // Page 1's own blocks are walked as printing it would, for what a view
    // notices on its first page.
    const int end = WalkPrintedBlocks(PageLines(1, first, lh), [](const LineBlock&) {});
    unsigned last = page - 1;
    for (unsigned p = 1; p <= last; ++p) {
        if (PageLines(p, p == 1 ? first : later, lh).last >= end) {
            m_bodyFinished = 1;
            m_receipts.SetListingEndPage(p);
            if (!pInfo->m_bPreview && m_receipts.IsLastPage(last)) {
                last = p + static_cast<unsigned>(m_receipts.Count());
            }
            break;
        }
    }
    return last;
}

void CPagedView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (GetDocument() == nullptr || pInfo == nullptr) {
        return;
    }
    const int lh = MeasurePrintLineHeight(*pDC);

    const unsigned page = pInfo->m_nCurPage;
    if (page != 1) {
        PrintPageHeader(pDC, pInfo);
    }
    CFont* oldFont = pDC->SelectObject(&m_printerFont);
    const unsigned oldAlign = pDC->GetTextAlign();

    const CRect& rect = pInfo->m_rectDraw;
    if (const auto receipt = m_receipts.ReceiptOn(page)) {
        m_receipts.Print(*pDC, *receipt, rect, lh);
        pDC->SetTextAlign(oldAlign);
        pDC->SelectObject(oldFont);
        return;
    }
    const LineRange lines = PageLines(page, rect, lh);

    const ColumnPositions columns = ColumnPositions::Paper(rect);
    int y = rect.top;
    const int end = WalkPrintedBlocks(lines, [&](const LineBlock& block) {
        DrawLineBlock(*pDC, block, y, columns);
        y -= block.advance * lh;
    });
    if (lines.last >= end && m_bodyFinished == 0) {
        m_bodyFinished = 1;
        m_receipts.SetListingEndPage(page);
    }

    pDC->SetTextAlign(oldAlign);
    pDC->SelectObject(oldFont);
}

void CPagedView::PrintPageHeader(CDC* pDC, CPrintInfo* pInfo) {
    const CKelvoraDoc* doc = GetDocument();
    PrintPageBand(*pDC, *pInfo, m_printerLogFont, m_printLineHeight,
                  doc != nullptr ? doc->m_travelerName : std::string(), PageBandCentre());
}
