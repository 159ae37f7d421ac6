#include "platform/frame/multi_doc_template.h"

#include "model/trip/document.h"
#include "platform/base/resource_registry.h"
#include "platform/doc/view.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/mdi_frame.h"
#include "platform/frame/win_app.h"

#include <QMdiArea>

CMDIChildWnd* CMultiDocTemplate::CreateNewFrame(CDocument* doc, CMDIChildWnd* other) {
    CMDIFrameWnd* main = AfxGetMainWnd();
    if (main == nullptr || doc == nullptr) {
        return nullptr;
    }
    CView* view = CreateView(doc);
    if (view == nullptr) {
        return nullptr;
    }
    auto* frame = new CMDIChildWnd(this);
    frame->setWidget(view);
    QIcon icon = LoadResourceIcon(GetResourceId());
    frame->setWindowIcon(icon.isNull() ? main->windowIcon() : icon);
    frame->setWindowTitle(QString::fromStdString(doc->GetTitle()));
    // The workspace places a window for the size it has when it is added.
    const QSize area = main->MdiArea()->viewport()->size();
    frame->resize(other != nullptr ? other->size()
                                   : QSize(area.width() * 3 / 4, area.height() * 3 / 4));
    main->MdiArea()->addSubWindow(frame);
    frame->hide();
    return frame;
}

CDocFrame* CMultiDocTemplate::CreateDocFrame(CDocument* doc, CDocFrame* other) {
    return CreateNewFrame(doc, dynamic_cast<CMDIChildWnd*>(other));
}
