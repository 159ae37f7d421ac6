#pragma once

class CDocTemplate;
class CView;
class QString;
class QWidget;

// The window around a view, as documents and templates see it. The MDI child
// frame implements it; this folder never needs to know that window.
class CDocFrame {
public:
    virtual ~CDocFrame() = default;

    virtual CDocTemplate* GetDocTemplate() const = 0;
    virtual CView* GetActiveView() const = 0;
    // Shows the frame and makes it the active window.
    virtual void ActivateFrame() = 0;
    // Closes the frame without asking anything: its document is closing.
    virtual void MDIDestroy() = 0;
    // The caption: the document's title, with ":n" when it has several windows.
    virtual void SetFrameTitle(const QString& title) = 0;
    virtual QWidget* FrameWidget() = 0;
};
