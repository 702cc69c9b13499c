// Document types registered with the desktop, once.
#include "ui/shell/DesktopRegistration.h"

#include "core/common/Ausgabedatei.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// A file that fails to open is reported as a test failure, and read still returns the empty string
// of readAll.
QString read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

TEST(DesktopRegistration, WritesMimePackageDesktopEntryAndIconOnce) {
    QTemporaryDir home;
    DesktopRegistration registration(home.path());
    registration.setRunTools(false);
    const QStringList written =
        registration.registerDocumentTypes(QStringLiteral("/opt/kp/klassen pilot"));
    // The three written files are the mime package, the desktop entry and the icon.
    EXPECT_EQ(written.size(), 3);

    const QString mime = read(registration.mimePackagePath());
    for (const char* part :
         {"<glob pattern=\"*.zkd\"/>", "<glob pattern=\"*.zbs\"/>", "<glob pattern=\"*.kpf\"/>",
          "Zeugnismappe (Klassenpilot)", "Textbausteine (Klassenpilot)",
          "Formulardaten (Klassenpilot)", "application/x-klassenpilot-zkd"})
        EXPECT_TRUE(mime.contains(QString::fromUtf8(part))) << part;

    const QString desktop = read(registration.desktopFilePath());
    // The program path contains a space, so it must be quoted in the Exec line.
    EXPECT_TRUE(desktop.contains(QStringLiteral("Exec=\"/opt/kp/klassen pilot\" %f")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("MimeType=application/x-klassenpilot-zkd;")));
    EXPECT_TRUE(QFile::exists(registration.iconPath()));

    // Registered already: nothing is written again.
    EXPECT_TRUE(registration.registerDocumentTypes(QStringLiteral("/anderer/pfad")).isEmpty());
    EXPECT_TRUE(read(registration.desktopFilePath()).contains(QStringLiteral("/opt/kp/")));
}

// A pipe where the mime package belongs is neither read (that would block
// the start) nor replaced; the failure names the file and its cause, and the
// other files are written all the same.
TEST(DesktopRegistration, APipeAtTheMimePackageIsLeftAloneAndReported) {
    QTemporaryDir home;
    DesktopRegistration registration(home.path());
    registration.setRunTools(false);
    const QString pipe = registration.mimePackagePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pipe).absolutePath()));
    // A named pipe with mode 0600 takes the place of the mime package file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    const QStringList written = registration.registerDocumentTypes(QStringLiteral("/opt/kp"));
    // Only the desktop entry and the icon are written, in that order.
    EXPECT_EQ(written, (QStringList{registration.desktopFilePath(), registration.iconPath()}));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(registration.failures().size(), 1);
    const Message& failure = registration.failures().first();
    EXPECT_EQ(failure.kind, Message::Kind::Error);
    EXPECT_TRUE(failure.text.contains(pipe)) << failure.text.toStdString();
    EXPECT_TRUE(
        failure.text.contains(Ausgabedatei::grund(Ausgabedatei::Ursache::KeineGewoehnlicheDatei)))
        << failure.text.toStdString();
}

// The variable is restored after the check. A value that was set but empty is unset rather than
// restored as empty.
TEST(DesktopRegistration, DataHomeFollowsXdgDataHome) {
    QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    EXPECT_EQ(DesktopRegistration().dataHome(), home.path());
    if (before.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
}
