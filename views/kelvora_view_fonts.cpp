#include "model/kelvora_doc.h"
#include "platform/dialog/font_dialog.h"
#include "platform/gdi/font_mapping.h"
#include "views/kelvora_view.h"
#include "views/report_font_setting.h"

void CKelvoraView::ChooseFont(LOGFONT& logFont, CFont& font, CUseFont& setting) {
    CFontDialog dialog(QFontFromLogFont(logFont, m_screenLogPixelsY), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    font.DeleteObject();
    // Both fonts take their height from the display's resolution: the printed
    // page reads the same number in hundredths of an inch.
    logFont = LogFontFromQFont(dialog.selectedFont(), m_screenLogPixelsY);
    StoreLogFont(logFont, setting);
    font.CreateFontIndirect(logFont);
}

void CKelvoraView::OnFontsScreen() {
    CKelvoraDoc* doc = GetDocument();
    ChooseFont(m_screenLogFont, m_screenFont, doc->ScreenFont());
    doc->SetModifiedFlag(true);
    Invalidate(true);
}

void CKelvoraView::OnFontsPrinter() {
    CKelvoraDoc* doc = GetDocument();
    ChooseFont(m_printerLogFont, m_printerFont, doc->PrinterFont());
    doc->SetModifiedFlag(true);
}
