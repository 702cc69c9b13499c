/*
 * Checks reading, writing and opening block library files against hand-built bytes. A file is a
 * 26-byte head holding a length-prefixed identifier, followed by one 324-byte record per used
 * slot; kopfBytes and satzBytes build these by hand so whole files can be compared byte for byte.
 * parse and serialize work on bytes, read and write add the file system, and open and save also
 * update a Bausteinbibliothek's file name, folder and modified flag. The fixture gives each test
 * its own temporary folder and resets the free-space probe afterwards, so a probe set by one test
 * does not reach the next.
 */
#include "core/textblocks/BausteinFile.h"
#include "core/common/FreeSpace.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

const QChar CR = kCR;

// Length byte at 0, identifier from byte 1, zeros up to byte 25; a 14-character identifier ends at
// byte 14.
QByteArray kopfBytes(QByteArrayView kennung) {
    QByteArray kopf(26, '\0');
    kopf[0] = char(kennung.size());
    kopf.replace(1, kennung.size(), kennung.toByteArray());
    return kopf;
}

// One hand-built block record: used flag, marks, name, text, spare.
QByteArray satzBytes(QByteArrayView marken, QByteArrayView name, QByteArrayView text,
                     QByteArrayView spare = QByteArrayView()) {
    // Record layout as these tests use it: byte 0 is the used flag; bytes 1 to 8 hold one byte per
    // mark 1 to 8; byte 9 is the name length, with up to 45 name bytes from byte 10; byte 55 is
    // the text length, with up to 255 text bytes from byte 56; 13 spare bytes start at byte 311.
    QByteArray satz(324, '\0');
    satz[0] = 1;
    satz.replace(1, marken.size(), marken.toByteArray());
    satz[9] = char(name.size());
    satz.replace(10, name.size(), name.toByteArray());
    satz[55] = char(text.size());
    satz.replace(56, text.size(), text.toByteArray());
    satz.replace(311, spare.size(), spare.toByteArray());
    return satz;
}

QByteArray leseDatei(const QString& path) {
    QFile file(path);
    // A missing file reads as a marker that no expected content equals, so the comparison fails
    // instead of matching an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
}

