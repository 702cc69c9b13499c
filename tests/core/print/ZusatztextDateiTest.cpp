#include "core/print/ZusatztextDatei.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(ZusatztextDatei, WindowsLineEndsAndCodePageBothWays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unter/Zusatztext.txt"));
    const QString text = QStringLiteral("Über das Zeugnis:\nBitte gut aufbewahren – danke.\n");
    ASSERT_FALSE(ZusatztextDatei::schreiben(path, text));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xDC"
                                 "ber das Zeugnis:\r\n"));
    EXPECT_TRUE(bytes.contains("\x96")); // the dash in Windows-1252
    const auto back = ZusatztextDatei::lesen(path);
    ASSERT_TRUE(back.text);
    EXPECT_EQ(*back.text, text);
}

TEST(ZusatztextDatei, UnstorableTextAndFailedWritesKeepTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zusatztext.txt"));
    ASSERT_FALSE(ZusatztextDatei::schreiben(path, QStringLiteral("alt")));
    const auto refused = ZusatztextDatei::schreiben(path, QStringLiteral("neu ✓"));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->text.contains(QStringLiteral("✓")));
    EXPECT_EQ(*ZusatztextDatei::lesen(path).text, QStringLiteral("alt"));

    // A folder in the way of the file.
    const QString blocked = dir.filePath(QStringLiteral("Ordner"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    const auto failed = ZusatztextDatei::schreiben(blocked, QStringLiteral("x"));
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->text.contains(QStringLiteral("kann nicht erzeugt werden !")));
}

TEST(ZusatztextDatei, MissingFileIsReported) {
    const auto result = ZusatztextDatei::lesen(QStringLiteral("/nicht/da.txt"));
    EXPECT_FALSE(result.text);
    ASSERT_TRUE(result.message);
    EXPECT_TRUE(result.message->text.contains(QStringLiteral("existiert nicht")));
}
