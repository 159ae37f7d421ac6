#include "platform/help/help_file.h"

#include "platform/base/translations.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> HelpFileCandidates(const std::string& exePath) {
    const fs::path exe = fs::path(exePath).lexically_normal();
    fs::path besideExe = exe;
    besideExe.replace_extension(".html");
    const fs::path share = exe.parent_path() / ".." / "share";
    const fs::path data = (share / "kelvora" / "help" / "kelvora.html").lexically_normal();
    const fs::path docs = (share / "doc" / "kelvora" / "kelvora.html").lexically_normal();
    return {besideExe.string(), data.string(), docs.string()};
}

std::string FindHelpFile(const std::string& exePath) {
    for (const std::string& candidate : HelpFileCandidates(exePath)) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

std::string MissingHelpFileMessage(const std::string& exePath) {
    std::string message = TranslateUtf8(
        "HelpFile", "Cannot find the help file kelvora.html. Kelvora looked for it in:");
    for (const std::string& candidate : HelpFileCandidates(exePath)) {
        message += "\n" + candidate;
    }
    return message;
}

std::string RunningExecutable() {
    // The kernel's link names the executable itself, whatever path or link
    // the program was started through.
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string("kelvora") : exe.string();
}
