#include "platform/dialog/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace {

// Each filter is its shown text followed by the patterns it really uses; the
// dialog hides that last part. "*.*" would hide every name without a dot,
// which on Linux is most files, so "All Files (*.*)" lists everything.
QString AllFiles() {
    return QCoreApplication::translate("FileDialogs", "All Files (*.*)") + " (*)";
}

// A caption or a filter's name as the user reads it.
QString Shown(const std::string& text) {
    return QCoreApplication::translate("FileDialogs", text.c_str());
}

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
        filters << Shown(filter.name) + " (" + patterns.join(' ') + ")";
    } else if (!filter.name.empty()) {
        filters << Shown(filter.name) + QString::fromStdString(" (*" + filter.ext + ")");
    }
    filters << AllFiles();
    return filters;
}

// Which of the filters the dialog names: it gives them without the patterns
// it hides.
std::size_t FilterIndex(const QStringList& filters, const QString& chosen) {
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (filters[i] == chosen || filters[i].startsWith(chosen + " (")) {
            return static_cast<std::size_t>(i);
        }
    }
    return 0;
}

// Wide enough for a trip's name, its size and its date in any font the
// desktop chooses: the size, type and date columns as wide as what they show,
// the name column taking the rest; the dialog itself no smaller than room
// for that, within the screen.
void FitColumns(QFileDialog& dialog) {
    const QRect screen =
        dialog.screen() != nullptr ? dialog.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize least(std::min(800, screen.width() * 9 / 10),
                      std::min(500, screen.height() * 9 / 10));
    dialog.resize(dialog.sizeHint().expandedTo(least));
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (details == nullptr) {
        return;
    }
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

// Qt's own dialog, so that it looks the same everywhere and tests can drive it.
std::optional<std::string> Run(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    FitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

} // namespace

std::optional<std::string> PromptFileOpen(QWidget* parent, const FileFilter& filter,
                                          const std::string& title) {
    QFileDialog dialog(parent, Shown(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(Filters(filter));
    return Run(dialog);
}

std::optional<std::string> PromptFileSaveAs(QWidget* parent, const FileFilter& filter,
                                            const std::string& proposed) {
    const std::optional<SaveChoice> choice =
        PromptFileSave(parent, QT_TRANSLATE_NOOP("FileDialogs", "Save As"), {filter}, proposed);
    if (!choice) {
        return std::nullopt;
    }
    return choice->path;
}

std::optional<SaveChoice> PromptFileSave(QWidget* parent, const std::string& caption,
                                         const std::vector<FileFilter>& filters,
                                         const std::string& proposed) {
    QFileDialog dialog(parent, Shown(caption));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList names;
    for (const FileFilter& filter : filters) {
        names << Filters(filter).front();
    }
    names << AllFiles();
    dialog.setNameFilters(names);
    const FileFilter& first = filters.front();
    dialog.setDefaultSuffix(DefaultSuffix(first));
    // The extension that the name gets follows the kind of file chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& name) {
        const std::size_t index = FilterIndex(names, name);
        dialog.setDefaultSuffix(index < filters.size() ? DefaultSuffix(filters[index]) : QString());
    });
    const QFileInfo info(QString::fromStdString(proposed));
    if (info.isAbsolute()) {
        dialog.setDirectory(info.absolutePath());
    }
    dialog.selectFile(info.fileName());
    std::optional<std::string> path = Run(dialog);
    if (!path) {
        return std::nullopt;
    }
    SaveChoice choice{*path, FilterIndex(names, dialog.selectedNameFilter())};
    if (choice.filter >= filters.size()) {
        choice.filter = 0; // All Files
    }
    const QString suffix = DefaultSuffix(filters[choice.filter]);
    if (!suffix.isEmpty()) {
        choice.path = WithDefaultExtension(choice.path, suffix.toStdString());
    }
    return choice;
}

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    if (!name.contains('.')) {
        return path + "." + ext;
    }
    return path;
}
