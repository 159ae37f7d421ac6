/*
 * Carries out the two CSV commands of the File menu. Import reads the chosen file into memory,
 * lets the dialog work on the statement and changes the trip only after OK. Export builds the
 * whole text in memory before it writes. Cancelling a file dialog ends either command silently,
 * while a failed read or write shows a message.
 */
#include "dialogs/statement/statement_commands.h"

#include "dialogs/category_words.h"
#include "dialogs/statement/import_dlg.h"
#include "model/file/atomic_file.h"
#include "model/file/read_file.h"
#include "model/file/same_file.h"
#include "model/statement/statement_records.h"
#include "model/text/text_encoding.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_csv.h"
#include "model/undo/trip_step.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/file_messages.h"

#include <QApplication>
#include <QFileInfo>

namespace {

std::string FileName(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

// Statements are a few hundred lines; a file far beyond any statement is not one.
constexpr std::uint64_t kLargestStatement = std::uint64_t{256} << 20;

// The trip's file name with ".csv" in place of ".kvr", beside it.
std::string ProposedCsvName(const CKelvoraDoc& doc) {
    // A trip without a path yet is proposed under its title. Otherwise only the last suffix is
    // replaced: "rome.may.kvr" becomes "rome.may.csv".
    const QString path = QString::fromStdString(doc.GetPathName());
    if (path.isEmpty()) {
        return doc.GetTitle() + ".csv";
    }
    const QFileInfo info(path);
    return (info.path() + "/" + info.completeBaseName() + ".csv").toStdString();
}

} // namespace

void ImportTransactions(CKelvoraDoc& doc) {
    const std::optional<std::string> path =
        PromptFileOpen(QApplication::activeWindow(),
                       {"Statements", ".csv", {"*.csv", "*.txt", "*.tsv"}}, "Import Transactions");
    if (!path) {
        return;
    }
    std::vector<std::uint8_t> bytes;
    // The limit passed is 256 shifted left by 20, or 268,435,456 bytes.
    if (const FileResult read = ReadRegularFile(*path, kLargestStatement, bytes); !read) {
        AfxMessageBox(OpenFailureMessage(read, *path), MsgIcon::Exclamation);
        return;
    }
    CStatement statement(std::move(bytes), doc);
    // The words must be set before the statement is moved into the dialog on the next line; from
    // then on this variable is not to be used.
    statement.Options().rules = LoadCategoryWords();
    CImportDlg dlg(doc, std::move(statement), FileName(*path));
    // Anything but OK leaves the trip as it was and makes no undo step.
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // The records added and the recalculation are one step.
    AsOneUndoStep(doc, "Import Transactions",
                  [&] { ImportIntoTrip(dlg.Plan(), dlg.Options().project, doc); });
}

void ExportCsv(const CKelvoraDoc& doc) {
    // The order matters: the choice comes back as an index, and 1, the second entry, selects
    // windows-1252 below.
    const std::vector<FileFilter> kinds = {{"CSV Files, UTF-8", ".csv"},
                                           {"CSV Files, Windows-1252", ".csv"}};
    const std::optional<SaveChoice> choice =
        PromptFileSave(QApplication::activeWindow(), "Export as CSV", kinds, ProposedCsvName(doc));
    if (!choice) {
        return;
    }
    // Exporting over the trip's own file would replace the trip with its CSV, so that choice is
    // refused. A trip without a path has no such file to compare.
    if (!doc.GetPathName().empty() && IsSameFile(choice->path, doc.GetPathName())) {
        AfxMessageBox(OwnFileMessage(choice->path), MsgIcon::Exclamation);
        return;
    }
    const std::string text =
        TripCsvFile(doc, choice->filter == 1 ? TextEncoding::Windows1252 : TextEncoding::Utf8);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (const FileResult written = WriteFileAtomically(choice->path, bytes); !written) {
        AfxMessageBox(SaveFailureMessage(written, choice->path), MsgIcon::Exclamation);
    }
}
