#pragma once

#include "model/file/file_identity.h"
#include "platform/base/cmd_target.h"
#include "platform/doc/doc_frames.h"
#include "platform/doc/doc_store.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDocFrame;
class QFileSystemWatcher;
class CDocTemplate;
class CDocument;

// Owns the templates and the open documents, and runs the document lifecycle:
// reading and writing files with their messages, the save prompt, closing.
class CDocManager : public CDocStore {
public:
    CDocManager();
    ~CDocManager() override;
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    void AddDocTemplate(std::unique_ptr<CDocTemplate> tmpl);
    const std::vector<std::unique_ptr<CDocTemplate>>& Templates() const { return m_templates; }

    // Takes a new document made by tmpl, with its command target (may be null).
    CDocument* Adopt(std::unique_ptr<CDocument> doc, CDocTemplate* tmpl,
                     std::unique_ptr<CCmdTarget> commands) override;
    std::vector<CDocument*> Documents() const;
    CDocTemplate* TemplateOf(const CDocument* doc) const;
    // The targets asked for a document's commands: the program's own first,
    // then the platform's (Save, Save As, Close).
    std::vector<CCmdTarget*> CommandTargetsOf(const CDocument* doc) const;
    // The open document with this file, by whatever path it was opened.
    CDocument* FindOpen(const std::string& path) const override;

    // Takes the file's lock and reads the file into doc; false (after its
    // message) when that fails, and when the user cancels opening a trip
    // that somebody else has open.
    bool OnOpenDocument(CDocument& doc, const std::string& path) override;
    // Writes doc to path atomically; false (after its message) when that fails,
    // leaving the old file and the document as they were.
    bool OnSaveDocument(CDocument& doc, const std::string& path);
    // Save As when path is empty, else Save. A save over the document's own
    // file first looks whether another program changed, moved or removed it
    // since it was read or saved, and asks; a save under another name is
    // refused when that file is open in another window or another instance.
    bool DoSave(CDocument& doc, const std::string& path);
    // File > Save: Save As for a document never saved.
    bool DoFileSave(CDocument& doc);
    // "Save Changes to %1?" for a modified document: false when the user
    // cancels or the save fails.
    bool SaveModified(CDocument& doc);
    bool SaveAllModified();
    // Closes every frame of doc and deletes it.
    void CloseDocument(CDocument* doc) override;
    void CloseAllDocuments();
    // Deletes a document that has no frames left.
    void DeleteDocument(CDocument* doc) override;
    // Opened read-only, because somebody else had it open: Save offers Save As.
    bool IsReadOnly(const CDocument& doc) const override;
    // Looks at once at every open document's file, as a change noticed on
    // the disk does: a document without edits whose file another program
    // changed is read again.
    void CheckFilesOnDisk();

private:
    struct OpenDoc;
    OpenDoc* Find(const CDocument* doc) const;
    enum class DiskCheck { Save, SaveAs, Cancel };
    DiskCheck CheckBeforeSave(OpenDoc& open);
    // The question about a file changed (now) or gone (nothing) on the disk;
    // Reload is done here.
    DiskCheck AskAboutDisk(OpenDoc& open, const std::optional<FileIdentity>& now);
    // Reads the document's file again; tell: a file that does not read has its message.
    bool Reload(OpenDoc& open, bool tell);
    // The file as it is now is the one the document holds.
    void NoteFile(OpenDoc& open);
    void Watch(const std::string& path);

    std::unique_ptr<QFileSystemWatcher> m_watcher;
    // A look at the files waits for a dialog to close.
    bool m_lookAgain = false;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::vector<std::unique_ptr<OpenDoc>> m_docs;
};
