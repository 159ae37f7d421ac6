#pragma once

#include "platform/base/cmd_target.h"
#include "platform/dialog/file_dialogs.h"

#include <functional>
#include <memory>
#include <string>

class CDocFrame;
class CDocStore;
class CDocument;
class CView;

// One kind of trip window: the document class it makes, the view it shows the
// document in, and its resources. The resource number selects the menu, the
// accelerator table, the icon and the document string. The kind of frame the
// view sits in is the derived template's (the MDI child frame's template).
class CDocTemplate {
public:
    // Fields of the document string, in its newline-separated order.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using ViewFactory = std::function<CView*()>;
    using DocCommandFactory = std::function<std::unique_ptr<CCmdTarget>(CDocument&)>;

    CDocTemplate(unsigned resourceId, std::string docString, DocumentFactory makeDocument,
                 ViewFactory makeView);
    virtual ~CDocTemplate() = default;

    unsigned GetResourceId() const { return m_resourceId; }
    // Empty when the document string has no such field.
    std::string GetDocString(DocStringIndex index) const;
    // The files of this template for the File Open and Save As dialogs.
    FileFilter GetFileFilter() const;
    // Set by the document manager that the template is registered with.
    void SetDocManager(CDocStore* manager) { m_manager = manager; }

    // The command target made for each document this template creates, asked
    // for commands after the view and before the frame (the trip's Data menu).
    void SetDocCommandFactory(DocCommandFactory factory) { m_makeCommands = std::move(factory); }

    // A new, empty document of this template (owned by the document manager).
    CDocument* CreateNewDocument();
    // A new view of this template, attached to doc; null when none was made.
    CView* CreateView(CDocument* doc);
    // A new frame with a new view of doc, hidden until its initial update.
    // other, when given, is the frame it copies its size from.
    virtual CDocFrame* CreateDocFrame(CDocument* doc, CDocFrame* other) = 0;
    // Runs the view's initial update and shows and activates the frame.
    void InitialUpdateFrame(CDocFrame* frame, CDocument* doc, bool makeVisible = true);
    // File > New (path empty) or File > Open: the document in a new frame, or
    // null when it could not be made or read (the messages have been shown).
    CDocument* OpenDocumentFile(const std::string& path);
    // "Kvr1", "Kvr2", ...: the document name and a running number.
    void SetDefaultTitle(CDocument* doc);

private:
    unsigned m_resourceId;
    std::string m_docString;
    DocumentFactory m_makeDocument;
    ViewFactory m_makeView;
    DocCommandFactory m_makeCommands;
    CDocStore* m_manager = nullptr;
    unsigned m_untitledCount = 0;
};
