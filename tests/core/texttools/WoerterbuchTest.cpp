// The spelling word list and its file "Wörterbuch.txt".
#include "core/texttools/Woerterbuch.h"
#include "core/texttools/WoerterbuchDatei.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened gives the marker "<fehlt>" rather than empty bytes, so a missing
// file is never mistaken for an empty one.
QByteArray leseDatei(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
}

// Fails the test if reading reports an error or a message; on failure it returns an empty list so
// callers compare rather than dereference nullopt.
Woerterbuch ausBytes(const QByteArray& bytes) {
    const Leseergebnis<Woerterbuch> r = WoerterbuchDatei::lesen(bytes, QStringLiteral("W"));
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.meldung);
    return r.ok() ? *r.dokument : Woerterbuch();
}

// Lookup is exact: changing case, dropping or adding a letter, or asking for the empty word all
// give false.
TEST(Woerterbuch, LookUpIsExactAndCaseSensitive) {
    const Woerterbuch w({QStringLiteral("gut"), QStringLiteral("Äpfel"), QStringLiteral("Anna"),
                         QStringLiteral("zügig")});
    struct Fall {
        const char* wort;
        bool bekannt;
    };
    for (const Fall& f :
         {Fall{"gut", true}, Fall{"Gut", false}, Fall{"gu", false}, Fall{"gute", false},
          Fall{"Äpfel", true}, Fall{"äpfel", false}, Fall{"Anna", true}, Fall{"anna", false},
          Fall{"zügig", true}, Fall{"", false}, Fall{"zz", false}, Fall{"A", false}})
        EXPECT_EQ(w.enthaelt(QString::fromUtf8(f.wort)), f.bekannt) << f.wort;
}

// In German order an umlaut sorts with its base letter and case does not separate words, so
// "Äbisch" < "anna" < "Berg"; duplicates stay until doppelteEntfernen.
TEST(Woerterbuch, WordsComeInGermanOrderWithDuplicatesUntilTidied) {
    Woerterbuch w({QStringLiteral("Berg"), QStringLiteral("Äbisch"), QStringLiteral("anna"),
                   QStringLiteral("Berg")});
    EXPECT_EQ(w.woerter(), (QStringList{QStringLiteral("Äbisch"), QStringLiteral("anna"),
                                        QStringLiteral("Berg"), QStringLiteral("Berg")}));
    w.doppelteEntfernen();
    EXPECT_EQ(w.anzahl(), 3);
    // entfernen returns how many entries went, here 1 after tidying, and 0 once the word is gone.
    EXPECT_EQ(w.entfernen(QStringLiteral("Berg")), 1);
    EXPECT_FALSE(w.enthaelt(u"Berg"));
    EXPECT_EQ(w.entfernen(QStringLiteral("Berg")), 0);
}

TEST(Woerterbuch, AddingTrimsBlanksAndRefusesWhatTheFileCannotHold) {
    Woerterbuch w;
    EXPECT_FALSE(w.aufnehmen(QStringLiteral("  Schülerin ")));
    EXPECT_TRUE(w.enthaelt(u"Schülerin"));
    EXPECT_FALSE(w.aufnehmen(QStringLiteral("Schülerin"))); // duplicates are allowed
    EXPECT_EQ(w.anzahl(), 2);

    // aufnehmen returns nullopt on success and a message when it refuses; blanks are trimmed
    // first, so only spaces count as empty.
    const std::optional<Message> leer = w.aufnehmen(QStringLiteral("   "));
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->text,
              QStringLiteral("Sie können keinen leeren Eintrag in die Liste einfügen."));
    // The message names only the characters the file cannot hold, here Ł and ź; ó is accepted.
    const std::optional<Message> fremd = w.aufnehmen(QStringLiteral("Łódź"));
    ASSERT_TRUE(fremd);
    EXPECT_EQ(fremd->text,
              QStringLiteral("Das Wort \"Łódź\" kann nicht in das Wörterbuch aufgenommen werden.\r"
                             "Diese Zeichen können in der Datei \"Wörterbuch.txt\" nicht "
                             "gespeichert werden: Łź"));
    // A line break cannot go into a one-word-per-line file, so this is refused and the count stays
    // 2.
    EXPECT_TRUE(w.aufnehmen(QStringLiteral("zwei\r\nZeilen")));
    EXPECT_EQ(w.anzahl(), 2);
    // The euro sign and the other characters of 0x80..0x9F are stored.
    EXPECT_FALSE(w.aufnehmen(QStringLiteral("5€")));
}

// einfuegen adds nothing when the trimmed word is already there, but "anna" differs in case and is
// added.
TEST(Woerterbuch, InsertingOnTheWordListPageKeepsOneEntryAndChangingReplacesOne) {
    Woerterbuch w({QStringLiteral("gut"), QStringLiteral("gut"), QStringLiteral("Anna")});
    EXPECT_FALSE(w.einfuegen(QStringLiteral(" Anna ")));
    EXPECT_FALSE(w.einfuegen(QStringLiteral("anna")));
    EXPECT_EQ(w.woerter(), (QStringList{"Anna", "anna", "gut", "gut"}));
    EXPECT_TRUE(w.einfuegen(QStringLiteral(" ")));

    // aendern replaces one of the two "gut" entries; an unknown old word changes nothing and adds
    // nothing.
    EXPECT_FALSE(w.aendern(QStringLiteral("gut"), QStringLiteral("sehr")));
    EXPECT_EQ(w.woerter(), (QStringList{"Anna", "anna", "gut", "sehr"}));
    EXPECT_FALSE(w.aendern(QStringLiteral("fehlt"), QStringLiteral("neu")));
    // A replacement the file cannot hold is refused and leaves the list as it was.
    EXPECT_TRUE(w.aendern(QStringLiteral("gut"), QStringLiteral("Ω")));
    EXPECT_EQ(w.woerter(), (QStringList{"Anna", "anna", "gut", "sehr"}));
}

