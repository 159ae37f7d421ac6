#pragma once

class CCmdUI;
class CRecentFileList;

// What the main frame asks of the application around it: the application's
// own commands, after every window's, and the recent-file list for the File
// menu. The application is the host, installed for as long as it lives, so
// that the frame's windows never call the application itself.
class CFrameHost {
public:
    virtual ~CFrameHost() = default;

    virtual bool RouteAppCommand(unsigned id, CCmdUI* pUI) = 0;
    virtual CRecentFileList& RecentFiles() = 0;
};

// The host of the running program (null before and after it); the host
// passed in stays owned by the caller.
void SetFrameHost(CFrameHost* host);
CFrameHost* GetFrameHost();
