/*
 * Tests how ReihenfolgeBearbeitung reorders the sections and subjects of a class folder, carrying
 * every pupil's texts and grades, the headings and the optional form placements along. It records
 * the section order as a map (folge) in which each position names the section it came from. The
 * helpers build a folder whose texts name their pupil slot and section or grade, and a layout
 * whose placements store their own field code in X. After a move, each value therefore shows its
 * origin. Moves at an edge return false and change nothing, and markenUmordnen applies the same
 * map to the library marks.
 */
#include "core/classfolder/Reihenfolge.h"

#include "core/layout/FeldCode.h"

#include <gtest/gtest.h>

namespace {

// Sections 1..3 active and headed "A1".."A3"; every pupil's section k text
// is "<pupil>:k" and grade n is "<pupil>/n".
TKlasse mappe() {
    TKlasse k;
    k.reset();
    // Slots 1 to 3 are filled as pupils, and slot 0 is left alone.
    k.Daten.SchuelerAnzahl = 3;
    for (int a = 1; a <= 3; ++a) {
        // Arrays are zero-based and section numbers one-based, so section a lives at index a - 1.
        k.Daten.AbschnittAktiv[size_t(a - 1)] = 1;
        k.Daten.Ueberschrift[size_t(a - 1)] = QStringLiteral("A%1").arg(a);
    }
    for (int n = 1; n <= 12; ++n)
        k.Daten.Faecher[size_t(n - 1)] = {1, QStringLiteral("F%1").arg(n)};
    for (int slot = 1; slot <= 3; ++slot) {
        TKindMem& kind = k.Kinder[size_t(slot)];
        kind.Belegt = 1;
        // Every slot gets a text in all kAbschnitte sections, inactive ones included. The first
        // member is the section number, which the moving test expects to travel with the text.
        for (int a = 1; a <= kAbschnitte; ++a)
            kind.Abschnitte[size_t(a - 1)] = {quint8(a), QStringLiteral("%1:%2").arg(slot).arg(a)};
        for (int n = 1; n <= kFaecher; ++n)
            kind.Zensuren[size_t(n - 1)] = QStringLiteral("%1/%2").arg(slot).arg(n);
    }
    return k;
}

// A layout whose placements tell where they were: x = field code.
TFormularLayout layout() {
    TFormularLayout l;
    // All 8 sections get four placements each, so moves into unused sections can be checked as
    // well.
    for (int a = 1; a <= 8; ++a) {
        for (int code : {FeldCode::ersteZeile(a), FeldCode::weitererText(a),
                         FeldCode::entwertungStart(a), FeldCode::entwertungEnde(a)}) {
            TFeldPos p;
            p.X = code;
            l.setFeld(code, p);
        }
        TFeldPos kopf;
        // A heading is marked as 1000 + section, e.g. 1003 for section 3. This keeps it apart from
        // the field codes stored in the other placements.
        kopf.X = 1000 + a;
        l.setUeberschrift(a, kopf);
    }
    for (int n = 1; n <= 20; ++n) {
        TFeldPos p;
        p.X = FeldCode::fachzensur(n);
        l.setFeld(FeldCode::fachzensur(n), p);
    }
    return l;
}

} // namespace

