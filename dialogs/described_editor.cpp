/*
 * Fixes the control's ID and styles; callers choose only place and size.
 */
#include "dialogs/described_editor.h"

DlgControl DescriptionBox(int x, int y, int cx, int cy) {
    return EditBox(CDescribedEditorDlg::IDC_DESCRIPTION, x, y, cx, cy,
                   kTabStop | kMultiLine | kWantReturn | kVScroll);
}
