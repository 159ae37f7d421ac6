#pragma once

#include "platform/read/read_receipt.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class CKelvoraDoc;
class QWidget;

// New record from receipt...: a receipt file becomes a record. The user picks
// the file (or it is given) and the category; the file is read on a thread of
// its own, with progress and Cancel; the category's editor opens on a new
// record whose date, amount, currency, merchant and receipt number are filled
// from it as if typed. Only once the user has saved that record does the
// receipt join the trip's receipt folder under its number; the record and
// the receipt are one undo step. Anything cancelled or left unsaved leaves
// the trip and its folder as they were.
struct ReceiptRecordHooks {
    // The receipt file (UTF-8), or nothing when the user cancelled.
    std::function<std::optional<std::string>(QWidget* parent)> chooseFile;
    // Saves a trip never saved, so that its receipts have a folder; false
    // when the user cancelled or the save failed.
    std::function<bool(CKelvoraDoc& doc)> saveTrip;
    // Reads the file, on the reading's thread.
    std::function<ReceiptReading(const std::string& path, const ReceiptHints& hints,
                                 const ReadingWatch& watch)>
        read;
};

// The file dialog, the document manager's Save and ReadReceipt.
ReceiptRecordHooks DesktopReceiptRecordHooks();

// The file dialog for receipt files, titled title.
std::optional<std::string> ChooseReceiptFile(QWidget* parent, const std::string& title);

// file: the receipt to read; without it the user picks one. Returns whether
// a record was added.
bool NewRecordFromReceipt(CKelvoraDoc& doc, QWidget* parent, const ReceiptRecordHooks& hooks,
                          const std::optional<std::filesystem::path>& file = std::nullopt);
