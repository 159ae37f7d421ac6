#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "resources/install_resources.h"
#include "resources/resource_ids.h"

void InstallAccelerators() {
    RegisterAccelerators(IDR_MAINFRAME,
                         {
                             {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
                             {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
                             {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
                             {QKeySequence(Qt::CTRL | Qt::Key_P), ID_FILE_PRINT},
                             {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
                             {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
                             {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
                             {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
                             {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
                             {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
                             {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
                             {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
                             {QKeySequence(Qt::Key_F1), ID_HELP},
                             {QKeySequence(Qt::SHIFT | Qt::Key_F1), ID_CONTEXT_HELP},
                             {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
                             {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
                         });
    RegisterAccelerators(IDR_KVRTYPE, {{QKeySequence(Qt::CTRL | Qt::Key_Space), ID_FILE_OPEN}});
}
