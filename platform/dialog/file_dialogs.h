#pragma once

#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// A kind of file the File Open and Save As dialogs list: the name shown
// (".KVR Files (*.kvr)") and the extension with its dot (".kvr"). An empty
// name lists only "All Files (*.*)".
struct FileFilter {
    std::string name;
    std::string ext;
    // The patterns it lists ("*.png", "*.pdf"), when more than "*" and ext.
    std::vector<std::string> patterns = {};
};

// The File Open and Save As dialogs with the filter followed by
// "All Files (*.*)". Paths are UTF-8; nothing when the user cancels. The
// captions and the filters' names are English texts that the dialogs show
// in the user's language: mark them with QT_TRANSLATE_NOOP("FileDialogs", ...).
std::optional<std::string>
PromptFileOpen(QWidget* parent, const FileFilter& filter,
               const std::string& title = QT_TRANSLATE_NOOP("FileDialogs", "Open"));
// Save As adds the filter's extension to a name typed without one.
std::optional<std::string> PromptFileSaveAs(QWidget* parent, const FileFilter& filter,
                                            const std::string& proposed);
// A Save dialog of that caption offering several kinds of file, the first
// chosen at first: the path (with the chosen kind's extension when typed
// without one) and which kind the user chose.
struct SaveChoice {
    std::string path;
    std::size_t filter = 0;
};
std::optional<SaveChoice> PromptFileSave(QWidget* parent, const std::string& caption,
                                         const std::vector<FileFilter>& filters,
                                         const std::string& proposed);
// The name with the extension ext (without its dot) when it has none.
std::string WithDefaultExtension(const std::string& path, const std::string& ext);
