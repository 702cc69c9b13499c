/*
 * Finds the data directory in a fixed order and keeps the chosen one in a process-wide QSettings
 * store, which is also handed out for other values.
 */
#include "core/settings/SettingsDirectory.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace SettingsDirectory {
namespace {
const QString kSettingsPathKey = QStringLiteral("SettingsPath");
}

QSettings& store() {
    // The store is constructed on the first call and shared by every later one.
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                              QStringLiteral("Klassenpilot"), QStringLiteral("Klassenpilot"));
    return settings;
}

QString path() {
    // A path from the environment wins and is not written to the store.
    const QString fromEnvironment = qEnvironmentVariable("KLASSENPILOT_HOME");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(QDir(fromEnvironment).absolutePath());

    QString directory = store().value(kSettingsPathKey).toString();
    if (directory.isEmpty()) {
        directory = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                    QStringLiteral("/Klassenpilot");
    }
    directory = QDir::cleanPath(directory);
    // The cleaned path is written back only when it differs, so a stable path costs no sync.
    if (store().value(kSettingsPathKey).toString() != directory) {
        store().setValue(kSettingsPathKey, directory);
        store().sync();
    }
    return directory;
}

} // namespace SettingsDirectory
