#include "app/main_frame.h"

#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "platform/doc/doc_template.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/status_bar.h"
#include "platform/frame/toolbar.h"
#include "platform/help/help.h"
#include "platform/print/print_preview.h"
#include "resources/resource_ids.h"

#include <vector>

namespace {

constexpr unsigned kToolbarId = 0xE800;
constexpr unsigned kStatusBarId = 0xE801;

const std::vector<unsigned> kButtons = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT,   ID_EDIT_COPY, ID_EDIT_PASTE,
    0,           ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_FILE_PRINT, ID_APP_ABOUT, ID_CONTEXT_HELP,
};

const std::vector<unsigned> kIndicators = {
    0,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

} // namespace

CMainFrame::CMainFrame(TripWindowTemplates templates) : m_templates(templates) {
    OnCommand(ID_HELP_INDEX, [] { ShowHelp(); });
    OnCommand(ID_DEFAULT_HELP, [] { ShowHelp(); });
    OnCommand(ID_HELP_USING, [] { ShowHelp("using-help"); });
    OnCommand(ID_HELP, [this] { OnHelp(); });
    OnCommand(ID_CONTEXT_HELP, [this] { SetContextHelpMode(true); });
    RegisterWindowCommands();
}

int CMainFrame::OnCreate() {
    if (CMDIFrameWnd::OnCreate() == -1) {
        return -1;
    }
    m_wndToolBar = new CToolBar(this);
    if (!m_wndToolBar->Create(this, kToolbarId) ||
        !m_wndToolBar->LoadBitmap(LoadResourceBitmap(IDR_MAINFRAME)) ||
        !m_wndToolBar->SetButtons(kButtons)) {
        return -1;
    }
    m_wndStatusBar = new CStatusBar(this);
    if (!m_wndStatusBar->Create(this, kStatusBarId) ||
        !m_wndStatusBar->SetIndicators(kIndicators)) {
        return -1;
    }
    return 0;
}

void CMainFrame::OnHelp() {
    // The topic of the print preview or of the active window's kind, else
    // the start of the guide.
    CMDIChildWnd* child = MDIGetActive();
    if (WorkspacePreview() != nullptr) {
        ShowHelp(CommandHelpTopic(ID_FILE_PRINT_PREVIEW));
    } else if (child != nullptr && child->GetDocTemplate() != nullptr) {
        ShowHelp(WindowHelpTopic(child->GetDocTemplate()->GetResourceId()));
    } else {
        ShowHelp();
    }
}
