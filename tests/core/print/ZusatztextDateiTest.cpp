/*
 * Tests the additional text file: schreiben and lesen report problems as an optional meldung
 * rather than failing silently. Writing turns line ends into CR LF, stores Windows-1252 and
 * creates missing folders; reading undoes both. Text the code page cannot hold is refused and the
 * old file stays, and file system failures give a message.
 */
#include "core/print/ZusatztextDatei.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(ZusatztextDatei, WindowsLineEndsAndCodePageBothWays) {
    QTemporaryDir dir;
    // The "unter" folder does not exist yet, so the write has to create it.
    const QString path = dir.filePath(QStringLiteral("unter/Zusatztext.txt"));
    const QString text = QStringLiteral("Über das Zeugnis:\nBitte gut aufbewahren – danke.\n");
    ASSERT_FALSE(ZusatztextDatei::schreiben(text, path).meldung);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The first character takes a single byte, unlike UTF-8, and the line end is CR LF.
    EXPECT_TRUE(bytes.startsWith("\xDC"
                                 "ber das Zeugnis:\r\n"));
    EXPECT_TRUE(bytes.contains("\x96")); // the dash in Windows-1252
    const auto back = ZusatztextDatei::lesen(path);
    ASSERT_TRUE(back.dokument);
    // Reading gives back exactly the written text, with LF line ends.
    EXPECT_EQ(*back.dokument, text);
}

TEST(ZusatztextDatei, UnstorableTextAndFailedWritesKeepTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zusatztext.txt"));
    ASSERT_FALSE(ZusatztextDatei::schreiben(QStringLiteral("alt"), path).meldung);
    // The check mark has no Windows-1252 byte, so the write is refused and the message names that
    // character.
    const auto refused = ZusatztextDatei::schreiben(QStringLiteral("neu ✓"), path).meldung;
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->text.contains(QStringLiteral("✓")));
    // The old content survives the refused write.
    EXPECT_EQ(*ZusatztextDatei::lesen(path).dokument, QStringLiteral("alt"));

    // A folder in the way of the file.
    const QString blocked = dir.filePath(QStringLiteral("Ordner"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    // Writing to a path that is an existing folder fails with a message.
    const auto failed = ZusatztextDatei::schreiben(QStringLiteral("x"), blocked).meldung;
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->text.contains(QStringLiteral("kann nicht erzeugt werden !")));
}

TEST(ZusatztextDatei, MissingFileIsReported) {
    // A path that does not exist gives no document, only a message.
    const auto result = ZusatztextDatei::lesen(QStringLiteral("/nicht/da.txt"));
    EXPECT_FALSE(result.dokument);
    ASSERT_TRUE(result.meldung);
    EXPECT_TRUE(result.meldung->text.contains(QStringLiteral("existiert nicht")));
}
