/*
 * Tests the MappenBauer test-support builder. Each schueler call takes the next slot and raises
 * SchuelerAnzahl, and the text, course and grade steps act on the most recently added pupil.
 * abschnitte sets headings, and an empty heading leaves that section inactive. speichern writes a
 * file that KlasseFile::lesen can read back, optionally protected by a password hash.
 */
#include "support/MappenBauer.h"

#include "core/classfolder/KlasseFile.h"
#include "core/settings/PasswordHash.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(MappenBauer, PupilsTakeTheNextSlotsAndTheStepsChangeTheLastOne) {
    // Geschlecht is given only for Anna; Ben takes the default, which leaves Weiblich at 0.
    const TKlasse k = MappenBauer()
                          .abschnitte({QStringLiteral("A"), QString(), QStringLiteral("Zensuren")})
                          .zensurenAbschnitt()
                          .schueler(QStringLiteral("Anna"), QStringLiteral("Berg"), Geschlecht::w)
                          .text(2, QStringLiteral("gut"))
                          .wahlfrei(3, QStringLiteral("Chor"), QStringLiteral("1"))
                          .schueler(QStringLiteral("Ben"), QStringLiteral("Albers"))
                          .zensuren({QStringLiteral("1"), QStringLiteral("2")})
                          .wahlpflicht(0, QString(), QStringLiteral("3"));
    EXPECT_EQ(k.Daten.SchuelerAnzahl, 2);
    EXPECT_EQ(k.schuelerSlots(), (QList<int>{1, 2}));
    // The empty second heading leaves section 2 inactive.
    EXPECT_EQ(k.Daten.AbschnittAktiv, (std::array<quint8, 8>{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(k.Daten.ZensurenAbschnitt, 1);
    EXPECT_EQ(k.Kinder[1].Weiblich, 1);
    EXPECT_EQ(k.Kinder[1].Abschnitte[2].Text, QStringLiteral("gut"));
    EXPECT_EQ(k.Kinder[1].Wahlfrei[3], (TWFPZensurenMem{1, QStringLiteral("Chor"), "1"}));
    // Anna had no zensuren step, so her first grade is still empty.
    EXPECT_TRUE(k.Kinder[1].Zensuren[0].isEmpty());
    EXPECT_EQ(k.Kinder[2].Weiblich, 0);
    EXPECT_EQ(k.Kinder[2].Zensuren[1], QStringLiteral("2"));
    // An empty course name sets only the grade and leaves Gewaehlt at 0.
    EXPECT_EQ(k.Kinder[2].Wahlpflicht[0].Gewaehlt, 0);
    // Everything not set keeps the defaults of a new folder.
    TKlasse neu;
    neu.reset();
    EXPECT_EQ(k.Daten.Schuljahr, neu.Daten.Schuljahr);
    EXPECT_EQ(k.Daten.Wahlpflichtkurse, neu.Daten.Wahlpflichtkurse);
    EXPECT_EQ(k.Kinder[3], neu.Kinder[3]);
}

TEST(MappenBauer, WritesAFileTheFolderReaderReadsBack) {
    QTemporaryDir dir;
    const MappenBauer mappe = MappenBauer()
                                  .klasse(QStringLiteral("4c"))
                                  .schueler(QStringLiteral("Zoe"), QStringLiteral("Zander"))
                                  .schueler(QStringLiteral("Adam"), QStringLiteral("Abel"));
    // The file is written into the subfolder "neu", which the temporary dir did not contain; the
    // returned path is the one read below.
    const QString pfad = mappe.speichern(dir.filePath(QStringLiteral("neu/Klasse.zkd")));
    // The file is read with an empty password and empty options.
    const KlasseFile::LeseErgebnis gelesen = KlasseFile::lesen(pfad, QString(), {});
    ASSERT_EQ(gelesen.status, KlasseFile::Status::Ok);
    EXPECT_EQ(gelesen.klasse.Daten.Klasse, QStringLiteral("4c"));
    // The file holds the pupils in class-list order.
    EXPECT_EQ(gelesen.klasse.Kinder[1].Nachname, QStringLiteral("Abel"));
    EXPECT_EQ(gelesen.klasse.Kinder[2].Nachname, QStringLiteral("Zander"));

    const QString geschuetzt = mappe.speichern(dir.filePath(QStringLiteral("p.zkd")),
                                               PasswordHash::of(QStringLiteral("Geheim1")));
    const KlasseFile::LeseErgebnis ohne = KlasseFile::lesen(geschuetzt, QString(), {});
    // A protected file read without a password gives Cancelled instead of Ok.
    EXPECT_EQ(ohne.status, KlasseFile::Status::Cancelled);
}
