#pragma once

#include "platform/mdi_frame.h"

class CStatusBar;
class CToolBar;

// The program's main window with its toolbar and status bar.
class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    CMainFrame();

    int OnCreate() override;

    CToolBar* ToolBar() const { return m_wndToolBar; }
    CStatusBar* StatusBar() const { return m_wndStatusBar; }

private:
    void OnHelp();

    CToolBar* m_wndToolBar = nullptr;
    CStatusBar* m_wndStatusBar = nullptr;
};
