/*
 * Tests VorlageUebernahme, which fills a fresh folder from last half-year's file. It keeps the
 * class data, headings, subjects, form file, names and birth data, clears texts, grades, variants,
 * courses and print counters, and records the template path. Problems come back as a list of
 * messages that is empty on success. Files are written to a temporary folder with
 * KlasseFile::schreiben, optionally password-protected. A prompt callback answers each password
 * request, and the result decides whether anything is read.
 */
#include "core/classfolder/VorlageUebernahme.h"

#include "core/settings/PasswordHash.h"
#include "support/MappenBauer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Last half-year's folder: two pupils with texts, grades, variants, courses
// and print counters.
TKlasse letztesHalbjahr() {
    // Both pupils get texts, a grade, a variant, courses, a section flag and a print count. Each
    // of these has to be cleared by the takeover.
    MappenBauer mappe;
    mappe.klasse(QStringLiteral("3a"))
        .schuljahr(QStringLiteral("2024-25"), true)
        .abschnitte({QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten")})
        .fach(0, QStringLiteral("Deutsch"))
        .daten([](KlassenDaten& d) {
            d.FormularDatei = QStringLiteral("/formulare/grundschule.kpf");
        });
    const char* namen[][2] = {{"Anna", "Zander"}, {"Ben", "Acar"}};
    for (int i = 0; i < 2; ++i) {
        mappe
            .schueler(QString::fromUtf8(namen[i][0]), QString::fromUtf8(namen[i][1]),
                      i == 0 ? Geschlecht::w : Geschlecht::m)
            .geboren(QStringLiteral("01.02.2016"), QStringLiteral("Kiel"))
            .text(0, QStringLiteral("Alter Text"))
            .text(1, QStringLiteral("Noch ein Text"))
            .zensur(0, QStringLiteral("2"))
            .variante(0, QStringLiteral("Religion"))
            .wahlpflicht(0, QStringLiteral("Pflichtkurs 1"), QStringLiteral("3"))
            .wahlfrei(3, QStringLiteral("freier Kurs 2"), QStringLiteral("1"))
            .kind([](TKindMem& k) {
                // The flag and the counter are set so that their clearing shows in the comparison
                // with a bare record.
                k.Abschnitte[0].Flag = 1;
                k.DruckAnzahl = 3;
            });
    }
    return mappe;
}

TKlasse neueMappe() {
    TKlasse k;
    k.reset();
    return k;
}

} // namespace

// Besides the data kept, the copy names the file it came from in VorlageDatei.
TEST(VorlageUebernahme, KeepsNamesAndBirthDataAndClearsTheRest) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Klasse 3a 2024-25-2.zkd"));
    ASSERT_EQ(KlasseFile::schreiben(letztesHalbjahr(), pfad, {}).status, KlasseFile::Status::Ok);

    TKlasse kopie = neueMappe();
    EXPECT_TRUE(VorlageUebernahme::uebernehmen(kopie, pfad, {}).isEmpty());
    const KlassenDaten& d = kopie.Daten;
    EXPECT_EQ(d.Klasse, QStringLiteral("3a"));
    EXPECT_EQ(d.Ueberschrift[1], QStringLiteral("Sozialverhalten"));
    EXPECT_EQ(d.Faecher[0].FachName, QStringLiteral("Deutsch"));
    EXPECT_EQ(d.FormularDatei, QStringLiteral("/formulare/grundschule.kpf"));
    EXPECT_EQ(d.VorlageDatei, pfad);
    EXPECT_EQ(kopie.schuelerSlots(), (QList<int>{1, 2}));
    for (int slot : {1, 2}) {
        const TKindMem& kind = kopie.Kinder[size_t(slot)];
        TKindMem erwartet;
        erwartet.Belegt = 1;
        erwartet.Vorname = kind.Vorname;
        erwartet.Nachname = kind.Nachname;
        erwartet.Weiblich = kind.Weiblich;
        erwartet.Geburtsdatum = QStringLiteral("01.02.2016");
        erwartet.Geburtsort = QStringLiteral("Kiel");
        // Equality with a record holding only the used mark, names, sex and birth data shows that
        // every other field was cleared.
        EXPECT_EQ(kind, erwartet) << slot;
    }
    // Pupils in class-list order: Acar before Zander.
    EXPECT_EQ(kopie.Kinder[1].Vorname, QStringLiteral("Ben"));
    // Pupils are rearranged into class-list order, and each one's sex moves with them.
    EXPECT_EQ(kopie.Kinder[2].Weiblich, 1);
}

