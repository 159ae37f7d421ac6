#include "app/kelvora_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("kelvora");
    // The command line is not examined: no file named there is opened.
    CKelvoraApp app;
    if (!app.InitInstance())
        return 0;
    return app.Run();
}
