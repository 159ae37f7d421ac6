/*
 * Lists the folder belonging to a document's path, or nothing while that path is empty.
 */
#include "model/receipts/trip_receipts.h"

ReceiptListing ListTripReceipts(const CKelvoraDoc& doc) {
    if (doc.GetPathName().empty()) {
        return {};
    }
    return ListReceiptFolder(ReceiptFolderOf(doc.GetPathName()), ReceiptNumbers(doc));
}
