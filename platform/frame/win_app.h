#pragma once

#include "platform/base/cmd_target.h"
#include "platform/doc/doc_manager.h"
#include "platform/doc/doc_shell.h"
#include "platform/doc/recent_files.h"
#include "platform/frame/frame_host.h"
#include "platform/gdi/gdi_types.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDocTemplate;
class CDocument;
class CMDIFrameWnd;
class CDialogHelpKey;
class CFocusKeeper;

// The application object: one per run, made after the QApplication. The
// program derives from it and overrides InitInstance. It is the documents'
// shell: they reach the main window through it, and the frame's host.
class CWinApp : public CCmdTarget, public CDocShell, public CFrameHost {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // True when the program may run.
    virtual bool InitInstance() = 0;
    // The message loop, until the main window has closed; returns the exit code.
    int Run();

    // The background and text colours of the program's dialogs and message
    // boxes; the standard file, font and print dialogs keep the desktop's.
    void SetDialogBkColor(COLORREF background = RGB(192, 192, 192), COLORREF text = RGB(0, 0, 0));
    // The recent-file list and the preview page count from the profile.
    void LoadStdProfileSettings();
    // Registers a template; the application owns it from now on.
    void AddDocTemplate(CDocTemplate* tmpl);

    CDocManager& GetDocManager() { return m_docManager; }
    CRecentFileList& GetRecentFiles() { return m_recentFiles; }
    void AddToRecentFileList(const std::string& path) override;

    CDocManager& DocManager() override { return m_docManager; }
    CDocument* ActiveDocument() override;
    QWidget* DialogOwner() override;
    void FramesChanged() override;
    void TitlesChanged() override;

    bool RouteAppCommand(unsigned id, CCmdUI* pUI) override { return OnCmdMsg(id, pUI); }
    CRecentFileList& RecentFiles() override { return m_recentFiles; }

    // Pages shown side by side in print preview ("Settings"/"PreviewPages").
    int GetPreviewPages() const { return m_previewPages; }
    void SetPreviewPages(int pages);

    // The main window; the application owns it.
    void SetMainWnd(CMDIFrameWnd* frame);
    CMDIFrameWnd* GetMainWnd() const { return m_mainWnd.get(); }

    // The standard commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    // File > Open of path (also the recent-file list): the document or null.
    CDocument* OpenDocumentFile(const std::string& path);

    // The files named on the program's command line.
    void SetCommandLineFiles(std::vector<std::string> files) {
        m_commandLineFiles = std::move(files);
    }
    // What start-up does once the main window shows: each command-line file
    // opened in turn as File > Open opens it, or File > New when none was named.
    void ProcessShellCommand();
    // Another start of the program handed over its command line's files: each
    // is opened, or brought forward when open, and the main window comes to
    // the front.
    void OpenFromAnotherStart(const std::vector<std::string>& files);

private:
    void OnOpenRecentFile(std::size_t index);

    CDocManager m_docManager;
    CRecentFileList m_recentFiles;
    int m_previewPages = 1;
    std::vector<std::string> m_commandLineFiles;
    std::unique_ptr<CMDIFrameWnd> m_mainWnd;
    std::unique_ptr<CFocusKeeper> m_focusKeeper;
    std::unique_ptr<CDialogHelpKey> m_dialogHelp;
};

CWinApp* AfxGetApp();
CMDIFrameWnd* AfxGetMainWnd();