void schreibeDatei(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TBausteinMem baustein(const QString& name, const QString& text, std::initializer_list<int> marken) {
    TBausteinMem mem;
    mem.Belegt = 1;
    mem.Name = name;
    mem.Text = text;
    for (int k : marken)
        mem.setzeMarke(k, true);
    return mem;
}

// A library that was open before a failing read: it must come out unchanged.
Bausteinbibliothek offeneBibliothek(const QString& datei) {
    Bausteinbibliothek bib;
    bib.Feld.slot(1) = baustein(QStringLiteral("Mühe 4"), QStringLiteral("# bemüht sich."), {1});
    bib.Feld.slot(7) = baustein(QStringLiteral("Fleiß"), QStringLiteral("# ist fleißig."), {2, 4});
    bib.DateiName = datei;
    bib.Verzeichnis = QFileInfo(datei).absolutePath();
    bib.Geaendert = true;
    return bib;
}

class BausteinFileTest : public ::testing::Test {
protected:
    void TearDown() override { FreeSpace::setProbe({}); }
    QString pfad(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(BausteinFileTest, HandBuiltFileReadsAndWritesBackByteForByte) {
    // The first record sets marks 1, 3 and 8 and carries three spare bytes; both texts hold
    // non-ASCII bytes whose decoding the expectations below fix.
    const QByteArray fixture =
        kopfBytes("KBW-Baust V1.0") +
        satzBytes(QByteArray("\x01\x00\x01\x00\x00\x00\x00\x01", 8), "M\xfche 4",
                  "# gibt sich M\xfche. Er arbeitet sorgf\xe4ltig.", "\x11\x22\x33") +
        satzBytes(QByteArray(8, '\0'), "Hausaufgaben 1",
                  "#s Hausaufgaben sind \x84vollst\xe4ndig\x93.");

    const BausteinFile::ReadResult result = BausteinFile::parse(fixture, QStringLiteral("f.zbs"));
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.message);
    const TBausteinMem& erster = result.feld.slot(1);
    EXPECT_EQ(erster.Belegt, 1);
    EXPECT_EQ(erster.Name, QStringLiteral("Mühe 4"));
    EXPECT_EQ(erster.Text, QStringLiteral("# gibt sich Mühe. Er arbeitet sorgfältig."));
    EXPECT_TRUE(erster.hatMarke(1));
    EXPECT_FALSE(erster.hatMarke(2));
    EXPECT_TRUE(erster.hatMarke(3));
    EXPECT_TRUE(erster.hatMarke(8));
    EXPECT_EQ(result.feld.slot(2).Text, QStringLiteral("#s Hausaufgaben sind „vollständig“."));
    EXPECT_FALSE(result.feld.slot(3).belegt());
    EXPECT_EQ(result.feld.anzahlBelegt(), 2);

    // Writing the parsed library back gives the fixture again, spare bytes included, so a record's
    // spare bytes survive the trip through TBausteinMem.
    EXPECT_EQ(BausteinFile::serialize(result.feld, 0), fixture);
}

TEST_F(BausteinFileTest, EmptyLibraryIsTheHeadAlone) {
    const QString datei = pfad(QStringLiteral("leer.zbs"));
    ASSERT_TRUE(BausteinFile::write(TBausteinFeld(), datei, 0).ok);
    // With no used slot, the file is the 26-byte head and nothing else.
    EXPECT_EQ(leseDatei(datei), kopfBytes("KBW-Baust V1.0"));

    const BausteinFile::ReadResult result = BausteinFile::read(datei);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.feld.anzahlBelegt(), 0);
}

TEST_F(BausteinFileTest, WriteKeepsSlotOrderAndSkipsFreeSlots) {
    TBausteinFeld feld;
    feld.slot(5) = baustein(QStringLiteral("B"), QStringLiteral("zweiter"), {});
    feld.slot(2) = baustein(QStringLiteral("A"), QStringLiteral("erster"), {});
    const QString datei = pfad(QStringLiteral("b.zbs"));
    ASSERT_TRUE(BausteinFile::write(feld, datei, 0).ok);

    const BausteinFile::ReadResult result = BausteinFile::read(datei);
    ASSERT_TRUE(result.ok);
    // Two used slots give 26 + 2 * 324 = 674 bytes; the free slots 1, 3 and 4 take no space.
    EXPECT_EQ(leseDatei(datei).size(), 26 + 2 * 324);
    // Read back into slots 1, 2 in file order.
    EXPECT_EQ(result.feld.slot(1).Name, QStringLiteral("A"));
    EXPECT_EQ(result.feld.slot(2).Name, QStringLiteral("B"));
}

TEST_F(BausteinFileTest, NamesAndTextsAreCutOnlyWhenWritten) {
    TBausteinFeld feld;
    const QString name50 = QString(50, QLatin1Char('n'));
    const QString text300 = QString(300, QChar(0xE4)); // ä
    feld.slot(1) = baustein(name50, text300, {});
    const TBausteinFeld vorher = feld;

    const QString datei = pfad(QStringLiteral("lang.zbs"));
    ASSERT_TRUE(BausteinFile::write(feld, datei, 0).ok);
    // Cutting happens on the written copy; the library in memory keeps its 50 and 300 characters.
    EXPECT_EQ(feld, vorher);

    const BausteinFile::ReadResult result = BausteinFile::read(datei);
    ASSERT_TRUE(result.ok);
    // The cut lengths, 45 and 255, are the sizes of a record's name and text fields.
    EXPECT_EQ(result.feld.slot(1).Name, name50.left(45));
    EXPECT_EQ(result.feld.slot(1).Text, text300.left(255));
}

TEST_F(BausteinFileTest, AtMost999RecordsAreRead) {
    QByteArray bytes = kopfBytes("KBW-Baust V1.0");
    // The file holds one record more than the reader takes; the names are the record numbers, so
    // slot 999 holding "999" shows that the order was kept.
    for (int i = 1; i <= 1000; ++i)
        bytes += satzBytes(QByteArray(8, '\0'), QByteArray::number(i), "Text");
    const BausteinFile::ReadResult result = BausteinFile::parse(bytes, QStringLiteral("x.zbs"));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.feld.anzahlBelegt(), 999);
    EXPECT_EQ(result.feld.slot(999).Name, QStringLiteral("999"));

    // A torn record behind the 999th is never looked at.
    bytes.chop(100);
    EXPECT_TRUE(BausteinFile::parse(bytes, QStringLiteral("x.zbs")).ok);
}

