#include "platform/frame/mdi_child.h"

#include "platform/dialog/contrast.h"
#include "platform/doc/doc_frames.h"
#include "platform/doc/doc_manager.h"
#include "platform/doc/doc_shell.h"
#include "platform/doc/view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>

namespace {

// The active title bar's colour: the desktop's highlight, darkened until its
// text reads at 4.5:1, also where the style lightens the bar's top by a fifth
// and writes it in white.
QColor TitleBarColor(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Active, QPalette::HighlightedText);
    QColor bar = WithContrast(palette.color(QPalette::Active, QPalette::Highlight), text, 4.5);
    if (ContrastRatio(text, Qt::black) > ContrastRatio(text, Qt::white)) {
        for (int step = 0; step < 60 && ContrastRatio(bar.lighter(120), Qt::white) < 4.5; ++step) {
            bar = bar.darker(104);
        }
    }
    return bar;
}

} // namespace

CMDIChildWnd::CMDIChildWnd(CDocTemplate* tmpl, QWidget* parent)
    : QMdiSubWindow(parent), m_template(tmpl) {
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::Highlight, TitleBarColor(colours));
    setPalette(colours);
    // The window menu shows its keys, but they belong to the main frame's
    // commands (Ctrl+F4 closes the window there, asking to save a trip's last
    // one): two actions on one key would leave the key doing nothing.
    if (QMenu* menu = systemMenu()) {
        for (QAction* action : menu->actions()) {
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    }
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
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    if (QMdiArea* area = mdiArea()) {
        area->setActiveSubWindow(this);
    }
    // After the title dialog nothing may hold the focus; the keys belong to
    // the main window then.
    if (QApplication::activeWindow() == nullptr) {
        window()->activateWindow();
    }
    if (CView* view = GetActiveView()) {
        view->setFocus();
    }
}

void CMDIChildWnd::MDIDestroy() {
    m_destroying = true;
    if (CView* view = GetActiveView()) {
        view->AttachDocument(nullptr);
    }
    close();
}

void CMDIChildWnd::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (CDocShell* shell = GetDocShell()) {
            shell->TitlesChanged();
        }
    }
}

void CMDIChildWnd::closeEvent(QCloseEvent* event) {
    if (!m_destroying) {
        CView* view = GetActiveView();
        CDocument* doc = view != nullptr ? view->GetDocument() : nullptr;
        CDocShell* shell = GetDocShell();
        if (doc != nullptr && shell != nullptr) {
            CDocManager& docs = shell->DocManager();
            const bool last = doc->GetViews().size() == 1;
            if (last && !docs.SaveModified(*doc)) {
                event->ignore();
                return;
            }
            view->AttachDocument(nullptr);
            if (last) {
                docs.DeleteDocument(doc);
            } else {
                UpdateFrameTitles(*doc);
            }
        }
    }
    QMdiSubWindow::closeEvent(event);
    // The MDI area picks the next window after this one has gone.
    QTimer::singleShot(0, [] {
        if (CDocShell* shell = GetDocShell()) {
            shell->FramesChanged();
        }
    });
}
