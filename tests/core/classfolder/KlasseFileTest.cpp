/*
 * Tests the class-folder file reader and writer. The file is a 16000-byte head block followed by
 * one 12350-byte block per pupil. The head block is a 48-byte head, with the password field at
 * offsets 26 to 47, plus a 15952-byte class data block. Each pupil block is a 22-byte copy of the
 * password field plus a 12328-byte record. Hand-built byte images from the fixture pin down field
 * offsets, text decoding and the handling of filler bytes. Encode-then-decode round trips check
 * truncation, pupil order, password prompts, damage detection and size limits. File tests use
 * temporary directories and a global free-space probe that is cleared after each use. The last
 * group checks the template reader, which also accepts the older layout.
 */
#include "core/classfolder/KlasseFile.h"

#include "core/classfolder/ZkdFixture.h"
#include "core/common/FreeSpace.h"
#include "core/settings/PasswordHash.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace KlasseFile;
namespace Fx = ZkdFixture;

namespace {

// Line separator of the reader's and writer's messages, held as a QString so the expected texts
// can be concatenated with it.
const QString kCRs = QString(kCR);

// The first offset at which two byte strings differ, -1 when they are equal.
qsizetype ersterUnterschied(const QByteArray& a, const QByteArray& b) {
    // Compares only up to the shorter length. If one array is a prefix of the other, the result is
    // that shorter length, e.g. "abc" against "ab" gives 2.
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return i;
    }
    return a.size() == b.size() ? -1 : qMin(a.size(), b.size());
}

// A folder file written by hand: two pupils in list order, a password,
// filler of the given value and non-zero reserved bytes.
QByteArray handgebauteMappe(char filler) {
    // Offsets below are into the 15952-byte class data block. A non-zero filler marks every byte
    // the reader must not take as data, because the writer puts zero there. Klasse at 0 is one
    // length byte plus ten characters, which the truncation test confirms.
    QByteArray d = Fx::leereKlassenDaten(filler);
    Fx::text(d, 0, "3a");
    Fx::text(d, 11, "2026-27");
    d[23] = 1;
    Fx::int32(d, 24, 2);
    Fx::text(d, 28, "Musterstadt");
    Fx::text(d, 109, "15.07.2027");
    // AbschnittAktiv starts at 135, so these set entries 0 and 2, which read back as {1, 0, 1, 0,
    // 0, 0, 0, 0}.
    d[135] = 1;
    d[137] = 1;
    // Headings are 256 bytes apart, so Ueberschrift[2] lies at 143 + 2 * 256.
    Fx::text(d, 143, "Arbeitsverhalten");
    Fx::text(d, 143 + 2 * 256, "Zensuren");
    d[2191] = 1;
    d[2193] = 1;
    d[2194] = 1;
    // Subject names are 82 bytes apart, so index 19 lies at 2195 + 19 * 82.
    Fx::text(d, 2195, "Deutsch");
    Fx::text(d, 2195 + 19 * 82, "Sport");
    // VariableFaecher rows are 1312 bytes and entries 82 bytes: a flag byte, then the name. This
    // is row 3, entry 15. Its 0x80 byte reads back as the euro sign, so texts are decoded as
    // Windows-1252.
    d[3834 + 1312 * 3 + 82 * 15] = 7;
    Fx::text(d, 3834 + 1312 * 3 + 82 * 15 + 1, "Kurs \x80 X");
    d[9082] = 1;
    // A distinct value in this unnamed byte lets the round trip prove reserved9083 is carried
    // through unchanged.
    d[9083] = char(0x5A);
    d[9084] = 1;
    // Wahlpflichtkurse entries are 81 bytes apart; this is index 34.
    Fx::text(d, 9085 + 81 * 34, "Informatik");
    Fx::text(d, 11920, "Chor");
    Fx::text(d, 14755, "Wahlpflichtkurse");
    Fx::text(d, 14836, "wahlfreie Kurse");
    d[14917] = 1;
    d[14918] = 1;
    d[14919] = char(0x33);
    Fx::int32(d, 14920, 2026);
    Fx::text(d, 14924, "/home/lehrer/alt.zkd");
    // These two paths are written with the fixture's false argument, the plain form the older
    // layout uses for all its texts. They still read back as written, so the reader takes these
    // fields in that form.
    Fx::text(d, 15075, "/home/lehrer/form.kpf", false);
    Fx::text(d, 15226, "/home/lehrer/zusatz.txt", false);
    // The 575 reserved bytes end the block at 15952, making head plus block exactly 16000. The
    // pattern i * 7 + 1 wraps modulo 256 and lets the test check byte 574.
    for (int i = 0; i < 575; ++i)
        d[15377 + i] = char(i * 7 + 1);

    // Offsets inside one pupil record; they exclude the 22-byte password copy that precedes each
    // record in the file.
    QByteArray k1 = Fx::leeresKind(filler);
    k1[0] = 1;
    // 0xFC and 0xF6 are Windows-1252 umlauts and read back as ü and ö.
    Fx::text(k1, 1, "J\xfcrgen");
    Fx::text(k1, 82, "M\xfcller");
    Fx::text(k1, 164, "01.02.2018");
    Fx::text(k1, 185, "K\xf6ln");
    // Section 0 is a flag at 266 followed by five 256-byte chunks. Each chunk holds a length byte
    // and up to 255 characters. Chunk 0 full plus "bc" in chunk 1 gives a 257-character text.
    k1[266] = 1;
    Fx::text(k1, 267, QByteArray(255, 'a'));
    Fx::text(k1, 267 + 256, "bc");
    // Grades are 26 bytes apart, so index 19 lies at 10514 + 19 * 26.
    Fx::text(k1, 10514, "2");
    Fx::text(k1, 10514 + 19 * 26, "sehr gut");
    Fx::text(k1, 11034 + 3 * 81, "Religion");
    // Wahlpflicht entries are 108 bytes: a flag, an 81-byte name at +1 and a grade at +82. This is
    // entry 3.
    k1[11358 + 3 * 108] = 1;
    Fx::text(k1, 11358 + 3 * 108 + 1, "Informatik");
    Fx::text(k1, 11358 + 3 * 108 + 82, "3");
    // Wahlfrei[0] uses the same 108-byte entry layout, starting at 11790.
    k1[11790] = 1;
    Fx::text(k1, 11791, "Chor");
    Fx::text(k1, 11790 + 82, "1");
    // Two spare bytes come first, then DruckAnzahl as a 32-bit integer at 12224, then 100 spare
    // bytes that end the 12328-byte record.
    k1[12222] = 1;
    k1[12223] = 2;
    Fx::int32(k1, 12224, 3);
    for (int i = 0; i < 100; ++i)
        k1[12228 + i] = char(255 - i);

    QByteArray k2 = Fx::leeresKind(filler);
    k2[0] = 1;
    Fx::text(k2, 1, "Anna");
    Fx::text(k2, 82, "Zander");
    // Byte 163 reads back as Weiblich.
    k2[163] = 1;
    // Section 7 lies seven 1281-byte sections after section 0; the +1 skips its flag.
    Fx::text(k2, 266 + 1281 * 7 + 1, "Ende \x80");

    // Each pupil record is preceded by a password copy carrying that pupil's index, so the file is
    // head, class data, then copy plus record for each pupil.
    return Fx::kopfUndPasswort("12345", 1, filler) + d + Fx::passwortKopie("12345", 1, 1, filler) +
           k1 + Fx::passwortKopie("12345", 1, 2, filler) + k2;
}

