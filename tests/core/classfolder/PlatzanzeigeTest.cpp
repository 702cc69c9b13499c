#include "core/classfolder/Platzanzeige.h"

#include <gtest/gtest.h>

TEST(SpaceGauge, MaximumIsLinesOfNinetyCharacters) {
    KlassenDaten d;
    d.reset();
    TKindMem kind;
    EXPECT_EQ(platzanzeige(d, kind, 44).maximum, 34 * 90);
    EXPECT_EQ(platzanzeige(d, kind, 80).maximum, 18 * 90);
    // A damaged settings value leaves the gauge empty instead of dividing by zero.
    EXPECT_EQ(platzanzeige(d, kind, 0), Platzanzeige());
    EXPECT_EQ(platzanzeige(d, kind, -3), Platzanzeige());
}

TEST(SpaceGauge, SectionsAddALineAndTheirCharacters) {
    KlassenDaten d;
    d.reset();
    d.AbschnittAktiv = {1, 1, 0, 0, 0, 0, 0, 0};
    TKindMem kind;
    kind.Abschnitte[0].Text = QString(120, 'a');
    kind.Abschnitte[1].Text = QStringLiteral("ab\r\ncd"); // a line break counts two
    kind.Abschnitte[5].Text = QString(10, 'x');           // inactive sections count too
    EXPECT_EQ(platzanzeige(d, kind, 44).position, 2 * 90 + 120 + 6 + 10);
}

TEST(SpaceGauge, GradeTableCountsTheLongerColumn) {
    KlassenDaten d;
    d.reset();
    d.AbschnittAktiv = {1, 1, 0, 0, 0, 0, 0, 0};
    d.Ueberschrift[1] = QStringLiteral("Zensuren");
    // Left: a = 3 plain, b = 1 with a line break; right: c = 2.
    for (int slot : {1, 2, 3})
        d.Faecher[slot - 1] = {1, QStringLiteral("Fach")};
    d.Faecher[3] = {1, QStringLiteral("Heimat-\\kunde")};
    d.Faecher[4] = {0, QStringLiteral("nicht aktiv")};
    d.Faecher[10] = {1, QStringLiteral("Musik")};
    d.Faecher[11] = {1, QStringLiteral("Sport")};
    TKindMem kind;
    // left: 3*3/2 + 3*1/2 + 1 = 4 + 1 + 1 = 6; right: 3*2/2 = 3; +2 -> 8; section 1 adds 1.
    EXPECT_EQ(platzanzeige(d, kind, 44).position, (1 + 8) * 90);

    // Courses count only with course support and at least one taken course.
    d.KurseUnterstuetzen = 1;
    EXPECT_EQ(platzanzeige(d, kind, 44).position, (1 + 8) * 90);
    kind.Wahlpflicht[0].Kurs = QStringLiteral("Chor");
    kind.Wahlpflicht[1].Kurs = QStringLiteral("Theater\\AG");
    kind.Wahlfrei[0].Kurs = QStringLiteral("Schach");
    // e=1 f=1: 1 + 1 + 1 = 3; g=1: 1 -> 3 + 2 = 5.
    EXPECT_EQ(platzanzeige(d, kind, 44).position, (1 + 8 + 5) * 90);
}

TEST(SpaceGauge, CounterText) {
    EXPECT_EQ(zeichenZaehler(120, 830), QStringLiteral("120/ 830"));
    EXPECT_EQ(zeichenZaehler(0, 0), QStringLiteral("0/ 0"));
}
