#include "model/trip/kelvora_doc.h"
#include "model/undo/trip_step.h"
#include "platform/base/translations.h"
#include "platform/dialog/font_dialog.h"
#include "platform/gdi/font_mapping.h"
#include "views/kelvora_view.h"
#include "views/report_font_setting.h"

bool CKelvoraView::ChooseFont(LOGFONT& logFont, CFont& font, CUseFont& setting) {
    CFontDialog dialog(QFontFromLogFont(logFont, m_screenLogPixelsY), this);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    font.DeleteObject();
    // Both fonts take their height from the display's resolution: the printed
    // page reads the same number in hundredths of an inch.
    logFont = LogFontFromQFont(dialog.selectedFont(), m_screenLogPixelsY);
    StoreLogFont(logFont, setting);
    font.CreateFontIndirect(logFont);
    return true;
}

void CKelvoraView::OnFontsScreen() {
    CKelvoraDoc* doc = GetDocument();
    bool chosen = false;
    AsOneUndoStep(*doc, TranslateUtf8("CKelvoraView", "Screen Fonts"),
                  [&] { chosen = ChooseFont(m_screenLogFont, m_screenFont, doc->ScreenFont()); });
    if (chosen) {
        // The report's height follows its line spacing.
        SetReportScrollSizes(GetPageSize().cy);
    }
    doc->SetModifiedFlag(true);
    Invalidate(true);
}

void CKelvoraView::OnFontsPrinter() {
    CKelvoraDoc* doc = GetDocument();
    AsOneUndoStep(*doc, TranslateUtf8("CKelvoraView", "Printer Fonts"),
                  [&] { ChooseFont(m_printerLogFont, m_printerFont, doc->PrinterFont()); });
    doc->SetModifiedFlag(true);
}

void CKelvoraView::FollowTripFonts() {
    // A font choice undone or redone reaches the view through the trip.
    const CKelvoraDoc* doc = GetDocument();
    const auto follow = [](LOGFONT& logFont, CFont& font, const CUseFont& setting) {
        CUseFont shown = setting;
        StoreLogFont(logFont, shown);
        if (shown == setting) {
            return;
        }
        logFont = LogFontFromSetting(setting);
        font.DeleteObject();
        font.CreateFontIndirect(logFont);
    };
    follow(m_screenLogFont, m_screenFont, doc->ScreenFont());
    follow(m_printerLogFont, m_printerFont, doc->PrinterFont());
}
