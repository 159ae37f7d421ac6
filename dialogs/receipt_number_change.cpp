#include "dialogs/receipt_number_change.h"

#include "model/receipts/receipt_folder.h"
#include "model/text/cp1252.h"
#include "model/trip/kelvora_doc.h"
#include "platform/dialog/message_box.h"

namespace {

const std::string kCaption = "Kelvora";

void OfferRename(QWidget* owner, const CKelvoraDoc& doc, const CRecord& record,
                 const std::string& before) {
    if (doc.GetPathName().empty() || !UsableAsReceiptName(before) ||
        !UsableAsReceiptName(record.m_receipt) || !RecordsHolding(doc, before, &record).empty()) {
        return;
    }
    const std::filesystem::path folder = ReceiptFolderOf(doc.GetPathName());
    std::vector<std::string> numbers = ReceiptNumbers(doc);
    numbers.push_back(before);
    const ReceiptListing listing = ListReceiptFolder(folder, numbers);
    const std::vector<const ReceiptFile*> files = listing.FilesOf(before);
    if (files.empty()) {
        return;
    }
    std::string names;
    for (const ReceiptFile* file : files) {
        names += (names.empty() ? "" : ", ") + file->path.filename().string();
    }
    if (MessageBox(owner,
                   "The receipt files " + names + " carry the old receipt number " +
                       Cp1252ToUtf8(before) + ". Rename them to " + Cp1252ToUtf8(record.m_receipt) +
                       "?",
                   kCaption, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) {
        return;
    }
    const FolderResult renamed = RenameReceiptFiles(folder, numbers, before, record.m_receipt);
    if (!renamed.ok) {
        MessageBox(owner,
                   "The receipt files of " + Cp1252ToUtf8(before) +
                       " could not all be renamed in the folder " + folder.string() + " (" +
                       renamed.detail + ").",
                   kCaption, MsgIcon::Exclamation);
    }
}

} // namespace

void WarnIfReceiptNumberShared(QWidget* owner, const CKelvoraDoc& doc, const CRecord& record,
                               const std::string& number) {
    if (!UsableAsReceiptName(number)) {
        return;
    }
    const std::vector<const CRecord*> others = RecordsHolding(doc, number, &record);
    if (others.empty()) {
        return;
    }
    MessageBox(owner,
               "The receipt number " + Cp1252ToUtf8(number) + " is already used by " +
                   Cp1252ToUtf8(DescribeRecords(others)) +
                   ". The records share its receipt files, which print once, with the first.",
               kCaption, MsgIcon::Exclamation);
}

void OnReceiptNumberChanged(QWidget* owner, CKelvoraDoc& doc, const CRecord& record,
                            const std::string& before) {
    WarnIfReceiptNumberShared(owner, doc, record, record.m_receipt);
    OfferRename(owner, doc, record, before);
}
