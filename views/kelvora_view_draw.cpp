#include "model/trip/kelvora_doc.h"
#include "views/kelvora_view.h"
#include "views/page_layout.h"
#include "views/report_lines.h"
#include "views/report_words.h"

#include <algorithm>
#include <string>

namespace {

constexpr COLORREF kWelcomeGrey = RGB(100, 100, 100);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A text of its own, outside the report's columns.
void DrawTextAt(CDC& dc, int x, int y, const std::string& text) {
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(x, y, text);
}

} // namespace

void CKelvoraView::OnDraw(CDC* pDC) {
    const CKelvoraDoc* doc = GetDocument();
    CFont* oldFont = pDC->SelectObject(&m_screenFont);
    const unsigned oldAlign = pDC->GetTextAlign();
    const ColumnPositions columns = ColumnPositions::Screen(pDC->GetDeviceCaps(HORZRES));
    m_screenLogPixelsY = pDC->GetDeviceCaps(LOGPIXELSY);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int h = tm.tmHeight;

    if (doc->m_baseCurrency == kBlank) {
        const std::string please = ReportWord(
            QT_TRANSLATE_NOOP("Report", "Please open an existing \"KVR\" file or use the menus "
                                        "above to begin work on a new file."));
        // The box reaches past its longer line in a wide screen font too.
        const int right = std::max(660, 10 + pDC->GetTextExtent(please).cx + 5);
        CBrush grey;
        grey.CreateSolidBrush(kWelcomeGrey);
        pDC->FillRect(CRect{5, 100 - h, right, 100 + 3 * h}, &grey);
        const COLORREF oldBk = pDC->SetBkColor(kWelcomeGrey);
        const COLORREF oldText = pDC->SetTextColor(kWhite);
        DrawTextAt(*pDC, 100, 100, "WELCOME TO KELVORA!");
        DrawTextAt(*pDC, 10, 100 + h, please);
        pDC->SetBkColor(oldBk);
        pDC->SetTextColor(oldText);
        grey.DeleteObject();
    }

    // Line k stands at y = k·h; only the lines that meet the painted area are
    // built and drawn, which keeps a repaint cheap however long the report is.
    const LineRange lines = ScreenLines(pDC->GetClipBox(), h);
    WalkReportLines(*doc, ReportFlavour::Screen, lines, [&](const LineBlock& block) {
        DrawLineBlock(*pDC, block, block.line * h, columns);
    });

    pDC->SetTextAlign(oldAlign);
    pDC->SelectObject(oldFont);
}
