#include "cli/cli_application.h"

#include "cli/qt_messages.h"
#include "platform/base/translations.h"

std::unique_ptr<QApplication> MakeCliApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    KeepQtNotesToItself();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "kelvora-cli";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QApplication>(argc, argv);
    InstallLoadedTranslations();
    return application;
}
