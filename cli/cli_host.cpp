#include "cli/cli_host.h"

#include "platform/base/translations.h"

#include <ostream>

void CliHost::ShowWarning(const std::string& text) {
    m_err << TranslateUtf8("kelvora-cli", "WARNING: ") << TranslatedModelText("CKelvoraDoc", text)
          << "\n";
}
