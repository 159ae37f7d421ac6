#include "platform/doc/doc_template.h"

#include "model/trip/document.h"
#include "platform/base/translations.h"
#include "platform/doc/doc_frame.h"
#include "platform/doc/doc_frames.h"
#include "platform/doc/doc_shell.h"
#include "platform/doc/doc_store.h"
#include "platform/doc/file_messages.h"
#include "platform/doc/view.h"

#include <QFileInfo>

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

FileFilter CDocTemplate::GetFileFilter() const {
    return FileFilter{GetDocString(filterName), GetDocString(filterExt)};
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (m_manager == nullptr || !m_makeDocument) {
        return nullptr;
    }
    std::unique_ptr<CDocument> doc = m_makeDocument();
    if (!doc) {
        return nullptr;
    }
    std::unique_ptr<CCmdTarget> commands = m_makeCommands ? m_makeCommands(*doc) : nullptr;
    return m_manager->Adopt(std::move(doc), this, std::move(commands));
}

CView* CDocTemplate::CreateView(CDocument* doc) {
    if (doc == nullptr || !m_makeView) {
        return nullptr;
    }
    CView* view = m_makeView();
    if (view != nullptr) {
        view->AttachDocument(doc);
    }
    return view;
}

void CDocTemplate::InitialUpdateFrame(CDocFrame* frame, CDocument* doc, bool makeVisible) {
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
        UpdateFrameTitles(*doc);
    }
    if (CDocShell* shell = GetDocShell()) {
        shell->FramesChanged();
    }
}

CDocument* CDocTemplate::OpenDocumentFile(const std::string& path) {
    if (m_manager == nullptr) {
        return nullptr;
    }
    CDocStore& docs = *m_manager;
    if (!path.empty()) {
        if (CDocument* open = docs.FindOpen(path)) {
            auto frames = FramesOf(*open);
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
        CDocFrame* frame = CreateDocFrame(doc, nullptr);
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
    std::string title = DocumentTitle(QFileInfo(absolute).fileName().toStdString());
    if (docs.IsReadOnly(*doc)) {
        title += TranslateUtf8("CDocTemplate", " (read-only)");
    }
    doc->SetTitle(std::move(title));
    CDocFrame* frame = CreateDocFrame(doc, nullptr);
    if (frame == nullptr) {
        docs.DeleteDocument(doc);
        return nullptr;
    }
    if (CDocShell* shell = GetDocShell()) {
        shell->AddToRecentFileList(absolute.toStdString());
    }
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