// Password callback that records it was called and answers like a cancelled dialog. Tests use it
// to prove that no prompt happened.
PasswortAbfrage keineAbfrage(bool* gefragt) {
    return [gefragt](const QString&) -> std::optional<QString> {
        *gefragt = true;
        return std::nullopt;
    };
}

// Marks the slot as occupied; every other field keeps its TKindMem default.
TKindMem schueler(const QString& vorname, const QString& nachname) {
    TKindMem kind;
    kind.Belegt = 1;
    kind.Vorname = vorname;
    kind.Nachname = nachname;
    return kind;
}

// reset() gives the class its new-folder values first. Pupil slots are 1-based, so list entry i
// lands in Kinder[i + 1].
TKlasse klasseMit(const QList<TKindMem>& kinder) {
    TKlasse klasse;
    klasse.reset();
    klasse.Daten.SchuelerAnzahl = int(kinder.size());
    for (int i = 0; i < kinder.size(); ++i)
        klasse.Kinder[i + 1] = kinder[i];
    return klasse;
}

// Encodes in memory and decodes again with no start password and no dialog, so only unprotected
// data can read back. The expectation fails the test if any character could not be encoded.
LeseErgebnis leseZurueck(const TKlasse& klasse, const SchreibOptionen& optionen = {}) {
    const Kodiert k = kodieren(klasse, optionen);
    EXPECT_TRUE(k.nichtSpeicherbar.isEmpty());
    return lesenAusDaten(k.daten, QStringLiteral("test.zkd"), QString(), {});
}

// Returns an empty array when the file cannot be opened, so callers compare contents without a
// separate error check.
QByteArray dateiInhalt(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QByteArray();
    return datei.readAll();
}

// True only when every byte of the content was written.
bool schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

} // namespace

