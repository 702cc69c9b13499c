/*
 * Checks that SettingsDirectory::path takes KLASSENPILOT_HOME, with ".." and the trailing slash
 * resolved. The variable is restored afterwards.
 */
#include "core/settings/SettingsDirectory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SettingsDirectory, EnvironmentVariableWins) {
    QTemporaryDir dir;
    const QByteArray old = qgetenv("KLASSENPILOT_HOME");
    qputenv("KLASSENPILOT_HOME", dir.path().toLocal8Bit() + "/sub/../einstellungen/");
    EXPECT_EQ(SettingsDirectory::path(), dir.path() + QStringLiteral("/einstellungen"));
    qputenv("KLASSENPILOT_HOME", old);
}
