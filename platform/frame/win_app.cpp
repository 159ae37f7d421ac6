#include "platform/frame/win_app.h"

#include "platform/base/command_ids.h"
#include "platform/base/settings.h"
#include "platform/dialog/dialog_colors.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/doc/desktop_recent_files.h"
#include "platform/doc/doc_template.h"
#include "platform/frame/dialog_help_key.h"
#include "platform/frame/focus_keeper.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/mdi_frame.h"
#include "platform/print/print_preview.h"
#include "platform/print/print_setup_dialog.h"
#include "platform/print/printer.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace {

CWinApp* g_app = nullptr;

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

const std::string kSettings = "Settings";
constexpr int kHandOverRetryMs = 300;
const std::string kPreviewPages = "PreviewPages";

} // namespace

CWinApp::CWinApp()
    : m_focusKeeper(
          std::make_unique<CFocusKeeper>([this]() -> QWidget* { return m_mainWnd.get(); })),
      m_dialogHelp(std::make_unique<CDialogHelpKey>()) {
    g_app = this;
    SetDocShell(this);
    SetFrameHost(this);
    SetPreviewPagesStore(
        {[this] { return m_previewPages; }, [this](int pages) { SetPreviewPages(pages); }});
    OnCommand(ID_APP_EXIT, [this] { OnAppExit(); });
    for (std::size_t i = 0; i < CRecentFileList::kSize; ++i) {
        OnCommand(ID_FILE_MRU_FILE1 + static_cast<unsigned>(i), [this, i] { OnOpenRecentFile(i); });
    }
}

CWinApp::~CWinApp() {
    m_mainWnd.reset();
    if (g_app == this) {
        g_app = nullptr;
        SetDocShell(nullptr);
        SetFrameHost(nullptr);
        SetPreviewPagesStore({});
    }
}

int CWinApp::Run() {
    return QApplication::exec();
}

void CWinApp::SetDialogBkColor(COLORREF background, COLORREF text) {
    SetDialogColors(ToQColor(background), ToQColor(text));
}

void CWinApp::LoadStdProfileSettings() {
    m_recentFiles.Load();
    m_previewPages = CProfile::GetInt(kSettings, kPreviewPages, 1);
    if (m_previewPages != 1 && m_previewPages != 2) {
        m_previewPages = 1;
    }
}

void CWinApp::AddDocTemplate(CDocTemplate* tmpl) {
    m_docManager.AddDocTemplate(std::unique_ptr<CDocTemplate>(tmpl));
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    const QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    m_recentFiles.Add(absolute.toStdString());
    AddToDesktopRecentFiles(absolute);
}

CDocument* CWinApp::ActiveDocument() {
    CMDIChildWnd* child = m_mainWnd ? m_mainWnd->MDIGetActive() : nullptr;
    return child != nullptr ? child->GetActiveDocument() : nullptr;
}

QWidget* CWinApp::DialogOwner() {
    return m_mainWnd.get();
}

void CWinApp::FramesChanged() {
    if (m_mainWnd) {
        m_mainWnd->RecalcActiveState();
    }
}

void CWinApp::TitlesChanged() {
    if (m_mainWnd) {
        m_mainWnd->OnUpdateFrameTitle();
    }
}

void CWinApp::SetPreviewPages(int pages) {
    m_previewPages = pages;
    CProfile::WriteInt(kSettings, kPreviewPages, pages);
}

void CWinApp::SetMainWnd(CMDIFrameWnd* frame) {
    m_mainWnd.reset(frame);
}

void CWinApp::OnFileNew() {
    // Only a template with a new-file name makes new documents, so there is
    // nothing to choose.
    for (const auto& tmpl : m_docManager.Templates()) {
        if (!tmpl->GetDocString(CDocTemplate::fileNewName).empty()) {
            tmpl->OpenDocumentFile(std::string());
            return;
        }
    }
}

void CWinApp::OnFileOpen() {
    for (const auto& tmpl : m_docManager.Templates()) {
        if (tmpl->GetDocString(CDocTemplate::filterExt).empty()) {
            continue;
        }
        if (auto path = PromptFileOpen(GetMainWnd(), tmpl->GetFileFilter())) {
            OpenDocumentFile(*path);
        }
        return;
    }
}

void CWinApp::OnFilePrintSetup() {
    CPrintSetupDialog dialog(AppPrinter(), GetMainWnd());
    dialog.exec();
}

void CWinApp::OnAppExit() {
    if (m_mainWnd) {
        m_mainWnd->close();
    }
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
    for (const auto& tmpl : m_docManager.Templates()) {
        if (!tmpl->GetDocString(CDocTemplate::filterExt).empty()) {
            return tmpl->OpenDocumentFile(path);
        }
    }
    return nullptr;
}

void CWinApp::ProcessShellCommand() {
    if (m_commandLineFiles.empty()) {
        OnFileNew();
        return;
    }
    // A file that cannot be opened has had its message; the others still open.
    for (const std::string& path : m_commandLineFiles) {
        OpenDocumentFile(path);
    }
}

void CWinApp::OpenFromAnotherStart(const std::vector<std::string>& files) {
    // A dialog of this instance has the user's attention: the files wait for it.
    if (QApplication::activeModalWidget() != nullptr || !m_mainWnd) {
        QTimer::singleShot(kHandOverRetryMs, qApp, [this, files] { OpenFromAnotherStart(files); });
        return;
    }
    for (const std::string& path : files) {
        OpenDocumentFile(path);
    }
    if (m_mainWnd->isMinimized()) {
        m_mainWnd->showNormal();
    }
    m_mainWnd->raise();
    m_mainWnd->activateWindow();
}

void CWinApp::OnOpenRecentFile(std::size_t index) {
    const auto& files = m_recentFiles.Files();
    if (index >= files.size()) {
        return;
    }
    const std::string path = files[index];
    // A file that cannot be opened any more leaves the list.
    if (OpenDocumentFile(path) == nullptr) {
        m_recentFiles.Remove(index);
    }
}

CWinApp* AfxGetApp() {
    return g_app;
}

CMDIFrameWnd* AfxGetMainWnd() {
    return g_app != nullptr ? g_app->GetMainWnd() : nullptr;
}
