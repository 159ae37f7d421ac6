#pragma once

#include "platform/base/cmd_target.h"
#include "platform/doc/doc_frame.h"

#include <QMdiSubWindow>

class CDocTemplate;
class CDocument;
class CView;

// The frame of one view inside the main frame's MDI area. Every trip window
// is one of these, whatever its template.
class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget, public CDocFrame {
    Q_OBJECT
public:
    explicit CMDIChildWnd(CDocTemplate* tmpl, QWidget* parent = nullptr);
    ~CMDIChildWnd() override;

    CDocTemplate* GetDocTemplate() const override { return m_template; }
    CView* GetActiveView() const override;
    CDocument* GetActiveDocument() const;
    // Shows the frame and makes it the active MDI child.
    void ActivateFrame() override;
    void MDIDestroy() override;
    void SetFrameTitle(const QString& title) override { setWindowTitle(title); }
    QWidget* FrameWidget() override { return this; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Maximizing and restoring change the main window's title.
    void changeEvent(QEvent* event) override;

private:
    CDocTemplate* m_template;
    bool m_destroying = false;
};
