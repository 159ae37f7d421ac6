#include "views/kelvora_view.h"

#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/print/print_commands.h"
#include "platform/print/print_preview.h"
#include "views/report_font_setting.h"
#include "views/report_lines.h"

#include <algorithm>
#include <climits>

namespace {

// The welcome box reaches this far right whatever the display.
constexpr int kWelcomeRight = 660;

} // namespace

CKelvoraView::CKelvoraView(QWidget* parent) : CPagedView(parent) {
    // The Fonts commands need the display's resolution even before the first drawing.
    m_screenLogPixelsY = ScreenDevice().logPixelsY;
    ExposeDrawnText();
    setAccessibleName(tr("Report"));
    OnCommand(ID_FONTS_SCREEN, [this] { OnFontsScreen(); });
    OnCommand(ID_FONTS_PRINTER, [this] { OnFontsPrinter(); });
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(*this); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(*this); });
}

CKelvoraView::~CKelvoraView() = default;

void CKelvoraView::OnInitialUpdate() {
    CPagedView::OnInitialUpdate();
    SetReportScrollSizes(400);
    ResizeParentToFit(true);
    const CKelvoraDoc* doc = GetDocument();
    m_screenLogFont = LogFontFromSetting(doc->ScreenFont());
    m_printerLogFont = LogFontFromSetting(doc->PrinterFont());
    m_screenFont.CreateFontIndirect(m_screenLogFont);
    m_printerFont.CreateFontIndirect(m_printerLogFont);
}

void CKelvoraView::OnUpdate(CDocObserver*, long) {
    FollowTripFonts();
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

    // The height is the report's own, to one line past its last line in the
    // screen font, so that the end of the scroll bar is the end of the report.
    const int lastLine =
        WalkReportLines(*GetDocument(), ReportFlavour::Screen, {0, 0}, [](auto&) {});
    const int height = static_cast<int>(
        std::min<long long>((static_cast<long long>(lastLine) + 1) * ScreenLineHeight(), INT_MAX));

    SetScrollSizes(MM_TEXT, CSize{std::max(w, rightmost), height}, CSize{w / 5, pageDown},
                   CSize{w / 20, 25});
}

int CKelvoraView::ScreenLineHeight() {
    // The first sizes are set before the view has made its screen font.
    CFont trip;
    if (!m_screenFont.IsCreated()) {
        trip.CreateFontIndirect(LogFontFromSetting(GetDocument()->ScreenFont()));
    }
    const std::unique_ptr<CDC> dc = GetDC();
    CFont* old = dc->SelectObject(m_screenFont.IsCreated() ? &m_screenFont : &trip);
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    dc->SelectObject(old);
    return tm.tmHeight;
}

void CKelvoraView::OnKeyDown(int qtKey) {
    ScrollForKey(qtKey);
    CPagedView::OnKeyDown(qtKey);
}

CView* CreateKelvoraView() {
    return new CKelvoraView;
}
