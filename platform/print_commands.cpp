/*
 * Runs a view's print and preview commands on the shared printer, showing a message only when
 * printing reports a failure.
 */
#include "platform/print_commands.h"

#include "platform/message_box.h"
#include "platform/print_loop.h"
#include "platform/print_preview.h"
#include "platform/printer.h"

void OnFilePrint(CView& view) {
    const PrintResult result = PrintView(view, AppPrinter());
    if (result.status == PrintResult::Status::Failed)
        AfxMessageBox(result.error, MsgIcon::Exclamation);
}

void OnFilePrintPreview(CView& view) {
    ShowPrintPreview(view);
}
