/*
 * Shows the trip's records with their receipt files in a tree and lets the user attach, open, give
 * away or remove those files. Fill builds the tree anew from the document and the receipt folder,
 * and stores record pointers and file paths in the rows. The Selected... methods read them back
 * from the current row, and UpdateButtons and the handlers go by what they return. Attach and Give
 * change the folder first, then pass through GiveNumber, which sets the record's number and
 * records the undo step. A handler that changed something calls Fill again, since the rows do not
 * follow the document by themselves.
 */
#include "dialogs/receipts_dlg.h"

#include "dialogs/message_text.h"
#include "dialogs/receipt_number_change.h"
#include "dialogs/receipt_number_dlg.h"
#include "model/receipts/receipt_copy.h"
#include "model/receipts/receipt_folder.h"
#include "model/receipts/trip_receipts.h"
#include "model/text/cp1252.h"
#include "model/trip/kelvora_doc.h"
#include "model/undo/trip_step.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/desktop_files.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/doc_manager.h"
#include "platform/doc/doc_shell.h"
#include "platform/gdi/cp1252_qt.h"
#include "platform/gdi/image_check.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Looks pattern up in the translations of CReceiptsDlg and puts parts in for %1, %2 and so on.
// QT_TRANSLATE_NOOP at the calls only marks the literal for translation and hands it on unchanged,
// so both must name the same context.
std::string Tr(const char* pattern, std::initializer_list<std::string> parts = {}) {
    return MessageText("CReceiptsDlg", pattern, parts);
}

// Which roles a row carries tells what it is: a record's row has only kRecordRole, a file's row
// has kFileRole and kKindRole, a group heading has none. SelectedRecord, SelectedKind and
// SelectedFile depend on this.
constexpr int kRecordRole = Qt::UserRole;
constexpr int kFileRole = Qt::UserRole + 1;
constexpr int kKindRole = Qt::UserRole + 2;

// What a file row of the list is.
enum FileKind : int { kReceipt, kUnmatched, kOutside };

DlgTemplate ReceiptsTemplate() {
    using D = CReceiptsDlg;
    // Where the receipts are kept and what is wrong with them: a few lines.
    DlgControl folder = Label("", 7, 186, 366);
    // The label needs an id of its own, as OnInitDialog and Fill look it up to set its wrapping
    // and text.
    folder.id = D::IDC_FOLDER;
    folder.cy = 40;
    return {
        D::IDD,
        QT_TRANSLATE_NOOP("CReceiptsDlg", "Receipts"),
        380,
        230,
        8,
        "MS Sans Serif",
        true,
        {
            Label(QT_TRANSLATE_NOOP("CReceiptsDlg", "&Transactions and their receipt files:"), 7,
                  7),
            TreeList(D::IDC_LIST, 7, 18, 310, 144,
                     {QT_TRANSLATE_NOOP("CReceiptsDlg", "Category"),
                      QT_TRANSLATE_NOOP("CReceiptsDlg", "Date"),
                      QT_TRANSLATE_NOOP("CReceiptsDlg", "Receipt #"),
                      QT_TRANSLATE_NOOP("CReceiptsDlg", "Amount"),
                      QT_TRANSLATE_NOOP("CReceiptsDlg", "Currency")}),
            Button(D::IDC_ATTACH, QT_TRANSLATE_NOOP("CReceiptsDlg", "&Attach..."), 323, 18),
            Button(D::IDC_OPEN, QT_TRANSLATE_NOOP("CReceiptsDlg", "&Open"), 323, 36),
            Button(D::IDC_GIVE, QT_TRANSLATE_NOOP("CReceiptsDlg", "&Give to..."), 323, 54),
            Button(D::IDC_REMOVE, QT_TRANSLATE_NOOP("CReceiptsDlg", "&Remove"), 323, 72),
            Button(D::IDC_NEW_RECORD,
                   QT_TRANSLATE_NOOP("CReceiptsDlg", "N&ew record from receipt..."), 7, 166, 110),
            Button(IDCANCEL, QT_TRANSLATE_NOOP("CReceiptsDlg", "Close"), 323, 148),
            folder,
        }};
}

