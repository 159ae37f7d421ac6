#pragma once

#include "model/receipts/receipt_reading.h"
#include "platform/read/reading_watch.h"

#include <string>

// What a receipt file says, read offline: an e-invoice's own figures where
// its PDF carries them, else the proposals from its text (the PDF's own, or
// recognised from the picture).
struct ReceiptReading {
    ReceiptProposal proposal;
    std::string error;    // why the file could not be read; empty when it was
    bool stopped = false; // the watch stopped it before it was done: nothing was read
};

ReceiptReading ReadReceipt(const std::string& path, const ReceiptHints& hints,
                           const ReadingWatch& watch = {});
