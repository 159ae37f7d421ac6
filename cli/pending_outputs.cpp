#include "cli/pending_outputs.h"

#include "cli/cli_error.h"
#include "cli/cli_text.h"
#include "model/file/file_result.h"
#include "platform/base/translations.h"

namespace {

[[noreturn]] void FailOn(const std::string& path, const FileResult& result) {
    throw CliError(CliText("kelvora-cli", "%1: %2").Arg(path).Arg(TranslatedFailure(result)));
}

} // namespace

void CPendingOutputs::Add(const std::string& path, std::span<const std::uint8_t> bytes) {
    auto file = std::make_unique<CAtomicFile>(path);
    if (const FileResult opened = file->Open(); !opened) {
        FailOn(path, opened);
    }
    if (const FileResult written = file->Write(bytes); !written) {
        FailOn(path, written);
    }
    m_files.emplace_back(path, std::move(file));
}

void CPendingOutputs::CommitAll() {
    auto files = std::move(m_files);
    m_files.clear();
    for (auto& [path, file] : files) {
        if (const FileResult committed = file->Commit(); !committed) {
            FailOn(path, committed);
        }
    }
}

CPendingOutputs& PendingOutputs() {
    static CPendingOutputs outputs;
    return outputs;
}
