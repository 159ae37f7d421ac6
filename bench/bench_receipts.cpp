// A trip whose every transaction has a photographed receipt (3000 x 4000
// JPEG, as a phone takes it) printed to PDF: the time per receipt page, and
// the peak memory of the run, which must not grow with the number of
// receipts since each picture is decoded alone and at the size its page needs.
//
// The anchor, measured in the same run: img2pdf (the Debian package img2pdf,
// which only wraps JPEG files in PDF pages without decoding them) making one
// PDF of the same photos, scaled first to the pixels the printout gave each
// (read back from it with pdfimages) and stored as JPEG at the quality Qt's
// PDF writer uses, so that both files carry pictures of one resolution.
// Without img2pdf the anchor's counters are left out. Run it with
//   build/bench/kelvora_bench_receipts --benchmark_filter=PhotoReceipts/200
#include "bench_support.h"
#include "model/receipts/receipt_folder.h"
#include "views/kelvora_view.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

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

// The pixels of the first picture in the PDF at path, as pdfimages lists them.
QSize FirstPictureSize(const std::string& path) {
    QProcess list;
    list.start("pdfimages", {"-list", QString::fromStdString(path)});
    list.waitForFinished(60000);
    std::istringstream rows(list.readAllStandardOutput().toStdString());
    std::string line;
    std::getline(rows, line);
    std::getline(rows, line);
    int page = 0;
    int number = 0;
    std::string type;
    int width = 0;
    int height = 0;
    if (std::getline(rows, line) &&
        std::istringstream(line) >> page >> number >> type >> width >> height) {
        return {width, height};
    }
    return {};
}

// What a program run once took: its time on the wall clock and its peak memory.
struct ChildRun {
    bool ran = false;
    double seconds = 0;
    double peakMiB = 0;
};

ChildRun RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return run;
    }
    run.ran = true;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

// img2pdf over receipts copies of photo, scaled to pixels first, into one PDF;
// its time, peak memory and bytes per page go into the counters.
void MeasureAnchor(benchmark::State& state, const QByteArray& photo, QSize pixels, int receipts,
                   const QTemporaryDir& dir) {
    if (!pixels.isValid()) {
        return;
    }
    QImage scaled = QImage::fromData(photo, "JPEG")
                        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // 200 dots per inch, the printout's own: the page is the picture's printed size.
    scaled.setDotsPerMeterX(7874);
    scaled.setDotsPerMeterY(7874);
    std::vector<std::string> args = {"img2pdf", "-o", dir.filePath("anchor.pdf").toStdString()};
    for (int i = 0; i < receipts; ++i) {
        const QString file = dir.filePath("scaled-" + QString::number(i) + ".jpg");
        QImageWriter writer(file, "jpeg");
        writer.setQuality(94);
        writer.write(scaled);
        args.push_back(file.toStdString());
    }
    const ChildRun run = RunProgram(args);
    if (!run.ran) {
        return;
    }
    state.counters["anchor_s"] = run.seconds;
    state.counters["anchor_peak_MiB"] = run.peakMiB;
    state.counters["anchor_bytes_per_page"] =
        static_cast<double>(QFileInfo(dir.filePath("anchor.pdf")).size()) / receipts;
    state.counters["picture_width"] = pixels.width();
    state.counters["picture_height"] = pixels.height();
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
    QSize pictures;
    double fileBytes = 0;
    const unsigned pages =
        PrintAllToPdf(state, view, "kelvora-bench-receipts.pdf", [&](const std::string& path) {
            pictures = FirstPictureSize(path);
            fileBytes = static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
        });
    const double peak = StatusMiB("VmHWM");
    view.AttachDocument(nullptr);

    state.counters["receipt_pages"] = receipts;
    state.counters["report_pages"] = pages - static_cast<unsigned>(receipts);
    state.counters["s_per_receipt_page"] = benchmark::Counter(
        receipts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MiB"] = peak;
    state.counters["peak_growth_MiB"] = peak - before;
    state.counters["growth_MiB_per_receipt_page"] = (peak - before) / receipts;
    // The report's few pages included.
    state.counters["bytes_per_receipt_page"] = fileBytes / receipts;
    MeasureAnchor(state, photo, pictures, receipts, dir);
    // Four decoded photos at full size would be about 200 MiB.
    if (peak - before > 200) {
        state.SkipWithError("printing receipts held too many pictures at once");
    }
}
BENCHMARK(BM_PhotoReceiptsToPdf)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
