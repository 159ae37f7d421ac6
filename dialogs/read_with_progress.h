#pragma once

#include "platform/read/read_receipt.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

// Reads a receipt on a thread of its own while a window titled "Reading
// Receipt" says how far it is ("Reading lunch.jpg...") and offers Cancel;
// the user interface stays alive meanwhile. Nothing when the user cancelled:
// the reading is stopped and waited for before this returns. read does the
// reading (ReadReceipt, or a test's own) and must stop soon once its watch
// says so.
using ReceiptReader = std::function<ReceiptReading(const ReadingWatch& watch)>;
std::optional<ReceiptReading> ReadWithProgress(QWidget* parent, const std::string& fileName,
                                               const ReceiptReader& read);
