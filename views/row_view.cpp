#include "views/row_view.h"

#include "model/trip/kelvora_doc.h"
#include "views/report_words.h"
#include "views/row_view_accessible.h"

#include <QPalette>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

const std::array<const char*, kCategoryCount> kLabels = {
    QT_TRANSLATE_NOOP("Report", "Trans"), QT_TRANSLATE_NOOP("Report", "Hotel"),
    QT_TRANSLATE_NOOP("Report", "Meals"), QT_TRANSLATE_NOOP("Report", "Other"),
    QT_TRANSLATE_NOOP("Report", "Business Ent")};

// Scrolling right must bring the amount column into view on any display, so
// the scrolling width reaches a few characters past it.
constexpr int kMarginChars = 4;

COLORREF ToColorRef(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace

RowTexts TextsOfRow(Category c, const CRecord& record) {
    return {record.m_date, ReportWord(kLabels[Index(c)]), record.m_currency, record.m_amount};
}

CRowView::CRowView(QWidget* parent) : CScrollView(parent) {
    InstallRowViewAccessibility();
    setAccessibleName(tr("Rows"));
}

CRowView::~CRowView() = default;

CKelvoraDoc* CRowView::GetDocument() const {
    return static_cast<CKelvoraDoc*>(CView::GetDocument());
}

LOGFONT CRowView::RowFont() {
    LOGFONT lf;
    lf.lfHeight = 18;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = FF_SWISS;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

void CRowView::OnInitialUpdate() {
    // The platform's initial update is left out on purpose: it would redraw
    // and resize the frame, and the row window keeps the size it opened with.
    std::unique_ptr<CDC> dc = GetDC();
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    m_width = 80 * tm.tmAveCharWidth;
    // One line step is one row: the row offset counts rows, so a step of any
    // other height would move the highlight, and the record a double-click
    // opens, away from the row under the pointer after a few steps.
    m_baseLineHeight = RowHeight();

    m_recordCount = 0;
    if (const CKelvoraDoc* doc = GetDocument()) {
        for (Category c : kAllCategories) {
            m_recordCount += static_cast<int>(doc->List(c).size());
        }
    }

    const int amountRight = static_cast<int>(0.75 * dc->GetDeviceCaps(HORZRES));
    const int scrollWidth = std::max(m_width, amountRight + kMarginChars * tm.tmAveCharWidth);
    SetScrollSizes(MM_TEXT, CSize{scrollWidth, (m_recordCount + 5) * m_baseLineHeight},
                   CSize{m_width / 5, 5 * m_baseLineHeight}, CSize{m_width / 20, m_baseLineHeight});

    m_clickPoint = CPoint{1, 1};
    m_rowOffset = 0;
    m_selected = 0;
}

void CRowView::OnUpdate(CDocObserver*, long) {
    Invalidate(true);
}

int CRowView::RowHeight() {
    // Clicks divide by the height of the last drawing; one that comes before
    // any drawing measures the row font instead.
    if (m_rowHeight <= 0) {
        std::unique_ptr<CDC> dc = GetDC();
        CFont font;
        font.CreateFontIndirect(RowFont());
        dc->SelectObject(&font);
        TEXTMETRIC tm;
        dc->GetTextMetrics(&tm);
        m_rowHeight = std::max(tm.tmHeight, 1);
    }
    return m_rowHeight;
}

int CRowView::RowNumberAt(int windowY) {
    return windowY / RowHeight();
}

long long CRowView::RowCount() const {
    const CKelvoraDoc* doc = GetDocument();
    long long count = 0;
    if (doc != nullptr) {
        for (Category c : kAllCategories) {
            count += static_cast<long long>(doc->List(c).size());
        }
    }
    return count;
}

RowTexts CRowView::RowTextsAt(long long row) const {
    if (const auto at = FindRecord(row + 1)) {
        return TextsOfRow(at->category, *GetDocument()->List(at->category)[at->index]);
    }
    return {};
}

std::optional<CRowView::RecordAt> CRowView::FindRecord(long long k) const {
    const CKelvoraDoc* doc = GetDocument();
    if (doc == nullptr || k < 1) {
        return std::nullopt;
    }
    for (Category c : kAllCategories) {
        const auto size = static_cast<long long>(doc->List(c).size());
        if (k <= size) {
            return RecordAt{c, static_cast<std::size_t>(k - 1)};
        }
        k -= size;
    }
    return std::nullopt;
}

void CRowView::OnDraw(CDC* pDC) {
    const CKelvoraDoc* doc = GetDocument();
    if (doc == nullptr) {
        return;
    }
    CFont rowFont;
    rowFont.CreateFontIndirect(RowFont());
    CFont* oldFont = pDC->SelectObject(&rowFont);

    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    m_rowHeight = std::max(tm.tmHeight, 1);
    const int h = m_rowHeight;
    const int w = pDC->GetDeviceCaps(HORZRES);
    const int xLabel = static_cast<int>(0.2 * w);
    const int xCurrency = static_cast<int>(0.4 * w);
    const int xAmount = static_cast<int>(0.75 * w);

    const QPalette& pal = palette();
    const COLORREF highlight = ToColorRef(pal.color(QPalette::Highlight));
    const COLORREF highlightText = ToColorRef(pal.color(QPalette::HighlightedText));
    CBrush brush;
    brush.CreateSolidBrush(highlight);

    const int selectedRow = m_clickPoint.y / h;
    const unsigned oldAlign = pDC->GetTextAlign();

    // Row k of the whole list stands at y = k·h; only the rows that reach into
    // the area being painted are drawn, so a long trip repaints as fast as a
    // short one.
    const CRect clip = pDC->GetClipBox();
    const int reach = std::max(h, m_baseLineHeight);
    const long long firstK = std::max<long long>(1, (clip.top - reach) / h);
    const long long lastK = static_cast<long long>(clip.bottom) / h + 1;

    long long before = 0; // rows of the lists already passed
    for (Category c : kAllCategories) {
        const CRecordList& list = doc->List(c);
        const auto size = static_cast<long long>(list.size());
        const long long from = std::max(firstK, before + 1);
        const long long to = std::min(lastK, before + size);
        for (long long k = from; k <= to; ++k) {
            const CRecord& r = *list[static_cast<std::size_t>(k - before - 1)];
            const long long n = k + m_rowOffset;
            const int y = static_cast<int>(k * h);
            const bool highlighted = m_selected == 1 && n == selectedRow;
            COLORREF oldBk = 0;
            COLORREF oldText = 0;
            if (highlighted) {
                oldBk = pDC->SetBkColor(highlight);
                oldText = pDC->SetTextColor(highlightText);
                pDC->FillRect(CRect{0, y, w, y + m_baseLineHeight}, &brush);
            }
            const RowTexts texts = TextsOfRow(c, r);
            pDC->SetTextAlign(TA_LEFT | TA_TOP);
            pDC->TextOut(0, y, texts[0]);
            pDC->TextOut(xLabel, y, texts[1]);
            pDC->TextOut(xCurrency, y, texts[2]);
            pDC->SetTextAlign(TA_RIGHT | TA_TOP);
            pDC->TextOut(xAmount, y, texts[3]);
            if (highlighted) {
                pDC->SetBkColor(oldBk);
                pDC->SetTextColor(oldText);
            }
        }
        before += size;
    }
    pDC->SetTextAlign(oldAlign);
    pDC->SelectObject(oldFont);
    brush.DeleteObject();
    rowFont.DeleteObject();
}

CView* CreateRowView() {
    return new CRowView;
}
