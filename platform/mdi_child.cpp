#include "platform/mdi_child.h"

#include "platform/view.h"

#include <QCloseEvent>
#include <QMdiArea>

CMDIChildWnd::CMDIChildWnd(CDocTemplate* tmpl, QWidget* parent)
    : QMdiSubWindow(parent), m_template(tmpl) {
    setAttribute(Qt::WA_DeleteOnClose);
}

CMDIChildWnd::~CMDIChildWnd() = default;

CView* CMDIChildWnd::GetActiveView() const {
    return qobject_cast<CView*>(widget());
}

CDocument* CMDIChildWnd::GetActiveDocument() const {
    CView* view = GetActiveView();
    return view != nullptr ? view->GetDocument() : nullptr;
}

void CMDIChildWnd::ActivateFrame() {
    show();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void CMDIChildWnd::OnUpdateFrameTitle() {}

void CMDIChildWnd::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
}
