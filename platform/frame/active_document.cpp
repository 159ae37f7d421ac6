#include "platform/frame/active_document.h"

#include "platform/frame/mdi_child.h"
#include "platform/frame/mdi_frame.h"
#include "platform/frame/win_app.h"

CDocument* GetActiveDocument() {
    CMDIFrameWnd* main = AfxGetMainWnd();
    if (main == nullptr) {
        return nullptr;
    }
    CMDIChildWnd* child = main->MDIGetActive();
    return child != nullptr ? child->GetActiveDocument() : nullptr;
}