TEST_F(BausteinFileTest, RecordWithClearedUsedFlagLeavesItsSlotFree) {
    QByteArray frei = satzBytes(QByteArray(8, '\1'), "alt", "alter Text");
    // Clearing only byte 0 leaves the name, text and marks in the bytes; the reader must still
    // drop them.
    frei[0] = 0;
    const QByteArray bytes = kopfBytes("KBW-Baust V1.0") + frei + satzBytes("", "B", "Text");
    const BausteinFile::ReadResult result = BausteinFile::parse(bytes, QStringLiteral("x.zbs"));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.feld.slot(1), TBausteinMem());
    // The second record lands in slot 2, not 1: a record's slot follows its place in the file,
    // even behind a free record.
    EXPECT_EQ(result.feld.slot(2).Name, QStringLiteral("B"));
}

TEST_F(BausteinFileTest, HeadIsComparedExactly) {
    struct Fall {
        QByteArray kopf;
        bool ok;
    };
    QByteArray mitFueller = kopfBytes("KBW-Baust V1.0");
    // Bytes 15 to 19 lie behind the 14 identifier characters, so only filler changes.
    mitFueller.replace(15, 5, "\xff\xfe\xfd\xfc\xfb");
    QByteArray zuLang = kopfBytes("KBW-Baust V1.0");
    // A length of 15 pulls the first zero filler byte into the compared identifier.
    zuLang[0] = 15;
    const Fall faelle[] = {
        {kopfBytes("KBW-Baust V1.0"), true},
        {mitFueller, true}, // bytes behind the string do not count
        {kopfBytes("KBW-Zeugnis V1.0"), false},
        {kopfBytes("kbw-baust v1.0"), false},
        {zuLang, false},
        {kopfBytes("KBW-Baust V1.0").left(25), false},
        {QByteArray(), false},
    };
    for (const Fall& fall : faelle) {
        const BausteinFile::ReadResult result = BausteinFile::parse(fall.kopf, QStringLiteral("f"));
        EXPECT_EQ(result.ok, fall.ok) << fall.kopf.toHex().constData();
        // Every failed head carries a message, and every accepted one carries none.
        EXPECT_EQ(result.message.has_value(), !fall.ok);
    }
}

TEST_F(BausteinFileTest, FailedReadsLeaveTheOpenLibraryAndSayWhy) {
    const QString offen = pfad(QStringLiteral("offen.zbs"));
    const QString klasse = pfad(QStringLiteral("klasse.zkd"));
    schreibeDatei(klasse, kopfBytes("KBW-Zeugnis V1.0") + QByteArray(500, 'x'));
    const QString kaputt = pfad(QStringLiteral("kaputt.zbs"));
    // Cut to 300 of its 324 bytes, the first record is torn; unlike a torn record behind the
    // 999th, this one fails the read.
    schreibeDatei(kaputt, kopfBytes("KBW-Baust V1.0") + satzBytes("", "A", "Text").left(300));
    const QString fehlt = pfad(QStringLiteral("fehlt.zbs"));
    const QString ordner = pfad(QStringLiteral("ordner.zbs"));
    // A folder with the file's name exists but cannot be read as a file; it gets the wrong-format
    // message, not the missing-file one.
    QDir().mkpath(ordner);

    struct Fall {
        QString datei;
        QString meldung;
    };
    const Fall faelle[] = {
        {klasse, QStringLiteral("Kann die Datei ") + klasse + QStringLiteral(" nicht öffnen...") +
                     CR + CR +
                     QStringLiteral("Diese Datei ist keine Textbausteindatei des Klassenpiloten!")},
        {kaputt, QStringLiteral("Kann die Datei ") + kaputt + QStringLiteral(" nicht öffnen...") +
                     CR + CR +
                     QStringLiteral("Die Datei hat ein falsches Format oder ist beschädigt!")},
        {fehlt,
         QStringLiteral("Die Datei ") + fehlt + QStringLiteral(" existiert nicht...") + CR + CR +
             QStringLiteral("Die Datei wurde umbenannt oder der Datenträger ist nicht verfügbar!")},
        {ordner, QStringLiteral("Kann die Datei ") + ordner + QStringLiteral(" nicht öffnen...") +
                     CR + CR +
                     QStringLiteral("Die Datei hat ein falsches Format oder ist beschädigt!")},
    };
    for (const Fall& fall : faelle) {
        Bausteinbibliothek bib = offeneBibliothek(offen);
        const Bausteinbibliothek vorher = bib;
        const BausteinFile::WriteResult result = BausteinFile::open(bib, fall.datei);
        EXPECT_FALSE(result.ok) << fall.datei.toStdString();
        ASSERT_TRUE(result.message) << fall.datei.toStdString();
        EXPECT_EQ(result.message->kind, Message::Kind::Error);
        EXPECT_EQ(result.message->text, fall.meldung);
        // The library's blocks and file name match the copy made before the call, and the modified
        // flag stays set.
        EXPECT_EQ(bib.Feld, vorher.Feld);
        EXPECT_EQ(bib.DateiName, vorher.DateiName);
        EXPECT_TRUE(bib.Geaendert);
    }
}