// Lines are read in any order and written sorted, each ending in CR LF, the last one too; one byte
// stands for one character, so the byte before "pfel" reads as Ä.
TEST(WoerterbuchDatei, HandBuiltFileReadsAndIsWrittenInGermanOrderWithCrLf) {
    const QByteArray datei("Zebra\r\nApfel\r\n\xc4pfel\r\ngut\r\n");
    const Woerterbuch w = ausBytes(datei);
    EXPECT_EQ(w.anzahl(), 4);
    EXPECT_TRUE(w.enthaelt(u"Äpfel"));
    EXPECT_EQ(WoerterbuchDatei::kodieren(w), QByteArray("Apfel\r\n\xc4pfel\r\ngut\r\nZebra\r\n"));
}

// Damaged or hand-edited files: every word is read, nothing is made up.
TEST(WoerterbuchDatei, LenientReadingOfHandEditedFiles) {
    struct Fall {
        const char* name;
        QByteArray bytes;
        QStringList woerter; // in German order
    };
    // A line of 100000 characters is read whole, not cut off.
    const QString lang(100000, QLatin1Char('x'));
    const std::vector<Fall> faelle = {
        {"leer", QByteArray(), {}},
        {"LF und kein Zeilenende am Schluss", "gut\nflei\xdfig", {"fleißig", "gut"}},
        {"CR allein", "gut\rsehr", {"gut", "sehr"}},
        {"Leerzeilen und Blanks", "\r\n\r\n  gut  \r\n \r\n\nsehr\n\n", {"gut", "sehr"}},
        {"Doppelte", "gut\r\ngut\r\ngut", {"gut", "gut", "gut"}},
        {"UTF-8-Bytes", "Sch\xc3\xbcler\r\n", {QStringLiteral("SchÃ¼ler")}},
        {"überlange Zeile", (lang + QStringLiteral("\r\nkurz")).toLatin1(), {"kurz", lang}},
        {"Tabulator bleibt im Wort", "a\tb\r\n", {"a\tb"}},
    };
    // Every case must also survive a write and a second read unchanged.
    for (const Fall& f : faelle) {
        const Woerterbuch w = ausBytes(f.bytes);
        EXPECT_EQ(w.woerter(), f.woerter) << f.name;
        // Written and read again, the list stays the same.
        EXPECT_EQ(ausBytes(WoerterbuchDatei::kodieren(w)), w) << f.name;
    }
    // The UTF-8 bytes go back into the file unchanged.
    EXPECT_EQ(WoerterbuchDatei::kodieren(ausBytes("Sch\xc3\xbcler")),
              QByteArray("Sch\xc3\xbcler\r\n"));
}

// A missing file counts as an empty list with no message.
TEST(WoerterbuchDatei, MissingFileIsAnEmptyListAndAFolderIsRefused) {
    QTemporaryDir dir;
    const Leseergebnis<Woerterbuch> fehlt =
        WoerterbuchDatei::lesen(WoerterbuchDatei::pfad(dir.path()));
    ASSERT_TRUE(fehlt.ok());
    EXPECT_TRUE(fehlt.dokument->leer());
    EXPECT_FALSE(fehlt.meldung);

    // The same path, now made a folder, is refused with a message saying the file is not
    // overwritten.
    const QString ordner = WoerterbuchDatei::pfad(dir.path());
    ASSERT_TRUE(QDir().mkpath(ordner));
    const Leseergebnis<Woerterbuch> r = WoerterbuchDatei::lesen(ordner);
    EXPECT_FALSE(r.ok());
    ASSERT_TRUE(r.meldung);
    EXPECT_TRUE(r.meldung->text.contains(QStringLiteral("die Datei wird nicht überschrieben")));
}

// schreiben succeeds even though the folder "neu" is not created in advance here.
TEST(WoerterbuchDatei, WritesAtomicallyIntoTheSettingsDirectory) {
    QTemporaryDir dir;
    const QString pfad = WoerterbuchDatei::pfad(dir.filePath(QStringLiteral("neu")));
    EXPECT_TRUE(pfad.endsWith(QStringLiteral("/neu/Wörterbuch.txt")));
    Woerterbuch w;
    w.aufnehmen(QStringLiteral("fleißig"));
    w.aufnehmen(QStringLiteral("Anna"));
    ASSERT_TRUE(WoerterbuchDatei::schreiben(w, pfad).ok);
    EXPECT_EQ(leseDatei(pfad), QByteArray("Anna\r\nflei\xdfig\r\n"));
    // Only the finished file remains, with no temporary file beside it.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("neu"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Wörterbuch.txt")});
    const Leseergebnis<Woerterbuch> wieder = WoerterbuchDatei::lesen(pfad);
    ASSERT_TRUE(wieder.ok());
    EXPECT_EQ(*wieder.dokument, w);
}

// Tabs and line breaks count as text, and so does an empty file; a NUL byte or another control
// byte marks the file as not a word list.
TEST(WoerterbuchDatei, RecognisesPlainTextOnly) {
    EXPECT_TRUE(WoerterbuchDatei::erkennt("gut\r\nsehr\tgut\n"));
    EXPECT_TRUE(WoerterbuchDatei::erkennt(""));
    EXPECT_FALSE(WoerterbuchDatei::erkennt(QByteArray("KBW\0x", 5)));
    EXPECT_FALSE(WoerterbuchDatei::erkennt("\x10KBW-Baust V1.0"));
}

} // namespace
