#include "views/kelvora_view.h"

#include "model/kelvora_doc.h"
#include "platform/command_ids.h"
#include "views/report_font_setting.h"

#include <QtCore/qnamespace.h>
#include <algorithm>
#include <climits>

namespace {

// The welcome box reaches this far right whatever the display.
constexpr int kWelcomeRight = 660;

} // namespace

CKelvoraView::CKelvoraView(QWidget* parent) : CScrollView(parent) {
    // The Fonts commands need the display's resolution even before the first drawing.
    m_screenLogPixelsY = ScreenDevice().logPixelsY;
    OnCommand(ID_FONTS_SCREEN, [this] { OnFontsScreen(); });
    OnCommand(ID_FONTS_PRINTER, [this] { OnFontsPrinter(); });
}

CKelvoraView::~CKelvoraView() = default;

CKelvoraDoc* CKelvoraView::GetDocument() const {
    return static_cast<CKelvoraDoc*>(CScrollView::GetDocument());
}

void CKelvoraView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    SetReportScrollSizes(400);
    ResizeParentToFit(true);
    const CKelvoraDoc* doc = GetDocument();
    m_screenLogFont = LogFontFromSetting(doc->ScreenFont());
    m_printerLogFont = LogFontFromSetting(doc->PrinterFont());
    m_screenFont.CreateFontIndirect(m_screenLogFont);
    m_printerFont.CreateFontIndirect(m_printerLogFont);
}

void CKelvoraView::OnUpdate(CDocObserver*, long) {
    SetReportScrollSizes(500);
    Invalidate(true);
}

void CKelvoraView::SetReportScrollSizes(int pageDown) {
    const std::unique_ptr<CDC> dc = GetDC();
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    const int w = 80 * tm.tmAveCharWidth;
    // The columns stand at fractions of the whole display's width, so on a wide
    // display the base-currency column and the totals lie far right of 80
    // characters; the scrolling width reaches past them.
    const int baseColumn = static_cast<int>(0.9 * dc->GetDeviceCaps(HORZRES));
    const int rightmost = std::max(baseColumn + 4 * tm.tmAveCharWidth, kWelcomeRight);

    long long records = 0;
    for (const CRecordList& list : GetDocument()->m_lists)
        records += static_cast<long long>(list.size());
    const int height = static_cast<int>(std::min<long long>(150 * records, INT_MAX));

    SetScrollSizes(MM_TEXT, CSize{std::max(w, rightmost), height}, CSize{w / 5, pageDown},
                   CSize{w / 20, 25});
}

void CKelvoraView::OnKeyDown(int qtKey) {
    switch (qtKey) {
    case Qt::Key_PageUp:
        OnVScroll(SB_PAGEUP);
        break;
    case Qt::Key_PageDown:
        OnVScroll(SB_PAGEDOWN);
        break;
    case Qt::Key_Up:
        OnVScroll(SB_LINEUP);
        break;
    case Qt::Key_Down:
        OnVScroll(SB_LINEDOWN);
        break;
    case Qt::Key_Left:
        OnHScroll(SB_LINELEFT);
        break;
    case Qt::Key_Right:
        OnHScroll(SB_LINERIGHT);
        break;
    default:
        break;
    }
    CScrollView::OnKeyDown(qtKey);
}

CView* CreateKelvoraView() {
    return new CKelvoraView;
}
