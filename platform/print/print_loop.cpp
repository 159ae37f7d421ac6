#include "platform/print/print_loop.h"

#include "platform/base/translations.h"
#include "platform/gdi/pdf_page_placer.h"
#include "platform/print/atomic_file_device.h"
#include "platform/print/pdf_page_import.h"
#include "platform/print/print_pages.h"
#include "platform/print/print_server.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

PrintResult Failed(std::string message, unsigned pages = 0) {
    PrintResult result;
    result.status = PrintResult::Status::Failed;
    result.pages = pages;
    result.error = std::move(message);
    return result;
}

} // namespace

DeviceInfo PagedDeviceInfo(const QPagedPaintDevice& device) {
    DeviceInfo info;
    info.horzRes = device.width();
    info.vertRes = device.height();
    info.logPixelsX = device.logicalDpiX();
    info.logPixelsY = device.logicalDpiY();
    info.printing = true;
    return info;
}

PaperGeometry PagedPaperGeometry(const QPagedPaintDevice& device) {
    PaperGeometry paper;
    paper.device = PagedDeviceInfo(device);
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiY();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    // Moves the origin from the sheet's corner to that of the printable area: with margins of 300
    // pixels the sheet's top left becomes (-300, -300).
    paper.sheet = full.translated(-paint.topLeft());
    return paper;
}

PrintResult RunPrintJob(CPrintable& view, CPrintInfo& info, QPainter& painter,
                        QPagedPaintDevice& device, unsigned fromPage, unsigned toPage,
                        const PrintProgress& progress, CPdfPagePlacer* pdfPages) {
    bool cancelled = false;
    unsigned next = fromPage;
    const auto goOn = [&] {
        cancelled = progress && !progress(next);
        ++next;
        return !cancelled;
    };
    PrintResult stopped;
    stopped.status = PrintResult::Status::Cancelled;
    if (!goOn()) {
        return stopped;
    }
    DeviceInfo paged = PagedDeviceInfo(device);
    paged.pdfPages = pdfPages;
    const PageRun out = RunPages(view, info, paged, &painter, fromPage, toPage,
                                 [&] { return goOn() && device.newPage(); });
    if (cancelled) {
        stopped.pages = out.drawn;
        return stopped;
    }
    switch (out.end) {
    case PageRun::End::Capped:
        return Failed(
            Translate("PrintLoop", "The printout did not end after %1 pages; printing was stopped.")
                .arg(kPrintPageCap)
                .toStdString(),
            out.drawn);
    case PageRun::End::DeviceFailed:
        return Failed(Translate("PrintLoop", "Failed to print page %1.")
                          .arg(fromPage + out.drawn)
                          .toStdString(),
                      out.drawn);
    case PageRun::End::Finished:
    case PageRun::End::RangeDone:
        break;
    }
    PrintResult result;
    result.pages = out.drawn;
    return result;
}

