#include "model/trip_step.h"

#include "model/kelvora_doc.h"
#include "model/trip_change.h"
#include "model/trip_history.h"

void AsOneUndoStep(CKelvoraDoc& doc, const std::string& text, const std::function<void()>& change) {
    CTripHistory* history = doc.GetHistory();
    if (history == nullptr) {
        change();
        return;
    }
    CTrip before = CopyOf(doc);
    change();
    const auto was = FileBytesOf(before);
    if (was && was == FileBytesOf(doc)) {
        return;
    }
    history->Add(text, std::make_unique<CWholeTripChange>(std::move(before)));
}

CRecordUndoStep::CRecordUndoStep(CKelvoraDoc& doc, Category c, std::size_t first, std::size_t count)
    : m_doc(doc) {
    if (doc.GetHistory() != nullptr) {
        m_change = std::make_unique<CRecordRangeChange>(doc, c, first, count);
    }
}

CRecordUndoStep::~CRecordUndoStep() = default;

void AddReceiptFilesStep(CKelvoraDoc& doc, const std::string& text, ReceiptFilesDone files) {
    CTripHistory* history = doc.GetHistory();
    if (history != nullptr && !files.empty()) {
        history->Add(text, std::make_unique<CReceiptFilesChange>(doc, nullptr, std::move(files)));
    }
}

void CRecordUndoStep::Done(const std::string& text, std::size_t countAfter,
                           ReceiptFilesDone files) {
    CTripHistory* history = m_doc.GetHistory();
    if (history == nullptr || !m_change) {
        return;
    }
    std::unique_ptr<CTripChange> change;
    if (m_change->Changed(m_doc, countAfter)) {
        change = std::move(m_change);
    }
    if (!files.empty()) {
        change = std::make_unique<CReceiptFilesChange>(m_doc, std::move(change), std::move(files));
    }
    if (change) {
        history->Add(text, std::move(change));
    }
}
