/*
 * Runs the program with --dump on text block libraries (.zbs, .zbt) and on the hyphenation list
 * LocalStr.bin, and checks the JSON on stdout. A file with a foreign header must give the
 * library's German message and exit code 2. The helper string builds the fixed-width records of
 * the list and the header.
 */
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Builds a length-prefixed field padded with zero bytes to width + 1 bytes. For example,
// string("Hausaufgabe", 50) is 51 bytes: the length 11, the 11 letters, then 39 zeros.
QByteArray string(QByteArrayView text, int width) {
    QByteArray bytes(width + 1, '\0');
    bytes[0] = char(text.size());
    bytes.replace(1, text.size(), text.toByteArray());
    return bytes;
}

TEST(DumpTextbausteine, ExampleLibraryIsPrinted) {
    QTemporaryDir home;
    // The example files are created in the settings directory and dumped from there.
    legeBeispieleAn(home.path());
    const Lauf lauf = starte(home.path(), {QStringLiteral("--dump"),
                                           home.filePath(QStringLiteral("Beispiel Klasse 3.zbs"))});
    ASSERT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(lauf.out).object();
    EXPECT_EQ(json.value("type").toString(), QStringLiteral("Textbausteine"));
    const QJsonArray bausteine = json.value("Bausteine").toArray();
    ASSERT_GE(bausteine.size(), 50);
    const QJsonObject erster = bausteine.first().toObject();
    EXPECT_EQ(erster.value("Slot").toInt(), 1);
    // The first block of the example has eight entries under "Marken", the first being 1.
    EXPECT_EQ(erster.value("Marken").toArray().size(), 8);
    EXPECT_EQ(erster.value("Marken").toArray().first().toInt(), 1);
    EXPECT_FALSE(erster.value("Name").toString().isEmpty());
    EXPECT_TRUE(erster.value("Text").toString().contains(QLatin1Char('#')));

    const Lauf liste = starte(home.path(), {QStringLiteral("--dump"),
                                            home.filePath(QStringLiteral("Sozialverhalten.zbt"))});
    ASSERT_EQ(liste.exitCode, 0) << liste.err.toStdString();
    const QJsonArray inListe =
        QJsonDocument::fromJson(liste.out).object().value("Bausteine").toArray();
    ASSERT_FALSE(inListe.isEmpty());
    // Every block of this list must have 1 at index 1 of its "Marken".
    for (const QJsonValue& b : inListe)
        EXPECT_EQ(b.toObject().value("Marken").toArray().at(1).toInt(), 1);
}

TEST(DumpTextbausteine, ForeignFileGivesTheLibraryMessage) {
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("fremd.zbs"));
    // A 26-byte header naming another file kind, followed by 40 filler bytes.
    schreibe(path, string("KBW-Zeugnis V1.0", 25) + QByteArray(40, 'x'));
    const Lauf lauf = starte(home.path(), {QStringLiteral("--dump"), path});
    EXPECT_EQ(lauf.exitCode, 2);
    EXPECT_TRUE(lauf.out.isEmpty());
    EXPECT_EQ(lauf.err, QStringLiteral("Kann die Datei ") + path +
                            QStringLiteral(" nicht öffnen...\n\nDiese Datei ist keine "
                                           "Textbausteindatei des Klassenpiloten!\n"));
}

TEST(DumpTrennliste, PrintsTheEntriesOfLocalStrBin) {
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("LocalStr.bin"));
    // Two entries, each a 51-byte word followed by a 51-byte form. The expected "Schü- le- rin"
    // shows that the non-ASCII byte is read as ü.
    schreibe(path, string("Hausaufgabe", 50) + string("Haus- auf- ga- be", 50) +
                       string("Sch\xfclerin", 50) + string("Sch\xfc- le- rin", 50));
    const Lauf lauf = starte(home.path(), {QStringLiteral("--dump"), path});
    ASSERT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(lauf.out).object();
    EXPECT_EQ(json.value("type").toString(), QStringLiteral("Trennliste"));
    const QJsonArray eintraege = json.value("Eintraege").toArray();
    ASSERT_EQ(eintraege.size(), 2);
    EXPECT_EQ(eintraege.at(0).toObject().value("Wort").toString(), QStringLiteral("Hausaufgabe"));
    EXPECT_EQ(eintraege.at(1).toObject().value("Trennung").toString(),
              QStringLiteral("Schü- le- rin"));
}

} // namespace
