#include "platform/read/read_receipt.h"

#include "model/receipts/receipt_folder.h"
#include "platform/gdi/image_files.h"
#include "platform/read/e_invoice.h"
#include "platform/read/receipt_text.h"

ReceiptReading ReadReceipt(const std::string& path, const ReceiptHints& hints,
                           const ReadingWatch& watch) {
    ReceiptReading reading;
    // A PDF past the receipt limits reaches neither PDF library.
    if (ReceiptExtensionOf(std::filesystem::path(path)) == ".pdf") {
        if (std::string limit = PdfFileLimitProblem(path); !limit.empty()) {
            reading.error = "not read: " + limit;
            return reading;
        }
    }
    if (auto invoice = ReadEInvoice(path)) {
        reading.proposal = std::move(*invoice);
        return reading;
    }
    const ReceiptText text = ReadReceiptText(path, hints.languages, watch);
    if (text.stopped) {
        reading.stopped = true;
        return reading;
    }
    if (!text.error.empty()) {
        reading.error = text.error;
        return reading;
    }
    reading.proposal = ProposeFromReceiptText(text.text, hints);
    return reading;
}
