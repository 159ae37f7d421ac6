// The report window with a trip at the record limit: one screen's repaint,
// one printed page, and the whole printout to PDF at several trip sizes.
#include "bench_support.h"
#include "model/trip/kelvora_doc.h"
#include "platform/gdi/cp1252_qt.h"
#include "platform/gdi/dc_font_cache.h"
#include "platform/print/print_loop.h"
#include "platform/print/print_pages.h"
#include "views/kelvora_view.h"
#include "views/report_lines.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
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
// laid out, not drawn): the first, one in the middle and the last.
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

// The anchor of the whole printout: a bare QPdfWriter and QPainter drawing the
// same texts and rules at the same places in the same fonts, everything the
// report works out (line walks, fonts, widths, alignment) done beforehand.
class BarePage {
public:
    struct Text {
        std::shared_ptr<const RealizedFont> font;
        QPointF at; // the baseline's left end
        QString text;
    };
    std::vector<Text> texts;
    std::vector<QLineF> rules;
};

struct PageRecorder : CDCRecorder {
    std::vector<Text> texts;
    std::vector<Line> lines;
    void OnText(const Text& t) override { texts.push_back(t); }
    void OnLine(const Line& l) override { lines.push_back(l); }
};

std::vector<BarePage> RecordPages(CPrintable& view, const DeviceInfo& device) {
    std::vector<BarePage> pages;
    const double unit = device.logPixelsY / 100.0; // MM_LOENGLISH
    for (unsigned p = 1;; ++p) {
        PageRecorder recorder;
        CPrintInfo info;
        const PageRun run = RunPages(
            view, info, device, nullptr, p, p, [] { return true; }, kPrintPageCap, &recorder);
        if (run.printed < p) {
            return pages;
        }
        BarePage page;
        for (const CDCRecorder::Text& t : recorder.texts) {
            auto font = RealizeFont(t.font, MM_LOENGLISH, device);
            const QString text = LineTextFromCp1252(t.text);
            const double width = font->metrics.horizontalAdvance(text);
            double left = t.x * unit;
            if ((t.align & TA_CENTER) == TA_CENTER) {
                left -= width / 2;
            } else if ((t.align & TA_CENTER) == TA_RIGHT) {
                left -= width;
            }
            page.texts.push_back({font, QPointF(left, -t.y * unit + font->ascentDev), text});
        }
        for (const CDCRecorder::Line& l : recorder.lines) {
            page.rules.emplace_back(l.from.x * unit, -l.from.y * unit, l.to.x * unit,
                                    -l.to.y * unit);
        }
        pages.push_back(std::move(page));
    }
}

void BM_BarePdfWriter(benchmark::State& state) {
    Report report(static_cast<int>(state.range(0)));
    const QString path = QDir::temp().filePath("kelvora_bench_bare.pdf");
    const QPageLayout layout(
        QPageSize(LocalePaperSize() == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter),
        QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    QPdfWriter probe(path);
    probe.setResolution(600);
    probe.setPageLayout(layout);
    const std::vector<BarePage> pages = RecordPages(report.view, PagedDeviceInfo(probe));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        QPen pen(Qt::black);
        pen.setWidthF(6.0);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (p > 0) {
                writer.newPage();
            }
            const RealizedFont* font = nullptr;
            for (const BarePage::Text& t : pages[p].texts) {
                if (t.font.get() != font) {
                    font = t.font.get();
                    painter.setFont(font->font);
                }
                painter.drawText(t.at, t.text);
            }
            painter.setPen(pen);
            for (const QLineF& rule : pages[p].rules) {
                painter.drawLine(rule);
            }
        }
    }
    QFile::remove(path);
    state.counters["pages"] = static_cast<double>(pages.size());
}
BENCHMARK(BM_BarePdfWriter)->Arg(kRecordLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
