#pragma once

#include "dialogs/receipt_record.h"
#include "platform/dialog/dialog.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CKelvoraDoc;
class CRecord;
class QTreeWidget;
class QTreeWidgetItem;

// Data > Receipts...: every transaction of the trip with its receipt files,
// the files of the trip's receipt folder that belong to none, and links there
// that lead out of it. Attach... copies a picture or PDF into the folder
// under the transaction's receipt number (asking for one first where the
// transaction has none), Open shows a picture or PDF in the desktop's viewer,
// Give to... renames a file that belongs to no transaction to a
// transaction's number, Remove moves a file to the trash (or deletes it where
// there is none, when the user says so), New record from receipt... makes the
// chosen file that belongs to no transaction (or one the user picks) a new
// record. Enter opens the chosen file, or
// attaches one to the chosen transaction; Delete removes. Below the list:
// where the receipts are kept, and what is wrong with them.
class CReceiptsDlg : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 150,
        IDC_LIST = 1201,
        IDC_ATTACH = 1202,
        IDC_OPEN = 1203,
        IDC_REMOVE = 1204,
        IDC_FOLDER = 1205,
        IDC_GIVE = 1206,
        IDC_NEW_RECORD = 1207,
    };

    explicit CReceiptsDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);

    // What the dialog asks of the desktop, replaceable for tests. Paths are
    // UTF-8. ChooseFile: the file to attach, or nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent)> m_chooseFile;
    // Open: false when no program could be started to show the file (one
    // that starts and fails says so itself).
    std::function<bool(const std::string& path)> m_openFile;
    // MoveToTrash: false when the desktop has no trash for the file.
    std::function<bool(const std::string& path)> m_moveToTrash;
    // Saves a trip never saved, so that it has a place for its receipts;
    // false when the user cancelled or the save failed.
    std::function<bool(CKelvoraDoc& doc)> m_saveTrip;

    // Give to...: the transaction the chosen file goes to, or null when the
    // user chose none; offered are the trip's transactions.
    std::function<CRecord*(const std::vector<CRecord*>& offered)> m_chooseRecord;
    // What New record from receipt... asks of the desktop.
    ReceiptRecordHooks m_receiptHooks = DesktopReceiptRecordHooks();

    QTreeWidget* List() const;

protected:
    bool OnInitDialog() override;
    // Enter in the list: Open for a file, Attach... for a transaction.
    void OnOK() override;
    // Delete in the list removes the chosen file.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(const std::filesystem::path& select = {});
    void UpdateButtons();
    CRecord* SelectedRecord() const;
    std::filesystem::path SelectedFile() const;

    void OnAttach();
    void OnOpen();
    void OnRemove();
    void OnGive();
    void OnNewRecord();
    CRecord* ChooseRecordFromMenu(const std::vector<CRecord*>& offered);
    // The receipt number a record's file takes, asking for one where it has
    // none; nothing when the user cancelled.
    std::optional<std::string> NumberFor(const CRecord& record);
    // The record takes number, its file being in place: one undo step.
    void GiveNumber(CRecord& record, const std::string& number);
    int SelectedKind() const;
    void Warn(const std::string& text);

    CKelvoraDoc& m_doc;
};
