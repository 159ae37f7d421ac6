#include "platform/help/help_file.h"

#include "platform/base/translations.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> HelpFileCandidates(const std::string& exePath,
                                            const std::string& language) {
    const std::string extension = language.empty() ? ".html" : "." + language + ".html";
    const fs::path exe = fs::path(exePath).lexically_normal();
    fs::path besideExe = exe;
    besideExe.replace_extension(extension);
    const fs::path share = exe.parent_path() / ".." / "share";
    const std::string name = "kelvora" + extension;
    const fs::path data = (share / "kelvora" / "help" / name).lexically_normal();
    const fs::path docs = (share / "doc" / "kelvora" / name).lexically_normal();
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

namespace {

bool HoldsTopic(const std::string& path, const std::string& topic) {
    std::ifstream in(path, std::ios::binary);
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return html.find("name=\"" + topic + "\"") != std::string::npos ||
           html.find("id=\"" + topic + "\"") != std::string::npos;
}

} // namespace

std::string FindGuide(const std::string& exePath, const std::vector<std::string>& languages,
                      const std::string& topic) {
    for (const std::string& language : languages) {
        // Only a language code: a name cannot lead out of the guide's folder.
        const bool code =
            !language.empty() && language.size() <= 8 &&
            language.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
        if (language == "en") {
            break; // English, the guide's own language, comes before the rest
        }
        if (!code) {
            continue;
        }
        for (const std::string& candidate : HelpFileCandidates(exePath, language)) {
            std::error_code error;
            if (fs::is_regular_file(candidate, error) &&
                (topic.empty() || HoldsTopic(candidate, topic))) {
                return candidate;
            }
        }
    }
    return FindHelpFile(exePath);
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
