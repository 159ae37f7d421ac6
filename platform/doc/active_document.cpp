/*
 * A missing shell counts as no active document, giving null.
 */
#include "platform/doc/active_document.h"

#include "platform/doc/doc_shell.h"

CDocument* GetActiveDocument() {
    CDocShell* shell = GetDocShell();
    return shell != nullptr ? shell->ActiveDocument() : nullptr;
}
