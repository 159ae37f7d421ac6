/*
 * Ties the trip's contents to its file, its undo history and its host, and works without the last
 * two.
 */
#include "model/trip/kelvora_doc.h"

#include "model/trip/trip_file.h"
#include "model/trip/trip_history.h"
#include "model/trip/trip_host.h"

CKelvoraDoc::~CKelvoraDoc() {
    DeleteContents();
}

bool CKelvoraDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return false;
    }
    // DeleteContents emptied only the record lists; this replaces the rest of the trip.
    CTrip::operator=(CTrip::New());
    m_selectedProject.clear();
    if (m_history != nullptr) {
        m_history->Reset();
    }
    if (m_host != nullptr) {
        m_host->ShowTitleDialog();
    }
    return true;
}

void CKelvoraDoc::DeleteContents() {
    for (CRecordList& list : m_lists) {
        list.clear();
    }
}

FileResult CKelvoraDoc::ReadFile(const std::string& path) {
    TripLoad load = LoadTripFile(path);
    // After a failed load the open trip and its undo steps stay untouched.
    if (load.result) {
        CTrip::operator=(std::move(load.trip));
        OnReloadedFromDisk();
    }
    return load.result;
}

void CKelvoraDoc::OnReloadedFromDisk() {
    // Reset comes before the host check, so the steps are forgotten even without a host.
    if (m_history != nullptr && m_history->Reset() && m_host != nullptr) {
        m_host->ShowStatus(kUndoForgotten);
    }
}

void CKelvoraDoc::OnSaved() {
    if (m_history != nullptr) {
        m_history->MarkClean();
    }
}

FileResult CKelvoraDoc::WriteFile(const std::string& path) const {
    return SaveTripFile(path, *this);
}
