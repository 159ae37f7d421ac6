#include "platform/frame/mdi_frame.h"

#include "model/trip/document.h"
#include "platform/base/command_ids.h"
#include "platform/base/translations.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/doc_manager.h"
#include "platform/doc/doc_shell.h"
#include "platform/doc/doc_template.h"
#include "platform/doc/recent_files.h"
#include "platform/doc/view.h"
#include "platform/frame/command_actions.h"
#include "platform/frame/frame_host.h"
#include "platform/frame/mdi_child.h"
#include "platform/help/help.h"
#include "platform/print/print_preview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

// Dynamic entries of a menu (recent files, window list) carry this property.
constexpr const char* kDynamic = "kelvoraDynamic";

unsigned CommandOf(const QAction* action) {
    return CCommandActions::CommandOf(action);
}

// The commands that leave a print preview over the workspace as it is: they
// neither change the trip nor show, move or close its windows. Every other
// command ends the preview first, so that what it does is seen, and acts on
// the windows as the preview leaves them.
bool KeepsPreview(unsigned id) {
    switch (id) {
    case ID_FILE_PRINT_PREVIEW:
    case ID_VIEW_STATUS_BAR:
    case ID_APP_ABOUT:
    case ID_APP_EXIT:
    case ID_HELP_INDEX:
    case ID_HELP_USING:
    case ID_CONTEXT_HELP:
    case ID_HELP:
    case ID_DEFAULT_HELP:
        return true;
    default:
        return false;
    }
}

// Ends the print preview over the workspace, if one shows; false when none did.
bool EndWorkspacePreview() {
    CPrintPreview* preview = WorkspacePreview();
    if (preview == nullptr) {
        return false;
    }
    preview->Close();
    return true;
}

} // namespace

CMDIFrameWnd::CMDIFrameWnd()
    : m_mdiArea(new QMdiArea(this)), m_commands(new CCommandActions(this)) {
    setCentralWidget(m_mdiArea);
    SetPreviewHost(this);
    m_mdiArea->setBackground(QBrush(QColor(128, 128, 128)));
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { RecalcActiveState(); });
    connect(m_commands, &CCommandActions::commandTriggered, this,
            [this](unsigned id) { ExecuteCommand(id); });

    OnCommand(ID_WINDOW_NEW, [this] { NewWindow(); });
    OnCommand(ID_WINDOW_CASCADE, [this] { Cascade(); });
    OnCommand(ID_WINDOW_TILE_HORZ, [this] { TileHorizontally(); });
    OnCommand(ID_WINDOW_ARRANGE, [this] { ArrangeIcons(); });
    OnCommand(ID_WINDOW_NEXT, [this] { m_mdiArea->activateNextSubWindow(); });
    OnCommand(ID_WINDOW_PREV, [this] { m_mdiArea->activatePreviousSubWindow(); });
    // As the window's close box: the last window of a trip asks to save it.
    OnCommand(ID_WINDOW_CLOSE, [this] {
        if (CMDIChildWnd* child = MDIGetActive()) {
            child->close();
        }
    });
    for (unsigned id : {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE,
                        ID_WINDOW_NEXT, ID_WINDOW_PREV, ID_WINDOW_CLOSE}) {
        OnUpdateCommand(id, [this](CCmdUI* ui) { ui->Enable(MDIGetActive() != nullptr); });
    }

    OnCommand(ID_VIEW_TOOLBAR, [this] {
        if (auto* bar = findChild<QToolBar*>()) {
            bar->setVisible(!bar->isVisible());
        }
    });
    // The preview's buttons stand in for the toolbar while it shows.
    OnUpdateCommand(ID_VIEW_TOOLBAR, [this](CCmdUI* ui) {
        auto* bar = findChild<QToolBar*>();
        const bool hiddenForPreview =
            std::find(m_barsHiddenForPreview.begin(), m_barsHiddenForPreview.end(), bar) !=
            m_barsHiddenForPreview.end();
        ui->Enable(bar != nullptr && WorkspacePreview() == nullptr);
        ui->SetCheck(bar != nullptr && (!bar->isHidden() || hiddenForPreview));
    });
    OnCommand(ID_VIEW_STATUS_BAR, [this] {
        if (auto* bar = findChild<QStatusBar*>()) {
            bar->setVisible(!bar->isVisible());
        }
    });
    OnUpdateCommand(ID_VIEW_STATUS_BAR, [this](CCmdUI* ui) {
        auto* bar = findChild<QStatusBar*>();
        ui->Enable(bar != nullptr);
        ui->SetCheck(bar != nullptr && !bar->isHidden());
    });
    // The menus and dialogs are made in their language at start, so the
    // choice takes effect with the next start.
    OnCommand(ID_VIEW_ENGLISH, [] {
        const bool english = !EnglishChosen();
        if (!ChooseEnglish(english)) {
            AfxMessageBox(TranslateUtf8("CMDIFrameWnd", "The choice could not be stored in the "
                                                        "settings file."));
            return;
        }
        AfxMessageBox(
            english
                ? TranslateUtf8("CMDIFrameWnd", "Kelvora shows its texts in English from its next "
                                                "start.")
                : TranslateUtf8("CMDIFrameWnd", "Kelvora shows its texts in the desktop's language "
                                                "from its next start."),
            MsgIcon::Information);
    });
    OnUpdateCommand(ID_VIEW_ENGLISH, [](CCmdUI* ui) { ui->SetCheck(EnglishChosen()); });
}

