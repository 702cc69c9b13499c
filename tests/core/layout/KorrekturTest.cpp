/*
 * Tests Korrektur, which marks placements from a directory of field codes and then moves every
 * marked placement by a distance in tenths of a millimetre. spreadLayout gives each placement and
 * heading its own position, so a move of the wrong field shows. The tests cover moving only marked
 * fields and all four directions. They also cover a zero distance, the margins moving along only
 * when the text lines are marked, and marks outside the directory staying as they were.
 */
#include "core/layout/Korrektur.h"

#include "core/layout/DesignerFixture.h"
#include "core/layout/FeldCode.h"
#include "core/layout/FeldVerzeichnis.h"

#include <gtest/gtest.h>

namespace {

// A layout with a distinct position for every placement, so a move of the
// wrong field shows.
TFormularLayout spreadLayout() {
    // Starts from the designer fixture and overwrites every field code's X and Y.
    TFormularLayout layout = designerLayout();
    int i = 0;
    for (int code : FeldCode::all()) {
        TFeldPos pos = layout.feld(code);
        // X grows by 1 and Y by 3 per code, so no two placements match; for example, i = 2 gives X
        // 102, Y 206.
        pos.X = 100 + i;
        pos.Y = 200 + 3 * i;
        // WieLinkerRand is cleared on every placement, so each one keeps the X written here.
        pos.WieLinkerRand = false;
        layout.setFeld(code, pos);
        ++i;
    }
    // Headings are not among FeldCode::all() and need their own loop; heading n gets X 50 + n, Y
    // 60 + n.
    for (int n = 1; n <= 8; ++n) {
        TFeldPos heading = layout.ueberschrift(n);
        heading.X = 50 + n;
        heading.Y = 60 + n;
        layout.setUeberschrift(n, heading);
    }
    return layout;
}

} // namespace

TEST(Korrektur, MovesOnlyMarkedFields) {
    const TKlasse klasse = designerKlasse();
    TFormularLayout layout = spreadLayout();
    // dir holds the codes of the directory built from this layout and class; markierungenSetzen
    // marks each code of dir that appears in marked.
    const QList<int> dir = FeldVerzeichnis::codes(FeldVerzeichnis::aufbauen(layout, klasse));
    const QList<int> marked = {FeldCode::Name, FeldCode::Geburtsort, FeldCode::fachzensur(13),
                               FeldCode::entwertungEnde(4)};
    Korrektur::markierungenSetzen(layout, dir, marked);
    const TFormularLayout before = layout;

    // Down adds to Y. Only the four marked codes gain 15. Headings and the left margin are
    // unmarked, so they must not change.
    Korrektur::verschieben(layout, 15, Korrektur::Richtung::Unten); // 1,5 mm down
    for (int code : FeldCode::all()) {
        TFeldPos expected = before.feld(code);
        if (marked.contains(code))
            expected.Y += 15;
        EXPECT_EQ(layout.feld(code), expected) << code;
    }
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(layout.ueberschrift(n), before.ueberschrift(n));
    EXPECT_EQ(layout.linkerRand(), before.linkerRand());
}

// Each case moves the class placement by 20 tenths; Oben and Links subtract, Unten and Rechts add.
// The second half runs the same setup with distance 0 and compares whole layouts.
TEST(Korrektur, DirectionsAndZeroDistance) {
    struct Case {
        Korrektur::Richtung richtung;
        qint32 dx, dy;
    };
    const Case cases[] = {
        {Korrektur::Richtung::Oben, 0, -20},
        {Korrektur::Richtung::Unten, 0, 20},
        {Korrektur::Richtung::Rechts, 20, 0},
        {Korrektur::Richtung::Links, -20, 0},
    };
    // Each case starts from a fresh spread layout, so the moves of earlier cases do not add up.
    for (const Case& c : cases) {
        TFormularLayout layout = spreadLayout();
        TFeldPos pos = layout.feld(FeldCode::Klasse);
        pos.Markiert = true;
        pos.Benutzen = false; // marked fields move even when not in use
        layout.setFeld(FeldCode::Klasse, pos);
        Korrektur::verschieben(layout, 20, c.richtung);
        const TFeldPos moved = layout.feld(FeldCode::Klasse);
        EXPECT_EQ(moved.X, pos.X + c.dx);
        EXPECT_EQ(moved.Y, pos.Y + c.dy);
        EXPECT_FALSE(moved.Benutzen);

        TFormularLayout unchanged = spreadLayout();
        unchanged.setFeld(FeldCode::Klasse, pos);
        const TFormularLayout copy = unchanged;
        // A zero distance in any direction must leave every byte of the layout equal to the copy.
        Korrektur::verschieben(unchanged, 0, c.richtung);
        EXPECT_EQ(unchanged, copy);
    }
}