namespace {

// How a PDF file's pages are laid out, and which of the printout's pages it holds.
struct PdfJob {
    QPageLayout layout;
    int resolution;
    unsigned fromPage;
    unsigned toPage;
    PrintProgress progress;
};

// The pages of PDF receipts for the PDF a QPdfWriter draws, placed once it
// has finished: the rectangles the drawing left for them are turned from the
// writer's device pixels into the points of its pages as the writer turns
// its own drawing.
class CPdfReceiptPlacer : public CPdfPagePlacer {
public:
    void SetPage(const QPageLayout& layout, int resolution, unsigned outputPage) {
        m_scale = 72.0 / resolution;
        m_pageHeight = layout.fullRectPoints().height();
        m_origin = layout.mode() == QPageLayout::FullPageMode
                       ? QPoint()
                       : layout.paintRectPixels(resolution).topLeft();
        m_outputPage = outputPage;
    }
    bool Place(const QRectF& deviceRect, const std::string& path, int page) override {
        const QRectF r = deviceRect.translated(m_origin);
        return m_import.Add(m_outputPage, path, page,
                            {r.left() * m_scale, m_pageHeight - r.bottom() * m_scale,
                             r.right() * m_scale, m_pageHeight - r.top() * m_scale});
    }
    CPdfPageImport& Import() { return m_import; }

private:
    CPdfPageImport m_import;
    double m_scale = 1;
    double m_pageHeight = 0;
    QPoint m_origin;
    unsigned m_outputPage = 0;
};

// The printout into a PDF file that takes the place of an older file only
// when every byte of it is on the disk; until then a failure leaves no file
// behind, and its message names the file and the cause. The pages of PDF
// receipts are placed as they are when placeReceipts says so, else drawn as
// pictures.
PrintResult PrintIntoPdfFile(CPrintable& view, CPrintInfo& info, const std::string& path,
                             const PdfJob& pages, bool placeReceipts = true) {
    CAtomicFileDevice file(path);
    const auto fileFailed = [&](const FileResult& cause, unsigned drawn) {
        return Failed(path + ": " + TranslatedFailure(cause), drawn);
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return fileFailed(file.Result(), 0);
    }
    PrintResult result;
    CPdfReceiptPlacer placer;
    {
        QPdfWriter writer(&file);
        writer.setResolution(pages.resolution);
        writer.setCreator(QStringLiteral("Kelvora"));
        if (const std::string title = view.PrintTitle(); !title.empty()) {
            writer.setTitle(QString::fromUtf8(title.c_str()));
        }
        writer.setPageLayout(pages.layout);
        QPainter painter;
        if (!painter.begin(&writer)) {
            const FileResult cause =
                !file.Result() ? file.Result()
                               : FileResult{FileStatus::Other, "the PDF could not be started", 0};
            return fileFailed(cause, 0);
        }
        // Told before each page, which page of the file the drawing is on.
        const PrintProgress progress = [&](unsigned page) {
            placer.SetPage(writer.pageLayout(), writer.resolution(), page - pages.fromPage);
            return !pages.progress || pages.progress(page);
        };
        result = RunPrintJob(view, info, painter, writer, pages.fromPage, pages.toPage, progress,
                             placeReceipts ? &placer : nullptr);
        painter.end();
    }
    // A write that failed on the way is the cause, wherever the job noticed it.
    if (!file.Result()) {
        return fileFailed(file.Result(), result.pages);
    }
    if (result.status != PrintResult::Status::Printed) {
        return result;
    }
    if (placer.Import().Empty()) {
        if (const FileResult committed = file.Commit(); !committed) {
            return fileFailed(committed, result.pages);
        }
        return result;
    }
    // The PDF as drawn is read back, the receipts' pages placed on it, and
    // the whole written through a file of its own, which takes the target's
    // place; the drawn one goes.
    std::string drawn;
    if (const FileResult flushed = file.WrittenSoFar(drawn); !flushed) {
        return fileFailed(flushed, result.pages);
    }
    CAtomicFile placed(path);
    if (const FileResult opened = placed.Open(); !opened) {
        return fileFailed(opened, result.pages);
    }
    const std::string problem =
        placer.Import().Write(drawn, [&](const unsigned char* bytes, std::size_t size) {
            return static_cast<bool>(placed.Write({bytes, size}));
        });
    if (!placed.Status()) {
        return fileFailed(placed.Status(), result.pages);
    }
    if (!problem.empty()) {
        // A receipt that qpdf read but could not place: the printout is
        // drawn again with every receipt as a picture, as other devices do.
        return PrintIntoPdfFile(view, info, path, pages, false);
    }
    if (const FileResult committed = placed.Commit(); !committed) {
        return fileFailed(committed, result.pages);
    }
    return result;
}

} // namespace

// Without a painter no page is drawn, so the count is read from printed; drawn stays 0.
unsigned CountPrintedPages(CPrintable& view, const QPagedPaintDevice& device) {
    CPrintInfo info;
    return RunPages(view, info, PagedDeviceInfo(device), nullptr, 1, 0xFFFF, [] { return true; })
        .printed;
}

