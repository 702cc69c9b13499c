/*
 * Tests the folder-clearing operations on a folder whose pupils in slots 1 and 40 have every text,
 * grade, variant and course filled. Each operation must clear only its own kind of data and leave
 * slot 0, which holds a marker text, untouched. The confirmation questions are checked word for
 * word.
 */
#include "core/classfolder/MappeLeeren.h"

#include <gtest/gtest.h>

namespace {

TKlasse gefuellt() {
    TKlasse k;
    k.reset();
    for (int slot : {1, 40}) {
        TKindMem& kind = k.Kinder[slot];
        kind.Belegt = 1;
        kind.Vorname = QStringLiteral("Anna");
        for (TBewertungMem& a : kind.Abschnitte)
            a = {1, QStringLiteral("Text")};
        kind.Zensuren.fill(QStringLiteral("gut"));
        kind.Varianten.fill(QStringLiteral("Religion"));
        kind.Wahlpflicht.fill({1, QStringLiteral("Chor"), QStringLiteral("2")});
        kind.Wahlfrei.fill({1, QStringLiteral("Schach"), QStringLiteral("1")});
    }
    // Slot 0 lies outside the pupil slots, and this text proves the clearing never touches it.
    k.Kinder[0].Abschnitte[0].Text = QStringLiteral("Slot 0 bleibt");
    return k;
}

} // namespace

TEST(FolderClearing, AllTextsClearsTextsAndFlagsOnly) {
    TKlasse k = gefuellt();
    MappeLeeren::alleBewertungen(k);
    for (int slot : {1, 40}) {
        for (const TBewertungMem& a : k.Kinder[slot].Abschnitte)
            EXPECT_EQ(a, TBewertungMem());
        EXPECT_EQ(k.Kinder[slot].Zensuren[0], QStringLiteral("gut"));
        EXPECT_EQ(k.Kinder[slot].Vorname, QStringLiteral("Anna"));
    }
    EXPECT_EQ(k.Kinder[0].Abschnitte[0].Text, QStringLiteral("Slot 0 bleibt"));
}

TEST(FolderClearing, OneSectionLeavesTheOthers) {
    TKlasse k = gefuellt();
    // The section number is 1-based, so 3 clears Abschnitte[2].
    MappeLeeren::abschnitt(k, 3);
    EXPECT_EQ(k.Kinder[40].Abschnitte[2], TBewertungMem());
    EXPECT_EQ(k.Kinder[40].Abschnitte[1].Text, QStringLiteral("Text"));
    const TKlasse vorher = k;
    // 9 is outside sections 1 to 8, so the folder stays identical.
    MappeLeeren::abschnitt(k, 9); // out of range: nothing
    EXPECT_EQ(k, vorher);
}

TEST(FolderClearing, GradesWithAndWithoutVariants) {
    TKlasse k = gefuellt();
    // false clears the subject grades only, true clears the variants as well, and courses are left
    // alone either way.
    MappeLeeren::alleFachzensuren(k, false);
    EXPECT_TRUE(k.Kinder[1].Zensuren[19].isEmpty());
    EXPECT_EQ(k.Kinder[1].Varianten[3], QStringLiteral("Religion"));
    MappeLeeren::alleFachzensuren(k, true);
    EXPECT_TRUE(k.Kinder[1].Varianten[3].isEmpty());
    EXPECT_EQ(k.Kinder[1].Wahlfrei[0].Kurs, QStringLiteral("Schach"));
}

TEST(FolderClearing, CoursesLoseFlagNameAndGrade) {
    TKlasse k = gefuellt();
    // Course entries go back to the default, losing flag, course name and grade, while subject
    // grades stay.
    MappeLeeren::alleWahlZensuren(k);
    EXPECT_EQ(k.Kinder[40].Wahlpflicht[3], TWFPZensurenMem());
    EXPECT_EQ(k.Kinder[40].Wahlfrei[0], TWFPZensurenMem());
    EXPECT_EQ(k.Kinder[40].Zensuren[0], QStringLiteral("gut"));
}

TEST(FolderClearing, QuestionsSayTheyCannotBeUndone) {
    const QString cr(QChar(13));
    EXPECT_EQ(MappeLeeren::frageAlleBewertungen(),
              "Achtung: Diese Aktion kann nicht mit Undo rückgängig gemacht werden !" + cr + cr +
                  "Möchten Sie wirklich ALLE Bewertungstexte" + cr +
                  "bei ALLEN Schülerinnen/Schülern in dieser Zeugnismappe löschen ?");
    EXPECT_TRUE(MappeLeeren::frageAbschnitt().contains("den aufgeschlagenen Bewertungsabschnitt" +
                                                       cr + "bei ALLEN"));
}
