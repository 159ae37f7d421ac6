#include "model/kelvora_doc.h"
#include "views/kelvora_view.h"
#include "views/report_lines.h"

#include <climits>

namespace {

constexpr COLORREF kWelcomeGrey = RGB(100, 100, 100);
constexpr COLORREF kWhite = RGB(255, 255, 255);

int FloorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

struct ScreenColumns {
    explicit ScreenColumns(int w)
        : c1(static_cast<int>(0.2 * w)), c2(static_cast<int>(0.4 * w)),
          c3(static_cast<int>(0.75 * w)), c4(static_cast<int>(0.9 * w)),
          cR(static_cast<int>(0.3 * w)), signature(static_cast<int>(0.5 * w)) {}

    int X(ReportColumn column) const {
        switch (column) {
        case ReportColumn::Title:
            return 5;
        case ReportColumn::Left:
            return 0;
        case ReportColumn::Header:
            return 20;
        case ReportColumn::Receipt:
            return c1;
        case ReportColumn::Currency:
            return c2;
        case ReportColumn::Amount:
        case ReportColumn::Subtotal:
            return c3;
        case ReportColumn::Base:
            return c4;
        case ReportColumn::Rate:
            return cR;
        case ReportColumn::Signature:
            return signature;
        }
        return 0;
    }

    int c1, c2, c3, c4, cR, signature;
};

} // namespace

void CKelvoraView::DrawText(CDC* pDC, int x, int y, const ReportText& text) {
    pDC->SetTextAlign((text.rightAligned ? TA_RIGHT : TA_LEFT) | TA_TOP);
    pDC->TextOut(x, y, text.text);
}

void CKelvoraView::OnDraw(CDC* pDC) {
    const CKelvoraDoc* doc = GetDocument();
    CFont* oldFont = pDC->SelectObject(&m_screenFont);
    const unsigned oldAlign = pDC->GetTextAlign();
    const ScreenColumns columns(pDC->GetDeviceCaps(HORZRES));
    m_screenLogPixelsY = pDC->GetDeviceCaps(LOGPIXELSY);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int h = tm.tmHeight;

    if (doc->m_baseCurrency == kBlank) {
        CBrush grey;
        grey.CreateSolidBrush(kWelcomeGrey);
        pDC->FillRect(CRect{5, 100 - h, 660, 100 + 3 * h}, &grey);
        const COLORREF oldBk = pDC->SetBkColor(kWelcomeGrey);
        const COLORREF oldText = pDC->SetTextColor(kWhite);
        DrawText(pDC, 100, 100, {ReportColumn::Left, false, "WELCOME TO KELVORA!"});
        DrawText(pDC, 10, 100 + h,
                 {ReportColumn::Left, false,
                  "Please open an existing \"KVR\" file or use the menus above to begin work "
                  "on a new file."});
        pDC->SetBkColor(oldBk);
        pDC->SetTextColor(oldText);
        grey.DeleteObject();
    }

    // Line k stands at y = k·h; only the lines that meet the painted area are
    // built and drawn, which keeps a repaint cheap however long the report is.
    ReportLineRange range{0, INT_MAX};
    if (h > 0) {
        const CRect clip = pDC->GetClipBox();
        range = ReportLineRange{FloorDiv(clip.top, h) - 2, FloorDiv(clip.bottom, h) + 1};
    }
    WalkReportLines(*doc, ReportFlavour::Screen, range, [&](const ReportBlock& block) {
        for (const ReportText& text : block.texts) {
            DrawText(pDC, columns.X(text.column), block.line * h, text);
        }
    });

    pDC->SetTextAlign(oldAlign);
    pDC->SelectObject(oldFont);
}
