#include "model/kelvora_doc.h"
#include "views/kelvora_view.h"
#include "views/report_lines.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Positions on the printed page, as fractions of the printable width R.
struct PageColumns {
    PageColumns(int left, int r) : x0(left), R(r) {}

    int At(double fraction) const { return static_cast<int>(fraction * R); }

    int X(ReportColumn column) const {
        switch (column) {
        case ReportColumn::Title:
        case ReportColumn::Left:
            return x0;
        case ReportColumn::Header:
            return At(0.1);
        case ReportColumn::Receipt:
            return At(0.2);
        case ReportColumn::Currency:
            return At(0.4);
        case ReportColumn::Amount:
            return At(0.75);
        case ReportColumn::Subtotal:
            return At(0.8);
        case ReportColumn::Base:
            return At(0.9);
        case ReportColumn::Rate:
            return At(0.25);
        case ReportColumn::Signature:
            return At(0.5);
        }
        return x0;
    }

    int x0;
    int R;
};

} // namespace

void CKelvoraView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CScrollView::OnPrepareDC(pDC, pInfo);
    if (pDC->IsPrinting()) {
        pDC->SetMapMode(MM_LOENGLISH);
        if (pInfo != nullptr) {
            const bool ended =
                m_reportFinished == 1 && m_receipts.IsLastPage(pInfo->m_nCurPage - 1);
            pInfo->m_bContinuePrinting = !(ended && !pInfo->m_bPreview);
        }
    } else {
        pDC->SetMapMode(MM_TEXT);
    }
}

bool CKelvoraView::OnPreparePrinting(CPrintInfo* pInfo) {
    const std::size_t receipts = CReceiptPages::AddPrintOption(*pInfo, *GetDocument());
    if (!DoPreparePrinting(pInfo)) {
        return false;
    }
    m_printReceipts = pInfo->m_options[receipts].checked;
    return true;
}

void CKelvoraView::OnBeginPrinting(CDC*, CPrintInfo*) {
    m_firstLine = 0;
    m_reportFinished = 0;
    m_receipts.Prepare(*GetDocument(), m_printReceipts);
}

void CKelvoraView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CKelvoraView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    const CKelvoraDoc* doc = GetDocument();
    const int page = static_cast<int>(pInfo->m_nCurPage);

    // The line spacing is the printer's own default font's, whatever font the
    // body is set in.
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    // A device without a usable font height still prints: one unit per line.
    m_printLineHeight = std::max(tm.tmHeight + tm.tmExternalLeading, 1);
    const int LH = m_printLineHeight;

    if (page != 1) {
        PrintPageHeader(pDC, pInfo);
    }
    CFont* oldFont = pDC->SelectObject(&m_printerFont);

    const CRect& rect = pInfo->m_rectDraw;
    if (const auto receipt = m_receipts.ReceiptOn(pInfo->m_nCurPage)) {
        m_receipts.Print(*pDC, *receipt, rect, LH);
        pDC->SelectObject(oldFont);
        return;
    }
    const int L = std::abs((rect.bottom - rect.top) / LH);
    const int N = std::abs(rect.bottom / LH);
    int first = 0;
    int last = N;
    if (page != 1) {
        last = (page - 1) * L + N;
        first = (page - 2) * L + N;
    }
    m_firstLine = first;

    // The printed blocks follow one another from the top of the rectangle, so
    // each one's y follows from how far its first line lies below the first
    // block printed on this page.
    const PageColumns columns(rect.left, rect.right);
    const int top = rect.top;
    int firstPrinted = 0;
    const int end = WalkReportLines(*doc, ReportFlavour::Print, ReportLineRange{first, last},
                                    [&](const ReportBlock& block) {
                                        if (firstPrinted == 0) {
                                            firstPrinted = block.line;
                                        }
                                        const int y = top - (block.line - firstPrinted) * LH;
                                        for (const ReportText& text : block.texts) {
                                            DrawText(pDC, columns.X(text.column), y, text);
                                        }
                                    });
    if (last >= end && m_reportFinished == 0) {
        m_reportFinished = 1;
        m_receipts.SetListingEndPage(pInfo->m_nCurPage);
    }

    pDC->SelectObject(oldFont);
}

void CKelvoraView::PrintPageHeader(CDC* pDC, CPrintInfo* pInfo) {
    const CKelvoraDoc* doc = GetDocument();
    const int LH = m_printLineHeight;
    const int R = pInfo->m_rectDraw.right;

    LOGFONT lf = m_printerLogFont;
    lf.lfHeight = static_cast<std::int16_t>(0.75 * lf.lfHeight);
    lf.lfWeight = FW_BOLD;
    CFont headerFont;
    headerFont.CreateFontIndirect(lf);
    CFont* oldFont = pDC->SelectObject(&headerFont);

    const int y = -2 * LH;
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->TextOut(0, y, doc->m_travelerName);
    pDC->SetTextAlign(TA_CENTER | TA_TOP);
    pDC->TextOut(R / 2, y, "Kelvora:  " + doc->m_travelDates);
    pDC->SetTextAlign(TA_RIGHT | TA_TOP);
    pDC->TextOut(static_cast<int>(0.9 * R), y, "Page " + std::to_string(pInfo->m_nCurPage));

    pDC->MoveTo(0, -4 * LH);
    pDC->LineTo(R, -4 * LH);
    pInfo->m_rectDraw.top -= 5 * LH;

    pDC->SelectObject(oldFont);
    headerFont.DeleteObject();
}
