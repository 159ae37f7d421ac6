#pragma once

#include "platform/dialog/dialog.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class CKelvoraDoc;
class CRecord;
class QTreeWidget;
class QTreeWidgetItem;

// Data > Receipts...: every transaction of the trip with its receipt files,
// and the files of the trip's receipt folder that belong to none. Attach...
// copies a picture or PDF into the folder under the transaction's receipt
// number (asking for one first where the transaction has none), Open shows a
// file in the desktop's viewer, Remove moves it to the trash. Enter opens the
// chosen file, or attaches one to the chosen transaction; Delete removes.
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
    };

    explicit CReceiptsDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);

    // What the dialog asks of the desktop, replaceable for tests. Paths are
    // UTF-8. ChooseFile: the file to attach, or nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent)> m_chooseFile;
    // Open: false when no program could show the file.
    std::function<bool(const std::string& path)> m_openFile;
    // MoveToTrash: false when the desktop has no trash for the file.
    std::function<bool(const std::string& path)> m_moveToTrash;
    // Saves a trip never saved, so that it has a place for its receipts;
    // false when the user cancelled or the save failed.
    std::function<bool(CKelvoraDoc& doc)> m_saveTrip;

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
    void Warn(const std::string& text);

    CKelvoraDoc& m_doc;
};
