// The row window and the project/client window with a trip at the record
// limit: scrolling one page and repainting the screen, and the project/client
// printout to PDF at several trip sizes (its time must follow the page count).
#include "bench_support.h"
#include "model/trip/kelvora_doc.h"
#include "views/project_view.h"
#include "views/row_view.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Records of all five categories, belonging in turn to projects/clients 1 to 3.
std::unique_ptr<CKelvoraDoc> MakeTrip(int records) {
    auto doc =
        MakeBenchTrip(records, [](CRecord& r, int i) { r.m_project = std::to_string(i % 3 + 1); });
    doc->m_projectNames = {"Harbour project", "Client B", "Client C", "", ""};
    doc->m_selectedProject = "1";
    return doc;
}

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

template <class View> struct Window {
    explicit Window(int records) : doc(MakeTrip(records)) {
        view.AttachDocument(doc.get());
        view.resize(kScreenWidth, kScreenHeight);
        view.OnInitialUpdate();
        view.ScrollToPosition(Start());
    }
    // A sixteenth of the way down, where both windows show a screen full.
    CPoint Start() const { return CPoint{0, view.GetTotalSize().cy / 16}; }
    std::unique_ptr<CKelvoraDoc> doc;
    View view;
};

// One page down (back to the start after an eighth of the way: a third of the
// records match, so the project/client listing's lines end at about a fifth of
// its scrolling height), then the whole window painted as its paint event does.
template <class View> void ScrollAndRepaint(benchmark::State& state) {
    Window<View> w(kRecordLimit);
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    const DeviceInfo screen = w.view.ScreenDevice();
    struct Counter : CDCRecorder {
        void OnText(const Text&) override { ++texts; }
        int texts = 0;
    } counter;
    for (auto _ : state) {
        w.view.OnVScroll(CScrollView::SB_PAGEDOWN);
        if (w.view.GetScrollPosition().y > w.view.GetTotalSize().cy / 8) {
            w.view.ScrollToPosition(w.Start());
        }
        const CPoint pos = w.view.GetScrollPosition();
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        CDC dc(&painter, screen);
        dc.SetRecorder(&counter);
        dc.SetClipDevice(CRect{0, 0, kScreenWidth, kScreenHeight});
        dc.SetViewportOrg(-pos.x, -pos.y);
        w.view.OnPrepareDC(&dc);
        w.view.OnDraw(&dc);
    }
    state.counters["texts"] = benchmark::Counter(counter.texts, benchmark::Counter::kAvgIterations);
    state.SetLabel("budget 20 ms");
}

void BM_RowWindowScrollRepaint(benchmark::State& state) {
    ScrollAndRepaint<CRowView>(state);
}
BENCHMARK(BM_RowWindowScrollRepaint)->Unit(benchmark::kMillisecond);

void BM_ProjectWindowScrollRepaint(benchmark::State& state) {
    ScrollAndRepaint<CProjectView>(state);
}
BENCHMARK(BM_ProjectWindowScrollRepaint)->Unit(benchmark::kMillisecond);

// The whole project/client printout into a PDF file.
void BM_ProjectPrintToPdf(benchmark::State& state) {
    Window<CProjectView> w(static_cast<int>(state.range(0)));
    state.SetComplexityN(PrintAllToPdf(state, w.view, "kelvora_bench_lists.pdf"));
}
BENCHMARK(BM_ProjectPrintToPdf)
    ->Arg(kRecordLimit / 8)
    ->Arg(kRecordLimit / 4)
    ->Arg(kRecordLimit / 2)
    ->Arg(kRecordLimit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity(benchmark::oN);

} // namespace
