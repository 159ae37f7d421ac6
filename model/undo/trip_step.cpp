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

CGatheredUndoStep::CGatheredUndoStep(CKelvoraDoc& doc) : m_doc(doc), m_history(doc.GetHistory()) {
    if (m_history != nullptr) {
        m_before = std::make_unique<CTrip>(CopyOf(doc));
        doc.SetHistory(nullptr);
    }
}

CGatheredUndoStep::~CGatheredUndoStep() {
    Resume();
}

void CGatheredUndoStep::Resume() {
    // Something that replaced the trip's steps meanwhile keeps its own.
    if (m_history != nullptr && m_doc.GetHistory() == nullptr) {
        m_doc.SetHistory(m_history);
    }
    m_history = nullptr;
}

void CGatheredUndoStep::Done(const std::string& text) {
    CTripHistory* history = m_history;
    Resume();
    if (history == nullptr || m_doc.GetHistory() != history || !m_before) {
        return;
    }
    const auto was = FileBytesOf(*m_before);
    if (was && was == FileBytesOf(m_doc)) {
        return;
    }
    history->Add(text, std::make_unique<CWholeTripChange>(std::move(*m_before)));
    m_before.reset();
}