CMDIFrameWnd::~CMDIFrameWnd() {
    if (PreviewHost() == this) {
        SetPreviewHost(nullptr);
    }
    // The workspace outlives this frame's own part while QWidget takes down
    // its children, and tells of the last window going: nobody may hear it.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    if (m_helpMode) {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }
}

QWidget* CMDIFrameWnd::PreviewWorkspace(QWidget* window) {
    return window != nullptr && m_mdiArea->isAncestorOf(window) ? m_mdiArea : nullptr;
}

void CMDIFrameWnd::PreviewShown(bool shown) {
    if (shown) {
        for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
            if (!bar->isHidden()) {
                bar->hide();
                m_barsHiddenForPreview.push_back(bar);
            }
        }
        return;
    }
    for (QToolBar* bar : m_barsHiddenForPreview) {
        bar->show();
    }
    m_barsHiddenForPreview.clear();
    // The keyboard goes back to the active window.
    if (QMdiSubWindow* sub = m_mdiArea->currentSubWindow(); sub != nullptr && sub->widget()) {
        sub->widget()->setFocus();
    }
}

bool CMDIFrameWnd::LoadFrame(unsigned id) {
    m_resourceId = id;
    setWindowIcon(LoadResourceIcon(id));
    m_commands->Build(id);
    ShowMenuBar(id);
    if (OnCreate() == -1) {
        return false;
    }
    OnUpdateFrameTitle();
    UpdateCommandStates();
    return true;
}

int CMDIFrameWnd::OnCreate() {
    return 0;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    return qobject_cast<CMDIChildWnd*>(m_mdiArea->currentSubWindow());
}

