/*
 * Connects the two print commands to the print loop and the preview; a failed job gets a message,
 * while a cancelled one ends silently.
 */
#include "platform/print/print_commands.h"

#include "platform/dialog/message_box.h"
#include "platform/print/print_loop.h"
#include "platform/print/print_preview.h"
#include "platform/print/printer.h"

void OnFilePrint(CPrintable& view) {
    const PrintResult result = PrintView(view, AppPrinter());
    if (result.status == PrintResult::Status::Failed) {
        AfxMessageBox(result.error, MsgIcon::Exclamation);
    }
}

void OnFilePrintPreview(CPrintable& view) {
    ShowPrintPreview(view);
}
