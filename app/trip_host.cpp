#include "app/trip_host.h"

#include "dialogs/splash_dlg.h"
#include "model/cp1252.h"
#include "platform/mdi_frame.h"
#include "platform/message_box.h"
#include "platform/view.h"
#include "platform/win_app.h"

namespace {

CView* ActiveView() {
    CMDIFrameWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetActiveView() : nullptr;
}

} // namespace

bool CKelvoraTripHost::HasActiveView() const {
    return ActiveView() != nullptr;
}

void CKelvoraTripHost::ShowWarning(const std::string& text) {
    MessageBox(ActiveView(), Cp1252ToUtf8(text), "WARNING");
}

void CKelvoraTripHost::InvalidateActiveView() {
    if (CView* view = ActiveView())
        view->Invalidate(true);
}

void CKelvoraTripHost::ShowTitleDialog() {
    CSplashDlg dialog;
    dialog.DoModal();
}
