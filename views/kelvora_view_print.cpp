#include "model/trip/kelvora_doc.h"
#include "views/kelvora_view.h"
#include "views/report_lines.h"

int CKelvoraView::WalkPrintedBlocks(LineRange range,
                                    const std::function<void(const LineBlock&)>& onBlock) {
    return WalkReportLines(*GetDocument(), ReportFlavour::Print, range, onBlock);
}

std::string CKelvoraView::PageBandCentre() const {
    return GetDocument()->m_travelDates;
}
