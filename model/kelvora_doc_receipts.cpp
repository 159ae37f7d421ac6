#include "model/kelvora_doc.h"
#include "model/receipt_folder.h"

std::string CKelvoraDoc::OnSavedAs(const std::string& previousPath) {
    if (previousPath.empty()) {
        return {};
    }
    const FolderResult copied = CopyReceiptFolder(previousPath, GetPathName());
    if (copied.ok) {
        return {};
    }
    return "The trip was saved, but its receipts could not be copied into the folder " +
           ReceiptFolderOf(GetPathName()).string() + " (" + copied.detail + ").";
}