// The start password matches the stored one, so no prompt is expected. Re-encoding the result must
// give the same image with zero filler.
TEST(KlasseFile, ReadsHandBuiltBytesAndWritesThemBackButFiller) {
    bool gefragt = false;
    const LeseErgebnis e = lesenAusDaten(handgebauteMappe(char(0xAA)), QStringLiteral("a.zkd"),
                                         QStringLiteral("12345"), keineAbfrage(&gefragt));
    ASSERT_EQ(e.status, Status::Ok);
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(e.passwort, (Passwortsatz{1, QStringLiteral("12345")}));
    const KlassenDaten& d = e.klasse.Daten;
    EXPECT_EQ(d.Klasse, QStringLiteral("3a"));
    EXPECT_EQ(d.Schuljahr, QStringLiteral("2026-27"));
    EXPECT_EQ(d.SchuelerAnzahl, 2);
    EXPECT_EQ(d.Datum, QStringLiteral("15.07.2027"));
    EXPECT_EQ(d.AbschnittAktiv, (std::array<quint8, 8>{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.Ueberschrift[2], QStringLiteral("Zensuren"));
    EXPECT_EQ(d.ZensurenAbschnitt, 1);
    EXPECT_EQ(d.Faecher[0].FachName, QStringLiteral("Deutsch"));
    EXPECT_EQ(d.Faecher[19].FachName, QStringLiteral("Sport"));
    EXPECT_EQ(d.VariableFaecher[3][15].Flag, 7);
    EXPECT_EQ(d.VariableFaecher[3][15].Name, QStringLiteral("Kurs € X"));
    EXPECT_TRUE(d.VariableFaecher[0][0].Name.isEmpty()); // not the new-folder default
    EXPECT_EQ(d.reserved9083, 0x5A);
    EXPECT_EQ(d.Wahlpflichtkurse[34], QStringLiteral("Informatik"));
    EXPECT_EQ(d.WahlfreieKurse[0], QStringLiteral("Chor"));
    EXPECT_EQ(d.spare14919, 0x33);
    EXPECT_EQ(d.SchuljahrZahl, 2026);
    EXPECT_EQ(d.VorlageDatei, QStringLiteral("/home/lehrer/alt.zkd"));
    EXPECT_EQ(d.FormularDatei, QStringLiteral("/home/lehrer/form.kpf"));
    EXPECT_EQ(d.ZusatztextDatei, QStringLiteral("/home/lehrer/zusatz.txt"));
    EXPECT_EQ(quint8(d.reserved15377[574]), quint8(574 * 7 + 1));

    const TKindMem& k1 = e.klasse.Kinder[1];
    EXPECT_EQ(k1.Belegt, 1);
    EXPECT_EQ(k1.Vorname, QStringLiteral("Jürgen"));
    EXPECT_EQ(k1.Nachname, QStringLiteral("Müller"));
    EXPECT_EQ(k1.Geburtsort, QStringLiteral("Köln"));
    EXPECT_EQ(k1.Abschnitte[0].Flag, 1);
    EXPECT_EQ(k1.Abschnitte[0].Text, QString(255, QLatin1Char('a')) + QStringLiteral("bc"));
    EXPECT_EQ(k1.Zensuren[19], QStringLiteral("sehr gut"));
    EXPECT_EQ(k1.Varianten[3], QStringLiteral("Religion"));
    EXPECT_EQ(k1.Wahlpflicht[3], (TWFPZensurenMem{1, QStringLiteral("Informatik"), "3"}));
    EXPECT_EQ(k1.Wahlfrei[0], (TWFPZensurenMem{1, QStringLiteral("Chor"), "1"}));
    EXPECT_EQ(k1.DruckAnzahl, 3);
    EXPECT_EQ(k1.spare12222, QByteArray("\x01\x02", 2));
    EXPECT_EQ(quint8(k1.spare12228[0]), 255);
    const TKindMem& k2 = e.klasse.Kinder[2];
    EXPECT_EQ(k2.Weiblich, 1);
    EXPECT_EQ(k2.Abschnitte[7].Text, QStringLiteral("Ende €"));
    // Slot 3 lies beyond the two stored pupils, so it keeps the default record.
    EXPECT_EQ(e.klasse.Kinder[3], TKindMem());

    SchreibOptionen optionen;
    optionen.passwort = QStringLiteral("12345");
    const Kodiert k = kodieren(e.klasse, optionen);
    EXPECT_TRUE(k.nichtSpeicherbar.isEmpty());
    // -1 means the encoding equals the zero-filler image in every byte and in length, so each
    // hand-set field and reserved byte is reproduced.
    EXPECT_EQ(ersterUnterschied(k.daten, handgebauteMappe('\0')), -1);
}

// An empty folder is the bare 16000-byte head block. Each pupil adds 12350 bytes, so 40 pupils
// give 16000 + 494000 = 510000.
TEST(KlasseFile, EmptyAndFullFolderSizes) {
    QTemporaryDir dir;
    TKlasse leer;
    leer.reset();
    const QString leerPfad = dir.filePath(QStringLiteral("leer.zkd"));
    ASSERT_EQ(schreiben(leer, leerPfad, {}).status, Status::Ok);
    EXPECT_EQ(QFileInfo(leerPfad).size(), 16000);
    const LeseErgebnis e = lesen(leerPfad, QString(), {});
    ASSERT_EQ(e.status, Status::Ok);
    // An empty folder has no occupied slots and equals a freshly reset folder.
    EXPECT_TRUE(e.klasse.schuelerSlots().isEmpty());
    EXPECT_EQ(e.klasse, leer);

    QList<TKindMem> kinder;
    for (int i = 0; i < 40; ++i)
        kinder << schueler(QStringLiteral("Kind"),
                           QStringLiteral("Nr%1").arg(i, 2, 10, QLatin1Char('0')));
    const TKlasse voll = klasseMit(kinder);
    const QString vollPfad = dir.filePath(QStringLiteral("voll.zkd"));
    ASSERT_EQ(schreiben(voll, vollPfad, {}).status, Status::Ok);
    EXPECT_EQ(QFileInfo(vollPfad).size(), 16000 + 40 * 12350);
    // dateiGroesse gives the same size for a pupil count without writing anything.
    EXPECT_EQ(dateiGroesse(40), 16000 + 40 * 12350);
    const LeseErgebnis v = lesen(vollPfad, QString(), {});
    ASSERT_EQ(v.status, Status::Ok);
    EXPECT_EQ(v.klasse, voll);
}

TEST(KlasseFile, SectionTextsSpanTheFiveChunks) {
    // Offset of section index 1 of pupil 1: the head block, the 22-byte copy, the 266 bytes before
    // section 0, then one 1281-byte section.
    const qsizetype abschnitt2 = 16000 + 22 + 266 + 1281; // section 2 of the first pupil
    struct Fall {
        int laenge;
        QList<int> stueckLaengen;
    };
    // Each case lists the expected length byte per chunk. 256 characters spill one into chunk 2,
    // while 1275 and 1300 both fill all five chunks, since 5 * 255 = 1275 is the limit.
    for (const Fall& fall :
         {Fall{255, {255, 0, 0, 0, 0}}, Fall{256, {255, 1, 0, 0, 0}},
          Fall{1275, {255, 255, 255, 255, 255}}, Fall{1300, {255, 255, 255, 255, 255}}}) {
        QString text;
        for (int i = 0; i < fall.laenge; ++i)
            text += QChar(u'a' + i % 26);
        TKindMem kind = schueler(QStringLiteral("Ida"), QStringLiteral("Ott"));
        kind.Abschnitte[1].Text = text;
        const TKlasse klasse = klasseMit({kind});
        const QByteArray daten = kodieren(klasse, {}).daten;
        // The length byte of chunk s sits after the section flag and s earlier 256-byte chunks.
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(quint8(daten[abschnitt2 + 1 + 256 * s]), fall.stueckLaengen[s])
                << fall.laenge << " chunk " << s;
        if (fall.laenge == 256) {
            // The last character alone in chunk 2, shifted with length 1.
            EXPECT_EQ(quint8(daten[abschnitt2 + 1 + 256 + 1]), quint8(text[255].unicode() - 2));
        }
        const LeseErgebnis e = lesenAusDaten(daten, QStringLiteral("t.zkd"), QString(), {});
        ASSERT_EQ(e.status, Status::Ok);
        // Characters beyond 1275 are dropped, so the 1300 case reads back only its first 1275.
        EXPECT_EQ(e.klasse.Kinder[1].Abschnitte[1].Text, text.left(1275));
    }
}

// Each over-long text is cut to its field's capacity without an error: Klasse to 10, FormularDatei
// to 150, Vorname to 80 and a grade to 25 characters.
TEST(KlasseFile, OtherTextsAreCutToTheirFields) {
    TKindMem kind = schueler(QString(90, QLatin1Char('v')), QStringLiteral("Ott"));
    kind.Zensuren[0] = QString(30, QLatin1Char('z'));
    TKlasse klasse = klasseMit({kind});
    klasse.Daten.Klasse = QStringLiteral("Klasse 3a extra");
    klasse.Daten.FormularDatei = QString(200, QLatin1Char('p'));
    const LeseErgebnis e = leseZurueck(klasse);
    ASSERT_EQ(e.status, Status::Ok);
    EXPECT_EQ(e.klasse.Daten.Klasse, QStringLiteral("Klasse 3a "));
    EXPECT_EQ(e.klasse.Daten.FormularDatei, QString(150, QLatin1Char('p')));
    EXPECT_EQ(e.klasse.Kinder[1].Vorname, QString(80, QLatin1Char('v')));
    EXPECT_EQ(e.klasse.Kinder[1].Zensuren[0], QString(25, QLatin1Char('z')));
}

TEST(KlasseFile, PupilsAreWrittenInClassListOrder) {
    TKindMem unbelegt = schueler(QStringLiteral("Leer"), QStringLiteral("Platz"));
    unbelegt.Belegt = 0;
    TKindMem zander2 = schueler(QStringLiteral("Anna"), QStringLiteral("Zander"));
    zander2.Abschnitte[0].Text = QStringLiteral("die zweite Anna");
    // With SchuelerAnzahl 5, slot 3 is unoccupied and slots 1 and 5 share a name. The writer puts
    // the slots in list order, by last name and then first name.
    TKlasse klasse = klasseMit({schueler(QStringLiteral("Anna"), QStringLiteral("Zander")),
                                schueler(QStringLiteral("Max"), QStringLiteral("Äbisch")), unbelegt,
                                schueler(QStringLiteral("Ole"), QStringLiteral("Berg")), zander2});
    // A slot beyond the pupil count is not part of the class.
    klasse.Kinder[9] = schueler(QStringLiteral("Anna"), QStringLiteral("Zander"));

    const LeseErgebnis e = leseZurueck(klasse);
    ASSERT_EQ(e.status, Status::Ok);
    QStringList gelesen;
    // Read-back slots follow list order. Äbisch sorts before Berg, the two Zanders follow, and the
    // unoccupied slot is written last as an empty record, shown as ", ".
    for (int slot = 1; slot <= 5; ++slot)
        gelesen << anzeigeName(e.klasse.Kinder[slot], NamensFolge::NachnameVorname);
    EXPECT_EQ(gelesen,
              (QStringList{"Äbisch, Max", "Berg, Ole", "Zander, Anna", "Zander, Anna", ", "}));
    // Both pupils of the same name are written, each once: the higher slot first.
    EXPECT_EQ(e.klasse.Kinder[3].Abschnitte[0].Text, QStringLiteral("die zweite Anna"));
    // The Zander in slot 1 is written after the slot-5 one, so its section stays empty.
    EXPECT_TRUE(e.klasse.Kinder[4].Abschnitte[0].Text.isEmpty());
    EXPECT_EQ(e.klasse.Daten.SchuelerAnzahl, 5); // stored as it was in memory

    SchreibOptionen vornameZuerst;
    vornameZuerst.namensFolge = NamensFolge::VornameNachname;
    // Sorting by first name puts both Annas first, the higher slot leading. Unoccupied slot 3 is
    // left out, so only four slots are listed.
    EXPECT_EQ(slotsInListenfolge(klasse, NamensFolge::VornameNachname), (QList<int>{5, 1, 2, 4}));
    const LeseErgebnis v = leseZurueck(klasse, vornameZuerst);
    // With first names leading, Ole still follows Max and lands in the fourth written slot.
    EXPECT_EQ(v.klasse.Kinder[4].Vorname, QStringLiteral("Ole"));
}

TEST(KlasseFile, FileWithoutPasswordOpensWithoutDialog) {
    const QByteArray daten =
        kodieren(klasseMit({schueler("Ida", "Ott"), schueler("Eva", "Li")}), {}).daten;
    // Without a password, the password field at 26 to 47 is all zero.
    EXPECT_EQ(daten.mid(26, 22), QByteArray(22, '\0'));
    // The pupil copies are empty strings with flag 0.
    EXPECT_EQ(daten.mid(16000, 22), QByteArray(22, '\0'));
    EXPECT_EQ(daten.mid(16000 + 12350, 22), QByteArray(22, '\0'));
    bool gefragt = false;
    const LeseErgebnis e =
        lesenAusDaten(daten, "x.zkd", QStringLiteral("999"), keineAbfrage(&gefragt));
    EXPECT_EQ(e.status, Status::Ok);
    EXPECT_FALSE(gefragt);
}

TEST(KlasseFile, PasswordProtectedFile) {
    const QString wert = PasswordHash::of(QStringLiteral("Geheim7"));
    SchreibOptionen optionen;
    optionen.passwort = wert;
    const QByteArray daten = kodieren(klasseMit({schueler("Ida", "Ott")}), optionen).daten;
    // The stored value is the hash string with flag 1, and the same bytes precede the pupil
    // record.
    EXPECT_EQ(daten.mid(26, 22), Fx::kopfUndPasswort(wert.toLatin1(), 1, '\0').mid(26));
    EXPECT_EQ(daten.mid(16000, 22), Fx::passwortKopie(wert.toLatin1(), 1, 1, '\0'));
    const QString pfad = QStringLiteral("/home/lehrer/Klasse 3a.zkd");

    // The start password opens it without asking.
    bool gefragt = false;
    EXPECT_EQ(lesenAusDaten(daten, pfad, wert, keineAbfrage(&gefragt)).status, Status::Ok);
    EXPECT_FALSE(gefragt);

    struct Fall {
        std::optional<QString> eingabe;
        Status status;
        QString meldung;
    };
    // Start password "1" does not match, so every case prompts exactly once, naming only the file.
    // Cancel gives Cancelled with no message and a wrong entry gives Failed. A differently cased
    // entry gives Ok because its hash equals the stored one.
    const QList<Fall> faelle = {
        {std::nullopt, Status::Cancelled, QString()},
        {QStringLiteral("falsch"), Status::Failed,
         QStringLiteral("Falsches Passwort !") + kCRs +
             QStringLiteral("Datei wird wieder geschlossen !")},
        {QStringLiteral("GEHEIM7"), Status::Ok, QString()}, // hashing ignores case
    };
    for (const Fall& fall : faelle) {
        QStringList zeilen;
        const LeseErgebnis e =
            lesenAusDaten(daten, pfad, QStringLiteral("1"), [&](const QString& zeile) {
                zeilen << zeile;
                return fall.eingabe;
            });
        EXPECT_EQ(zeilen, QStringList{QStringLiteral(
                              "Die Datei \"Klasse 3a.zkd\" ist durch ein Passwort geschützt! ")});
        EXPECT_EQ(e.status, fall.status);
        EXPECT_EQ(e.message ? e.message->text : QString(), fall.meldung);
        if (fall.status == Status::Ok)
            EXPECT_EQ(e.klasse.Kinder[1].Vorname, QStringLiteral("Ida"));
    }
    // No dialog at all counts as cancelled.
    EXPECT_EQ(lesenAusDaten(daten, pfad, QString(), {}).status, Status::Cancelled);
}

// Any mismatch between a pupil's copy and the head's password field, in a character or in the
// flag, gives Damaged with a warning. The reader then returns a freshly reset folder, not partial
// data.
TEST(KlasseFile, ManipulatedPasswordCopyLeavesAnEmptyFolder) {
    SchreibOptionen optionen;
    optionen.passwort = QStringLiteral("4711");
    const QByteArray gut =
        kodieren(klasseMit({schueler("Ida", "Ott"), schueler("Eva", "Li"), schueler("Bo", "Ma")}),
                 optionen)
            .daten;
    const QString erwartet =
        QStringLiteral("Die Zeugnismappe /tmp/a.zkd") + kCRs +
        QStringLiteral("wurde wahrscheinlich beschädigt oder manipuliert. ") + kCRs +
        QStringLiteral(
            "Auf diese Datei haben Sie kein Zugriff. Bitte wählen Sie eine andere Datei aus.");
    // A changed character of the third copy, and a changed flag of the second.
    for (qsizetype stelle : {16000 + 2 * 12350 + 2, 16000 + 12350 + 21}) {
        // Each case starts from the good bytes, so exactly one byte differs. Copy 3 begins at
        // 16000 + 2 * 12350 and byte 2 is a character; byte 21 of copy 2 is its flag.
        QByteArray daten = gut;
        daten[stelle] = char(daten[stelle] + 1);
        // The correct start password is given, so the failure comes from the copy check alone.
        const LeseErgebnis e = lesenAusDaten(daten, "/tmp/a.zkd", QStringLiteral("4711"), {});
        EXPECT_EQ(e.status, Status::Damaged);
        ASSERT_TRUE(e.message);
        EXPECT_EQ(e.message->kind, Message::Kind::Warning);
        EXPECT_EQ(e.message->text, erwartet);
        TKlasse neu;
        neu.reset();
        EXPECT_EQ(e.klasse, neu);
    }
}

TEST(KlasseFile, PasswordCopiesCompareWithoutCaseInTheNormalReader) {
    // Copies that differ from the header's text only in letter case pass the
    // normal reader's check but not the template reader's.
    const QByteArray daten = Fx::kopfUndPasswort("abc", 0, '\0') + Fx::leereKlassenDaten('\0') +
                             Fx::passwortKopie("ABC", 0, 1, '\0') + Fx::leeresKind('\0');
    // The copies hold "ABC" while the head holds "abc"; the normal reader accepts this.
    EXPECT_EQ(lesenAusDaten(daten, "a.zkd", QString(), {}).status, Status::Ok);
    // The template reader compares exactly and calls the same bytes damaged.
    EXPECT_EQ(vorlageAusDaten(daten, "a.zkd", {}).status, Status::Damaged);
    const QByteArray gleich = Fx::kopfUndPasswort("abc", 0, '\0') + Fx::leereKlassenDaten('\0') +
                              Fx::passwortKopie("abc", 0, 1, '\0') + Fx::leeresKind('\0');
    EXPECT_EQ(vorlageAusDaten(gleich, "a.zkd", {}).status, Status::Ok);
}

TEST(KlasseFile, ForeignMissingAndTruncatedFiles) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("mappe.zkd"));
    const QByteArray gut =
        kodieren(klasseMit({schueler("Ida", "Ott"), schueler("Eva", "Li")}), {}).daten;
    const QString beschaedigt =
        QStringLiteral("Kann die Datei ") + f + QStringLiteral(" nicht öffnen...") + kCRs + kCRs +
        QStringLiteral("Die Datei hat falsches Format oder ist beschädigt!");
    const QString fremd = QStringLiteral("Kann die Datei ") + f +
                          QStringLiteral(" nicht öffnen...") + kCRs + kCRs +
                          QStringLiteral("Diese Datei ist keine Zeugnismappe des Klassenpiloten!");

    // A file from another program carries a different plain signature in its 26-byte head. It is
    // long enough not to count as truncated, so it is reported as foreign rather than damaged.
    QByteArray bibliothek(26, '\0');
    Fx::text(bibliothek, 0, "KBW-Baust V1.0", false);
    bibliothek += QByteArray(5000, 'x');

    struct Fall {
        QByteArray inhalt;
        QString meldung;
    };
    // Each cut-off prefix of a valid two-pupil file is damaged, wherever it ends. The cuts are:
    // empty, inside the head, inside the password field, one byte short of the head block, inside
    // the first record, just after the second copy, and one byte short of the end.
    const QList<Fall> faelle = {
        {bibliothek, fremd},
        {QByteArray(), beschaedigt},
        {gut.left(20), beschaedigt},
        {gut.left(40), beschaedigt},
        {gut.left(15999), beschaedigt},
        {gut.left(16000 + 100), beschaedigt},
        {gut.left(16000 + 12350 + 22), beschaedigt},
        {gut.left(gut.size() - 1), beschaedigt},
    };
    for (const Fall& fall : faelle) {
        ASSERT_TRUE(schreibeDatei(f, fall.inhalt));
        const LeseErgebnis e = lesen(f, QString(), {});
        EXPECT_EQ(e.status, Status::Failed) << fall.inhalt.size();
        ASSERT_TRUE(e.message);
        EXPECT_EQ(e.message->kind, Message::Kind::Error);
        EXPECT_EQ(e.message->text, fall.meldung) << fall.inhalt.size();
    }

    const QString fehlt = dir.filePath(QStringLiteral("weg.zkd"));
    const LeseErgebnis e = lesen(fehlt, QString(), {});
    EXPECT_EQ(e.status, Status::Failed);
    EXPECT_EQ(e.message->text, QStringLiteral("Die Datei ") + fehlt +
                                   QStringLiteral(" existiert nicht...") + kCRs + kCRs +
                                   QStringLiteral("Die Datei wurde umbenannt oder der Datenträger "
                                                  "ist nicht verfügbar!"));
    // An empty path means nothing was chosen and gives Cancelled. A directory cannot be read as a
    // file and gives Failed.
    EXPECT_EQ(lesen(QString(), QString(), {}).status, Status::Cancelled);
    EXPECT_EQ(lesen(dir.path(), QString(), {}).status, Status::Failed);
}

