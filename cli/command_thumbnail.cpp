#include "cli/cli_application.h"
#include "cli/cli_error.h"
#include "cli/cli_text.h"
#include "cli/command_runs.h"
#include "cli/trip_io.h"
#include "model/file/same_file.h"
#include "model/trip/kelvora_doc.h"
#include "platform/print/print_loop.h"
#include "views/kelvora_view.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>
#include <charconv>
#include <filesystem>

namespace {

// File managers ask for 128 to 1024 pixels; more would only cost time.
constexpr int kLargestThumbnail = 2048;

int ParseSize(const std::string& text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 1 ||
        size > kLargestThumbnail) {
        throw CliError(CliText("kelvora-cli", "the size \"%1\" is no number of pixels from 1 to %2")
                           .Arg(text)
                           .Arg(std::to_string(kLargestThumbnail)));
    }
    return size;
}

// The sheet of paper the report is printed on, as the PDF output lays it out.
PaperGeometry ReportPaper() {
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(
        QPageSize(LocalePaperSize() == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter),
        QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
    return PagedPaperGeometry(writer);
}

} // namespace

// The first page of the trip's report drawn small, as a PNG picture whose
// longer side is SIZE pixels: the file manager's thumbnail of a trip.
int RunThumbnail(std::span<const std::string> args, std::ostream&, std::ostream&) {
    const std::string& trip = args[0];
    const std::string& png = args[1];
    const int size = ParseSize(args[2]);
    CKelvoraDoc doc;
    LoadTrip(trip, doc);
    if (IsSameFile(trip, png)) {
        throw CliError(
            CliText("kelvora-cli", "%1: is the trip itself; give another file for the picture")
                .Arg(png));
    }
    doc.SetTitle(std::filesystem::path(trip).filename().string());
    doc.SetPathName(std::filesystem::absolute(trip).string());

    const std::unique_ptr<QApplication> app = MakeCliApplication();
    CKelvoraView view;
    view.SetPrintReceipts(false);
    view.AttachDocument(&doc);
    view.OnInitialUpdate();
    const PaperGeometry paper = ReportPaper();
    const QSize sheet = paper.sheet.size();
    const QSize picture = sheet.scaled(size, size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QImage image = RenderPageImage(view, 1, paper, picture, false);

    QSaveFile out(QString::fromStdString(png));
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit()) {
        throw CliError(
            CliText("kelvora-cli", "%1: %2").Arg(png).Arg(out.errorString().toStdString()));
    }
    return 0;
}