// A field that holds the blank value shows nothing.
QString Shown(const std::string& field) {
    return field == kBlank ? QString() : QStringFromCp1252(field);
}

QString FileName(const fs::path& path) {
    return QString::fromStdString(path.filename().string());
}

bool DesktopOpen(const std::string& path) {
    // The name is copied into the callback, which so needs nothing of this call's locals when it
    // reports a failure.
    const std::string name = fs::path(path).filename().string();
    return OpenWithDesktop(path, [name](const std::string& why) {
        MessageBox(nullptr,
                   Tr(QT_TRANSLATE_NOOP("CReceiptsDlg", "The desktop could not show %1 (%2)."),
                      {name, why}),
                   "Kelvora", MsgIcon::Exclamation);
    });
}

// What is wrong with the trip's receipts, one sentence a line.
std::string Troubles(const CKelvoraDoc& doc, const ReceiptListing& listing) {
    // Each sentence brings its own leading line break, so Fill can append the result straight to
    // the line about the folder, and a trip without troubles adds nothing.
    std::string text;
    for (const SharedReceiptNumber& shared : SharedReceiptNumbers(doc)) {
        // Numbers and record descriptions are Windows-1252 and have to be converted for the
        // message.
        text +=
            "\n" + Tr(QT_TRANSLATE_NOOP("CReceiptsDlg", "Receipt number %1 is held by %2: its "
                                                        "files print once, with the first."),
                      {Cp1252ToUtf8(shared.number), Cp1252ToUtf8(DescribeRecords(shared.records))});
    }
    for (const fs::path& link : listing.outside) {
        text += "\n" + Tr(QT_TRANSLATE_NOOP("CReceiptsDlg",
                                            "%1 leads out of the receipt folder: it is no receipt "
                                            "and is never printed, copied or opened."),
                          {link.filename().string()});
    }
    return text;
}

bool SaveThroughShell(CKelvoraDoc& doc) {
    CDocShell* shell = GetDocShell();
    // No shell counts as not saved, which makes OnAttach stop.
    return shell != nullptr && shell->DocManager().DoFileSave(doc);
}

} // namespace

// The steps that reach outside the dialog or wait for the user's choice are held in callable
// members, set here to the desktop's versions. The handlers call the members, so another function
// put there takes effect without a change to them. The default m_chooseRecord holds this and is of
// use only as long as the dialog lives.
CReceiptsDlg::CReceiptsDlg(CKelvoraDoc& doc, QWidget* parent)
    : CDialog(ReceiptsTemplate(), parent), m_chooseFile([](QWidget* owner) {
          return ChooseReceiptFile(owner, Tr(QT_TRANSLATE_NOOP("CReceiptsDlg", "Attach Receipt")));
      }),
      m_openFile(DesktopOpen), m_moveToTrash(MoveToDesktopTrash), m_saveTrip(SaveThroughShell),
      m_chooseRecord(
          [this](const std::vector<CRecord*>& offered) { return ChooseRecordFromMenu(offered); }),
      m_doc(doc) {
    OnCommand(IDC_ATTACH, [this] { OnAttach(); });
    OnCommand(IDC_OPEN, [this] { OnOpen(); });
    OnCommand(IDC_GIVE, [this] { OnGive(); });
    OnCommand(IDC_REMOVE, [this] { OnRemove(); });
    OnCommand(IDC_NEW_RECORD, [this] { OnNewRecord(); });
}

QTreeWidget* CReceiptsDlg::List() const {
    return GetDlgItemAs<QTreeWidget>(IDC_LIST);
}

bool CReceiptsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    QTreeWidget* list = List();
    list->header()->setStretchLastSection(true);
    if (auto* label = GetDlgItemAs<QLabel>(IDC_FOLDER)) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Connected before Fill, so that the buttons follow the current row from the first one on.
    connect(list, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    // Activating a row goes the same way as OnOK: a file opens, a transaction gets a receipt
    // attached.
    connect(list, &QTreeWidget::itemActivated, this, [this] { OnOK(); });
    Fill();
    list->setFocus();
    // The focus was set just above; by the MFC convention, false keeps the dialog from moving it
    // to its first control.
    return false;
}

