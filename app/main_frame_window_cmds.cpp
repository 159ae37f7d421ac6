#include "app/main_frame.h"
#include "dialogs/projects_dlg.h"
#include "model/trip/kelvora_doc.h"
#include "model/undo/trip_step.h"
#include "platform/base/command_ids.h"
#include "platform/base/translations.h"
#include "platform/doc/doc_template.h"
#include "platform/frame/mdi_child.h"
#include "views/kelvora_view.h"
#include "views/project_view.h"
#include "views/row_view.h"

namespace {

template <class View> bool IsA(const CView* view) {
    return dynamic_cast<const View*>(view);
}

} // namespace

void CMainFrame::RegisterWindowCommands() {
    OnCommand(ID_VIEW_REPORT, [this] { OnViewReport(); });
    OnCommand(ID_VIEW_ROWS, [this] { OnViewRows(); });
    OnCommand(ID_SORT_PROJECT, [this] { OnSortProject(); });
}

void CMainFrame::ShowTripWindow(const std::function<bool(const CView*)>& isKind,
                                CDocTemplate* tmpl) {
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active != nullptr ? active->GetActiveDocument() : nullptr;
    if (doc == nullptr || tmpl == nullptr) {
        return;
    }
    for (CDocObserver* observer : doc->GetViews()) {
        auto* view = dynamic_cast<CView*>(observer);
        if (view == nullptr || !isKind(view)) {
            continue;
        }
        if (CDocFrame* frame = view->GetParentFrame()) {
            frame->ActivateFrame();
        }
        return;
    }
    if (CDocFrame* frame = tmpl->CreateDocFrame(doc, nullptr)) {
        tmpl->InitialUpdateFrame(frame, doc, true);
    }
}

void CMainFrame::OnViewReport() {
    ShowTripWindow(IsA<CKelvoraView>, m_templates.report);
}

void CMainFrame::OnViewRows() {
    ShowTripWindow(IsA<CRowView>, m_templates.rows);
}

void CMainFrame::OnSortProject() {
    CMDIChildWnd* active = MDIGetActive();
    auto* trip =
        active != nullptr ? dynamic_cast<CKelvoraDoc*>(active->GetActiveDocument()) : nullptr;
    if (trip == nullptr) {
        return;
    }
    CProjectsDlg dlg;
    for (std::size_t i = 0; i < CProjectsDlg::kCount; ++i) {
        dlg.m_names[i] = trip->m_projectNames[i];
    }
    if (dlg.DoModal() == IDOK) {
        AsOneUndoStep(*trip, TranslateUtf8("CMainFrame", "Projects/Clients"), [&] {
            bool changed = false;
            for (std::size_t i = 0; i < CProjectsDlg::kCount; ++i) {
                changed = changed || trip->m_projectNames[i] != dlg.m_names[i];
                trip->m_projectNames[i] = dlg.m_names[i];
            }
            // The trip file keeps the names: closing must offer to save new
            // ones. No window is redrawn for them; each shows them when it
            // next draws.
            if (changed) {
                trip->SetModifiedFlag();
            }
        });
    }
    ShowTripWindow(IsA<CProjectView>, m_templates.projects);
}
