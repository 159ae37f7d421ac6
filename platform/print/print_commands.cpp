#include "platform/print/print_commands.h"

#include "platform/base/translations.h"
#include "platform/dialog/message_box.h"
#include "platform/print/print_loop.h"
#include "platform/print/printer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <climits>
#include <memory>

namespace {

constexpr int kShowProgressAfterMs = 500;

} // namespace

void OnFilePrint(CPrintable& view) {
    // A long printout (hundreds of receipt photos) shows how far it is and
    // can be stopped; a short one is done before the window would show. It
    // is made once the print dialog has closed.
    std::unique_ptr<QProgressDialog> progress;
    QElapsedTimer clock;
    const PrintResult result = PrintView(view, AppPrinter(), [&](unsigned page) {
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(
                QString(), Translate("PrintCommands", "Cancel"), 0, 0, view.PrintWindow());
            progress->setWindowTitle(Translate("PrintCommands", "Print"));
            progress->setWindowModality(Qt::WindowModal);
            progress->setAutoReset(false);
            progress->setAutoClose(false);
            progress->setMinimumDuration(INT_MAX);
            clock.start();
        }
        progress->setLabelText(Translate("PrintCommands", "Printing page %1...").arg(page));
        if (!progress->isVisible() && clock.elapsed() >= kShowProgressAfterMs) {
            progress->show();
        }
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    });
    progress.reset();
    if (result.status == PrintResult::Status::Failed) {
        AfxMessageBox(result.error, MsgIcon::Exclamation);
    }
}
