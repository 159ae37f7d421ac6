#include "model/kelvora_doc.h"
#include "views/project_view.h"
#include "views/report_font_setting.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

void CProjectView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CScrollView::OnPrepareDC(pDC, pInfo);
    if (pDC->IsPrinting()) {
        pDC->SetMapMode(MM_LOENGLISH);
        if (pInfo != nullptr) {
            const bool ended =
                m_listingFinished == 1 && m_receipts.IsLastPage(pInfo->m_nCurPage - 1);
            pInfo->m_bContinuePrinting = !(ended && !pInfo->m_bPreview);
        }
    } else {
        pDC->SetMapMode(MM_TEXT);
    }
}

namespace {

// The receipts that print after the listing are those of its records.
std::function<bool(const CRecord&)> ListedRecords(const CKelvoraDoc& doc) {
    return [selection = doc.m_selectedProject](const CRecord& r) {
        return MatchesSelection(r, selection);
    };
}

} // namespace

bool CProjectView::OnPreparePrinting(CPrintInfo* pInfo) {
    const CKelvoraDoc* doc = GetDocument();
    if (doc == nullptr) {
        return DoPreparePrinting(pInfo);
    }
    const std::size_t receipts = CReceiptPages::AddPrintOption(*pInfo, *doc, ListedRecords(*doc));
    if (!DoPreparePrinting(pInfo)) {
        return false;
    }
    m_printReceipts = pInfo->m_options[receipts].checked;
    return true;
}

void CProjectView::OnBeginPrinting(CDC*, CPrintInfo*) {
    m_firstLine = 0;
    m_listingFinished = 0;
    // Every job follows the trip's printer font as it stands now.
    if (const CKelvoraDoc* doc = GetDocument()) {
        m_printerLogFont = LogFontFromSetting(doc->PrinterFont());
        m_receipts.Prepare(*doc, m_printReceipts, ListedRecords(*doc));
    }
    m_printerFont.DeleteObject();
    m_printerFont.CreateFontIndirect(m_printerLogFont);
}

void CProjectView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CProjectView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    const CKelvoraDoc* doc = GetDocument();
    if (doc == nullptr || pInfo == nullptr) {
        return;
    }
    // The line height is the device's default font's, whatever font prints.
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    m_printLineHeight = std::max(tm.tmHeight + tm.tmExternalLeading, 1);
    const int lh = m_printLineHeight;

    const auto page = static_cast<long long>(pInfo->m_nCurPage);
    if (page != 1) {
        PrintPageHeader(pDC, pInfo);
    }
    CFont* oldFont = pDC->SelectObject(&m_printerFont);

    const CRect& rect = pInfo->m_rectDraw;
    if (const auto receipt = m_receipts.ReceiptOn(pInfo->m_nCurPage)) {
        m_receipts.Print(*pDC, *receipt, rect, lh);
        pDC->SelectObject(oldFont);
        return;
    }
    const long long pageLines = std::llabs((rect.bottom - rect.top) / lh);
    const long long firstPageLines = std::llabs(rect.bottom / lh);
    long long first = 0;
    long long last = firstPageLines;
    if (page != 1) {
        last = (page - 1) * pageLines + firstPageLines;
        first = (page - 2) * pageLines + firstPageLines;
    }
    // Pages far beyond the listing (the preview pages on past its end) want
    // no line; the line counter stays well inside an int.
    const auto clampLine = [](long long v) {
        return static_cast<int>(std::min<long long>(v, std::numeric_limits<int>::max() / 2));
    };
    m_firstLine = clampLine(first);
    const int lastLine = clampLine(last);

    if (m_firstLine < 1 && lastLine >= 1) {
        NoticeSelection();
    }

    const int r = rect.right;
    ListingColumnX x{};
    x[static_cast<std::size_t>(ListingColumn::Title)] = rect.left;
    x[static_cast<std::size_t>(ListingColumn::Left)] = rect.left;
    x[static_cast<std::size_t>(ListingColumn::Header)] = static_cast<int>(0.1 * r);
    x[static_cast<std::size_t>(ListingColumn::Receipt)] = static_cast<int>(0.2 * r);
    x[static_cast<std::size_t>(ListingColumn::Currency)] = static_cast<int>(0.4 * r);
    x[static_cast<std::size_t>(ListingColumn::Amount)] = static_cast<int>(0.75 * r);
    x[static_cast<std::size_t>(ListingColumn::Subtotal)] = static_cast<int>(0.8 * r);
    x[static_cast<std::size_t>(ListingColumn::Base)] = static_cast<int>(0.9 * r);
    x[static_cast<std::size_t>(ListingColumn::Rate)] = static_cast<int>(0.25 * r);
    x[static_cast<std::size_t>(ListingColumn::Signature)] = static_cast<int>(0.5 * r);

    const unsigned oldAlign = pDC->GetTextAlign();
    int y = rect.top;
    const int end = WalkProjectListing(*doc, ListingFlavour::Print, m_firstLine, lastLine, m_sums,
                                       [&](const ListingBlock& block) {
                                           DrawBlock(pDC, block, y, x);
                                           y -= block.advance * lh;
                                       });
    if (lastLine >= end && m_listingFinished == 0) {
        m_listingFinished = 1;
        m_receipts.SetListingEndPage(pInfo->m_nCurPage);
    }
    pDC->SetTextAlign(oldAlign);
    pDC->SelectObject(oldFont);
}

void CProjectView::PrintPageHeader(CDC* pDC, CPrintInfo* pInfo) {
    const CKelvoraDoc* doc = GetDocument();
    const int lh = m_printLineHeight;
    LOGFONT lf = m_printerLogFont;
    lf.lfHeight = static_cast<std::int16_t>(lf.lfHeight * 3 / 4);
    lf.lfWeight = FW_BOLD;
    CFont headerFont;
    headerFont.CreateFontIndirect(lf);
    CFont* oldFont = pDC->SelectObject(&headerFont);

    const int r = pInfo->m_rectDraw.right;
    const int y = -2 * lh;
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->TextOut(0, y, doc != nullptr ? doc->m_travelerName : std::string());
    pDC->SetTextAlign(TA_CENTER | TA_TOP);
    pDC->TextOut(r / 2, y, "Kelvora:  " + (doc != nullptr ? SelectedProjectName(*doc) : ""));
    pDC->SetTextAlign(TA_RIGHT | TA_TOP);
    pDC->TextOut(static_cast<int>(0.9 * r), y, "Page " + std::to_string(pInfo->m_nCurPage));

    pDC->MoveTo(0, -4 * lh);
    pDC->LineTo(r, -4 * lh);
    pInfo->m_rectDraw.top -= 5 * lh;

    pDC->SelectObject(oldFont);
    headerFont.DeleteObject();
}
