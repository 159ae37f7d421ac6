#pragma once

#include "platform/base/cmd_target.h"
#include "platform/base/resource_registry.h"
#include "platform/print/preview_host.h"

#include <QList>
#include <QMainWindow>
#include <map>
#include <vector>

class CCommandActions;
class CMDIChildWnd;
class CView;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

// The main window: an MDI area holding the trip windows, the menu bar of the
// active window's template, the commands' actions and the routing of commands.
// The actions' enabled and checked states follow the active window: they are
// brought up to date when it changes, after every command, and when a menu
// opens.
//
// A print preview takes over the whole workspace, its buttons standing in for
// the toolbars, and gives it back as it was.
class CMDIFrameWnd : public QMainWindow, public CCmdTarget, public CPreviewHost {
    Q_OBJECT
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // Takes the title, menu, accelerators and icon of resource id, makes the
    // commands' actions from every menu; calls OnCreate. False when creation
    // fails.
    bool LoadFrame(unsigned id);
    // After the frame's own parts exist: the toolbar and status bar. Returns
    // -1 to fail the creation.
    virtual int OnCreate();

    QMdiArea* MdiArea() const { return m_mdiArea; }
    // The current trip window (it stays current while a dialog has the focus).
    CMDIChildWnd* MDIGetActive() const;
    CView* GetActiveView() const;
    std::vector<CMDIChildWnd*> ChildFrames() const;

    QWidget* PreviewWorkspace(QWidget* window) override;
    void PreviewShown(bool shown) override;

    // Runs a command (pUI null) or asks for its state, along the route: active
    // view, its document's command targets, active child frame, this frame,
    // the application. False when nothing handles it.
    bool RouteCommand(unsigned id, CCmdUI* pUI);
    // Runs id when something handles it and it is enabled.
    void ExecuteCommand(unsigned id);
    bool IsCommandEnabled(unsigned id);
    // The action of command id that menus, toolbar and keys share, or null.
    QAction* CommandAction(unsigned id) const;
    // Enables and checks every command's actions by the commands' states.
    void UpdateCommandStates();
    // Title, menu bar and accelerators after the active window changed.
    void OnUpdateFrameTitle();
    void RecalcActiveState();

    // The menu bar's current resource number (the frame's own, or the active
    // window's template's).
    unsigned CurrentMenuId() const { return m_menuId; }

    // Context help mode (Shift+F1): the next command or click shows help.
    void SetContextHelpMode(bool on);
    bool InContextHelpMode() const { return m_helpMode; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the menus of resource id in the menu bar, made the first time.
    void ShowMenuBar(unsigned id);
    QMenu* BuildMenu(const QString& title, const MenuItem& popup, QWidget* parent);
    void UpdateMenu(QMenu* menu);
    void UpdateRecentFiles(QMenu* menu);
    void UpdateWindowList(QMenu* menu);
    // Lines the minimized windows up along the bottom of the workspace, on
    // top of the others when raise is set; returns the height of their rows.
    int LineUpIcons(bool raise);
    // The workspace above the rows of minimized windows, which it lines up.
    QRect AreaAboveIcons();
    // Where the guide tells of the widget clicked in context help mode.
    QString HelpTopicAt(QWidget* widget) const;
    void ArrangeIcons();
    void TileHorizontally();
    void Cascade();
    void NewWindow();

    unsigned m_resourceId = 0;
    unsigned m_menuId = 0;
    QMdiArea* m_mdiArea;
    CCommandActions* m_commands;
    std::map<unsigned, QList<QMenu*>> m_menus;
    bool m_helpMode = false;
    std::vector<QToolBar*> m_barsHiddenForPreview;
};
