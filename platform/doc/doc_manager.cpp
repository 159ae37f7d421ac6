#include "platform/doc/doc_manager.h"

#include "model/file/file_identity.h"
#include "model/file/same_file.h"
#include "model/file/trip_lock.h"
#include "model/trip/document.h"
#include "platform/base/command_ids.h"
#include "platform/base/translations.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/doc_frame.h"
#include "platform/doc/doc_shell.h"
#include "platform/doc/doc_template.h"
#include "platform/doc/file_messages.h"
#include "platform/doc/view.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace {

// The name the lock file gives the program.
const std::string kProgram = "kelvora";
// A change noticed while a dialog is open waits for it to close.
constexpr int kRetryMs = 500;

std::string FileTitle(const std::string& path) {
    return DocumentTitle(QFileInfo(QString::fromStdString(path)).fileName().toStdString());
}

std::string FolderOf(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

void Fail(const std::string& message) {
    AfxMessageBox(message, MsgIcon::Exclamation);
}

// The platform's own commands of every document: File Save, Save As, Close.
class CDocFileCommands : public CCmdTarget {
public:
    CDocFileCommands(CDocManager& manager, CDocument& doc) {
        OnCommand(ID_FILE_SAVE, [&manager, &doc] { manager.DoFileSave(doc); });
        OnCommand(ID_FILE_SAVE_AS, [&manager, &doc] { manager.DoSave(doc, std::string()); });
        OnCommand(ID_FILE_CLOSE, [&manager, &doc] {
            if (manager.SaveModified(doc)) {
                manager.CloseDocument(&doc);
            }
        });
    }
};

} // namespace

struct CDocManager::OpenDoc {
    std::unique_ptr<CDocument> doc;
    CDocTemplate* tmpl = nullptr;
    std::unique_ptr<CCmdTarget> commands;
    std::unique_ptr<CCmdTarget> fileCommands;
    // Held while the document is open for writing.
    CTripLock lock;
    bool readOnly = false;
    // The file as the document last read or wrote it.
    std::optional<FileIdentity> identity;
    // The file as it was when the user was last asked about a change
    // (nothing inside: it was gone), so that one change is asked about once.
    std::optional<std::optional<FileIdentity>> askedAbout;
};

CDocManager::CDocManager() = default;

CDocManager::~CDocManager() {
    for (auto& open : m_docs) {
        open->doc->DeleteContents();
    }
}

void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> tmpl) {
    tmpl->SetDocManager(this);
    m_templates.push_back(std::move(tmpl));
}

CDocument* CDocManager::Adopt(std::unique_ptr<CDocument> doc, CDocTemplate* tmpl,
                              std::unique_ptr<CCmdTarget> commands) {
    auto open = std::make_unique<OpenDoc>();
    open->fileCommands = std::make_unique<CDocFileCommands>(*this, *doc);
    open->doc = std::move(doc);
    open->tmpl = tmpl;
    open->commands = std::move(commands);
    CDocument* result = open->doc.get();
    m_docs.push_back(std::move(open));
    return result;
}

std::vector<CDocument*> CDocManager::Documents() const {
    std::vector<CDocument*> docs;
    for (const auto& open : m_docs) {
        docs.push_back(open->doc.get());
    }
    return docs;
}

CDocTemplate* CDocManager::TemplateOf(const CDocument* doc) const {
    for (const auto& open : m_docs) {
        if (open->doc.get() == doc) {
            return open->tmpl;
        }
    }
    return nullptr;
}

std::vector<CCmdTarget*> CDocManager::CommandTargetsOf(const CDocument* doc) const {
    for (const auto& open : m_docs) {
        if (open->doc.get() != doc) {
            continue;
        }
        std::vector<CCmdTarget*> targets;
        if (open->commands) {
            targets.push_back(open->commands.get());
        }
        targets.push_back(open->fileCommands.get());
        return targets;
    }
    return {};
}

CDocument* CDocManager::FindOpen(const std::string& path) const {
    for (const auto& open : m_docs) {
        const std::string& p = open->doc->GetPathName();
        if (!p.empty() && IsSameFile(p, path)) {
            return open->doc.get();
        }
    }
    return nullptr;
}

