// The package installation of run.sh and test.sh (scripts/setup.sh), played
// through with fake system tools by tests/tools/setup_install_check.sh: a
// normal user without sudo gets one German line saying what to install and
// how, and apt-get gets DEBIAN_FRONTEND=noninteractive also through sudo.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

TEST(SetupScript, MissingPackagesAreInstalledOrNamedInGerman) {
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    ASSERT_FALSE(bash.isEmpty());
    QProcess check;
    check.start(bash, {QStringLiteral(KP_SOURCE_DIR "/tests/tools/setup_install_check.sh"),
                       QStringLiteral(KP_SOURCE_DIR)});
    ASSERT_TRUE(check.waitForFinished(60000));
    const QString output =
        QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
    EXPECT_EQ(check.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(check.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("all cases hold"))) << output.toStdString();
}
