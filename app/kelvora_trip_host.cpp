#include "app/kelvora_trip_host.h"

#include "dialogs/splash_dlg.h"
#include "model/text/cp1252.h"
#include "platform/base/translations.h"
#include "platform/dialog/desktop_files.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/view.h"
#include "platform/frame/mdi_frame.h"
#include "platform/frame/win_app.h"

#include <QStatusBar>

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
    MessageBox(ActiveView(), TranslatedModelText("CKelvoraDoc", Cp1252ToUtf8(text)),
               TranslateUtf8("CKelvoraTripHost", "WARNING"));
}

void CKelvoraTripHost::InvalidateActiveView() {
    if (CView* view = ActiveView()) {
        view->Invalidate(true);
    }
}

void CKelvoraTripHost::ShowTitleDialog() {
    CSplashDlg dialog;
    dialog.DoModal();
}

void CKelvoraTripHost::ShowStatus(const std::string& text) {
    if (CMDIFrameWnd* main = AfxGetMainWnd()) {
        main->statusBar()->showMessage(
            QString::fromStdString(TranslatedModelText("CKelvoraDoc", text)));
    }
}

void CKelvoraTripHost::ShowMessage(const std::string& text) {
    MessageBox(ActiveView(), text, "Kelvora", MsgIcon::Exclamation);
}

bool CKelvoraTripHost::MoveToTrash(const std::string& path) {
    return MoveToDesktopTrash(path).has_value();
}

bool CKelvoraTripHost::ConfirmNoDefault(const std::string& question) {
    return MessageBox(nullptr, question, "Kelvora", MsgIcon::Question,
                      MsgButtons::YesNoNoDefault) == MsgResult::Yes;
}