CDocManager::OpenDoc* CDocManager::Find(const CDocument* doc) const {
    for (const auto& open : m_docs) {
        if (open->doc.get() == doc) {
            return open.get();
        }
    }
    return nullptr;
}

bool CDocManager::IsReadOnly(const CDocument& doc) const {
    const OpenDoc* open = Find(&doc);
    return open != nullptr && open->readOnly;
}

bool CDocManager::OnOpenDocument(CDocument& doc, const std::string& path) {
    OpenDoc* open = Find(&doc);
    CTripLock lock;
    bool readOnly = false;
    // A file that is not there or not a file has its own message below.
    if (QFileInfo(QString::fromStdString(path)).isFile() &&
        lock.Acquire(path, kProgram) == CTripLock::State::Held) {
        switch (AfxChoiceBox(
            LockedOpenQuestion(path, DescribeOwner(lock.Owner())), MsgIcon::Question,
            {TranslateUtf8("CDocManager", "Open &Read-Only"),
             TranslateUtf8("CDocManager", "Open &Anyway"), TranslateUtf8("CDocManager", "Cancel")},
            0, 2)) {
        case 0:
            readOnly = true;
            break;
        case 1:
            break;
        default:
            return false;
        }
    }
    const FileResult result = doc.ReadFile(path);
    if (!result) {
        Fail(OpenFailureMessage(result, path));
        return false;
    }
    doc.SetModifiedFlag(false);
    if (open != nullptr) {
        if (lock.IsAcquired()) {
            open->lock = std::move(lock);
        }
        open->readOnly = readOnly;
        open->identity = IdentityOf(path);
        Watch(QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString());
    }
    return true;
}

void CDocManager::NoteFile(OpenDoc& open) {
    const std::string& path = open.doc->GetPathName();
    open.identity = IdentityOf(path);
    open.askedAbout.reset();
    Watch(path);
}

void CDocManager::Watch(const std::string& path) {
    if (path.empty()) {
        return;
    }
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, m_watcher.get(),
                         [this](const QString&) { CheckFilesOnDisk(); });
        // A file saved by renaming over it, or removed and made again, is
        // seen in its folder.
        QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(),
                         [this](const QString&) { CheckFilesOnDisk(); });
    }
    const QString file = QString::fromStdString(path);
    // A file replaced by a rename is another file: its watch starts anew.
    m_watcher->removePath(file);
    m_watcher->addPath(file);
    const QString folder = QString::fromStdString(FolderOf(path));
    if (!m_watcher->directories().contains(folder)) {
        m_watcher->addPath(folder);
    }
}

void CDocManager::CheckFilesOnDisk() {
    // A dialog may hold on to what the document holds: reading it again waits.
    if (QApplication::activeModalWidget() != nullptr) {
        if (m_watcher && !m_lookAgain) {
            m_lookAgain = true;
            QTimer::singleShot(kRetryMs, m_watcher.get(), [this] {
                m_lookAgain = false;
                CheckFilesOnDisk();
            });
        }
        return;
    }
    for (CDocument* doc : Documents()) {
        OpenDoc* open = Find(doc);
        const std::string& path = doc->GetPathName();
        if (open == nullptr || path.empty() || !open->identity) {
            continue;
        }
        const std::optional<FileIdentity> now = IdentityOf(path);
        if (now) {
            Watch(path);
        }
        if (now == open->identity) {
            continue;
        }
        if (now && !doc->IsModified()) {
            Reload(*open, false);
        } else if (doc->IsModified() && open->askedAbout != now) {
            // The window has edits: the user hears of the change now, and
            // Save asks again.
            switch (AskAboutDisk(*open, now)) {
            case DiskCheck::Save:
                // The user chose to write over what is there, or to make
                // the file again.
                open->identity = now;
                DoSave(*doc, path);
                break;
            case DiskCheck::SaveAs:
                DoSave(*doc, std::string());
                break;
            case DiskCheck::Cancel:
                break;
            }
        }
    }
}

