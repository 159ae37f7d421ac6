#pragma once

#include "platform/base/cmd_target.h"

#include <QMdiSubWindow>

class CDocTemplate;
class CDocument;
class CView;

// The frame of one view inside the main frame's MDI area. Every trip window
// is one of these, whatever its template.
class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget {
    Q_OBJECT
public:
    explicit CMDIChildWnd(CDocTemplate* tmpl, QWidget* parent = nullptr);
    ~CMDIChildWnd() override;

    CDocTemplate* GetDocTemplate() const { return m_template; }
    CView* GetActiveView() const;
    CDocument* GetActiveDocument() const;
    // Shows the frame and makes it the active MDI child.
    void ActivateFrame();
    // Closes the frame without asking anything: its document is closing.
    void MDIDestroy();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CDocTemplate* m_template;
    bool m_destroying = false;
};
