#pragma once

class QWidget;

// Where print previews are shown. The main window gives a preview its whole
// workspace, as a view of its own with the preview's buttons in place of its
// toolbar, and gets it back as it was when the preview closes; without a
// host a preview covers the window of what it shows.
class CPreviewHost {
public:
    virtual ~CPreviewHost() = default;

    // The workspace a preview of what lives in window covers; null when the
    // host has no part in that window.
    virtual QWidget* PreviewWorkspace(QWidget* window) = 0;
    // A preview over the workspace starts or ends.
    virtual void PreviewShown(bool shown) = 0;
};

// The host of the previews to come; null for none.
void SetPreviewHost(CPreviewHost* host);
CPreviewHost* PreviewHost();