bool CDocManager::Reload(OpenDoc& open, bool tell) {
    CDocument& doc = *open.doc;
    const std::string path = doc.GetPathName();
    const FileResult result = doc.ReadFile(path);
    if (!result) {
        // The document keeps what it held, and what it knew of its file: a
        // file caught half-way through another program's write is looked at
        // again when it changes, and a save asks before it writes over it.
        if (tell) {
            Fail(OpenFailureMessage(result, path));
        }
        return false;
    }
    // Reading the file into the open document has let it forget its undo steps.
    doc.SetModifiedFlag(false);
    NoteFile(open);
    doc.UpdateAllViews(nullptr);
    return true;
}

CDocManager::DiskCheck CDocManager::CheckBeforeSave(OpenDoc& open) {
    const std::string& path = open.doc->GetPathName();
    if (!open.identity) {
        return DiskCheck::Save;
    }
    const std::optional<FileIdentity> now = IdentityOf(path);
    if (now == open.identity) {
        return DiskCheck::Save;
    }
    return AskAboutDisk(open, now);
}

CDocManager::DiskCheck CDocManager::AskAboutDisk(OpenDoc& open,
                                                 const std::optional<FileIdentity>& now) {
    const std::string& path = open.doc->GetPathName();
    open.askedAbout = now;
    if (!now) {
        switch (AfxChoiceBox(GoneFromDiskQuestion(open.doc->GetTitle(), path), MsgIcon::Exclamation,
                             {TranslateUtf8("CDocManager", "&Save"),
                              TranslateUtf8("CDocManager", "Save &As..."),
                              TranslateUtf8("CDocManager", "Cancel")},
                             2, 2)) {
        case 0:
            return DiskCheck::Save;
        case 1:
            return DiskCheck::SaveAs;
        default:
            return DiskCheck::Cancel;
        }
    }
    switch (AfxChoiceBox(ChangedOnDiskQuestion(open.doc->GetTitle()), MsgIcon::Exclamation,
                         {TranslateUtf8("CDocManager", "&Reload it (your changes are lost)"),
                          TranslateUtf8("CDocManager", "Save &over it"),
                          TranslateUtf8("CDocManager", "Save &As..."),
                          TranslateUtf8("CDocManager", "Cancel")},
                         3, 3)) {
    case 0:
        Reload(open, true);
        return DiskCheck::Cancel;
    case 1:
        return DiskCheck::Save;
    case 2:
        return DiskCheck::SaveAs;
    default:
        return DiskCheck::Cancel;
    }
}

bool CDocManager::OnSaveDocument(CDocument& doc, const std::string& path) {
    const FileResult result = doc.WriteFile(path);
    if (!result) {
        // Nothing was written over the old file, and the trip stays as it is.
        Fail(SaveFailureMessage(result, path));
        return false;
    }
    doc.SetModifiedFlag(false);
    doc.OnSaved();
    return true;
}

