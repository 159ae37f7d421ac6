#pragma once

#include "platform/read/read_receipt.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

// Reads a receipt on a thread of its own while a window titled "Reading
// Receipt" says how far it is ("Reading lunch.jpg...") and offers Cancel;
// the user interface stays alive meanwhile. Nothing when the user cancelled,
// at once: the reading is told to stop and ends on its own, so read (which
// does it: ReadReceipt, or a test's own) must hold everything it uses and
// stop soon once its watch says so.
using ReceiptReader = std::function<ReceiptReading(const ReadingWatch& watch)>;
std::optional<ReceiptReading> ReadWithProgress(QWidget* parent, const std::string& fileName,
                                               const ReceiptReader& read);
