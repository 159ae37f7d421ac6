#include "app/kelvora_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("kelvora");
    // Desktops match the running window to its launcher, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName("kelvora");
    // The command line is not examined: no file named there is opened.
    CKelvoraApp app;
    if (!app.InitInstance()) {
        return 0;
    }
    return app.Run();
}
