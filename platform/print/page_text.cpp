#include "platform/print/page_text.h"

#include "platform/print/print_pages.h"

std::vector<DrawnLine> PageLines(CPrintable& view, unsigned page, const DeviceInfo& device,
                                 bool preview) {
    if (page == 0 || page > kPrintPageCap) {
        return {};
    }
    CPrintInfo info;
    info.m_bPreview = preview;
    CTextRecorder recorder;
    const PageRun run = RunPages(
        view, info, device, nullptr, page, page, [] { return true; }, kPrintPageCap, &recorder);
    if (run.end != PageRun::End::RangeDone) {
        return {};
    }
    return LinesOfTexts(recorder.texts);
}
