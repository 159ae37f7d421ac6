/*
 * Keeps a list of distinct views and passes each change on to them, leaving out the sender.
 */
#include "model/trip/document.h"

#include <algorithm>

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_pathName.clear();
    SetModifiedFlag(false);
    return true;
}

void CDocument::AddView(CDocObserver* view) {
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) {
        m_views.push_back(view);
    }
}

void CDocument::RemoveView(CDocObserver* view) {
    std::erase(m_views, view);
}

void CDocument::UpdateAllViews(CDocObserver* sender, long hint) {
    // A view may close itself, and so leave the list, while it updates.
    const std::vector<CDocObserver*> views = m_views;
    for (CDocObserver* view : views) {
        // The live list is asked again, so a view removed during an earlier OnUpdate is not
        // called.
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end()) {
            view->OnUpdate(sender, hint);
        }
    }
}
