#include "platform/doc/doc_shell.h"

namespace {

CDocShell* g_shell = nullptr;

} // namespace

void SetDocShell(CDocShell* shell) {
    g_shell = shell;
}

CDocShell* GetDocShell() {
    return g_shell;
}