TEST_F(BausteinFileTest, EmptyFileNameReadsAndWritesNothing) {
    // An empty name makes read fail, and neither read nor write gives a message to show.
    EXPECT_FALSE(BausteinFile::read(QString()).ok);
    EXPECT_FALSE(BausteinFile::read(QString()).message);
    EXPECT_FALSE(BausteinFile::write(TBausteinFeld(), QString(), 0).message);
}

TEST_F(BausteinFileTest, OpenTakesFileAndDirectoryButNotTheModifiedFlag) {
    const QString datei = pfad(QStringLiteral("neu.zbs"));
    TBausteinFeld feld;
    feld.slot(1) = baustein(QStringLiteral("Lob"), QStringLiteral("# arbeitet gern."), {3});
    ASSERT_TRUE(BausteinFile::write(feld, datei, 0).ok);

    // Both flag values are tried because open takes the blocks, name and folder from the file but
    // leaves Geaendert as the caller had it.
    for (bool geaendert : {false, true}) {
        Bausteinbibliothek bib = offeneBibliothek(pfad(QStringLiteral("alt.zbs")));
        bib.Geaendert = geaendert;
        ASSERT_TRUE(BausteinFile::open(bib, datei).ok);
        EXPECT_EQ(bib.Feld, feld);
        EXPECT_EQ(bib.DateiName, datei);
        EXPECT_EQ(bib.Verzeichnis, dir.path());
        EXPECT_EQ(bib.Geaendert, geaendert);
    }
}

TEST_F(BausteinFileTest, SectionWriteHoldsOnlyMarkedBlocksAndLeavesTheLibraryState) {
    Bausteinbibliothek bib = offeneBibliothek(pfad(QStringLiteral("alt.zbs")));
    bib.Feld.slot(3) = baustein(QStringLiteral("Drei"), QStringLiteral("in drei"), {3});
    bib.Feld.slot(4) = baustein(QStringLiteral("Drei und eins"), QStringLiteral("in 1, 3"), {1, 3});
    const QString teil = pfad(QStringLiteral("teil.zbs"));

    // List 3 picks slots 3 and 4, the two blocks marked 3; slots 1 and 7, with marks 1, 2 and 4,
    // stay out.
    const BausteinFile::WriteResult result = BausteinFile::save(bib, teil, 3, true);
    ASSERT_TRUE(result.ok);
    // Although the last argument is true, a section write leaves the library on its old file and
    // still modified.
    EXPECT_EQ(bib.DateiName, pfad(QStringLiteral("alt.zbs")));
    EXPECT_TRUE(bib.Geaendert);

    const BausteinFile::ReadResult gelesen = BausteinFile::read(teil);
    ASSERT_TRUE(gelesen.ok);
    EXPECT_EQ(gelesen.feld.anzahlBelegt(), 2);
    EXPECT_EQ(gelesen.feld.slot(1).Name, QStringLiteral("Drei"));
    EXPECT_EQ(gelesen.feld.slot(2).Name, QStringLiteral("Drei und eins"));
    // The records keep all their marks.
    EXPECT_TRUE(gelesen.feld.slot(2).hatMarke(1));
}