CView* CMDIFrameWnd::GetActiveView() const {
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::ChildFrames() const {
    std::vector<CMDIChildWnd*> frames;
    for (QMdiSubWindow* w : m_mdiArea->subWindowList()) {
        if (auto* frame = qobject_cast<CMDIChildWnd*>(w)) {
            frames.push_back(frame);
        }
    }
    return frames;
}

bool CMDIFrameWnd::RouteCommand(unsigned id, CCmdUI* pUI) {
    if (CMDIChildWnd* child = MDIGetActive()) {
        if (CView* view = child->GetActiveView()) {
            if (view->OnCmdMsg(id, pUI)) {
                return true;
            }
            CDocShell* shell = GetDocShell();
            if (CDocument* doc = view->GetDocument(); doc != nullptr && shell != nullptr) {
                for (CCmdTarget* target : shell->DocManager().CommandTargetsOf(doc)) {
                    if (target->OnCmdMsg(id, pUI)) {
                        return true;
                    }
                }
            }
        }
        if (child->OnCmdMsg(id, pUI)) {
            return true;
        }
    }
    if (OnCmdMsg(id, pUI)) {
        return true;
    }
    CFrameHost* host = GetFrameHost();
    return host != nullptr && host->RouteAppCommand(id, pUI);
}

bool CMDIFrameWnd::IsCommandEnabled(unsigned id) {
    CCmdUI ui;
    ui.m_nID = id;
    return RouteCommand(id, &ui) && ui.m_handled && ui.m_enabled;
}

void CMDIFrameWnd::ExecuteCommand(unsigned id) {
    if (m_helpMode) {
        SetContextHelpMode(false);
        // The recent files share one place in the guide.
        const bool recent = id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4;
        ShowHelp(CommandHelpTopic(recent ? ID_FILE_MRU_FILE1 : id));
        return;
    }
    if (!IsCommandEnabled(id)) {
        return;
    }
    if (!KeepsPreview(id) && EndWorkspacePreview() && id == ID_WINDOW_CLOSE) {
        // The window in front was the preview.
        UpdateCommandStates();
        return;
    }
    RouteCommand(id, nullptr);
    UpdateCommandStates();
}

QAction* CMDIFrameWnd::CommandAction(unsigned id) const {
    return m_commands->Action(id);
}

void CMDIFrameWnd::UpdateCommandStates() {
    std::map<unsigned, CCmdUI> states;
    for (QAction* action : m_commands->Actions()) {
        const unsigned id = CommandOf(action);
        if (CCommandActions::IsGrayed(action)) {
            action->setEnabled(false);
            continue;
        }
        auto [state, fresh] = states.try_emplace(id);
        CCmdUI& ui = state->second;
        if (fresh) {
            ui.m_nID = id;
            ui.m_handled = RouteCommand(id, &ui) && ui.m_handled;
        }
        // In context help mode every command can be picked, for its help.
        action->setEnabled(m_helpMode || (ui.m_handled && ui.m_enabled));
        action->setCheckable(ui.m_checked);
        action->setChecked(ui.m_checked);
        CCommandActions::ShowText(action, ui.m_text);
    }
}

void CMDIFrameWnd::OnUpdateFrameTitle() {
    QString title = QString::fromStdString(LoadResourceString(m_resourceId));
    if (CMDIChildWnd* child = MDIGetActive()) {
        // A maximized window has no title bar of its own: the main title
        // names it as its caption does, ":2" and all. The workspace adds its
        // own "[...]" only to a title that does not hold one yet.
        if (child->isMaximized() && !child->isHidden()) {
            title += " - [" + child->windowTitle() + "]";
        } else if (CDocument* doc = child->GetActiveDocument()) {
            title += " - " + QString::fromStdString(doc->GetTitle());
        }
    }
    setWindowTitle(title);
}

void CMDIFrameWnd::RecalcActiveState() {
    CMDIChildWnd* child = MDIGetActive();
    unsigned menuId = m_resourceId;
    unsigned accelId = 0;
    if (child != nullptr && child->GetDocTemplate() != nullptr) {
        const unsigned tmplId = child->GetDocTemplate()->GetResourceId();
        if (FindMenu(tmplId) != nullptr) {
            menuId = tmplId;
        }
        if (FindAccelerators(tmplId) != nullptr) {
            accelId = tmplId;
        }
    }
    if (menuId != m_menuId) {
        ShowMenuBar(menuId);
    }
    m_commands->SetWindowAccelerators(accelId);
    OnUpdateFrameTitle();
    UpdateCommandStates();
    // The workspace activates the next window when the active one closes
    // but leaves the keyboard with nobody: the keys belong to its view.
    QWidget* focus = QApplication::focusWidget();
    if (child != nullptr && child->GetActiveView() != nullptr &&
        (focus == nullptr || (focus->window() == this && !child->isAncestorOf(focus)))) {
        child->GetActiveView()->setFocus();
    }
}

void CMDIFrameWnd::ShowMenuBar(unsigned id) {
    m_menuId = id;
    auto [menus, fresh] = m_menus.try_emplace(id);
    if (fresh) {
        if (const MenuResource* menu = FindMenu(id)) {
            for (const MenuItem& popup : *menu) {
                menus->second.append(BuildMenu(MenuText(popup.text), popup, this));
            }
        }
    }
    QMenuBar* bar = menuBar();
    bar->clear();
    for (QMenu* menu : menus->second) {
        bar->addMenu(menu);
    }
}

QMenu* CMDIFrameWnd::BuildMenu(const QString& title, const MenuItem& popup, QWidget* parent) {
    auto* menu = new QMenu(title, parent);
    for (const MenuItem& item : popup.items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup:
            menu->addMenu(BuildMenu(MenuText(item.text), item, menu));
            break;
        case MenuItem::Kind::Command:
            menu->addAction(m_commands->ForMenuItem(item));
            break;
        }
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    UpdateRecentFiles(menu);
    return menu;
}

void CMDIFrameWnd::UpdateMenu(QMenu* menu) {
    UpdateRecentFiles(menu);
    UpdateWindowList(menu);
    UpdateCommandStates();
}

void CMDIFrameWnd::UpdateRecentFiles(QMenu* menu) {
    QAction* placeholder = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->property(kDynamic).toString() == "mru") {
            delete action;
        } else if (CommandOf(action) == ID_FILE_MRU_FILE1) {
            placeholder = action;
        }
    }
    if (placeholder == nullptr) {
        return;
    }
    CFrameHost* host = GetFrameHost();
    const std::vector<std::string> files =
        host != nullptr ? host->RecentFiles().Files() : std::vector<std::string>();
    placeholder->setVisible(files.empty());
    placeholder->setEnabled(false);
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto* action =
            new QAction(QString::fromStdString(CRecentFileList::MenuText(i, files[i])), menu);
        const unsigned id = ID_FILE_MRU_FILE1 + static_cast<unsigned>(i);
        action->setData(id);
        action->setProperty(kDynamic, "mru");
        action->setStatusTip(QString::fromStdString(CommandPrompt(id)));
        connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
        menu->insertAction(placeholder, action);
    }
}

