#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

// The keys a menu item names after its tab (Ctrl+N for New, Ctrl+O, Ctrl+S,
// Ctrl+P) are the commands' keys in every window; these are the others. The
// main frame's table works in every window, a window kind's only while a
// window of that kind is active.
void InstallAccelerators() {
    RegisterAccelerators(IDR_MAINFRAME,
                         {
                             {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
                             {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
                             {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
                             {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
                             {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
                             {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
                             {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
                             {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ID_EDIT_REDO},
                             {QKeySequence(Qt::Key_F1), ID_HELP},
                             {QKeySequence(Qt::SHIFT | Qt::Key_F1), ID_CONTEXT_HELP},
                             {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
                             {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
                             {QKeySequence(Qt::CTRL | Qt::Key_F6), ID_WINDOW_NEXT},
                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), ID_WINDOW_PREV},
                             {QKeySequence(Qt::CTRL | Qt::Key_F4), ID_WINDOW_CLOSE},
                         });
    RegisterAccelerators(IDR_KVRTYPE, {{QKeySequence(Qt::CTRL | Qt::Key_Space), ID_FILE_OPEN}});
}
