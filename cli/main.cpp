#include "cli/commands.h"
#include "platform/base/translations.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

int main(int argc, char** argv) {
    // The kernel's link names the program itself, whatever path it was started by.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        LoadTranslations(
            TranslationFolders(QString::fromStdString(program.parent_path().string())));
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    // RunCli flushes standard output itself, before any output file takes
    // its place, and reports a failed write there.
    return RunCli(args, std::cout, std::cerr);
}