TEST(KlasseFile, BytesAfterTheFortiethPupilAreIgnored) {
    QList<TKindMem> kinder;
    for (int i = 0; i < 40; ++i)
        kinder << schueler(QStringLiteral("K%1").arg(i), QStringLiteral("N"));
    const TKlasse klasse = klasseMit(kinder);
    // 777 extra bytes follow forty complete pupil records.
    const QByteArray daten = kodieren(klasse, {}).daten + QByteArray(777, 'z');
    const LeseErgebnis e = lesenAusDaten(daten, "a.zkd", QString(), {});
    ASSERT_EQ(e.status, Status::Ok);
    // The trailing bytes are not read as a further pupil; exactly the forty written slots come
    // back.
    EXPECT_EQ(e.klasse.schuelerSlots().size(), 40);
}

// Covers fields the hand-built test does not reach. A 700-character section spans three chunks
// (255 + 255 + 190). é, the guillemets and ß are Windows-1252 characters. A negative DruckAnzahl
// keeps its sign through the 32-bit field.
TEST(KlasseFile, WholeFolderRoundTrip) {
    TKlasse klasse;
    klasse.reset();
    klasse.Daten.Klasse = QStringLiteral("4b");
    klasse.Daten.Ueberschrift[7] = QStringLiteral("Bemerkungen «ß»");
    klasse.Daten.reserved15377[10] = 'r';
    klasse.Daten.SchuelerAnzahl = 2;
    klasse.Kinder[1] = schueler(QStringLiteral("Åse"), QStringLiteral("Berg"));
    klasse.Kinder[1].Abschnitte[3] = {1, QString(700, QChar(0xE9))};
    klasse.Kinder[1].Wahlfrei[2] = {1, QStringLiteral("Theater"), QStringLiteral("gut")};
    klasse.Kinder[1].spare12228[99] = 'q';
    klasse.Kinder[1].DruckAnzahl = -2;
    klasse.Kinder[2] = schueler(QStringLiteral("Zoë"), QStringLiteral("Zorn"));
    klasse.Kinder[2].Weiblich = 1;
    const LeseErgebnis e = leseZurueck(klasse);
    ASSERT_EQ(e.status, Status::Ok);
    EXPECT_EQ(e.klasse, klasse);
}

