#include "model/trip/kelvora_doc.h"
#include "views/project_lines.h"
#include "views/project_view.h"
#include "views/report_font_setting.h"

void CProjectView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CPagedView::OnBeginPrinting(pDC, pInfo);
    if (const CKelvoraDoc* doc = GetDocument()) {
        m_printerLogFont = LogFontFromSetting(doc->PrinterFont());
    }
    m_printerFont.DeleteObject();
    m_printerFont.CreateFontIndirect(m_printerLogFont);
}

int CProjectView::WalkPrintedBlocks(LineRange range,
                                    const std::function<void(const LineBlock&)>& onBlock) {
    // The page that holds the header's first line is the one that shows the
    // selection's name.
    if (range.first < 1 && range.last >= 1) {
        NoticeSelection();
    }
    return WalkProjectListing(*GetDocument(), ListingFlavour::Print, range, m_sums, onBlock);
}

std::string CProjectView::PageBandCentre() const {
    return SelectedProjectName(*GetDocument());
}

std::function<bool(const CRecord&)> CProjectView::PrintedRecords() const {
    const CKelvoraDoc* doc = GetDocument();
    if (doc == nullptr) {
        return nullptr;
    }
    return [selection = doc->m_selectedProject](const CRecord& r) {
        return MatchesSelection(r, selection);
    };
}