// leeren clears only the pupil slots, keeping slot 0 and the spare bytes while resetting sections,
// courses and the print count.
TEST(VorlageUebernahme, ClearingLeavesSpareBytesAndSlotZero) {
    TKlasse k = letztesHalbjahr();
    k.Kinder[0].Abschnitte[0].Text = QStringLiteral("nie gezeigt");
    k.Kinder[1].spare12228[5] = 7;
    VorlageUebernahme::leeren(k);
    EXPECT_EQ(k.Kinder[0].Abschnitte[0].Text, QStringLiteral("nie gezeigt"));
    EXPECT_EQ(k.Kinder[1].spare12228[5], 7);
    EXPECT_EQ(k.Kinder[1].Abschnitte[0], TBewertungMem());
    EXPECT_EQ(k.Kinder[1].Wahlfrei[3], TWFPZensurenMem());
    EXPECT_EQ(k.Kinder[1].DruckAnzahl, 0);
}

// A file of 20000 'x' bytes cannot be read as a folder. It yields one message and leaves the
// copy's data untouched, but the path is still recorded.
TEST(VorlageUebernahme, UnreadableFileKeepsTheCopyAndIsLinkedAllTheSame) {
    QTemporaryDir dir;
    const QString fremd = dir.filePath(QStringLiteral("fremd.zkd"));
    QFile datei(fremd);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(20000, 'x'));
    datei.close();

    TKlasse kopie = neueMappe();
    kopie.Daten.Klasse = QStringLiteral("schon da");
    const QList<Message> m = VorlageUebernahme::uebernehmen(kopie, fremd, {});
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].text.endsWith(QStringLiteral("keine Zeugnismappe des Klassenpiloten!")));
    EXPECT_EQ(kopie.Daten.Klasse, QStringLiteral("schon da"));
    EXPECT_EQ(kopie.Daten.VorlageDatei, fremd);
}

TEST(VorlageUebernahme, ProtectedTemplateAsksEveryTime) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("geschuetzt.zkd"));
    KlasseFile::SchreibOptionen optionen;
    optionen.passwort = PasswordHash::of(QStringLiteral("geheim"));
    ASSERT_EQ(KlasseFile::schreiben(letztesHalbjahr(), pfad, optionen).status,
              KlasseFile::Status::Ok);

    QStringList gefragt;
    // Each callback records the prompt line it was shown and returns a fixed answer, where no
    // value stands for cancelling.
    auto mit = [&](std::optional<QString> eingabe) -> KlasseFile::PasswortAbfrage {
        return [&gefragt, eingabe](const QString& zeile) {
            gefragt << zeile;
            return eingabe;
        };
    };
    TKlasse kopie = neueMappe();
    // The prompt is asked on every call. Cancelling reads nothing and gives no message, while a
    // wrong password gives one message and still reads nothing.
    EXPECT_TRUE(VorlageUebernahme::uebernehmen(kopie, pfad, mit(std::nullopt)).isEmpty());
    EXPECT_TRUE(kopie.Daten.Klasse.isEmpty()); // cancelled: nothing read, nothing said
    const QList<Message> falsch = VorlageUebernahme::uebernehmen(kopie, pfad, mit("falsch"));
    ASSERT_EQ(falsch.size(), 1);
    EXPECT_TRUE(falsch[0].text.startsWith(QStringLiteral("Passwort falsche !")));
    EXPECT_TRUE(kopie.Daten.Klasse.isEmpty());
    EXPECT_TRUE(VorlageUebernahme::uebernehmen(kopie, pfad, mit("geheim")).isEmpty());
    EXPECT_EQ(kopie.Daten.Klasse, QStringLiteral("3a"));
    // Each of the three calls asked once, and the prompt names the file by its file name only.
    EXPECT_EQ(gefragt.size(), 3);
    EXPECT_EQ(gefragt[0], QStringLiteral("Die Datei geschuetzt.zkd ist durch ein Passwort "
                                         "geschützt! "));
}

// A 160-character name makes the path too long to record. The takeover returns zuLangMeldung for
// it and leaves VorlageDatei empty, but still uses the content.
TEST(VorlageUebernahme, PathTooLongForTheFileIsNotLinked) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QString(160, QLatin1Char('v')) + QStringLiteral(".zkd"));
    ASSERT_EQ(KlasseFile::schreiben(letztesHalbjahr(), pfad, {}).status, KlasseFile::Status::Ok);
    TKlasse kopie = neueMappe();
    const QList<Message> m = VorlageUebernahme::uebernehmen(kopie, pfad, {});
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0], VorlageUebernahme::zuLangMeldung(pfad));
    EXPECT_TRUE(kopie.Daten.VorlageDatei.isEmpty());
    EXPECT_EQ(kopie.Kinder[2].Vorname, QStringLiteral("Anna")); // the content is used
}