// Ω and the emoji have no Windows-1252 byte, so the write fails before the file is touched. The
// message names the characters with their code points, and the old content "alt" stays.
TEST(KlasseFile, UnstorableCharactersRefuseTheWrite) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("a.zkd"));
    TKlasse klasse = klasseMit({schueler(QStringLiteral("Ωmega"), QStringLiteral("Ott"))});
    klasse.Kinder[1].Abschnitte[4].Text = QStringLiteral("Toll 😀 und Ω");
    ASSERT_TRUE(schreibeDatei(f, "alt"));
    const SchreibErgebnis s = schreiben(klasse, f, {});
    EXPECT_EQ(s.status, Status::Failed);
    ASSERT_TRUE(s.message);
    EXPECT_TRUE(s.message->text.contains(QStringLiteral("„Ω“ (U+03A9), „😀“ (U+1F600)")))
        << s.message->text.toStdString();
    EXPECT_TRUE(s.message->text.startsWith(QStringLiteral("Die Zeugnismappe \"") + f));
    EXPECT_EQ(dateiInhalt(f), QByteArray("alt"));
}

TEST(KlasseFile, FailedWritesKeepThePreviousFile) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("unter/ordner/a.zkd"));
    const TKlasse klasse = klasseMit({schueler("Ida", "Ott")});
    // Missing directories are created.
    ASSERT_EQ(schreiben(klasse, f, {}).status, Status::Ok);
    const QByteArray vorher = dateiInhalt(f);
    ASSERT_EQ(vorher.size(), 16000 + 12350);

    TKlasse geaendert = klasseMit({schueler("Ida", "Ott"), schueler("Eva", "Li")});
    QList<QString> gefragt;
    // Free space of -1, and one byte less than the 40700 needed (16000 + 2 * 12350), both refuse
    // the write. The probe receives the target path, and the old file stays unchanged.
    for (qint64 frei : {qint64(-1), qint64(16000 + 2 * 12350 - 1)}) {
        FreeSpace::setProbe([&](const QString& pfad) {
            gefragt << pfad;
            return frei;
        });
        const SchreibErgebnis s = schreiben(geaendert, f, {});
        // The probe is global, so it is cleared right after the call to keep it out of later
        // writes.
        FreeSpace::setProbe({});
        EXPECT_EQ(s.status, Status::Failed);
        ASSERT_TRUE(s.message);
        EXPECT_EQ(s.message->text,
                  QStringLiteral("Die Datei \"") + f +
                      QStringLiteral("\" konnte nicht abgelegt werden !") + kCRs +
                      QStringLiteral("Es ist nicht genug Platz auf dem Datenträger vorhanden !") +
                      kCRs + QStringLiteral("Für diese Datei werden 40700 Byte benötigt..."));
        EXPECT_EQ(dateiInhalt(f), vorher);
    }
    EXPECT_EQ(gefragt.value(0), f);
    // A refused write leaves no extra or partial file beside the target.
    EXPECT_EQ(QDir(QFileInfo(f).absolutePath()).entryList(QDir::Files), QStringList{"a.zkd"});

    // Exactly enough room is enough.
    FreeSpace::setProbe([](const QString&) { return qint64(16000 + 2 * 12350); });
    EXPECT_EQ(schreiben(geaendert, f, {}).status, Status::Ok);
    FreeSpace::setProbe({});
    EXPECT_EQ(dateiInhalt(f).size(), 16000 + 2 * 12350);

    // A path below a plain file cannot be created.
    const QString unmoeglich = f + QStringLiteral("/b.zkd");
    const SchreibErgebnis s = schreiben(klasse, unmoeglich, {});
    EXPECT_EQ(s.status, Status::Failed);
    ASSERT_TRUE(s.message);
    // The message starts with an error prefix and ends with the path and the hint about a missing
    // or write-protected medium.
    EXPECT_TRUE(s.message->text.startsWith(QStringLiteral("Fehler ")));
    EXPECT_TRUE(s.message->text.endsWith(
        QStringLiteral(":") + kCRs + QStringLiteral("Die Datei \"") + unmoeglich +
        QStringLiteral("\" konnte nicht erzeugt werden !") + kCRs +
        QStringLiteral("Kein Datenträger oder Datenträger schreibgeschützt...")));
    // An empty path means no target was chosen and gives Cancelled, as for the reader.
    EXPECT_EQ(schreiben(klasse, QString(), {}).status, Status::Cancelled);
}