// The argument is a position. Trace: hoch(3) turns {1,2,3,…} into {1,3,2,…}, and hoch(2) then
// lifts the section now at position 2 (origin 3) to the top, giving {3,1,2,…}.
TEST(Reihenfolge, MovingSectionThreeToTheTopCarriesTextsPlacementsAndMap) {
    ReihenfolgeBearbeitung r(mappe(), Reihenfolge::grundFolge(), layout());
    EXPECT_TRUE(r.abschnittHoch(3));
    EXPECT_TRUE(r.abschnittHoch(2));
    EXPECT_EQ(r.abschnittZeilen(), (QStringList{"3: A3", "1: A1", "2: A2", "4: frei", "5: frei",
                                                "6: frei", "7: frei", "8: frei"}));
    EXPECT_EQ(r.folge(), (AbschnittsFolge{3, 1, 2, 4, 5, 6, 7, 8}));
    const TKlasse& k = r.klasse();
    EXPECT_EQ(k.Daten.Ueberschrift[0], QStringLiteral("A3"));
    EXPECT_EQ(k.Daten.Ueberschrift[2], QStringLiteral("A2"));
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(k.Kinder[size_t(slot)].Abschnitte[0],
                  (TBewertungMem{3, QStringLiteral("%1:3").arg(slot)}));
        EXPECT_EQ(k.Kinder[size_t(slot)].Abschnitte[1].Text, QStringLiteral("%1:1").arg(slot));
    }
    // Slots without pupils move as well: a pupil slot is a pupil slot.
    const TFormularLayout& l = *r.layout();
    // Position 1 now holds the placements that belonged to section 3. Position 2's end mark came
    // from section 1, and the heading at position 3 (X 1002) came from section 2.
    EXPECT_EQ(l.feld(FeldCode::ersteZeile(1)).X, FeldCode::ersteZeile(3));
    EXPECT_EQ(l.feld(FeldCode::weitererText(1)).X, FeldCode::weitererText(3));
    EXPECT_EQ(l.feld(FeldCode::entwertungStart(1)).X, FeldCode::entwertungStart(3));
    EXPECT_EQ(l.feld(FeldCode::entwertungEnde(2)).X, FeldCode::entwertungEnde(1));
    EXPECT_EQ(l.ueberschrift(1).X, 1003);
    EXPECT_EQ(l.ueberschrift(3).X, 1002);
    // Section 4 took part in no swap and keeps its own placement.
    EXPECT_EQ(l.feld(FeldCode::ersteZeile(4)).X, FeldCode::ersteZeile(4));
}

