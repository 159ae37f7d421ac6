#include "cli/cli_host.h"

#include <ostream>

void CliHost::ShowWarning(const std::string& text) {
    m_err << "WARNING: " << text << "\n";
}