// ------------------------------------------------------------ template reader

namespace {

// The older layout: plain header and texts, exactly 40 pupil records and no
// password copies.
QByteArray alteMappe(const QByteArray& passwort, quint8 flag) {
    // Filler 0x11 fills every unused byte, and all texts are written in the plain form.
    QByteArray d = Fx::leereKlassenDaten('\x11');
    Fx::text(d, 0, "2c", false);
    Fx::int32(d, 24, 2);
    Fx::text(d, 143, "Arbeitsverhalten", false);
    Fx::text(d, 15075, "form.kpf", false);
    // The older layout has no password copies: the head is followed directly by 40 records, of
    // which only the first two are occupied.
    QByteArray mappe = Fx::kopfUndPasswort(passwort, flag, '\x11', false) + d;
    for (int i = 0; i < 40; ++i) {
        QByteArray k = Fx::leeresKind('\x11');
        if (i < 2) {
            k[0] = 1;
            Fx::text(k, 1, i == 0 ? "Lena" : "J\xf6rg", false);
            Fx::text(k, 82, "Alt", false);
            Fx::text(k, 267, "Text vom letzten Jahr", false);
        }
        mappe += k;
    }
    return mappe;
}

} // namespace

TEST(KlasseFileVorlage, ReadsTheOlderUnshiftedLayout) {
    const LeseErgebnis e = vorlageAusDaten(alteMappe("", 0), "alt.zkd", {});
    ASSERT_EQ(e.status, Status::Ok);
    EXPECT_EQ(e.klasse.Daten.Klasse, QStringLiteral("2c"));
    EXPECT_EQ(e.klasse.Daten.Ueberschrift[0], QStringLiteral("Arbeitsverhalten"));
    EXPECT_EQ(e.klasse.Daten.FormularDatei, QStringLiteral("form.kpf"));
    EXPECT_EQ(e.klasse.Kinder[2].Vorname, QStringLiteral("Jörg"));
    EXPECT_EQ(e.klasse.Kinder[1].Abschnitte[0].Text, QStringLiteral("Text vom letzten Jahr"));
    EXPECT_EQ(e.klasse.Kinder[40].Belegt, 0);

    // The normal reader does not know this layout.
    const LeseErgebnis m = lesenAusDaten(alteMappe("", 0), "alt.zkd", QString(), {});
    EXPECT_EQ(m.status, Status::Failed);
    EXPECT_TRUE(m.message->text.endsWith(
        QStringLiteral("Diese Datei ist keine Zeugnismappe des Klassenpiloten!")));

    // Fewer than 40 pupil records: damaged, nothing used.
    const QByteArray kurz = alteMappe("", 0).chopped(1);
    const LeseErgebnis k = vorlageAusDaten(kurz, "/v/alt.zkd", {});
    EXPECT_EQ(k.status, Status::Failed);
    // The template reader joins its message parts without line separators.
    EXPECT_EQ(k.message->text,
              QStringLiteral("Kann die Datei /v/alt.zkd nicht öffnen...Die Datei hat falsches "
                             "Format oder ist beschädigt!"));
}