// Makes the Delete key in the list do what the Remove button does. Returning true ends the event
// there, so the tree does not handle the key as well; everything else goes on to CDialog.
bool CReceiptsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnRemove();
        return true;
    }
    return CDialog::eventFilter(watched, event);
}

// Rebuilds the whole tree and makes the row of the file select current, or the first record's row
// if select is empty or no longer listed. Items held from before the call are gone after clear(),
// so callers keep a path or a record pointer across it, not an item.
void CReceiptsDlg::Fill(const fs::path& select) {
    QTreeWidget* list = List();
    list->clear();
    const ReceiptListing listing = ListTripReceipts(m_doc);
    QTreeWidgetItem* current = nullptr;
    for (Category c : kAllCategories) {
        // OnGive uses the same test, so the records it offers are those shown here.
        if (CountsAsEmpty(m_doc.List(c))) {
            continue;
        }
        for (const auto& record : m_doc.List(c)) {
            auto* row = new QTreeWidgetItem(
                list, QStringList{CategoryTitle(c), Shown(record->m_date), Shown(record->m_receipt),
                                  Shown(record->m_amount), Shown(record->m_currency)});
            // The row holds the record's address but does not own the record. The address is good
            // only while the record stays in its list, which is why the tree has to be filled
            // again after records were added or removed.
            row->setData(0, kRecordRole,
                         QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(record.get())));
            // Files are found by number, so records that share a number each show the same files
            // beneath them.
            for (const ReceiptFile* file : listing.FilesOf(record->m_receipt)) {
                auto* child = new QTreeWidgetItem(row, QStringList{FileName(file->path)});
                child->setFirstColumnSpanned(true);
                child->setData(0, kFileRole, QString::fromStdString(file->path.string()));
                child->setData(0, kKindRole, kReceipt);
                if (file->path == select) {
                    current = child;
                }
            }
            // Gives the first record as the fallback; a matching file row replaces it, whether it
            // was met before or after.
            if (current == nullptr) {
                current = row;
            }
        }
    }
    // The headings of this group and the next carry no role data. That makes SelectedRecord and
    // SelectedFile come back empty for them, which leaves the file and record buttons disabled.
    if (!listing.unmatched.empty()) {
        auto* group =
            new QTreeWidgetItem(list, QStringList{tr("Files that belong to no transaction")});
        group->setFirstColumnSpanned(true);
        for (const fs::path& path : listing.unmatched) {
            auto* child = new QTreeWidgetItem(group, QStringList{FileName(path)});
            child->setFirstColumnSpanned(true);
            child->setData(0, kFileRole, QString::fromStdString(path.string()));
            child->setData(0, kKindRole, kUnmatched);
        }
    }
    if (!listing.outside.empty()) {
        auto* group = new QTreeWidgetItem(
            list, QStringList{tr("Links that lead out of the receipt folder (not receipts)")});
        group->setFirstColumnSpanned(true);
        for (const fs::path& path : listing.outside) {
            auto* child = new QTreeWidgetItem(group, QStringList{FileName(path)});
            child->setFirstColumnSpanned(true);
            child->setData(0, kFileRole, QString::fromStdString(path.string()));
            child->setData(0, kKindRole, kOutside);
        }
    }
    // The columns fit the transactions and their headings, none wider than
    // two fifths of the list, so that a long receipt number leaves the amount
    // and currency in sight; the file names below, which span their rows, are
    // shown once the columns are sized.
    const int widest = std::max(list->width(), list->viewport()->width()) * 2 / 5;
    QHeaderView* header = list->header();
    for (int i = 0; i < list->columnCount(); ++i) {
        list->resizeColumnToContents(i);
        const int heading = header->sectionSizeHint(i);
        list->setColumnWidth(i, std::min(std::max(list->columnWidth(i), heading), widest));
    }
    list->expandAll();
    if (!select.empty()) {
        // A file two transactions share is chosen under the first.
        for (QTreeWidgetItemIterator it(list); *it != nullptr; ++it) {
            // This pass also reaches the files of the two groups, which the loop over the records
            // never compares with select. For a shared file it replaces the choice made there,
            // which was the last match, by the first.
            if ((*it)->data(0, kFileRole).toString().toStdString() == select.string()) {
                current = *it;
                break;
            }
        }
    }
    // With no record and no file in the tree current is null, and the list is left without a
    // current row.
    list->setCurrentItem(current);

    std::string where;
    if (m_doc.GetPathName().empty()) {
        where = Tr(QT_TRANSLATE_NOOP(
            "CReceiptsDlg",
            "Receipts are kept in a folder beside the trip file: save the trip to attach them."));
    } else {
        const std::string folder = ReceiptFolderOf(m_doc.GetPathName()).string();
        where = listing.error.empty()
                    ? Tr(QT_TRANSLATE_NOOP("CReceiptsDlg", "Receipts are kept in %1"), {folder})
                    : Tr(QT_TRANSLATE_NOOP("CReceiptsDlg",
                                           "Receipts are kept in %1 (it cannot be read: %2)"),
                         {folder, listing.error});
        // A missing folder is worth a word only if some record has a receipt number; a trip that
        // has none yet keeps the plain sentence. This text replaces the one chosen above, an error
        // included.
        if (listing.missing && !ReceiptNumbers(m_doc).empty()) {
            where = Tr(QT_TRANSLATE_NOOP("CReceiptsDlg",
                                         "Kelvora looked for the receipts in %1, which is missing: "
                                         "a trip renamed or moved outside Kelvora leaves its "
                                         "receipts in the folder it had before."),
                       {folder});
        }
        where += Troubles(m_doc, listing);
    }
    if (auto* label = GetDlgItemAs<QLabel>(IDC_FOLDER)) {
        label->setText(QString::fromStdString(where));
    }
    UpdateButtons();
}