bool CDocManager::DoSave(CDocument& doc, const std::string& path) {
    OpenDoc* open = Find(&doc);
    std::string target = path;
    if (!target.empty() && open != nullptr && target == doc.GetPathName()) {
        if (open->readOnly) {
            if (AfxMessageBox(ReadOnlyDocumentQuestion(FileTitle(doc.GetPathName())),
                              MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) {
                return false;
            }
            target.clear();
        } else {
            switch (CheckBeforeSave(*open)) {
            case DiskCheck::Save:
                break;
            case DiskCheck::SaveAs:
                target.clear();
                break;
            case DiskCheck::Cancel:
                return false;
            }
        }
    }
    if (target.empty()) {
        CDocTemplate* tmpl = TemplateOf(&doc);
        if (tmpl == nullptr) {
            return false;
        }
        std::string proposed = doc.GetPathName();
        if (proposed.empty()) {
            proposed = doc.GetTitle();
            const std::string ext = tmpl->GetDocString(CDocTemplate::filterExt);
            if (!ext.empty()) {
                proposed += ext;
            }
        }
        CDocShell* shell = GetDocShell();
        auto chosen = PromptFileSaveAs(shell != nullptr ? shell->DialogOwner() : nullptr,
                                       tmpl->GetFileFilter(), proposed);
        if (!chosen) {
            return false;
        }
        target = *chosen;
        if (open != nullptr && !doc.GetPathName().empty() &&
            IsSameFile(target, doc.GetPathName())) {
            // Save As onto its own file is Save, with its looks at the disk.
            return open->readOnly ? DoSave(doc, std::string()) : DoSave(doc, doc.GetPathName());
        }
    }
    CTripLock newLock;
    const bool ownFile = !doc.GetPathName().empty() && IsSameFile(target, doc.GetPathName());
    if (!ownFile) {
        // Two windows on one file would each write over the other's work.
        if (CDocument* other = FindOpen(target); other != nullptr && other != &doc) {
            Fail(OpenInWindowMessage(target, other->GetTitle()));
            return false;
        }
        if (newLock.Acquire(target, kProgram) == CTripLock::State::Held) {
            Fail(LockedSaveMessage(target, DescribeOwner(newLock.Owner())));
            return false;
        }
    }
    const FileResult result = doc.WriteFile(target);
    if (!result) {
        // Nothing was written over the old file, and the trip stays as it is.
        if (result.status == FileStatus::ReadOnlyOrDenied) {
            if (AfxMessageBox(SaveFailureMessage(result, target) + "\n\n" + SaveElsewhereQuestion(),
                              MsgIcon::Exclamation, MsgButtons::YesNo) == MsgResult::Yes) {
                return DoSave(doc, std::string());
            }
            return false;
        }
        Fail(SaveFailureMessage(result, target));
        return false;
    }
    doc.SetModifiedFlag(false);
    doc.OnSaved();
    const std::string previous = doc.GetPathName();
    doc.SetPathName(target);
    doc.SetTitle(FileTitle(target));
    if (open != nullptr) {
        if (!ownFile) {
            // The old file's lock goes with the old name.
            open->lock = std::move(newLock);
            open->readOnly = false;
        } else if (!open->lock.IsAcquired()) {
            // Opened anyway while another had it: once that one let go, the
            // lock is this window's.
            open->lock.Acquire(target, kProgram);
        }
        NoteFile(*open);
    }
    if (previous != target) {
        // The save stands either way; the user hears what did not follow it.
        if (const std::string trouble = doc.OnSavedAs(previous); !trouble.empty()) {
            Fail(trouble);
        }
    }
    if (CDocShell* shell = GetDocShell()) {
        shell->AddToRecentFileList(target);
    }
    UpdateFrameTitles(doc);
    return true;
}

bool CDocManager::DoFileSave(CDocument& doc) {
    return DoSave(doc, doc.GetPathName());
}

bool CDocManager::SaveModified(CDocument& doc) {
    if (!doc.IsModified()) {
        return true;
    }
    const std::string prompt = SaveChangesPrompt(doc.GetTitle());
    switch (AfxMessageBox(prompt, MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgResult::Cancel:
        return false;
    case MsgResult::No:
        return true;
    default:
        return DoFileSave(doc);
    }
}

bool CDocManager::SaveAllModified() {
    for (CDocument* doc : Documents()) {
        if (!SaveModified(*doc)) {
            return false;
        }
    }
    return true;
}

void CDocManager::CloseDocument(CDocument* doc) {
    for (CDocFrame* frame : FramesOf(*doc)) {
        frame->MDIDestroy();
    }
    DeleteDocument(doc);
}

void CDocManager::CloseAllDocuments() {
    for (CDocument* doc : Documents()) {
        CloseDocument(doc);
    }
}

void CDocManager::DeleteDocument(CDocument* doc) {
    auto it = std::find_if(m_docs.begin(), m_docs.end(),
                           [doc](const auto& open) { return open->doc.get() == doc; });
    if (it == m_docs.end()) {
        return;
    }
    // Views still attached (a frame about to go) must not reach the document.
    for (CDocObserver* observer : std::vector<CDocObserver*>(doc->GetViews())) {
        if (auto* view = dynamic_cast<CView*>(observer)) {
            view->AttachDocument(nullptr);
        }
    }
    doc->DeleteContents();
    auto keep = std::move(*it);
    m_docs.erase(it);
    if (m_watcher && !keep->doc->GetPathName().empty() &&
        FindOpen(keep->doc->GetPathName()) == nullptr) {
        m_watcher->removePath(QString::fromStdString(keep->doc->GetPathName()));
    }
}
