/*
 * Tells from Qt's printer list and the CUPS client whether a printer is offered and whether a job
 * was taken. Output into a file is recognised first and skips both.
 */
#include "platform/print/print_server.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

namespace {

bool ToFile(const QPrinter& printer) {
    return printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty();
}

} // namespace

bool PrinterAvailable(const QPrinter& printer) {
    return ToFile(printer) || QPrinterInfo::availablePrinterNames().contains(printer.printerName());
}

std::optional<std::string> JobRefusal(const QPrinter& printer) {
    // CUPS keeps the last request's status per thread, so another CUPS call in between would
    // replace the answer.
    if (ToFile(printer) || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        return std::nullopt;
    }
    const char* reason = cupsLastErrorString();
    return std::string(reason != nullptr ? reason : "");
}

std::string PrinterDisplayName(const QPrinter& printer) {
    const QString name =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return "\"" + name.toStdString() + "\"";
}
