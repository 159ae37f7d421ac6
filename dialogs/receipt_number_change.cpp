#include "dialogs/receipt_number_change.h"

#include "dialogs/message_text.h"
#include "model/receipts/receipt_folder.h"
#include "model/text/cp1252.h"
#include "model/trip/kelvora_doc.h"
#include "platform/dialog/message_box.h"

namespace {

const std::string kCaption = "Kelvora";

std::string Tr(const char* pattern, std::initializer_list<std::string> parts) {
    return MessageText("ReceiptNumberChange", pattern, parts);
}

std::vector<FileRenamed> OfferRename(QWidget* owner, const CKelvoraDoc& doc, const CRecord& record,
                                     const std::string& before) {
    if (doc.GetPathName().empty() || !UsableAsReceiptName(before) ||
        !UsableAsReceiptName(record.m_receipt) || !RecordsHolding(doc, before, &record).empty()) {
        return {};
    }
    const std::filesystem::path folder = ReceiptFolderOf(doc.GetPathName());
    std::vector<std::string> numbers = ReceiptNumbers(doc);
    numbers.push_back(before);
    const ReceiptListing listing = ListReceiptFolder(folder, numbers);
    const std::vector<const ReceiptFile*> files = listing.FilesOf(before);
    if (files.empty()) {
        return {};
    }
    std::string names;
    for (const ReceiptFile* file : files) {
        names += (names.empty() ? "" : ", ") + file->path.filename().string();
    }
    if (MessageBox(owner,
                   Tr(QT_TRANSLATE_NOOP("ReceiptNumberChange",
                                        "The receipt files %1 carry the old receipt number %2. "
                                        "Rename them to %3?"),
                      {names, Cp1252ToUtf8(before), Cp1252ToUtf8(record.m_receipt)}),
                   kCaption, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) {
        return {};
    }
    std::vector<FileRenamed> done;
    const FolderResult renamed =
        RenameReceiptFiles(folder, numbers, before, record.m_receipt, &done);
    if (!renamed.ok) {
        MessageBox(owner,
                   Tr(QT_TRANSLATE_NOOP("ReceiptNumberChange",
                                        "The receipt files of %1 could not all be renamed in the "
                                        "folder %2 (%3)."),
                      {Cp1252ToUtf8(before), folder.string(), renamed.detail}),
                   kCaption, MsgIcon::Exclamation);
    }
    return done;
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
               Tr(QT_TRANSLATE_NOOP("ReceiptNumberChange",
                                    "The receipt number %1 is already used by %2. The records "
                                    "share its receipt files, which print once, with the first."),
                  {Cp1252ToUtf8(number), Cp1252ToUtf8(DescribeRecords(others))}),
               kCaption, MsgIcon::Exclamation);
}

std::vector<FileRenamed> OnReceiptNumberChanged(QWidget* owner, CKelvoraDoc& doc,
                                                const CRecord& record, const std::string& before) {
    WarnIfReceiptNumberShared(owner, doc, record, record.m_receipt);
    return OfferRename(owner, doc, record, before);
}
