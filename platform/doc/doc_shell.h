#pragma once

#include <string>

class CDocManager;
class CDocument;
class QWidget;

// What documents, templates and views ask of the program around them: the
// main window and the application live above this folder and answer through
// this interface, installed once with SetDocShell.
class CDocShell {
public:
    virtual ~CDocShell() = default;

    virtual CDocManager& DocManager() = 0;
    // The document of the active window, or null.
    virtual CDocument* ActiveDocument() = 0;
    // The owner of file dialogs; may be null.
    virtual QWidget* DialogOwner() = 0;
    // A file just opened or saved goes first in the recent-file list.
    virtual void AddToRecentFileList(const std::string& path) = 0;
    // Frames came or went or changed their documents: the main window brings
    // its title, menu bar and command states up to date.
    virtual void FramesChanged() = 0;
    // A document's title changed: the main window's title follows.
    virtual void TitlesChanged() = 0;
};

// The shell of the running program (null before and after it); the shell
// passed in stays owned by the caller.
void SetDocShell(CDocShell* shell);
CDocShell* GetDocShell();
