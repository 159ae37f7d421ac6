#include "app/about_dlg.h"

#include "model/version.h"
#include "platform/base/command_ids.h"

namespace {

DlgTemplate AboutTemplate() {
    DlgTemplate t;
    t.id = 100;
    t.caption = "About Kelvora";
    t.cx = 231;
    t.cy = 77;
    t.pointSize = 8;
    t.controls = {
        ProgramIcon(11, 17),
        Label("Kelvora Version " + std::string(kKelvoraShortVersion), 40, 17, 119),
        Button(IDOK, "OK", 176, 6, 32, 14, kTabStop | kDefault),
    };
    return t;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(AboutTemplate(), parent) {}
