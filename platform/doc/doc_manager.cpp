#include "platform/doc/doc_manager.h"

#include "model/archive.h"
#include "model/document.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/doc_frame.h"
#include "platform/doc/doc_shell.h"
#include "platform/doc/doc_template.h"
#include "platform/doc/view.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const std::string kFailedToOpen = "Failed to open document.";
const std::string kFailedToSave = "Failed to save document.";
const std::string kDiskFull = "Destination disk drive is full.";

std::string Replace1(std::string text, const std::string& value) {
    const auto at = text.find("%1");
    if (at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

std::string NotFoundMessage(const std::string& path) {
    return Replace1("%1\nCannot find this file.\nPlease verify that the correct path and file "
                    "name are given.",
                    path);
}

std::string CannotReadMessage(const std::string& path) {
    return Replace1("Unable to read from %1, it is opened by someone else.", path);
}

std::string CannotWriteMessage(const std::string& path) {
    return Replace1("Unable to write to %1, it is read-only or opened by someone else.", path);
}

std::string FileTitle(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

bool IsDiskFull(const QFileDevice& file) {
    return errno == ENOSPC || file.errorString() == QString::fromLocal8Bit(std::strerror(ENOSPC));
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
    const QString wanted = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    for (const auto& open : m_docs) {
        const std::string& p = open->doc->GetPathName();
        if (!p.empty() && QFileInfo(QString::fromStdString(p)).absoluteFilePath() == wanted) {
            return open->doc.get();
        }
    }
    return nullptr;
}

std::vector<CDocFrame*> CDocManager::FramesOf(const CDocument& doc) {
    std::vector<CDocFrame*> frames;
    for (CDocObserver* observer : doc.GetViews()) {
        if (auto* view = dynamic_cast<CView*>(observer)) {
            if (CDocFrame* frame = view->GetParentFrame()) {
                frames.push_back(frame);
            }
        }
    }
    return frames;
}

bool CDocManager::OnOpenDocument(CDocument& doc, const std::string& path) {
    const QString qpath = QString::fromStdString(path);
    QFile file(qpath);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(qpath);
        if (!info.exists()) {
            Fail(NotFoundMessage(path));
        } else if (!info.isReadable()) {
            Fail(CannotReadMessage(path));
        } else {
            Fail(kFailedToOpen);
        }
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Fail(kFailedToOpen);
        return false;
    }
    doc.DeleteContents();
    doc.SetModifiedFlag(true);
    try {
        std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                            static_cast<std::size_t>(data.size()));
        CArchive ar(bytes);
        doc.Serialize(ar);
    } catch (const CArchiveException&) {
        doc.DeleteContents();
        Fail(kUnexpectedFileFormat);
        return false;
    }
    doc.SetModifiedFlag(false);
    return true;
}

bool CDocManager::OnSaveDocument(CDocument& doc, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        CArchive ar(bytes);
        doc.Serialize(ar);
    } catch (const std::exception&) {
        // Too many records, or a trip whose lists the program itself damaged:
        // either way nothing is written and the trip stays as it is.
        Fail(kFailedToSave);
        return false;
    }
    const QString qpath = QString::fromStdString(path);
    const QFileInfo target(qpath);
    // Renaming over a file would ignore its read-only mark, so check it first.
    if ((target.exists() && !target.isWritable()) || target.isDir()) {
        Fail(target.isDir() ? kFailedToSave : CannotWriteMessage(path));
        return false;
    }
    QSaveFile file(qpath);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo dir(target.absolutePath());
        if (dir.exists() && !dir.isWritable()) {
            Fail(CannotWriteMessage(path));
        } else if (IsDiskFull(file)) {
            Fail(kDiskFull);
        } else {
            Fail(kFailedToSave);
        }
        return false;
    }
    errno = 0;
    const auto size = static_cast<qint64>(bytes.size());
    const bool written =
        file.write(reinterpret_cast<const char*>(bytes.data()), size) == size && file.commit();
    if (!written) {
        Fail(IsDiskFull(file) ? kDiskFull : kFailedToSave);
        return false;
    }
    doc.SetModifiedFlag(false);
    return true;
}

bool CDocManager::DoSave(CDocument& doc, const std::string& path) {
    std::string target = path;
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
    }
    if (!OnSaveDocument(doc, target)) {
        return false;
    }
    const std::string previous = doc.GetPathName();
    doc.SetPathName(target);
    doc.SetTitle(FileTitle(target));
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
    const std::string prompt = Replace1("Save Changes to %1?", doc.GetTitle());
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
}

void CDocManager::UpdateFrameTitles(const CDocument& doc) {
    const auto frames = FramesOf(doc);
    const QString title = QString::fromStdString(doc.GetTitle());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i]->SetFrameTitle(frames.size() > 1 ? title + ':' + QString::number(i + 1) : title);
    }
    if (CDocShell* shell = GetDocShell()) {
        shell->TitlesChanged();
    }
}