// Marking the whole directory includes the text lines, so the margins take part in the move.
TEST(Korrektur, RightThenLeftRestoresEveryPlacementAndMargin) {
    const TKlasse klasse = designerKlasse();
    TFormularLayout layout = designerLayout(); // text lines follow the left margin
    const QList<int> dir = FeldVerzeichnis::codes(FeldVerzeichnis::aufbauen(layout, klasse));
    Korrektur::markierungenSetzen(layout, dir, dir);
    const TFormularLayout before = layout;

    // 20 tenths are 2 mm: the left margin (kept in mm) rises by 2 and the right margin falls by 2,
    // so both move with the block. Name X rises by 20 tenths.
    Korrektur::verschieben(layout, 20, Korrektur::Richtung::Rechts);
    EXPECT_EQ(layout.linkerRand(), before.linkerRand() + 2);
    EXPECT_EQ(layout.rechterRand(), before.rechterRand() - 2);
    EXPECT_EQ(layout.feld(FeldCode::Name).X, before.feld(FeldCode::Name).X + 20);
    // The text lines print at the new margin.
    EXPECT_EQ(layout.withDerivedPlacements().feld(FeldCode::ersteZeile(1)).X,
              before.withDerivedPlacements().feld(FeldCode::ersteZeile(1)).X + 20);

    // The same distance back must restore the layout exactly, margins included.
    Korrektur::verschieben(layout, 20, Korrektur::Richtung::Links);
    EXPECT_EQ(layout, before);
}

// Only Name is marked, so both margins keep their standard values.
TEST(Korrektur, MarginsStayWhenTheTextLinesAreNotMarked) {
    TFormularLayout layout = designerLayout();
    TFeldPos name = layout.feld(FeldCode::Name);
    name.Markiert = true;
    layout.setFeld(FeldCode::Name, name);
    Korrektur::verschieben(layout, 30, Korrektur::Richtung::Links);
    EXPECT_EQ(layout.linkerRand(), TFormularLayout::kStandardLinkerRand);
    EXPECT_EQ(layout.rechterRand(), TFormularLayout::kStandardRechterRand);
    // X may go below zero: Name, at 0 in the fixture, moved left by 30 ends at -30.
    EXPECT_EQ(layout.feld(FeldCode::Name).X, -30);
}

// Marks are set or cleared only for codes in the directory list.
TEST(Korrektur, MarksFollowTheDirectoryOnly) {
    TFormularLayout layout = designerLayout();
    // A placement without a directory entry keeps its mark.
    TFeldPos outside = layout.feld(FeldCode::fachzensur(20));
    outside.Markiert = true;
    layout.setFeld(FeldCode::fachzensur(20), outside);
    TFeldPos name = layout.feld(FeldCode::Name);
    name.Markiert = true;
    layout.setFeld(FeldCode::Name, name);

    // Directory {Name, Klasse} with marks {Klasse}: Name loses its mark, Klasse gains one, and
    // fachzensur(20), outside the directory, keeps its own.
    Korrektur::markierungenSetzen(layout, {FeldCode::Name, FeldCode::Klasse}, {FeldCode::Klasse});
    EXPECT_FALSE(layout.feld(FeldCode::Name).Markiert);
    EXPECT_TRUE(layout.feld(FeldCode::Klasse).Markiert);
    EXPECT_TRUE(layout.feld(FeldCode::fachzensur(20)).Markiert);
}