// On a record's row gives that record, on a receipt file's row the record it hangs under, so
// Attach works from both. A group heading has no record data, which reads as 0 and gives null, and
// a file in a group gets the same null through its parent.
CRecord* CReceiptsDlg::SelectedRecord() const {
    const QTreeWidgetItem* item = List()->currentItem();
    if (item != nullptr && !item->data(0, kFileRole).isValid()) {
        return reinterpret_cast<CRecord*>(item->data(0, kRecordRole).value<quintptr>());
    }
    if (item != nullptr && item->parent() != nullptr) {
        return reinterpret_cast<CRecord*>(item->parent()->data(0, kRecordRole).value<quintptr>());
    }
    return nullptr;
}

// Gives -1 without a current row. A record's row or a heading has no kind, and toInt then gives 0,
// the value of kReceipt; so kReceipt alone does not prove that a file is selected, and callers
// that need one ask SelectedFile as well.
int CReceiptsDlg::SelectedKind() const {
    const QTreeWidgetItem* item = List()->currentItem();
    return item == nullptr ? -1 : item->data(0, kKindRole).toInt();
}

// An empty path means that the current row is no file, or that there is no current row.
fs::path CReceiptsDlg::SelectedFile() const {
    const QTreeWidgetItem* item = List()->currentItem();
    if (item == nullptr || !item->data(0, kFileRole).isValid()) {
        return {};
    }
    return fs::path(item->data(0, kFileRole).toString().toStdString());
}

// Remove is open to all three kinds of file, links that lead out of the folder included. Open
// leaves those links out, and Give takes only a file that belongs to no record.
void CReceiptsDlg::UpdateButtons() {
    const bool file = !SelectedFile().empty();
    GetDlgItem(IDC_ATTACH)->setEnabled(SelectedRecord() != nullptr);
    GetDlgItem(IDC_OPEN)->setEnabled(file && SelectedKind() != kOutside);
    GetDlgItem(IDC_GIVE)->setEnabled(file && SelectedKind() == kUnmatched);
    GetDlgItem(IDC_REMOVE)->setEnabled(file);
}

void CReceiptsDlg::OnOK() {
    // The file is asked for first, because SelectedRecord also answers for a receipt file's row
    // and would turn opening into attaching.
    if (!SelectedFile().empty()) {
        OnOpen();
    } else if (SelectedRecord() != nullptr) {
        OnAttach();
    }
}

