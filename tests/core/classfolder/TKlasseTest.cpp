/*
 * Tests the class folder type TKlasse and the pupil record TKindMem: the defaults that reset()
 * writes, which slots count as pupils, display names and list lookup, the person line, the grades
 * heading and the course-choice flag.
 */
#include "core/classfolder/TKlasse.h"

#include <gtest/gtest.h>

TEST(TKlasse, NewFolderDefaults) {
    TKlasse klasse;
    klasse.reset();
    const KlassenDaten& d = klasse.Daten;
    // After reset no slot is marked used, so there are no pupils even though the count is 1.
    EXPECT_EQ(d.Schuljahr, QStringLiteral("1998/99"));
    EXPECT_EQ(d.ErstesHalbjahr, 1);
    EXPECT_EQ(d.SchuelerAnzahl, 1);
    EXPECT_EQ(d.AbschnittAktiv, (std::array<quint8, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.Ueberschrift[0], QStringLiteral("Arbeitsverhalten"));
    EXPECT_TRUE(d.Ueberschrift[1].isEmpty());
    EXPECT_EQ(d.VariableFaecher[0][2].Name, QStringLiteral("Mathematik (Kurs: C)"));
    EXPECT_EQ(d.VariableFaecher[1][1].Name, QStringLiteral("Religion"));
    EXPECT_TRUE(d.VariableFaecher[2][0].Name.isEmpty());
    EXPECT_EQ(d.ZensurenAlsText, 1);
    EXPECT_EQ(d.WahlfreieKurse[1], QStringLiteral("freier Kurs 2"));
    EXPECT_EQ(d.TitelWahlfrei, QStringLiteral("wahlfreie Kurse"));
    EXPECT_EQ(d.reserved15377, QByteArray(575, '\0'));
    EXPECT_TRUE(klasse.schuelerSlots().isEmpty());
}

// Slot 0 is never a pupil, and reset leaves it as it was while clearing the pupil slots.
TEST(TKlasse, ResetKeepsSlotZeroAndClearsPupils) {
    TKlasse klasse;
    klasse.Kinder[0].Vorname = QStringLiteral("nie gezeigt");
    klasse.Kinder[7].Belegt = 1;
    klasse.Kinder[7].Abschnitte[2].Text = QStringLiteral("Text");
    klasse.reset();
    EXPECT_EQ(klasse.Kinder[0].Vorname, QStringLiteral("nie gezeigt"));
    EXPECT_EQ(klasse.Kinder[7], TKindMem());
}

TEST(TKlasse, PupilsAreTheUsedSlotsUpToTheCount) {
    TKlasse klasse;
    klasse.reset();
    klasse.Daten.SchuelerAnzahl = 4;
    for (int slot : {1, 2, 4, 5})
        klasse.Kinder[slot].Belegt = 1;
    // Only used slots within 1 to SchuelerAnzahl count. With a count of 4, slot 5 is left out even
    // though it is used.
    EXPECT_EQ(klasse.schuelerSlots(), (QList<int>{1, 2, 4}));
    klasse.Daten.SchuelerAnzahl = 999; // damaged count stays within the 40 slots
    // The count is capped at the 40 slots, so slot 5 now appears.
    EXPECT_EQ(klasse.schuelerSlots(), (QList<int>{1, 2, 4, 5}));
}

TEST(TKlasse, DisplayNamesAndListLookup) {
    TKlasse klasse;
    klasse.reset();
    klasse.Daten.SchuelerAnzahl = 3;
    auto setze = [&](int slot, const char* vor, const char* nach) {
        klasse.Kinder[slot].Belegt = 1;
        klasse.Kinder[slot].Vorname = QString::fromUtf8(vor);
        klasse.Kinder[slot].Nachname = QString::fromUtf8(nach);
    };
    setze(1, "Anna", "Zander");
    setze(2, "Ömer", "Acar");
    setze(3, "Anna", "Zander");
    EXPECT_EQ(anzeigeName(klasse.Kinder[1], NamensFolge::NachnameVorname),
              QStringLiteral("Zander, Anna"));
    EXPECT_EQ(anzeigeName(klasse.Kinder[1], NamensFolge::VornameNachname),
              QStringLiteral("Anna Zander"));
    // The list is sorted by display text, so "Ömer" follows "Anna". Duplicate names both appear.
    EXPECT_EQ(sortierteKlassenliste(klasse, NamensFolge::VornameNachname),
              (QStringList{QStringLiteral("Anna Zander"), QStringLiteral("Anna Zander"),
                           QStringLiteral("Ömer Acar")}));
    // Two pupils with the same name: the higher slot wins.
    EXPECT_EQ(
        slotZumListeneintrag(klasse, QStringLiteral("Zander, Anna"), NamensFolge::NachnameVorname),
        3);
    // The lookup compares exactly, so a difference in case finds no slot and gives 0.
    EXPECT_EQ(
        slotZumListeneintrag(klasse, QStringLiteral("zander, anna"), NamensFolge::NachnameVorname),
        0);
}

// The bool adds the place of birth. "Zensuren" is matched without case but must be the whole
// heading, so a trailing blank fails.
TEST(TKlasse, PersonLineAndGradeHeading) {
    TKindMem kind;
    kind.Weiblich = 1;
    kind.Geburtsdatum = QStringLiteral("12.03.2016");
    kind.Geburtsort = QStringLiteral("Hamburg");
    EXPECT_EQ(personenZeile(kind, true), QStringLiteral("( w / 12.03.2016 / Hamburg )"));
    kind.Weiblich = 0;
    EXPECT_EQ(personenZeile(kind, false), QStringLiteral("( m / 12.03.2016 )"));
    EXPECT_TRUE(istZensurenUeberschrift(QStringLiteral("zENSUREN")));
    EXPECT_FALSE(istZensurenUeberschrift(QStringLiteral("Zensuren ")));
}

// updateGewaehlt sets Gewaehlt from whether the course name is filled, overriding a stored 1 or 0.
TEST(TKindMem, CourseChoiceFollowsItsName) {
    TKindMem kind;
    kind.Wahlpflicht[0] = {1, QString(), QStringLiteral("2")};
    kind.Wahlfrei[3] = {0, QStringLiteral("Chor"), QString()};
    kind.updateGewaehlt();
    EXPECT_EQ(kind.Wahlpflicht[0].Gewaehlt, 0);
    EXPECT_EQ(kind.Wahlfrei[3].Gewaehlt, 1);
}
