#include "platform/dialog/desktop_files.h"

#include "platform/base/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

std::optional<std::string> MoveToDesktopTrash(const std::string& path) {
    // The desktop's trash is made inside its data folder, which a new account
    // may not have yet. Qt makes only the trash itself, and where it cannot it
    // makes one in the current folder, where no user would look for it.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) {
        return std::nullopt;
    }
    QString inTrash;
    if (!QFile::moveToTrash(QString::fromStdString(path), &inTrash)) {
        return std::nullopt;
    }
    return inTrash.toStdString();
}

bool OpenWithDesktop(const std::string& path, std::function<void(const std::string& why)> failed) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        return false;
    }
    // The opener may wait for the viewer it starts: the process belongs to
    // the program, not to the window that asked, and goes once it ends.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(
        process, &QProcess::finished, process,
        [process, failed](int code, QProcess::ExitStatus status) {
            if ((status != QProcess::NormalExit || code != 0) && failed) {
                const QString said = QString::fromLocal8Bit(process->readAll()).trimmed();
                failed(said.isEmpty()
                           ? Translate("DesktopFiles", "the desktop's opener ended with status %1")
                                 .arg(code)
                                 .toStdString()
                           : said.toStdString());
            }
            process->deleteLater();
        });
    // The path is absolute, so the opener never takes it for an option.
    process->start(opener, {QDir(QString::fromStdString(path)).absolutePath()});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}