void CMDIFrameWnd::UpdateWindowList(QMenu* menu) {
    bool isWindowMenu = false;
    for (QAction* action : menu->actions()) {
        if (action->property(kDynamic).toString() == "window") {
            delete action;
        } else if (CommandOf(action) == ID_WINDOW_NEW) {
            isWindowMenu = true;
        }
    }
    if (!isWindowMenu) {
        return;
    }
    const auto frames = ChildFrames();
    if (frames.empty()) {
        return;
    }
    QAction* separator = menu->addSeparator();
    separator->setProperty(kDynamic, "window");
    CMDIChildWnd* active = MDIGetActive();
    int number = 0;
    for (CMDIChildWnd* frame : frames) {
        if (frame->isHidden() && !frame->isMinimized()) {
            continue;
        }
        QAction* action =
            menu->addAction("&" + QString::number(++number) + " " + frame->windowTitle());
        action->setProperty(kDynamic, "window");
        action->setCheckable(true);
        action->setChecked(frame == active);
        QPointer<CMDIChildWnd> target(frame);
        connect(action, &QAction::triggered, this, [this, target] {
            if (m_helpMode) {
                SetContextHelpMode(false);
                ShowHelp(CommandHelpTopic(ID_WINDOW_NEW));
            } else if (!target.isNull()) {
                EndWorkspacePreview();
                target->ActivateFrame();
            }
        });
    }
}

int CMDIFrameWnd::LineUpIcons(bool raise) {
    // Minimized windows line up from the bottom left of the workspace, a row
    // above the last when one is full.
    const QRect area = m_mdiArea->viewport()->rect();
    int x = 0;
    int rowBottom = area.height();
    int rowHeight = 0;
    int top = area.height();
    for (CMDIChildWnd* frame : ChildFrames()) {
        if (!frame->isMinimized() || frame->isHidden()) {
            continue;
        }
        const QSize size = frame->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            rowBottom -= rowHeight;
            rowHeight = 0;
        }
        frame->move(x, rowBottom - size.height());
        if (raise) {
            frame->raise();
        }
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
        top = std::min(top, rowBottom - size.height());
    }
    return area.height() - top;
}

QRect CMDIFrameWnd::AreaAboveIcons() {
    const QRect area = m_mdiArea->viewport()->rect();
    return QRect(area.left(), area.top(), area.width(),
                 std::max(area.height() - LineUpIcons(false), 1));
}

void CMDIFrameWnd::ArrangeIcons() {
    LineUpIcons(true);
}

void CMDIFrameWnd::TileHorizontally() {
    // Qt's own tiling sets two or three windows side by side; tiled
    // horizontally they lie one above the other, each as wide as the area, so
    // every window keeps the report's full width. From four windows on they
    // form columns, the last column taking the windows left over. The rows of
    // minimized windows stay free.
    std::vector<CMDIChildWnd*> frames;
    const QList<QMdiSubWindow*> stacked = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        auto* frame = qobject_cast<CMDIChildWnd*>(*it);
        if (frame != nullptr && !frame->isHidden() && !frame->isMinimized()) {
            frames.push_back(frame);
        }
    }
    if (frames.empty()) {
        return;
    }
    const QRect area = AreaAboveIcons();
    const int count = static_cast<int>(frames.size());
    const int cols = std::max(static_cast<int>(std::sqrt(static_cast<double>(count))), 1);
    int rows = count / cols;
    const int width = area.width() / cols;
    std::size_t next = 0;
    for (int c = 0; c < cols && next < frames.size(); ++c) {
        if (c == cols - 1) {
            rows = count - static_cast<int>(next);
        }
        const int rowHeight = area.height() / rows;
        for (int r = 0; r < rows && next < frames.size(); ++r, ++next) {
            CMDIChildWnd* frame = frames[next];
            if (frame->isMaximized()) {
                frame->showNormal();
            }
            frame->setGeometry(c * width, r * rowHeight, width, rowHeight);
        }
    }
}