void CReceiptsDlg::Warn(const std::string& text) {
    MessageBox(this, text, "Kelvora", MsgIcon::Exclamation);
}

// Number and file are both settled before anything is copied, so cancelling either leaves the
// folder and the record alone. The copy comes next and the record's number last: a copy that fails
// must not leave the record with a number it did not have before.
void CReceiptsDlg::OnAttach() {
    CRecord* record = SelectedRecord();
    if (record == nullptr) {
        return;
    }
    // The folder's path is derived from the trip file's, so a trip never saved has to be saved
    // first. m_saveTrip runs only after Yes.
    if (m_doc.GetPathName().empty()) {
        if (MessageBox(this,
                       tr("The receipts of a trip are kept in a folder beside its file. Save "
                          "the trip now?")
                           .toStdString(),
                       "Kelvora", MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes ||
            !m_saveTrip(m_doc)) {
            return;
        }
    }
    const std::optional<std::string> asked = NumberFor(*record);
    if (!asked) {
        return;
    }
    const std::string& number = *asked;
    const std::optional<std::string> chosen = m_chooseFile(this);
    if (!chosen) {
        return;
    }
    std::error_code unknown;
    // The path goes into the undo step as the copy's source, so it must not depend on the working
    // directory of the moment.
    const fs::path source = fs::absolute(fs::path(*chosen), unknown);
    const std::string ext = ReceiptExtensionOf(source);
    if (ext.empty()) {
        Warn(Tr(
            QT_TRANSLATE_NOOP("CReceiptsDlg",
                              "The file %1 is not a picture or PDF file that Kelvora can print."),
            {source.filename().string()}));
        return;
    }
    const fs::path folder = ReceiptFolderOf(m_doc.GetPathName());
    // The number may be new to the trip: the record takes it only once its
    // receipt is in place.
    std::vector<std::string> numbers = ReceiptNumbers(m_doc);
    // With the number in the list, files in the folder that already carry it are sorted under it
    // and not among the unmatched, and the next free name can take them into account.
    numbers.push_back(number);
    const ReceiptListing listing = ListReceiptFolder(folder, numbers);
    const std::string name = NextReceiptFileName(listing, number, ext);
    const FolderResult added = AddReceiptFile(folder, source, name);
    if (!added.ok) {
        Warn(Tr(QT_TRANSLATE_NOOP("CReceiptsDlg",
                                  "The receipt could not be copied into the folder %1 (%2)."),
                {folder.string(), added.detail}));
        return;
    }
    // The step gets the file's path in the folder as well as its source, so it holds both ends of
    // the copy.
    GiveNumber(*record, number, "Attach receipt " + Cp1252ToUtf8(number),
               {{{ReceiptFileDone::Kind::Added, folder / name, source}}, m_moveToTrash});
    Fill(folder / name);
}

// Runs after the file is already in place and ties the record's new number to it. The record is
// looked up by address in its category's list, because the undo step needs its index. If it is not
// in that list, only the change to the files is recorded.
void CReceiptsDlg::GiveNumber(CRecord& record, const std::string& number, const std::string& text,
                              ReceiptFilesDone files) {
    // The number and the file are one step.
    const Category c = record.GetCategory();
    const CRecordList& list = m_doc.List(c);
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&record](const auto& r) { return r.get() == &record; });
    std::optional<CRecordUndoStep> step;
    if (at != list.end()) {
        // Has to be opened while the record still holds its old number, which is replaced just
        // below.
        step.emplace(m_doc, c, static_cast<std::size_t>(at - list.begin()), 1);
    }
    const bool renumbered = record.m_receipt != number;
    record.m_receipt = number;
    if (step) {
        // files is moved in one branch or the other, so it must not be used after this point.
        DoneWithReceiptFiles(m_doc, *step, text, 1, std::move(files));
    } else {
        AddReceiptFilesStep(m_doc, text, std::move(files));
    }
    // Where the record keeps its number, as when a second file is attached to receipt 12, the
    // trip's own data is unchanged and is not marked as modified.
    if (renumbered) {
        m_doc.SetModifiedFlag(true);
        m_doc.UpdateAllViews(nullptr);
    }
}