// The template reader takes no start password, so a protected file prompts on every call. Three
// calls give three identical prompt lines, for both the current layout with copies and the older
// layout.
TEST(KlasseFileVorlage, AlwaysAsksForThePasswordOfAProtectedFile) {
    const QString wert = PasswordHash::of(QStringLiteral("Lehrer"));
    SchreibOptionen optionen;
    optionen.passwort = wert;
    const QByteArray neu = kodieren(klasseMit({schueler("Ida", "Ott")}), optionen).daten;
    const QByteArray alt = alteMappe(wert.toLatin1(), 1);
    for (const QByteArray& daten : {neu, alt}) {
        QStringList zeilen;
        // Returns a callback that logs each prompt and gives the fixed answer. zeilen is captured
        // by reference, so all three calls collect into one list.
        auto antwort = [&](std::optional<QString> eingabe) {
            return [&zeilen, eingabe](const QString& zeile) {
                zeilen << zeile;
                return eingabe;
            };
        };
        const LeseErgebnis abgebrochen = vorlageAusDaten(daten, "/m/v.zkd", antwort(std::nullopt));
        EXPECT_EQ(abgebrochen.status, Status::Cancelled);
        EXPECT_FALSE(abgebrochen.message);
        const LeseErgebnis falsch =
            vorlageAusDaten(daten, "/m/v.zkd", antwort(QStringLiteral("x")));
        EXPECT_EQ(falsch.status, Status::Failed);
        // The template reader's own wording for a wrong password.
        EXPECT_EQ(falsch.message->text, QStringLiteral("Passwort falsche !") + kCRs +
                                            QStringLiteral("Datei wird wieder geschlossen !"));
        EXPECT_EQ(vorlageAusDaten(daten, "/m/v.zkd", antwort(QStringLiteral("Lehrer"))).status,
                  Status::Ok);
        EXPECT_EQ(
            zeilen,
            QStringList(3, QStringLiteral("Die Datei v.zkd ist durch ein Passwort geschützt! ")));
    }
}

