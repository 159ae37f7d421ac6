#include "model/undo/trip_step.h"

#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_history.h"
#include "model/undo/trip_change.h"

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

void CRecordUndoStep::Done(const std::string& text, std::size_t countAfter) {
    CTripHistory* history = m_doc.GetHistory();
    if (history == nullptr || !m_change || !m_change->Changed(m_doc, countAfter)) {
        return;
    }
    history->Add(text, std::move(m_change));
}
