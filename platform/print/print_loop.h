#pragma once

#include "platform/gdi/dc.h"
#include "platform/print/page_setup.h"
#include "platform/print/print_info.h"
#include "platform/print/print_pages.h"
#include "platform/print/printable.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// The print loop shared by File > Print, the PDF export and the print
// preview. A view's printout has no page count: the view decides page by
// page in OnPrepareDC whether another page follows, so a page is found by
// running the loop up to it. Pages before the one wanted are counted with a
// device context that measures but draws nothing.

// How a print job ended. Texts are UTF-8, ready for a message box.
struct PrintResult {
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Printed;
    unsigned pages = 0; // pages that reached the device
    std::string error;  // the user's message when Failed
};

// The printable area of a paged device (printer, PDF) for its device context.
DeviceInfo PagedDeviceInfo(const QPagedPaintDevice& device);

// A sheet of paper: the device of its printable area, and the whole sheet in
// device pixels relative to the top-left corner of that area.
struct PaperGeometry {
    DeviceInfo device;
    QRect sheet;
};
PaperGeometry PagedPaperGeometry(const QPagedPaintDevice& device);

// Told the number of each page before it reaches the device; false stops the
// job there, which then ends Cancelled (a PDF file is not written at all).
using PrintProgress = std::function<bool(unsigned page)>;

// The job without its preparation: OnBeginPrinting, every page while the view
// goes on (drawn from fromPage to toPage, the ones before counted), and
// OnEndPrinting, on a painter already begun on device. pdfPages, for a PDF
// file, takes the PDF receipts' pages to place as they are.
PrintResult RunPrintJob(CPrintable& view, CPrintInfo& info, QPainter& painter,
                        QPagedPaintDevice& device, unsigned fromPage = 1, unsigned toPage = 0xFFFF,
                        const PrintProgress& progress = {}, CPdfPagePlacer* pdfPages = nullptr);

// How many pages the view prints on device, counted without drawing; at
// most kPrintPageCap.
unsigned CountPrintedPages(CPrintable& view, const QPagedPaintDevice& device);

// File > Print: the view's OnPreparePrinting (the print dialog, which sets up
// printer), then the job on printer with the page range chosen there, named
// after the printout's title. Fails when the printer is not there or the
// print server does not take the job, with a message naming the printer.
// Print to File writes its PDF as PrintViewToPdf does: whole, or not at all,
// with the pages of PDF receipts placed as they are (their text kept).
// A job stopped by progress is aborted: nothing of it is printed.
PrintResult PrintView(CPrintable& view, QPrinter& printer, const PrintProgress& progress = {});

// The whole printout into a PDF file, with no dialog, on the chosen paper of
// the default page set-up. path is UTF-8.
PrintResult PrintViewToPdf(CPrintable& view, const std::string& path,
                           PaperSize paper = LocalePaperSize());

// Draws page (from 1) of the printout through painter, whose transformation
// maps the device's pixels to the place the page goes. False when the
// printout ends before that page; then nothing is drawn.
bool RenderPage(CPrintable& view, unsigned page, QPainter& painter, const DeviceInfo& device,
                bool preview = true);

// The whole sheet of a page as an image of size pixels, the page scaled to
// it. exists tells whether the printout reaches that page; when it does not,
// the sheet is blank.
QImage RenderPageImage(CPrintable& view, unsigned page, const PaperGeometry& paper, QSize size,
                       bool preview = true, bool* exists = nullptr);
