#pragma once

#include "model/receipts/receipt_folder.h"
#include "model/trip/kelvora_doc.h"

// The trip's own receipts: its folder listed against its numbers; nothing
// for a trip never saved.
ReceiptListing ListTripReceipts(const CKelvoraDoc& doc);