void CMDIFrameWnd::Cascade() {
    // Qt's own cascade gives each window its size hint, which for a trip
    // window is little more than its title bar. Here each window steps one
    // title bar down and right from the one below it and is as large as the
    // area above the minimized windows allows for the whole stack to fit; the
    // active window ends on top.
    std::vector<CMDIChildWnd*> frames;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::StackingOrder)) {
        auto* frame = qobject_cast<CMDIChildWnd*>(sub);
        if (frame != nullptr && !frame->isHidden() && !frame->isMinimized()) {
            frames.push_back(frame);
        }
    }
    if (frames.empty()) {
        return;
    }
    const QRect area = AreaAboveIcons();
    const int step = std::max(
        frames.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frames.front()),
        1);
    // Past the steps that leave each window half the area, the stack starts
    // again at the top left.
    const int most = std::max(std::min(area.width(), area.height()) / 2 / step, 1);
    const int steps = std::min(static_cast<int>(frames.size()), most);
    const QSize size(area.width() - (steps - 1) * step, area.height() - (steps - 1) * step);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int k = static_cast<int>(i) % steps;
        if (frames[i]->isMaximized()) {
            frames[i]->showNormal();
        }
        frames[i]->setGeometry(QRect(QPoint(k * step, k * step), size));
        frames[i]->raise();
    }
}

void CMDIFrameWnd::NewWindow() {
    CMDIChildWnd* child = MDIGetActive();
    if (child == nullptr || child->GetDocTemplate() == nullptr) {
        return;
    }
    CDocument* doc = child->GetActiveDocument();
    if (doc == nullptr) {
        return;
    }
    CDocTemplate* tmpl = child->GetDocTemplate();
    if (CDocFrame* frame = tmpl->CreateDocFrame(doc, child)) {
        tmpl->InitialUpdateFrame(frame, doc, true);
    }
}

void CMDIFrameWnd::SetContextHelpMode(bool on) {
    if (on == m_helpMode) {
        return;
    }
    m_helpMode = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
        qApp->installEventFilter(this);
    } else {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }
    UpdateCommandStates();
}

bool CMDIFrameWnd::eventFilter(QObject* watched, QEvent* event) {
    if (!m_helpMode) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        SetContextHelpMode(false);
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    // A click reaches the window system's window first and the widget under
    // the mouse after it: only the widget tells what was clicked.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Menus open as ever; the item picked then shows its help.
    if (qobject_cast<QMenuBar*>(widget) != nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    SetContextHelpMode(false);
    ShowHelp(HelpTopicAt(widget));
    return true;
}

QString CMDIFrameWnd::HelpTopicAt(QWidget* widget) const {
    CPrintPreview* preview = WorkspacePreview();
    if (preview != nullptr && (widget == preview || preview->isAncestorOf(widget))) {
        return CommandHelpTopic(ID_FILE_PRINT_PREVIEW);
    }
    if (auto* button = qobject_cast<QToolButton*>(widget);
        button != nullptr && button->defaultAction() != nullptr) {
        return CommandHelpTopic(CommandOf(button->defaultAction()));
    }
    for (QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<CMDIChildWnd*>(w);
            frame != nullptr && frame->GetDocTemplate() != nullptr) {
            return WindowHelpTopic(frame->GetDocTemplate()->GetResourceId());
        }
        if (qobject_cast<QStatusBar*>(w) != nullptr) {
            return CommandHelpTopic(ID_VIEW_STATUS_BAR);
        }
        if (qobject_cast<QToolBar*>(w) != nullptr) {
            return CommandHelpTopic(ID_VIEW_TOOLBAR);
        }
    }
    // The workspace between the windows.
    return CommandHelpTopic(ID_WINDOW_NEW);
}

void CMDIFrameWnd::closeEvent(QCloseEvent* event) {
    if (CDocShell* shell = GetDocShell()) {
        CDocManager& docs = shell->DocManager();
        if (!docs.SaveAllModified()) {
            event->ignore();
            return;
        }
        docs.CloseAllDocuments();
    }
    event->accept();
}