TEST_F(BausteinFileTest, FullWriteMakesTheFileCurrentOnlyWithTheMark) {
    const QString alt = pfad(QStringLiteral("alt.zbs"));
    // The two folders below the temporary one do not exist yet; the successful save below shows
    // they are created.
    const QString neu = pfad(QStringLiteral("unter/ordner/neu.zbs"));

    Bausteinbibliothek ohneMarke = offeneBibliothek(alt);
    // Without the last argument, the full write is only a copy: the name and the modified flag
    // stay.
    ASSERT_TRUE(BausteinFile::save(ohneMarke, neu, 0, false).ok);
    EXPECT_EQ(ohneMarke.DateiName, alt);
    EXPECT_TRUE(ohneMarke.Geaendert);

    Bausteinbibliothek mitMarke = offeneBibliothek(alt);
    ASSERT_TRUE(BausteinFile::save(mitMarke, neu, 0, true).ok);
    EXPECT_EQ(mitMarke.DateiName, neu);
    EXPECT_EQ(mitMarke.Verzeichnis, pfad(QStringLiteral("unter/ordner")));
    EXPECT_FALSE(mitMarke.Geaendert);
    const BausteinFile::ReadResult gelesen = BausteinFile::read(neu);
    // Slots 1 and 7 come back packed into slots 1 and 2.
    EXPECT_EQ(gelesen.feld.slot(1), mitMarke.Feld.slot(1));
    EXPECT_EQ(gelesen.feld.slot(2), mitMarke.Feld.slot(7));
    EXPECT_EQ(gelesen.feld.anzahlBelegt(), 2);
}

TEST_F(BausteinFileTest, FreeSpaceCountsWholeRecords) {
    const QString datei = pfad(QStringLiteral("voll.zbs"));
    const QByteArray alt("vorher");
    schreibeDatei(datei, alt);

    Bausteinbibliothek bib = offeneBibliothek(datei);
    // Two used records give 26 + 2 * 324 = 674 bytes, the number the message must name.
    const qint64 benoetigt = 26 + 2 * 324;
    // Enough for 26 + 20 per block, not for the records the file really takes.
    FreeSpace::setProbe([&](const QString&) { return benoetigt - 1; });
    const BausteinFile::WriteResult result = BausteinFile::save(bib, datei, 0, true);
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->text,
              QStringLiteral("Die Datei \"") + datei +
                  QStringLiteral("\" konnte nicht abgelegt werden !") + CR +
                  QStringLiteral("Es ist nicht genug Platz auf dem Datenträger vorhanden !") + CR +
                  QStringLiteral("Für diese Datei werden 674 Byte benötigt..."));
    // On refusal, the old file content is left as it was and the library stays modified.
    EXPECT_EQ(leseDatei(datei), alt);
    EXPECT_TRUE(bib.Geaendert);

    FreeSpace::setProbe([&](const QString&) { return benoetigt; });
    EXPECT_TRUE(BausteinFile::save(bib, datei, 0, true).ok);
    // Exactly 674 free bytes are enough, and the written file then has that size.
    EXPECT_EQ(leseDatei(datei).size(), benoetigt);
}

TEST_F(BausteinFileTest, UncreatableFileIsReportedWithItsErrorCode) {
    const QString sperre = pfad(QStringLiteral("datei"));
    schreibeDatei(sperre, "x");
    // A folder cannot be made below a plain file.
    const QString datei = sperre + QStringLiteral("/b.zbs");
    const BausteinFile::WriteResult result = BausteinFile::write(TBausteinFeld(), datei, 0);
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.message);
    // Only the start and end of the message are fixed; the error code between them is not checked.
    EXPECT_TRUE(result.message->text.startsWith(QStringLiteral("Fehler ")));
    EXPECT_TRUE(result.message->text.endsWith(
        QStringLiteral(":") + CR + QStringLiteral("Kann Datei \"") + datei +
        QStringLiteral("\" nicht erzeugen!") + CR +
        QStringLiteral("Kein Datenträger oder Datenträger schreibgeschützt...")))
        << result.message->text.toStdString();
}

