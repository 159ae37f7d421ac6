// The print preview of a trip at the record limit: one page, scaled from the
// program's printer resolution to a window, must stay quick wherever it lies,
// since the pages before it are laid out by arithmetic rather than counted.
#include "bench_support.h"
#include "model/trip/kelvora_doc.h"
#include "platform/print/print_loop.h"
#include "views/kelvora_view.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// Every category's own fields filled in, so each record prints both its lines.
void FillOwnFields(CRecord& r) {
    if (auto* taxi = dynamic_cast<CTaxi*>(&r)) {
        taxi->m_mode = "Taxi";
        taxi->m_from = "Airport";
        taxi->m_to = "Hotel";
    } else if (auto* hotel = dynamic_cast<CHotel*>(&r)) {
        hotel->m_hotelName = "Grand";
        hotel->m_location = "Lyon";
        hotel->m_nights = "2";
        hotel->m_pricePerNight = "80.00";
    } else if (auto* meal = dynamic_cast<CMeals*>(&r)) {
        meal->m_estabName = "Bistro";
        meal->m_mealType = "Dinner";
    } else if (auto* described = dynamic_cast<CDescribedRecord*>(&r)) {
        described->m_description = "Client lunch";
    }
    r.m_project = "1";
}

struct Report {
    explicit Report(int records)
        : doc(MakeBenchTrip(records, [](CRecord& r, int) { FillOwnFields(r); })) {
        view.AttachDocument(doc.get());
        view.OnInitialUpdate();
    }
    ~Report() { view.AttachDocument(nullptr); }
    std::unique_ptr<CKelvoraDoc> doc;
    CKelvoraView view;
};

// Letter paper with half-inch margins at 1200 dpi, as the program's printer has it.
PaperGeometry LetterSheet() {
    PaperGeometry paper;
    paper.device = DeviceInfo{9000, 12000, 1200, 1200, true};
    paper.sheet = QRect(-600, -600, 10200, 13200);
    return paper;
}

// The number of pages of the printout (the preview goes on beyond it).
unsigned CountPages(CKelvoraView& view) {
    CPrintInfo info;
    const PageRun run =
        RunPages(view, info, LetterSheet().device, nullptr, 1, 0xFFFF, [] { return true; });
    return info.m_nCurPage - (run.end == PageRun::End::Finished ? 1 : 0);
}

// One preview page of a trip at the record limit, by its number, drawn at a
// size a window shows: any page should cost about what the first does.
void BM_PrintPage(benchmark::State& state) {
    static Report report(kRecordLimit);
    static const unsigned pages = CountPages(report.view);
    const auto page = static_cast<unsigned>(state.range(0));
    if (page > pages) {
        state.SkipWithError("the printout has fewer pages");
        return;
    }
    for (auto _ : state) {
        bool exists = false;
        QImage image =
            RenderPageImage(report.view, page, LetterSheet(), QSize(680, 880), true, &exists);
        benchmark::DoNotOptimize(image.constBits());
        if (!exists) {
            state.SkipWithError("page not printed");
        }
    }
    state.counters["page"] = page;
    state.counters["pages"] = pages;
}
// The first, the middle and the last page of the record limit's Letter printout.
BENCHMARK(BM_PrintPage)->Arg(1)->Arg(524)->Arg(1047)->Unit(benchmark::kMillisecond);

} // namespace
