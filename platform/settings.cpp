/*
 * Stores settings by section and key in one INI file. Each read or write opens the file by its
 * current path, so a new directory takes effect at the next call; integers are written through the
 * string writer.
 */
#include "platform/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString& DirectoryOverride() {
    static QString dir;
    return dir;
}

// The slash separates group and key: "Settings" and "PreviewPages" become PreviewPages under
// [Settings].
QString Key(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

} // namespace

// The first directory that is not empty wins: override, environment, then the user's configuration
// location. An empty override therefore brings back the other two.
QString CProfile::FilePath() {
    QString dir = DirectoryOverride();
    if (dir.isEmpty())
        dir = qEnvironmentVariable("KELVORA_CONFIG_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kelvora";
    return QDir(dir).filePath("kelvora.ini");
}

void CProfile::SetDirectory(const QString& dir) {
    DirectoryOverride() = dir;
}

std::string CProfile::GetString(const std::string& section, const std::string& key,
                                const std::string& fallback) {
    QSettings ini(FilePath(), QSettings::IniFormat);
    const QVariant v = ini.value(Key(section, key));
    return v.isValid() ? v.toString().toStdString() : fallback;
}

bool CProfile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    QDir().mkpath(QFileInfo(FilePath()).absolutePath());
    QSettings ini(FilePath(), QSettings::IniFormat);
    ini.setValue(Key(section, key), QString::fromStdString(value));
    // Writes now, so that the status below covers this value; otherwise writing could wait until
    // after the result is computed.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

int CProfile::GetInt(const std::string& section, const std::string& key, int fallback) {
    QSettings ini(FilePath(), QSettings::IniFormat);
    bool ok = false;
    const int v = ini.value(Key(section, key)).toInt(&ok);
    // A missing key and text such as "2x" both give the fallback.
    return ok ? v : fallback;
}

bool CProfile::WriteInt(const std::string& section, const std::string& key, int value) {
    return WriteString(section, key, std::to_string(value));
}
