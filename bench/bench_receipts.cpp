// A trip whose every transaction has a photographed receipt (3000 x 4000
// JPEG, as a phone takes it) printed to PDF: the time per receipt page, and
// the peak memory of the run, which must not grow with the number of
// receipts since each picture is decoded alone and at the size its page needs.
#include "bench_support.h"
#include "model/receipts/receipt_folder.h"
#include "views/kelvora_view.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// A photo-like picture: soft gradients and many shapes, so that it packs like
// a photograph rather than a flat colour.
QByteArray PhotoJpeg() {
    QImage image(3000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 3000, 4000);
    gradient.setColorAt(0, QColor(240, 235, 220));
    gradient.setColorAt(1, QColor(120, 110, 90));
    painter.fillRect(image.rect(), gradient);
    QRandomGenerator random(7);
    for (int i = 0; i < 4000; ++i) {
        painter.fillRect(random.bounded(3000), random.bounded(4000), random.bounded(200),
                         random.bounded(60), QColor::fromRgb(random.generate()));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

void BM_PhotoReceiptsToPdf(benchmark::State& state) {
    const int receipts = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    auto doc = MakeBenchTrip(receipts, [](CRecord&, int) {});
    const std::string trip = dir.filePath("photos.kvr").toStdString();
    doc->SetPathName(trip);
    const std::filesystem::path folder = ReceiptFolderOf(trip);
    std::filesystem::create_directories(folder);
    const QByteArray photo = PhotoJpeg();
    for (int i = 0; i < receipts; ++i) {
        QFile file(QString::fromStdString((folder / (std::to_string(i) + ".jpg")).string()));
        file.open(QIODevice::WriteOnly);
        file.write(photo);
    }
    CKelvoraView view;
    view.AttachDocument(doc.get());
    view.OnInitialUpdate();

    const double before = StatusMiB("VmRSS");
    ResetPeak();
    const unsigned pages = PrintAllToPdf(state, view, "kelvora-bench-receipts.pdf");
    const double peak = StatusMiB("VmHWM");
    view.AttachDocument(nullptr);

    state.counters["receipt_pages"] = receipts;
    state.counters["report_pages"] = pages - static_cast<unsigned>(receipts);
    state.counters["s_per_receipt_page"] = benchmark::Counter(
        receipts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MiB"] = peak;
    state.counters["peak_growth_MiB"] = peak - before;
    state.counters["growth_MiB_per_receipt_page"] = (peak - before) / receipts;
    // Four decoded photos at full size would be about 200 MiB.
    if (peak - before > 200) {
        state.SkipWithError("printing receipts held too many pictures at once");
    }
}
BENCHMARK(BM_PhotoReceiptsToPdf)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
