#include "app/kelvora_app.h"
#include "app/single_instance.h"
#include "model/version.h"
#include "platform/base/translations.h"
#include "platform/doc/desktop_recent_files.h"
#include "platform/gdi/font_mapping.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstring>
#include <string>
#include <vector>

namespace {

void NameTheProgram() {
    QCoreApplication::setApplicationName("kelvora");
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(kKelvoraVersion.data(), static_cast<qsizetype>(kKelvoraVersion.size())));
}

// The file manager and the shell hand over the trips to open; --help and
// --version answer on the terminal and end the program, as an unknown option
// does with its message.
void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Records the costs of a business trip and prints its expense report."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        "new-instance",
        QCoreApplication::translate(
            "main", "Start a Kelvora of its own even while one runs on this display; "
                    "without it, the running one opens the files and comes to the front.")));
    parser.addPositionalArgument(
        QCoreApplication::translate("main", "FILE"),
        QCoreApplication::translate(
            "main", "A trip file to open, as File > Open opens it. Any word that is not one of "
                    "the options above names a file, and so does every word after --."),
        QCoreApplication::translate("main", "[--] [FILE...]"));
}

struct StartOptions {
    bool newInstance = false;
    std::vector<std::string> files;
};

// What is left of the command line once Qt took its own options: a word
// that is not one of the program's options is a file, "-dash.kvr" too.
StartOptions ReadStartOptions(int argc, char** argv) {
    StartOptions start;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        if (options && std::strcmp(argv[i], "--") == 0) {
            options = false;
        } else if (options && std::strcmp(argv[i], "--new-instance") == 0) {
            start.newInstance = true;
        } else {
            start.files.emplace_back(argv[i]);
        }
    }
    return start;
}

// True when the command line asks only for an answer on the terminal, which
// needs no display.
bool AsksForTerminalAnswer(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            return false;
        }
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (AsksForTerminalAnswer(argc, argv)) {
        QCoreApplication terminal(argc, argv);
        NameTheProgram();
        LoadTranslations(TranslationFolders(QCoreApplication::applicationDirPath()));
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        parser.process(terminal);
        return 0;
    }

    QApplication qapp(argc, argv);
    NameTheProgram();
    LoadTranslations(TranslationFolders(QCoreApplication::applicationDirPath()));
    QApplication::setFont(DesktopFontWithSansFace(QApplication::font()));
    // Desktops match the running window to its launcher, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName("kelvora");
    SetDesktopDocumentType("application/x-kelvora-trip");
    StartOptions start = ReadStartOptions(argc, argv);
    const QString socket = InstanceSocketPath();
    if (!start.newInstance && HandToRunningInstance(socket, start.files)) {
        return 0;
    }

    CKelvoraApp app;
    // Listening starts before the first window, so that a second start made
    // meanwhile finds this one.
    CInstanceServer server(
        [&app](const std::vector<std::string>& files) { app.OpenFromAnotherStart(files); });
    if (!start.newInstance && !server.Listen(socket) &&
        HandToRunningInstance(socket, start.files)) {
        // Another start began listening first.
        return 0;
    }
    app.SetCommandLineFiles(std::move(start.files));
    if (!app.InitInstance()) {
        return 0;
    }
    return app.Run();
}