PrintResult PrintView(CPrintable& view, QPrinter& printer, const PrintProgress& progress) {
    CPrintInfo info;
    if (!view.OnPreparePrinting(&info)) {
        PrintResult cancelled;
        cancelled.status = PrintResult::Status::Cancelled;
        return cancelled;
    }
    const std::string printerName = PrinterDisplayName(printer);
    if (!PrinterAvailable(printer)) {
        return Failed(
            Translate("PrintLoop", "The printer %1 is not available. Nothing was printed.")
                .arg(QString::fromStdString(printerName))
                .toStdString());
    }
    unsigned fromPage = 1;
    unsigned toPage = 0xFFFF;
    if (printer.printRange() == QPrinter::PageRange) {
        fromPage = static_cast<unsigned>(std::max(printer.fromPage(), 1));
        if (printer.toPage() >= printer.fromPage() && printer.toPage() > 0) {
            toPage = static_cast<unsigned>(printer.toPage());
        }
    }
    // The print queue and a PDF printer name the job after the trip.
    printer.setDocName(QString::fromStdString(view.PrintTitle()));
    printer.setCreator(QStringLiteral("Kelvora"));
    // Print to File writes the PDF as kelvora-cli report does: a full disk
    // leaves the file as it was, not a PDF cut off at the page that failed.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return PrintIntoPdfFile(
            view, info, printer.outputFileName().toStdString(),
            {printer.pageLayout(), printer.resolution(), fromPage, toPage, progress});
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Failed(Translate("PrintLoop", "The printer %1 could not start the print job.")
                          .arg(QString::fromStdString(printerName))
                          .toStdString());
    }
    PrintResult result = RunPrintJob(view, info, painter, printer, fromPage, toPage, progress);
    if (result.status != PrintResult::Status::Printed) {
        printer.abort();
    }
    painter.end();
    if (result.status == PrintResult::Status::Printed) {
        if (const auto refusal = JobRefusal(printer)) {
            result = Failed(
                Translate("PrintLoop", "The printer %1 did not accept the print job (%2).")
                    .arg(QString::fromStdString(printerName), QString::fromStdString(*refusal))
                    .toStdString(),
                result.pages);
        }
    }
    return result;
}

PrintResult PrintViewToPdf(CPrintable& view, const std::string& path, PaperSize paper) {
    const QPageLayout layout(QPageSize(paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter),
                             QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5),
                             QPageLayout::Inch);
    // No print dialog: the view's preparation is that dialog and nothing else.
    CPrintInfo info;
    // 0.01 inch is six device pixels: the report's positions land exactly.
    return PrintIntoPdfFile(view, info, path, {layout, 600, 1, 0xFFFF, {}});
}

bool RenderPage(CPrintable& view, unsigned page, QPainter& painter, const DeviceInfo& device,
                bool preview) {
    // Page 0 has to be turned away here: RunPages would take page 1 as past both ends of the
    // range, draw it and report one page drawn.
    if (page == 0 || page > kPrintPageCap) {
        return false;
    }
    CPrintInfo info;
    info.m_bPreview = preview;
    painter.save();
    // The view is run from page 1 each time, so page 3 has it print pages 1 and 2 undrawn first.
    // At most one page is drawn, and a count of 0 means the printout ended earlier.
    const PageRun out = RunPages(view, info, device, &painter, page, page, [] { return true; });
    painter.restore();
    return out.drawn == 1;
}

QImage RenderPageImage(CPrintable& view, unsigned page, const PaperGeometry& paper, QSize size,
                       bool preview, bool* exists) {
    // At least 1 by 1, because an image without pixels cannot be painted on.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    bool drawn = false;
    if (!paper.sheet.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The translation below acts on the view's coordinates first, then this scale. With a
        // sheet 5100 wide starting at -300 and an image 510 wide, device x 0 becomes 300 and lands
        // at pixel 30.
        painter.scale(image.width() / static_cast<double>(paper.sheet.width()),
                      image.height() / static_cast<double>(paper.sheet.height()));
        painter.translate(-paper.sheet.left(), -paper.sheet.top());
        // Set after the transformation, so it counts in device pixels and keeps the drawing out of
        // the margins.
        painter.setClipRect(QRect(0, 0, paper.device.horzRes, paper.device.vertRes));
        drawn = RenderPage(view, page, painter, paper.device, preview);
    }
    if (exists != nullptr) {
        *exists = drawn;
    }
    return image;
}
