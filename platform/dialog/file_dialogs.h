#pragma once

#include <optional>
#include <string>

class CDocTemplate;
class QWidget;

// The File Open and Save As dialogs with the template's filter followed by
// "All Files (*.*)". Paths are UTF-8; nothing when the user cancels.
std::optional<std::string> PromptFileOpen(QWidget* parent, const CDocTemplate& tmpl);
// Save As adds the template's extension to a name typed without one.
std::optional<std::string> PromptFileSaveAs(QWidget* parent, const CDocTemplate& tmpl,
                                            const std::string& proposed);
// The name with the extension ext (without its dot) when it has none.
std::string WithDefaultExtension(const std::string& path, const std::string& ext);
