#pragma once

#include "model/receipts/receipt_folder.h"

#include <string>
#include <vector>

class CKelvoraDoc;
class CRecord;
class QWidget;

// After an editor gave record a new receipt number (before is the one it
// had): warns when other records hold the new number too, naming them, and
// keeps it all the same; where files in the trip's receipt folder carry the
// old number and no other record holds it, asks whether they take the new
// one (Yes the default), and renames them on Yes. Returns the files renamed.
std::vector<FileRenamed> OnReceiptNumberChanged(QWidget* owner, CKelvoraDoc& doc,
                                                const CRecord& record, const std::string& before);

// Warns when records other than record hold number, naming them; the number
// stays the user's choice.
void WarnIfReceiptNumberShared(QWidget* owner, const CKelvoraDoc& doc, const CRecord& record,
                               const std::string& number);
