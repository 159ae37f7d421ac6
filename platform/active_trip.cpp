#include "platform/active_trip.h"

#include "model/kelvora_doc.h"
#include "platform/mdi_child.h"
#include "platform/mdi_frame.h"
#include "platform/win_app.h"

CKelvoraDoc* GetActiveTrip() {
    CMDIFrameWnd* main = AfxGetMainWnd();
    if (main == nullptr)
        return nullptr;
    CMDIChildWnd* child = main->MDIGetActive();
    if (child == nullptr)
        return nullptr;
    return dynamic_cast<CKelvoraDoc*>(child->GetActiveDocument());
}
