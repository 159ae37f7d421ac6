// The report window with a trip at the record limit: one screen's repaint,
// one printed page, and the whole printout to PDF at several trip sizes.
#include "bench_support.h"
#include "model/kelvora_doc.h"
#include "platform/print/print_loop.h"
#include "views/kelvora_view.h"
#include "views/report_lines.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<CKelvoraDoc> MakeTrip(int records) {
    auto doc = MakeBenchTrip(records, [](CRecord& r, int) {
        r.m_project = "1";
        if (auto* described = dynamic_cast<CDescribedRecord*>(&r)) {
            described->m_description = "Working lunch with the regional sales team";
        }
    });
    doc->m_currencyNames[1] = "Japan \xA5";
    doc->m_rates[1] = "100.0000";
    for (Category c : kAllCategories) {
        doc->Subtotal(c) = "123456.75";
    }
    doc->m_grandTotal = "617283.75";
    return doc;
}

struct Report {
    explicit Report(int records) : doc(MakeTrip(records)) {
        view.AttachDocument(doc.get());
        view.OnInitialUpdate();
    }
    std::unique_ptr<CKelvoraDoc> doc;
    CKelvoraView view;
};

// One screen of 1280 x 1024 pixels, scrolled to the middle of the report.
void BM_RepaintOneScreen(benchmark::State& state) {
    Report report(kRecordLimit);
    QImage image(1280, 1024, QImage::Format_RGB32);
    DeviceInfo screen;
    screen.horzRes = 1920;
    screen.vertRes = 1080;
    // Halfway down the report's lines.
    CFont font;
    font.CreateFontIndirect(report.view.ScreenLogFont());
    CDC measure(nullptr, screen);
    measure.SelectObject(&font);
    TEXTMETRIC tm;
    measure.GetTextMetrics(&tm);
    const int lines = WalkReportLines(*report.doc, ReportFlavour::Screen, {}, [](const auto&) {});
    const int scrolled = lines / 2 * tm.tmHeight;
    struct Counter : CDCRecorder {
        void OnText(const Text&) override { ++texts; }
        int texts = 0;
    } counter;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        CDC dc(&painter, screen);
        dc.SetRecorder(&counter);
        dc.SetClipDevice(CRect{0, 0, image.width(), image.height()});
        dc.SetViewportOrg(0, -scrolled);
        report.view.OnPrepareDC(&dc);
        report.view.OnDraw(&dc);
    }
    // Shows that the screen is full of report, not past its end.
    state.counters["texts"] = benchmark::Counter(counter.texts, benchmark::Counter::kAvgIterations);
    state.SetLabel("budget 20 ms");
}
BENCHMARK(BM_RepaintOneScreen)->Unit(benchmark::kMillisecond);

// One page of the printout at 150 dots per inch (the pages before it are
// counted, not drawn): the first, one in the middle and the last.
void BM_RenderOnePrintPage(benchmark::State& state) {
    Report report(kRecordLimit);
    DeviceInfo page;
    page.horzRes = 7 * 150 + 75;
    page.vertRes = 10 * 150;
    page.logPixelsX = 150;
    page.logPixelsY = 150;
    page.printing = true;
    QImage image(page.horzRes, page.vertRes, QImage::Format_RGB32);
    const auto number = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        if (!RenderPage(report.view, number, painter, page, false)) {
            state.SkipWithError("the printout has no such page");
            break;
        }
    }
    state.SetLabel("budget 50 ms");
}
BENCHMARK(BM_RenderOnePrintPage)->Arg(1)->Arg(500)->Arg(980)->Unit(benchmark::kMillisecond);

// The whole printout into a PDF file; the time grows with the page count.
void BM_PrintAllToPdf(benchmark::State& state) {
    Report report(static_cast<int>(state.range(0)));
    PrintAllToPdf(state, report.view, "kelvora_bench_report.pdf");
}
BENCHMARK(BM_PrintAllToPdf)
    ->Arg(kRecordLimit / 8)
    ->Arg(kRecordLimit / 4)
    ->Arg(kRecordLimit / 2)
    ->Arg(kRecordLimit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