TEST_F(BausteinFileTest, CharactersOutsideWindows1252AreRefusedNotChanged) {
    const QString datei = pfad(QStringLiteral("zeichen.zbs"));
    const QByteArray alt = kopfBytes("KBW-Baust V1.0");
    schreibeDatei(datei, alt);
    Bausteinbibliothek bib = offeneBibliothek(datei);
    // Slot 9 holds an arrow in its text; slot 10 holds a smiley in its name and an arrow in its
    // text.
    bib.Feld.slot(9) = baustein(QStringLiteral("Pfeil"), QStringLiteral("liest → schreibt"), {});
    bib.Feld.slot(10) = baustein(QStringLiteral("Emoji ☺"), QStringLiteral("lacht → viel"), {});

    const BausteinFile::WriteResult result = BausteinFile::save(bib, datei, 0, true);
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.message);
    // The refused characters appear side by side, arrow then smiley, and the names of both blocks
    // holding them are quoted.
    EXPECT_TRUE(result.message->text.contains(QStringLiteral("→☺")))
        << result.message->text.toStdString();
    EXPECT_TRUE(result.message->text.contains(QStringLiteral("\"Pfeil\", \"Emoji ☺\"")));
    // A refused save writes nothing and leaves the library modified.
    EXPECT_EQ(leseDatei(datei), alt);
    EXPECT_TRUE(bib.Geaendert);

    // Beyond the 255 characters that are stored, such a character does not matter.
    bib.Feld.slot(9).Text = QString(255, QLatin1Char('a')) + QStringLiteral("→");
    // reset frees slot 10, so only the long text of slot 9 remains to check.
    bib.Feld.slot(10).reset();
    EXPECT_TRUE(BausteinFile::save(bib, datei, 0, true).ok);
}

TEST_F(BausteinFileTest, ProposedNameIsTheFirstUnusedNumber) {
    // Counting starts at 1 in an empty folder.
    EXPECT_EQ(BausteinFile::vorgeschlagenerName(dir.path()), QStringLiteral("Bausteine 1.zbs"));
    schreibeDatei(pfad(QStringLiteral("Bausteine 1.zbs")), "");
    schreibeDatei(pfad(QStringLiteral("Bausteine 2.zbs")), "");
    schreibeDatei(pfad(QStringLiteral("Bausteine 4.zbs")), "");
    // Number 4 being taken does not matter: the first gap, 3, is chosen.
    EXPECT_EQ(BausteinFile::vorgeschlagenerName(dir.path()), QStringLiteral("Bausteine 3.zbs"));
}

TEST_F(BausteinFileTest, ArbitraryBytesNeverCrash) {
    // A fixed seed makes every run repeat the same bytes.
    QRandomGenerator zufall(4711);
    const QByteArray kopf = kopfBytes("KBW-Baust V1.0");
    for (int runde = 0; runde < 300; ++runde) {
        const int groesse =
            runde % 3 == 2 ? 26 + 324 * int(zufall.bounded(5)) : int(zufall.bounded(2000));
        QByteArray bytes(groesse, '\0');
        for (char& b : bytes)
            b = char(zufall.bounded(256));
        if (runde % 2)
            bytes.replace(0, qMin(bytes.size(), kopf.size()), kopf);
        const BausteinFile::ReadResult result = BausteinFile::parse(bytes, QStringLiteral("z"));
        // In each round, exactly one of ok and message is set.
        EXPECT_NE(result.ok, result.message.has_value());
        if (result.ok) {
            // What was read can be written again and reads back the same.
            const QByteArray wieder = BausteinFile::serialize(result.feld, 0);
            // Comparing blocks rather than bytes lets the random input differ from what serialize
            // writes, while the content must still match.
            EXPECT_EQ(BausteinFile::parse(wieder, QStringLiteral("z")).feld, result.feld);
        }
    }
}

} // namespace
