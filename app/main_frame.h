#pragma once

#include "platform/frame/mdi_frame.h"

#include <functional>

class CDocTemplate;
class CStatusBar;
class CView;
class CToolBar;

// The templates of a trip's three kinds of window, which the View and
// Sorting menus open.
struct TripWindowTemplates {
    CDocTemplate* report = nullptr;
    CDocTemplate* rows = nullptr;
    CDocTemplate* projects = nullptr;
};

// The program's main window with its toolbar and status bar.
class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    explicit CMainFrame(TripWindowTemplates templates);

    int OnCreate() override;

    CToolBar* ToolBar() const { return m_wndToolBar; }
    CStatusBar* StatusBar() const { return m_wndStatusBar; }

private:
    void OnHelp();

    // View > Report View, Row View and Sorting > by Project/Client.
    void RegisterWindowCommands();
    void OnViewReport();
    void OnViewRows();
    void OnSortProject();
    // Brings the active trip's first window of a kind to the front, or opens
    // one from the template of that kind.
    void ShowTripWindow(const std::function<bool(const CView*)>& isKind, CDocTemplate* tmpl);

    TripWindowTemplates m_templates;
    CToolBar* m_wndToolBar = nullptr;
    CStatusBar* m_wndStatusBar = nullptr;
};
