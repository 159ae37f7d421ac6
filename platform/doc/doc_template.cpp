#include "platform/doc/doc_template.h"

#include "model/document.h"
#include "platform/base/resource_registry.h"
#include "platform/doc/doc_manager.h"
#include "platform/doc/view.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/mdi_frame.h"
#include "platform/frame/win_app.h"

#include <QFileInfo>
#include <QMdiArea>

CDocTemplate::CDocTemplate(unsigned resourceId, std::string docString, DocumentFactory makeDocument,
                           ViewFactory makeView)
    : m_resourceId(resourceId), m_docString(std::move(docString)),
      m_makeDocument(std::move(makeDocument)), m_makeView(std::move(makeView)) {}

std::string CDocTemplate::GetDocString(DocStringIndex index) const {
    std::size_t start = 0;
    for (int i = 0; i < static_cast<int>(index); ++i) {
        start = m_docString.find('\n', start);
        if (start == std::string::npos) {
            return {};
        }
        ++start;
    }
    const std::size_t end = m_docString.find('\n', start);
    return m_docString.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

CDocument* CDocTemplate::CreateNewDocument() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || !m_makeDocument) {
        return nullptr;
    }
    std::unique_ptr<CDocument> doc = m_makeDocument();
    if (!doc) {
        return nullptr;
    }
    std::unique_ptr<CCmdTarget> commands = m_makeCommands ? m_makeCommands(*doc) : nullptr;
    return app->GetDocManager().Adopt(std::move(doc), this, std::move(commands));
}

CMDIChildWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CMDIChildWnd* other) {
    CMDIFrameWnd* main = AfxGetMainWnd();
    if (main == nullptr || doc == nullptr || !m_makeView) {
        return nullptr;
    }
    CView* view = m_makeView();
    if (view == nullptr) {
        return nullptr;
    }
    auto* frame = new CMDIChildWnd(this);
    view->AttachDocument(doc);
    frame->setWidget(view);
    QIcon icon = LoadResourceIcon(m_resourceId);
    frame->setWindowIcon(icon.isNull() ? main->windowIcon() : icon);
    frame->setWindowTitle(QString::fromStdString(doc->GetTitle()));
    // The workspace places a window for the size it has when it is added.
    const QSize area = main->MdiArea()->viewport()->size();
    frame->resize(other != nullptr ? other->size()
                                   : QSize(area.width() * 3 / 4, area.height() * 3 / 4));
    main->MdiArea()->addSubWindow(frame);
    frame->hide();
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CMDIChildWnd* frame, CDocument* doc, bool makeVisible) {
    if (frame == nullptr) {
        return;
    }
    if (CView* view = frame->GetActiveView()) {
        view->OnInitialUpdate();
    }
    if (makeVisible) {
        frame->ActivateFrame();
    }
    if (doc != nullptr) {
        CDocManager::UpdateFrameTitles(*doc);
    }
    if (CMDIFrameWnd* main = AfxGetMainWnd()) {
        main->RecalcActiveState();
    }
}

CDocument* CDocTemplate::OpenDocumentFile(const std::string& path) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return nullptr;
    }
    CDocManager& docs = app->GetDocManager();
    if (!path.empty()) {
        if (CDocument* open = docs.FindOpen(path)) {
            auto frames = CDocManager::FramesOf(*open);
            if (!frames.empty()) {
                frames.front()->ActivateFrame();
            }
            return open;
        }
    }
    CDocument* doc = CreateNewDocument();
    if (doc == nullptr) {
        return nullptr;
    }
    if (path.empty()) {
        SetDefaultTitle(doc);
        CMDIChildWnd* frame = CreateNewFrame(doc, nullptr);
        if (frame == nullptr || !doc->OnNewDocument()) {
            docs.CloseDocument(doc);
            return nullptr;
        }
        InitialUpdateFrame(frame, doc, true);
        return doc;
    }
    // A file that cannot be read leaves no window behind.
    if (!docs.OnOpenDocument(*doc, path)) {
        docs.DeleteDocument(doc);
        return nullptr;
    }
    const QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    doc->SetPathName(absolute.toStdString());
    doc->SetTitle(QFileInfo(absolute).fileName().toStdString());
    CMDIChildWnd* frame = CreateNewFrame(doc, nullptr);
    if (frame == nullptr) {
        docs.DeleteDocument(doc);
        return nullptr;
    }
    app->AddToRecentFileList(absolute.toStdString());
    InitialUpdateFrame(frame, doc, true);
    return doc;
}

void CDocTemplate::SetDefaultTitle(CDocument* doc) {
    std::string name = GetDocString(docName);
    if (name.empty()) {
        name = GetDocString(windowTitle);
    }
    doc->SetTitle(name + std::to_string(++m_untitledCount));
}
