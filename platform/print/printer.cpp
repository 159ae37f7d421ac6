#include "platform/print/printer.h"

#include "platform/print/page_setup.h"

#include <QPrinter>

namespace {

// The session starts on the default printer with the default page set-up.
struct SessionPrinter {
    SessionPrinter() : printer(QPrinter::HighResolution) {
        printer.setPageLayout(DefaultPageLayout(LocalePaperSize()));
    }
    QPrinter printer;
};

} // namespace

QPrinter& AppPrinter() {
    static SessionPrinter session;
    return session.printer;
}