// Gives the number to file under but does not write it to the record; GiveNumber does that once
// the file operation has succeeded. Nothing comes back when the user cancels, and the callers then
// stop.
std::optional<std::string> CReceiptsDlg::NumberFor(const CRecord& record) {
    if (UsableAsReceiptName(record.m_receipt)) {
        return record.m_receipt;
    }
    CReceiptNumberDlg ask(this);
    // The blank value is shown as an empty box; a number that cannot name a file is shown as it
    // stands, ready to be corrected.
    ask.m_number = record.m_receipt == kBlank ? std::string() : record.m_receipt;
    if (ask.DoModal() != IDOK) {
        return std::nullopt;
    }
    WarnIfReceiptNumberShared(this, m_doc, record, ask.m_number);
    return ask.m_number;
}

void CReceiptsDlg::OnOpen() {
    const fs::path file = SelectedFile();
    if (file.empty()) {
        return;
    }
    const std::string name = file.filename().string();
    // The Open button is disabled for such a link, but activating its row comes here through OnOK,
    // so the test is needed here too.
    if (SelectedKind() == kOutside) {
        Warn(Tr(QT_TRANSLATE_NOOP("CReceiptsDlg",
                                  "%1 leads out of the receipt folder: Kelvora does not open it."),
                {name}));
        return;
    }
    // The desktop's opener runs whatever it is given, a program too.
    if (const std::string problem = ReceiptFileProblem(file.string()); !problem.empty()) {
        Warn(Tr(QT_TRANSLATE_NOOP("CReceiptsDlg",
                                  "Kelvora opens only the pictures and PDF files it can print: %1 "
                                  "%2."),
                {name, problem}));
        return;
    }
    if (!m_openFile(file.string())) {
        Warn(
            Tr(QT_TRANSLATE_NOOP("CReceiptsDlg", "No program could be found to show %1."), {name}));
    }
}

// Asks first, then lets DiscardReceiptFile remove the file and records an undo step to match the
// way it went. Failed and Kept record no step. The record itself is not changed: it keeps its
// number even when its last file goes.
void CReceiptsDlg::OnRemove() {
    const fs::path file = SelectedFile();
    // Taken before Fill, which destroys the row. The record belongs to the document, so its
    // address still serves to find the new row; null for a file of the two groups.
    const CRecord* record = SelectedRecord();
    if (file.empty()) {
        return;
    }
    if (MessageBox(this,
                   Tr(QT_TRANSLATE_NOOP("CReceiptsDlg", "Remove the receipt file %1?"),
                      {file.filename().string()}),
                   "Kelvora", MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) {
        return;
    }
    // Lets DiscardReceiptFile put a question of its own to the user, with No as the default
    // button; only Yes counts as consent.
    const ReceiptBin bin{m_moveToTrash, [this](const std::string& question) {
                             return MessageBox(this, question, "Kelvora", MsgIcon::Question,
                                               MsgButtons::YesNoNoDefault) == MsgResult::Yes;
                         }};
    std::string detail;
    fs::path inTrash;
    const std::string step = "Remove receipt file " + file.filename().string();
    switch (DiscardReceiptFile(file, bin, &detail, &inTrash)) {
    case Discarded::Trashed:
        // inTrash tells where the file went, and the step needs it together with the old path.
        AddReceiptFilesStep(m_doc, step,
                            {{{ReceiptFileDone::Kind::Trashed, file, inTrash}}, m_moveToTrash});
        break;
    case Discarded::Deleted:
        // Deleted on the user's word: a copy kept to undo it would leave on
        // the disk what the user said to delete.
        AddReceiptFilesStep(m_doc, step + " (cannot be undone)",
                            {{{ReceiptFileDone::Kind::Deleted, file, {}}}, m_moveToTrash});
        break;
    case Discarded::Failed:
        Warn(Tr(
            QT_TRANSLATE_NOOP("CReceiptsDlg",
                              "The receipt file %1 could not be removed from the folder %2 (%3)."),
            {file.filename().string(), file.parent_path().string(), detail}));
        break;
    case Discarded::Kept:
        break;
    }
    std::error_code ec;
    // symlink_status looks at the link itself and not at its target, so a link whose target is
    // gone still counts as there. This is reached after Failed and Kept as well, and the row is
    // then selected again.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        // Kept: the keyboard stays with it.
        Fill(file);
        return;
    }
    RemoveFolderIfEmpty(file.parent_path());
    Fill();
    // The keyboard stays with the transaction whose file went.
    QTreeWidget* list = List();
    // The record pointer is only compared, never followed. For a file that had no record the loop
    // does not run, and the selection Fill made stays.
    for (int i = 0; record != nullptr && i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->data(0, kRecordRole).value<quintptr>() == reinterpret_cast<quintptr>(record)) {
            list->setCurrentItem(row);
        }
    }
}

