#include "platform/dialog/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// Each filter is its shown text followed by the patterns it really uses; the
// dialog hides that last part. "*.*" would hide every name without a dot,
// which on Linux is most files, so "All Files (*.*)" lists everything.
const QString kAllFiles = "All Files (*.*) (*)";

// The filter extension without its dot (".kvr" gives "kvr").
QString DefaultSuffix(const FileFilter& filter) {
    QString ext = QString::fromStdString(filter.ext);
    if (ext.startsWith('.')) {
        ext.remove(0, 1);
    }
    return ext;
}

QStringList Filters(const FileFilter& filter) {
    QStringList filters;
    if (!filter.name.empty() && !filter.patterns.empty()) {
        QStringList patterns;
        for (const std::string& pattern : filter.patterns) {
            patterns << QString::fromStdString(pattern);
        }
        filters << QString::fromStdString(filter.name) + " (" + patterns.join(' ') + ")";
    } else if (!filter.name.empty()) {
        filters << QString::fromStdString(filter.name + " (*" + filter.ext + ")");
    }
    filters << kAllFiles;
    return filters;
}

// Qt's own dialog, so that it looks the same everywhere and tests can drive it.
std::optional<std::string> Run(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

} // namespace

std::optional<std::string> PromptFileOpen(QWidget* parent, const FileFilter& filter,
                                          const std::string& title) {
    QFileDialog dialog(parent, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(Filters(filter));
    return Run(dialog);
}

std::optional<std::string> PromptFileSaveAs(QWidget* parent, const FileFilter& filter,
                                            const std::string& proposed) {
    QFileDialog dialog(parent, "Save As");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(Filters(filter));
    const QString suffix = DefaultSuffix(filter);
    dialog.setDefaultSuffix(suffix);
    const QFileInfo info(QString::fromStdString(proposed));
    if (info.isAbsolute()) {
        dialog.setDirectory(info.absolutePath());
    }
    dialog.selectFile(info.fileName());
    auto path = Run(dialog);
    if (path && !suffix.isEmpty()) {
        *path = WithDefaultExtension(*path, suffix.toStdString());
    }
    return path;
}

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    if (!name.contains('.')) {
        return path + "." + ext;
    }
    return path;
}
