/*
 * Checks the file of hyphenation entries, which uses fixed records. parse and serialize turn bytes
 * into a TTrennliste and back. read and write work on a path built by pfad and report ok and an
 * optional Message. Each record is 102 bytes, and entry numbers follow record order from 1.
 * Reading stops after 999 records, and a short last record is dropped with a warning. Writing
 * keeps only active entries in entry order, cuts fields to 50 characters, and refuses characters
 * outside Windows-1252 while leaving the old file as it was.
 */
#include "core/texttools/LocalStrFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Builds one 102-byte record: a length byte at 0 with the word from 1, then a length byte at 51
// with the break form from 52, and zeros everywhere else. Each field has room for 50 bytes, so
// longer input would run into the next field.
QByteArray satz(QByteArrayView wort, QByteArrayView trennung) {
    QByteArray bytes(102, '\0');
    bytes[0] = char(wort.size());
    bytes.replace(1, wort.size(), wort.toByteArray());
    bytes[51] = char(trennung.size());
    bytes.replace(52, trennung.size(), trennung.toByteArray());
    return bytes;
}

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// passes as an empty one.
QByteArray leseDatei(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
}

TEST(LocalStrFile, HandBuiltFileReadsAndWritesBackByteForByte) {
    const QByteArray fixture = satz("Hausaufgabe", "Haus- auf- ga- be") +
                               satz("Sch\xfc"
                                    "lerin",
                                    "Sch\xfc- le- rin") +
                               satz("", "");
    const LocalStrFile::ReadResult result = LocalStrFile::parse(fixture, QStringLiteral("L"));
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.message);
    EXPECT_EQ(result.liste.anzahlAktiv(), 3);
    EXPECT_EQ(result.liste.eintrag(1).Wort, QStringLiteral("Hausaufgabe"));
    EXPECT_EQ(result.liste.eintrag(2).Trennung, QStringLiteral("Schü- le- rin"));
    EXPECT_TRUE(result.liste.eintrag(3).aktiv());
    // Writing the parsed list gives back the exact input, zero padding included.
    EXPECT_EQ(LocalStrFile::serialize(result.liste), fixture);
}

TEST(LocalStrFile, AtMost999RecordsAreRead) {
    QByteArray bytes;
    for (int i = 1; i <= 1000; ++i)
        bytes += satz(QByteArray::number(i), QByteArray::number(i));
    const LocalStrFile::ReadResult result = LocalStrFile::parse(bytes, QStringLiteral("L"));
    ASSERT_TRUE(result.ok);
    // Of the 1000 records the last is ignored, and no message reports it.
    EXPECT_EQ(result.liste.anzahlAktiv(), 999);
    EXPECT_EQ(result.liste.eintrag(999).Wort, QStringLiteral("999"));
    EXPECT_FALSE(result.message);
}

TEST(LocalStrFile, ATornLastRecordIsLeftOutWithAWarning) {
    // The second record is cut to 60 of its 102 bytes.
    const QByteArray bytes = satz("Heft", "Heft") + satz("Rechenheft", "Rechen- heft").left(60);
    const LocalStrFile::ReadResult result = LocalStrFile::parse(bytes, QStringLiteral("L"));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.liste.anzahlAktiv(), 1);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->kind, Message::Kind::Warning);
}

TEST(LocalStrFile, WritesActiveEntriesInOrderCutTo50) {
    QTemporaryDir dir;
    TTrennliste liste;
    const QString lang = QString(60, QChar(0xDF)); // ß
    liste.setze(4, QStringLiteral("Zwei"), QStringLiteral("Zwei"));
    liste.setze(2, QStringLiteral("Eins"), QStringLiteral("Eins"));
    liste.setze(999, lang, lang);
    const TTrennliste vorher = liste;
    const QString datei = LocalStrFile::pfad(dir.path() + QStringLiteral("/neu"));
    // Entries 4, 2 and 999 are written as records 1 to 3 in entry order, and the list passed in is
    // not changed.
    ASSERT_TRUE(LocalStrFile::write(liste, datei).ok);
    EXPECT_EQ(liste, vorher);
    EXPECT_EQ(leseDatei(datei).size(), 3 * 102);

    const LocalStrFile::ReadResult result = LocalStrFile::read(datei);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.liste.eintrag(1).Wort, QStringLiteral("Eins"));
    EXPECT_EQ(result.liste.eintrag(2).Wort, QStringLiteral("Zwei"));
    // Both 60-character fields come back cut to their first 50 characters.
    EXPECT_EQ(result.liste.eintrag(3).Wort, lang.left(50));
    EXPECT_EQ(result.liste.eintrag(3).Trennung, lang.left(50));
}

TEST(LocalStrFile, MissingFileIsAnEmptyList) {
    QTemporaryDir dir;
    const LocalStrFile::ReadResult result = LocalStrFile::read(LocalStrFile::pfad(dir.path()));
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.message);
    EXPECT_EQ(result.liste.anzahlAktiv(), 0);
}

TEST(LocalStrFile, UnreadableFileIsNotAnEmptyList) {
    QTemporaryDir dir;
    // A folder where the file should be cannot be read.
    const QString datei = LocalStrFile::pfad(dir.path());
    QDir().mkpath(datei);
    const LocalStrFile::ReadResult result = LocalStrFile::read(datei);
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->kind, Message::Kind::Error);
}

TEST(LocalStrFile, CharactersOutsideWindows1252AreRefused) {
    QTemporaryDir dir;
    const QString datei = LocalStrFile::pfad(dir.path());
    TTrennliste alt;
    alt.setze(1, QStringLiteral("Heft"), QStringLiteral("Heft"));
    ASSERT_TRUE(LocalStrFile::write(alt, datei).ok);

    TTrennliste liste = alt;
    liste.setze(2, QStringLiteral("Ωmega"), QStringLiteral("Ω- mega"));
    const LocalStrFile::WriteResult result = LocalStrFile::write(liste, datei);
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.message);
    // The refusal names the offending character after a colon, and the file still holds exactly
    // what serialize gives for the old list.
    EXPECT_TRUE(result.message->text.contains(QStringLiteral(": Ω")));
    EXPECT_EQ(leseDatei(datei), LocalStrFile::serialize(alt));
}

} // namespace