// Offers the records in a menu and gives the one picked, or null if the menu was closed without a
// choice. The address travels in the action's data, so records with the same text are still told
// apart.
CRecord* CReceiptsDlg::ChooseRecordFromMenu(const std::vector<CRecord*>& offered) {
    QMenu menu(this);
    for (CRecord* record : offered) {
        QString text = QString::fromStdString(Cp1252ToUtf8(DescribeRecord(*record)));
        if (UsableAsReceiptName(record->m_receipt)) {
            text += " #" + QStringFromCp1252(record->m_receipt);
        }
        // Adds amount and currency only where there is an amount: number 12 with 45.00 EUR makes
        // the entry end in "#12  45.00 EUR".
        if (const QString amount = Shown(record->m_amount); !amount.isEmpty()) {
            text += "  " + amount + " " + Shown(record->m_currency);
        }
        QAction* action = menu.addAction(text);
        action->setData(QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(record)));
    }
    QWidget* button = GetDlgItem(IDC_GIVE);
    // Opens at the lower left corner of the Give button. exec waits for the choice, and the action
    // it returns belongs to menu, so its data is read before menu goes out of scope.
    const QAction* chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height())));
    return chosen == nullptr ? nullptr
                             : reinterpret_cast<CRecord*>(chosen->data().value<quintptr>());
}

// Gives a file that belongs to no record to one the user picks, by renaming it after that record's
// number. As in OnAttach, the file is dealt with first and the record's number only after that
// succeeded, so a failed rename leaves the record unchanged.
void CReceiptsDlg::OnGive() {
    const fs::path file = SelectedFile();
    if (file.empty() || SelectedKind() != kUnmatched) {
        return;
    }
    std::vector<CRecord*> offered;
    for (Category c : kAllCategories) {
        if (CountsAsEmpty(m_doc.List(c))) {
            continue;
        }
        for (const auto& record : m_doc.List(c)) {
            offered.push_back(record.get());
        }
    }
    CRecord* record = m_chooseRecord(offered);
    if (record == nullptr) {
        return;
    }
    const std::optional<std::string> number = NumberFor(*record);
    if (!number) {
        return;
    }
    std::vector<std::string> numbers = ReceiptNumbers(m_doc);
    // Receives the file's new path, which the undo step needs and which Fill then selects.
    fs::path renamed;
    const FolderResult given = GiveReceiptFile(file, numbers, *number, &renamed);
    if (!given.ok) {
        Warn(Tr(QT_TRANSLATE_NOOP("CReceiptsDlg",
                                  "The file %1 could not be renamed to receipt number %2 (%3)."),
                {file.filename().string(), Cp1252ToUtf8(*number), given.detail}));
        return;
    }
    GiveNumber(*record, *number,
               "Give " + file.filename().string() + " to receipt " + Cp1252ToUtf8(*number),
               {{{ReceiptFileDone::Kind::Renamed, file, renamed}}, m_moveToTrash});
    Fill(renamed);
}

// With an unmatched file selected that file is read at once; with any other row, or none, file
// stays empty and NewRecordFromReceipt lets the user pick.
void CReceiptsDlg::OnNewRecord() {
    std::optional<fs::path> file;
    if (SelectedKind() == kUnmatched) {
        file = SelectedFile();
    }
    // A trip saved on the way has its folder now, even when nothing was added.
    NewRecordFromReceipt(m_doc, this, m_receiptHooks, file);
    // Runs whatever the result was, as the list, the folder line or both may be out of date.
    Fill();
}