// Trace: runter(1) gives {2,1,3,…}, and runter(2) moves origin 1 on to give {2,3,1,…}. Without a
// layout, the result stays without one.
TEST(Reihenfolge, SectionMovesStopAtTheEdges) {
    const TKlasse vorher = mappe();
    ReihenfolgeBearbeitung r(vorher, Reihenfolge::grundFolge(), std::nullopt);
    EXPECT_FALSE(r.abschnittHoch(1));
    EXPECT_FALSE(r.abschnittRunter(8));
    EXPECT_EQ(r.klasse(), vorher);
    EXPECT_TRUE(r.abschnittRunter(1));
    EXPECT_TRUE(r.abschnittRunter(2));
    EXPECT_EQ(r.folge(), (AbschnittsFolge{2, 3, 1, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(r.layout().has_value());
}

// Positions 1 and 2 swap their entries, so {3,1,2,…} becomes {1,3,2,…}. The map keeps naming the
// original sections instead of restarting from the identity.
TEST(Reihenfolge, MapStartingFromAnEarlierOrderKeepsComposing) {
    AbschnittsFolge folge{3, 1, 2, 4, 5, 6, 7, 8};
    ReihenfolgeBearbeitung r(mappe(), folge, std::nullopt);
    r.abschnittRunter(1); // the section that came from 3 now at position 2
    EXPECT_EQ(r.folge(), (AbschnittsFolge{1, 3, 2, 4, 5, 6, 7, 8}));
}

// Subjects 1 to 10 form the first column and 11 to 20 the second. A move never leaves its column,
// which is why 1 and 11 cannot go up and 10 and 20 cannot go down.
TEST(Reihenfolge, SubjectsMoveWithinAndAcrossColumnsWithTheirGrades) {
    ReihenfolgeBearbeitung r(mappe(), Reihenfolge::grundFolge(), layout());
    EXPECT_FALSE(r.fachHoch(1));
    EXPECT_FALSE(r.fachHoch(11)); // top of the second column
    EXPECT_FALSE(r.fachRunter(10));
    EXPECT_FALSE(r.fachRunter(20));
    EXPECT_TRUE(r.fachRunter(2));
    // Each row reads "origin: name". After runter(2), place 2 shows "3: F3", and pupil 2's grade
    // at index 1 is the one that was subject 3.
    EXPECT_EQ(r.fachZeilen(1).mid(0, 4), (QStringList{"1: F1", "3: F3", "2: F2", "4: F4"}));
    EXPECT_EQ(r.klasse().Kinder[2].Zensuren[1], QStringLiteral("2/3"));
    EXPECT_EQ(r.layout()->feld(FeldCode::fachzensur(2)).X, FeldCode::fachzensur(3));

    // ">" takes the lowest free subject of the second column: 13.
    EXPECT_EQ(r.fachInAndereSpalte(1), 13);
    // mappe makes subjects 1 to 12 active, so 13 is the lowest free place in column 2. Subject 1
    // swaps with it and appears as "1: F1" in place 13.
    EXPECT_EQ(r.fachZeilen(2),
              (QStringList{"11: F11", "12: F12", "1: F1", "14: frei", "15: frei", "16: frei",
                           "17: frei", "18: frei", "19: frei", "20: frei"}));
    // Place 1 now holds the empty subject that came from 13, which is why that place is free for
    // the move back.
    EXPECT_EQ(r.fachZeilen(1)[0], QStringLiteral("13: frei"));
    EXPECT_EQ(r.klasse().Daten.Faecher[12].FachName, QStringLiteral("F1"));
    EXPECT_EQ(r.klasse().Kinder[3].Zensuren[12], QStringLiteral("3/1"));
    EXPECT_EQ(r.layout()->feld(FeldCode::fachzensur(13)).X, FeldCode::fachzensur(1));
    // "<" back: the lowest free subject of the first column is 1 again.
    EXPECT_EQ(r.fachInAndereSpalte(13), 1);
    EXPECT_EQ(r.klasse().Daten.Faecher[0].FachName, QStringLiteral("F1"));
    // Sections never change with subjects.
    EXPECT_EQ(r.folge(), Reihenfolge::grundFolge());
}

// With subjects 11 to 20 set active on top of 1 to 12, column 2 has no free place. The call
// returns 0 and the folder stays equal to k.
TEST(Reihenfolge, NoFreeSubjectInTheOtherColumnMovesNothing) {
    TKlasse k = mappe();
    for (int n = 11; n <= 20; ++n)
        k.Daten.Faecher[size_t(n - 1)].FachAktiv = 1;
    ReihenfolgeBearbeitung r(k, Reihenfolge::grundFolge(), std::nullopt);
    EXPECT_EQ(r.fachInAndereSpalte(1), 0);
    EXPECT_EQ(r.klasse(), k);
}

// Only used slots are remapped: new mark k is the old mark at map entry k. Slot 1 {0,0,1,…,1}
// becomes {1,0,0,…,1}, and slot 2 {1,1,0,…} becomes {0,1,1,…}.
TEST(Reihenfolge, LibraryMarksFollowTheMap) {
    TBausteinFeld feld;
    feld.slot(1).Belegt = 1;
    feld.slot(1).Marken = {0, 0, 1, 0, 0, 0, 0, 1};
    feld.slot(2).Belegt = 1;
    feld.slot(2).Marken = {1, 1, 0, 0, 0, 0, 0, 0};
    feld.slot(3).Marken = {0, 0, 1, 0, 0, 0, 0, 0}; // free slot: untouched
    Reihenfolge::markenUmordnen(feld, {3, 1, 2, 4, 5, 6, 7, 8});
    EXPECT_EQ(feld.slot(1).Marken, (std::array<quint8, 8>{1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(feld.slot(2).Marken, (std::array<quint8, 8>{0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(feld.slot(3).Marken, (std::array<quint8, 8>{0, 0, 1, 0, 0, 0, 0, 0}));
    // A damaged map entry never reads outside the marks.
    Reihenfolge::markenUmordnen(feld, {0, 9, 2, 4, 5, 6, 7, 8});
    // Map entries 0 and 9 name no section, so marks 1 and 2 become 0. Mark 3 takes old mark 2,
    // which is 0, and marks 4 to 8 stay as they were.
    EXPECT_EQ(feld.slot(1).Marken, (std::array<quint8, 8>{0, 0, 0, 0, 0, 0, 0, 1}));
}