TEST(KlasseFileVorlage, OwnMessagesForMissingForeignAndManipulatedFiles) {
    QTemporaryDir dir;
    const QString fehlt = dir.filePath(QStringLiteral("weg.zkd"));
    EXPECT_EQ(
        lesenAlsVorlage(fehlt, {}).message->text,
        QStringLiteral("Die Datei ") + fehlt +
            QStringLiteral(" existiert nicht...Datei umbenannt oder Datenträger nicht verfügbar!"));

    const QString f = dir.filePath(QStringLiteral("v.zkd"));
    // 30000 bytes without the signature count as foreign.
    ASSERT_TRUE(schreibeDatei(f, QByteArray(30000, 'x')));
    EXPECT_EQ(lesenAlsVorlage(f, {}).message->text,
              QStringLiteral("Kann die Datei ") + f +
                  QStringLiteral(
                      " nicht öffnen...Diese Datei ist keine Zeugnismappe des Klassenpiloten!"));

    QByteArray daten = kodieren(klasseMit({schueler("Ida", "Ott")}), {}).daten;
    // Without a password the head's field is all zero, so a non-zero first byte in the copy is a
    // mismatch. The template reader then reports manipulation and returns an empty folder.
    daten[16000] = 1; // the copy is no longer empty
    ASSERT_TRUE(schreibeDatei(f, daten));
    const LeseErgebnis e = lesenAlsVorlage(f, {});
    EXPECT_EQ(e.status, Status::Damaged);
    EXPECT_EQ(e.message->text,
              QStringLiteral("Die Zeugnismappe ") + f + kCRs +
                  QStringLiteral("wurde wahrscheinlich widerrechtlich manipuliert. ") + kCRs +
                  QStringLiteral(
                      "Ein Zugriff ist nur mit dem richtigen Passwort möglich.Bitte wiederholen "
                      "Sie die Öffnung oder wählen Sie eine andere Datei aus."));
    TKlasse leer;
    leer.reset();
    EXPECT_EQ(e.klasse, leer);
    // Rewriting the untouched encoding shows that the same path opens again once the copy matches.
    ASSERT_TRUE(schreibeDatei(f, kodieren(klasseMit({schueler("Ida", "Ott")}), {}).daten));
    const LeseErgebnis ok = lesenAlsVorlage(f, {});
    ASSERT_EQ(ok.status, Status::Ok);
    EXPECT_EQ(ok.klasse.Kinder[1].Nachname, QStringLiteral("Ott"));
}
