#pragma once

// Running the built kelvora-cli from a GUI test, to compare what the program
// wrote with what the tool writes from the same input.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// Runs kelvora-cli with the arguments; empty when it succeeded, else what went
// wrong with what it printed on standard error.
inline QByteArray RunCli(const QStringList& args) {
#ifdef KELVORA_CLI
    QProcess cli;
    cli.start(QStringLiteral(KELVORA_CLI), args);
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit ||
        cli.exitCode() != 0) {
        return "kelvora-cli failed: " + cli.readAllStandardError();
    }
    return {};
#else
    Q_UNUSED(args);
    return "kelvora-cli is not part of this build";
#endif
}
