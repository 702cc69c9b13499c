/*
 * Tests TFormularLayout, the record behind the file head. Placements (TFeldPos) are reached by
 * field code through feldOffset, alongside eight headings, eight free fields, line spacing and
 * margins. setFeld writes a placement as given, while storePlacement also applies the rules that
 * tie related fields together. withDerivedPlacements and applyDerivedPlacements fill in positions
 * that follow the margin or the spacing. Numbers read by fromBytes are clamped to the designer's
 * ranges, while bytes() keeps the stored values.
 */
#include "core/layout/TFormularLayout.h"
#include "core/layout/FeldCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Starts from a default TFeldPos, so flags not set here keep their defaults (Links and Kurzform
// on).
TFeldPos placement(bool use, qint32 x, qint32 y) {
    TFeldPos pos;
    pos.Benutzen = use;
    pos.X = x;
    pos.Y = y;
    return pos;
}

// Font passed to neu and setDefaults; free fields of a new layout take it as their font.
const TSchriftMem kSonstige = TSchriftMem::make(QStringLiteral("Arial"), 11, false, true, 0x800000);

} // namespace

// Placement records are 28 bytes long. Headings sit at 308 to 504 between Datum (280) and
// ersteZeile(1) (532). Free fields are 172 bytes each from 2448, with their placement at +136.
// Free-line points run from 3824 to 4244.
TEST(TFormularLayout, FieldOffsetsFollowTheRecord) {
    struct Case {
        int code;
        qsizetype offset;
    };
    const Case cases[] = {
        {FeldCode::Name, 0},
        {FeldCode::Klasse, 28},
        {FeldCode::Geburtsdatum, 56},
        {FeldCode::Geburtsort, 84},
        {FeldCode::SchuljahrEinFeld, 112},
        {FeldCode::Datum, 280},
        {FeldCode::ersteZeile(1), 532},
        {FeldCode::weitererText(8), 756 + 7 * 28},
        {FeldCode::entwertungStart(2), 1008},
        {FeldCode::entwertungEnde(8), 1204 + 7 * 28},
        {FeldCode::fachzensur(1), 1428},
        {FeldCode::fachzensur(20), 1428 + 19 * 28},
        {FeldCode::wahlpflichtKurs(1), 1988},
        {FeldCode::wahlpflichtZensur(4), 2100 + 3 * 28},
        {FeldCode::wahlfreiKurs(2), 2240},
        {FeldCode::wahlfreiZensur(4), 2408},
        {FeldCode::freiesFeld(1), 2448 + 136},
        {FeldCode::freiesFeld(8), 2448 + 7 * 172 + 136},
        {FeldCode::freieLinieStart(1), 3824},
        {FeldCode::freieLinieEnde(8), 4244},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFormularLayout::feldOffset(c.code), c.offset) << c.code;
    // Codes in the gaps between groups, 0 and -1 have no offset.
    for (int invalid : {0, 12, 30, 39, 40, 49, 71, 80, 85, 90, 95, 100, 119, 140, 149, 169, -1})
        EXPECT_FALSE(TFormularLayout::feldOffset(invalid)) << invalid;
    // Heading 8 is at 308 + 7 * 28.
    EXPECT_EQ(TFormularLayout::ueberschriftOffset(1), 308);
    EXPECT_EQ(TFormularLayout::ueberschriftOffset(8), 504);
    // 11 single fields, 8 × 4 section placements, 20 grades, 16 elective
    // placements, 8 free fields and 16 free-line points.
    EXPECT_EQ(FeldCode::all().size(), 11 + 32 + 20 + 16 + 8 + 16);
}

// Out-of-range codes, heading 9, free field 0, section 0 or 9 and subject 21 are all ignored,
// leaving every byte as before.
TEST(TFormularLayout, InvalidCodesReadAsUnusedAndAreNeverWritten) {
    TFormularLayout layout = TFormularLayout::neu(kSonstige);
    const QByteArray before = layout.bytes();
    EXPECT_FALSE(layout.feld(12).Benutzen);
    layout.setFeld(12, placement(true, 5, 5));
    layout.storePlacement(0, placement(true, 5, 5));
    layout.setUeberschrift(9, placement(true, 5, 5));
    layout.setFreiesFeld(0, TFreiesFeld());
    layout.swapAbschnitte(0, 9);
    layout.swapFaecher(1, 21);
    EXPECT_EQ(layout.bytes(), before);
}

// Sets spacing, margins and a leftover grade first, so the test shows which values setDefaults
// resets and which it keeps.
TEST(TFormularLayout, DefaultsOfANewLayout) {
    TFormularLayout layout;
    layout.setZeilenabstand(51);
    layout.setLinkerRand(30);
    layout.setRechterRand(22);
    // Leftovers of an earlier form must go.
    layout.setFeld(FeldCode::fachzensur(3), placement(false, 700, 800));
    layout.setDefaults(kSonstige);

    // A default TFeldPos is used, left-aligned and short form with no other flag; the variants
    // below differ from it in one point each.
    const TFeldPos standard;
    EXPECT_TRUE(standard.Benutzen && standard.Links && standard.Kurzform);
    EXPECT_FALSE(standard.Zentriert || standard.Rechts || standard.WieLinkerRand ||
                 standard.Markiert);
    TFeldPos zentriert = standard;
    zentriert.setAusrichtung(TFeldPos::Ausrichtung::Zentriert);
    TFeldPos rechts = standard;
    rechts.setAusrichtung(TFeldPos::Ausrichtung::Rechts);
    TFeldPos aus = standard;
    aus.Benutzen = false;
    TFeldPos amRand = standard;
    amRand.WieLinkerRand = true;
    // allesNull has every flag off and position 0, the expected default of the combined
    // place-and-date field.
    const TFeldPos null = placement(false, 0, 0);
    TFeldPos allesNull = null;
    allesNull.Links = false;
    allesNull.Kurzform = false;

    EXPECT_EQ(layout.feld(FeldCode::Name), zentriert);
    for (int code : {FeldCode::Geburtsdatum, FeldCode::Geburtsort, FeldCode::Klasse,
                     FeldCode::SchuljahrTeil2, FeldCode::Ort, FeldCode::Datum})
        EXPECT_EQ(layout.feld(code), standard) << code;
    EXPECT_EQ(layout.feld(FeldCode::SchuljahrEinFeld), aus);
    EXPECT_EQ(layout.feld(FeldCode::SchuljahrTeil1), rechts);
    EXPECT_EQ(layout.feld(FeldCode::Halbjahr), rechts);
    EXPECT_EQ(layout.feld(FeldCode::OrtDatum), allesNull);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(layout.ueberschrift(n), aus);
        EXPECT_EQ(layout.feld(FeldCode::entwertungStart(n)), aus);
        EXPECT_EQ(layout.feld(FeldCode::entwertungEnde(n)), aus);
        EXPECT_EQ(layout.feld(FeldCode::ersteZeile(n)), amRand);
        EXPECT_EQ(layout.feld(FeldCode::weitererText(n)), amRand);
        EXPECT_EQ(layout.feld(FeldCode::freieLinieStart(n)), standard);
        EXPECT_EQ(layout.feld(FeldCode::freieLinieEnde(n)), standard);
        const TFreiesFeld frei = layout.freiesFeld(n);
        EXPECT_FALSE(frei.Benutzen);
        EXPECT_TRUE(frei.Text.isEmpty());
        EXPECT_EQ(frei.Schrift, kSonstige);
        EXPECT_FALSE(frei.WieSonstigeSchrift);
        EXPECT_EQ(frei.Pos, aus);
    }
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(layout.feld(FeldCode::fachzensur(n)), standard);
    for (int n = 1; n <= 4; ++n) {
        for (int code : {FeldCode::wahlpflichtKurs(n), FeldCode::wahlpflichtZensur(n),
                         FeldCode::wahlfreiKurs(n), FeldCode::wahlfreiZensur(n)})
            EXPECT_EQ(layout.feld(code), standard) << code;
    }
    // Spacing and margins keep their values.
    EXPECT_EQ(layout.zeilenabstand(), 51);
    EXPECT_EQ(layout.linkerRand(), 30);
    EXPECT_EQ(layout.rechterRand(), 22);

    // neu applies the same defaults and sets spacing 44 and margins 27 and 25.
    const TFormularLayout neu = TFormularLayout::neu(kSonstige);
    EXPECT_EQ(neu.zeilenabstand(), 44);
    EXPECT_EQ(neu.linkerRand(), 27);
    EXPECT_EQ(neu.rechterRand(), 25);
    EXPECT_EQ(neu.feld(FeldCode::Name), zentriert);
}

// Margin 31 mm becomes X 310 tenths, spacing 47 tenths.
TEST(TFormularLayout, DerivedPlacements) {
    TFormularLayout layout = TFormularLayout::neu(kSonstige);
    layout.setLinkerRand(31);
    layout.setZeilenabstand(47);

    TFeldPos ersteZeile = placement(true, 1234, 1500);
    ersteZeile.WieLinkerRand = true;
    ersteZeile.setAusrichtung(TFeldPos::Ausrichtung::Zentriert);
    layout.setFeld(FeldCode::ersteZeile(3), ersteZeile);
    TFeldPos weiter = placement(true, 200, 0);
    layout.setFeld(FeldCode::weitererText(3), weiter);
    TFeldPos zensur = placement(true, 1600, 2000);
    zensur.WieLinkerRand = true;
    layout.setFeld(FeldCode::fachzensur(5), zensur);
    TFeldPos kopf = placement(true, 900, 1400);
    kopf.WieLinkerRand = true;
    layout.setUeberschrift(2, kopf);
    TFreiesFeld frei;
    frei.Pos = placement(true, 1000, 500);
    frei.Pos.WieLinkerRand = true;
    layout.setFreiesFeld(4, frei);
    const TFeldPos name = layout.feld(FeldCode::Name);

    // withDerivedPlacements returns a changed copy and leaves layout itself as it was.
    const TFormularLayout derived = layout.withDerivedPlacements();
    EXPECT_NE(derived, layout); // the original stays as it was
    const TFeldPos erste = derived.feld(FeldCode::ersteZeile(3));
    // A margin placement takes X from the margin and is shown left-aligned even though it was
    // stored centred.
    EXPECT_EQ(erste.X, 310);
    EXPECT_EQ(erste.Y, 1500);
    EXPECT_TRUE(erste.Links);
    EXPECT_FALSE(erste.Zentriert);
    // This continuation does not follow the margin: its own x, y derived.
    EXPECT_EQ(derived.feld(FeldCode::weitererText(3)).X, 200);
    // A continuation line always gets Y = first-line Y + spacing, here 1500 + 47.
    EXPECT_EQ(derived.feld(FeldCode::weitererText(3)).Y, 1547);
    // Default continuation lines follow the margin and their first line.
    EXPECT_EQ(derived.feld(FeldCode::weitererText(1)).X, 310);
    EXPECT_EQ(derived.feld(FeldCode::weitererText(1)).Y, 47);
    EXPECT_EQ(derived.feld(FeldCode::fachzensur(5)).X, 310);
    EXPECT_EQ(derived.feld(FeldCode::fachzensur(5)).Y, 2000);
    EXPECT_EQ(derived.ueberschrift(2).X, 310);
    EXPECT_EQ(derived.freiesFeld(4).Pos.X, 310);
    // Placements without WieLinkerRand, such as Name, stay as stored.
    EXPECT_EQ(derived.feld(FeldCode::Name), name);
}

// Table of storePlacement rules. Each case starts with every placement used at 0,0, applies its
// before steps with setFeld (no rules), stores one placement, and checks only the listed
// placements.
TEST(TFormularLayout, StoringAPlacementKeepsTheFieldRules) {
    using namespace FeldCode;
    struct Step {
        int code;
        TFeldPos pos;
    };
    struct Expectation {
        int code;
        bool benutzen;
        qint32 x;
        qint32 y;
    };
    struct Case {
        const char* name;
        QList<Step> before; // set directly, without rules
        Step stored;
        QList<Expectation> expected;
    };
    // Examples: part 2 of the school year always stores Y 0, 999 becoming 0. An elective grade
    // stored at Y 0 takes its course's Y, here 2400. An elective stored at X 0 takes the X of the
    // entry above, here 1100, except the first in its column.
    const Case cases[] = {
        {"one-field school year switches both parts off",
         {{SchuljahrTeil1, placement(true, 10, 20)}, {SchuljahrTeil2, placement(true, 30, 0)}},
         {SchuljahrEinFeld, placement(true, 100, 200)},
         {{SchuljahrEinFeld, true, 100, 200},
          {SchuljahrTeil1, false, 10, 20},
          {SchuljahrTeil2, false, 30, 0}}},
        {"part 1 switches the one field off",
         {{SchuljahrEinFeld, placement(true, 100, 200)}},
         {SchuljahrTeil1, placement(true, 10, 20)},
         {{SchuljahrEinFeld, false, 100, 200}, {SchuljahrTeil1, true, 10, 20}}},
        {"part 2 switches the one field off and keeps y 0",
         {{SchuljahrEinFeld, placement(true, 100, 200)}},
         {SchuljahrTeil2, placement(true, 10, 999)},
         {{SchuljahrEinFeld, false, 100, 200}, {SchuljahrTeil2, true, 10, 0}}},
        {"an unused one field switches nothing off",
         {{SchuljahrTeil1, placement(true, 10, 20)}},
         {SchuljahrEinFeld, placement(false, 100, 200)},
         {{SchuljahrTeil1, true, 10, 20}}},
        {"place and date as one field switch both off",
         {{Ort, placement(true, 1, 2)}, {Datum, placement(true, 3, 4)}},
         {OrtDatum, placement(true, 5, 6)},
         {{Ort, false, 1, 2}, {Datum, false, 3, 4}, {OrtDatum, true, 5, 6}}},
        {"place switches the one field off and gives the date its y",
         {{OrtDatum, placement(true, 5, 6)}, {Datum, placement(true, 300, 4)}},
         {Ort, placement(true, 100, 2750)},
         {{OrtDatum, false, 5, 6}, {Datum, true, 300, 2750}}},
        {"date switches the one field off",
         {{OrtDatum, placement(true, 5, 6)}},
         {Datum, placement(true, 7, 8)},
         {{OrtDatum, false, 5, 6}}},
        {"class hands its y to the school year fields without one",
         {{SchuljahrEinFeld, placement(false, 0, 0)},
          {SchuljahrTeil1, placement(true, 0, 0)},
          {SchuljahrTeil2, placement(true, 0, 0)},
          {Halbjahr, placement(true, 0, 555)}},
         {Klasse, placement(true, 300, 1000)},
         {{SchuljahrEinFeld, false, 0, 1000},
          {SchuljahrTeil1, true, 0, 1000},
          {SchuljahrTeil2, true, 0, 0},
          {Halbjahr, true, 0, 555}}},
        {"continuation lines store y 0",
         {},
         {weitererText(2), placement(true, 250, 1234)},
         {{weitererText(2), true, 250, 0}}},
        {"continuation lines stay off while the first line is off",
         {{ersteZeile(4), placement(false, 250, 1000)}},
         {weitererText(4), placement(true, 250, 0)},
         {{weitererText(4), false, 250, 0}}},
        {"switching a first line off switches its continuation off",
         {{weitererText(4), placement(true, 250, 0)}},
         {ersteZeile(4), placement(false, 250, 1000)},
         {{weitererText(4), false, 250, 0}}},
        {"void line end takes the use flag of its start",
         {{entwertungStart(6), placement(false, 1, 1)}},
         {entwertungEnde(6), placement(true, 1800, 1900)},
         {{entwertungEnde(6), false, 1800, 1900}}},
        {"void line start hands its use flag to its end",
         {{entwertungEnde(6), placement(false, 1800, 1900)}},
         {entwertungStart(6), placement(true, 300, 1900)},
         {{entwertungEnde(6), true, 1800, 1900}}},
        {"free line start is also the free field's placement",
         {{freieLinieEnde(2), placement(false, 1800, 1900)}},
         {freieLinieStart(2), placement(true, 300, 1700)},
         {{freiesFeld(2), true, 300, 1700}, {freieLinieEnde(2), true, 1800, 1900}}},
        {"elective grade without y takes the y of its course",
         {{wahlpflichtKurs(2), placement(true, 300, 2400)}},
         {wahlpflichtZensur(2), placement(true, 1500, 0)},
         {{wahlpflichtZensur(2), true, 1500, 2400}}},
        {"elective without x takes the x of the entry above",
         {{wahlfreiKurs(2), placement(true, 1100, 2400)}},
         {wahlfreiKurs(3), placement(true, 0, 2450)},
         {{wahlfreiKurs(3), true, 1100, 2450}}},
        {"the first elective of a column keeps x 0",
         {},
         {wahlfreiZensur(1), placement(true, 0, 10)},
         {{wahlfreiZensur(1), true, 0, 10}}},
        {"elective grades follow the use flag of their course",
         {{wahlpflichtZensur(1), placement(true, 1, 1)},
          {wahlfreiZensur(4), placement(true, 1, 1)}},
         {wahlpflichtKurs(1), placement(false, 200, 2300)},
         {{wahlpflichtZensur(1), false, 1, 1},
          {wahlfreiKurs(4), true, 0, 0},
          {wahlfreiZensur(4), true, 1, 1}}},
        {"a grade cannot be on while its course is off",
         {{wahlfreiKurs(3), placement(false, 1, 1)}},
         {wahlfreiZensur(3), placement(true, 900, 950)},
         {{wahlfreiZensur(3), false, 900, 950}}},
    };
    for (const Case& c : cases) {
        TFormularLayout layout = TFormularLayout::neu(kSonstige);
        // Start from placements that are all zero, so every change shows.
        for (int code : FeldCode::all())
            layout.setFeld(code, placement(true, 0, 0));
        for (const Step& step : c.before)
            layout.setFeld(step.code, step.pos);
        layout.storePlacement(c.stored.code, c.stored.pos);
        for (const Expectation& e : c.expected) {
            const TFeldPos pos = layout.feld(e.code);
            EXPECT_EQ(pos.Benutzen, e.benutzen) << c.name << " code " << e.code;
            EXPECT_EQ(pos.X, e.x) << c.name << " code " << e.code;
            EXPECT_EQ(pos.Y, e.y) << c.name << " code " << e.code;
        }
    }
}

// Storing through the rules gives a margin placement X = margin × 10, here 22 → 220, and left
// alignment instead of right.
TEST(TFormularLayout, StoringAMarginPlacementTakesTheMargin) {
    TFormularLayout layout = TFormularLayout::neu(kSonstige);
    layout.setLinkerRand(22);
    TFeldPos pos = placement(true, 999, 1300);
    pos.WieLinkerRand = true;
    pos.setAusrichtung(TFeldPos::Ausrichtung::Rechts);
    layout.storePlacement(FeldCode::ersteZeile(1), pos);
    const TFeldPos stored = layout.feld(FeldCode::ersteZeile(1));
    EXPECT_EQ(stored.X, 220);
    EXPECT_EQ(stored.Y, 1300);
    EXPECT_TRUE(stored.Links);
    EXPECT_FALSE(stored.Rechts);
}

// Each section n gets X values base + 1 to base + 5 on its heading and its four placements, so a
// swap shows where every one of the five went.
TEST(TFormularLayout, SwappingSectionsMovesAllFivePlacements) {
    TFormularLayout layout = TFormularLayout::neu(kSonstige);
    auto mark = [&](int n, qint32 base) {
        layout.setUeberschrift(n, placement(true, base + 1, 0));
        layout.setFeld(FeldCode::ersteZeile(n), placement(true, base + 2, 0));
        layout.setFeld(FeldCode::weitererText(n), placement(true, base + 3, 0));
        layout.setFeld(FeldCode::entwertungStart(n), placement(true, base + 4, 0));
        layout.setFeld(FeldCode::entwertungEnde(n), placement(true, base + 5, 0));
    };
    mark(1, 100);
    mark(2, 200);
    const TFeldPos third = layout.feld(FeldCode::ersteZeile(3));
    // Sections 1 and 2 swap all five placements; section 3 stays.
    layout.swapAbschnitte(1, 2);
    EXPECT_EQ(layout.ueberschrift(1).X, 201);
    EXPECT_EQ(layout.feld(FeldCode::ersteZeile(1)).X, 202);
    EXPECT_EQ(layout.feld(FeldCode::weitererText(1)).X, 203);
    EXPECT_EQ(layout.feld(FeldCode::entwertungStart(1)).X, 204);
    EXPECT_EQ(layout.feld(FeldCode::entwertungEnde(1)).X, 205);
    EXPECT_EQ(layout.ueberschrift(2).X, 101);
    EXPECT_EQ(layout.feld(FeldCode::entwertungEnde(2)).X, 105);
    EXPECT_EQ(layout.feld(FeldCode::ersteZeile(3)), third);

    layout.setFeld(FeldCode::fachzensur(1), placement(true, 11, 0));
    layout.setFeld(FeldCode::fachzensur(20), placement(false, 22, 0));
    // Grades swap whole placements, use flag included.
    layout.swapFaecher(1, 20);
    EXPECT_EQ(layout.feld(FeldCode::fachzensur(1)), placement(false, 22, 0));
    EXPECT_EQ(layout.feld(FeldCode::fachzensur(20)), placement(true, 11, 0));
}

// The text is cut to 80 characters. An empty return means it was stored; otherwise the return
// lists the refused characters in order, for the text and the font name alike, and nothing is
// written.
TEST(TFormularLayout, FreeFieldTextIsCutAndUnencodableTextRefused) {
    TFormularLayout layout = TFormularLayout::neu(kSonstige);
    TFreiesFeld feld;
    feld.Benutzen = true;
    feld.Text = QString(90, u'x');
    EXPECT_TRUE(layout.setFreiesFeld(2, feld).isEmpty());
    EXPECT_EQ(layout.freiesFeld(2).Text, QString(80, u'x'));

    const QByteArray before = layout.bytes();
    feld.Text = QStringLiteral("Schule → Stempel ★");
    EXPECT_EQ(layout.setFreiesFeld(2, feld), QStringLiteral("→★"));
    feld.Text = QStringLiteral("ok");
    feld.Schrift.name = QStringLiteral("Schrift→");
    EXPECT_EQ(layout.setFreiesFeld(2, feld), QStringLiteral("→"));
    EXPECT_EQ(layout.bytes(), before);
}

// Margins and spacing of a damaged file are read within the designer's
// ranges, so the derived placements stay on the sheet.
TEST(TFormularLayout, DerivedLengthsOfADamagedFileStayInRange) {
    TFormularLayout layout = TFormularLayout::neu(kSonstige);
    layout.setLinkerRand(-1526726656);
    layout.setZeilenabstand(std::numeric_limits<qint32>::max());
    layout.setFeld(FeldCode::ersteZeile(1), [] {
        TFeldPos pos;
        pos.WieLinkerRand = true;
        pos.Y = 5000;
        return pos;
    }());
    layout.applyDerivedPlacements();
    EXPECT_EQ(layout.feld(FeldCode::ersteZeile(1)).X, 10);     // 1 mm, the smallest margin
    EXPECT_EQ(layout.feld(FeldCode::weitererText(1)).Y, 5080); // 80, the largest spacing
}

// A damaged or foreign .kpf may hold any number: spacing and margins are
// read within the designer's ranges, placements within its largest entry
// (99999,99 cm). The bytes stay as they were for the next save.
TEST(TFormularLayout, NumbersFromADamagedFileAreReadWithinTheirRange) {
    constexpr qint32 kHuge = std::numeric_limits<qint32>::max();
    constexpr qint32 kTiny = std::numeric_limits<qint32>::min();
    struct Case {
        const char* name;
        qsizetype offset;
        std::function<qint32(const TFormularLayout&)> get;
        qint32 lowest;
        qint32 highest;
    };
    const std::vector<Case> cases = {
        {"zeilenabstand", 2436, &TFormularLayout::zeilenabstand, 20, 80},
        {"linkerRand", 2440, &TFormularLayout::linkerRand, 1, 100},
        {"rechterRand", 2444, &TFormularLayout::rechterRand, 1, 100},
        {"Name x", 4, [](const TFormularLayout& l) { return l.feld(FeldCode::Name).X; }, -9999999,
         9999999},
        {"Name y", 8, [](const TFormularLayout& l) { return l.feld(FeldCode::Name).Y; }, -9999999,
         9999999},
        {"heading 8 y", 308 + 7 * 28 + 8,
         [](const TFormularLayout& l) { return l.ueberschrift(8).Y; }, -9999999, 9999999},
        {"free field 1 x", 2448 + 136 + 4,
         [](const TFormularLayout& l) { return l.freiesFeld(1).Pos.X; }, -9999999, 9999999},
        {"free line 8 end y", 4048 + 7 * 28 + 8,
         [](const TFormularLayout& l) { return l.feld(FeldCode::freieLinieEnde(8)).Y; }, -9999999,
         9999999},
    };
    // Every stored value starts from fresh bytes, so only one number is out of range at a time.
    for (const Case& c : cases) {
        for (const auto& [stored, expected] :
             std::vector<std::pair<qint32, qint32>>{{kHuge, c.highest},
                                                    {c.highest + 1, c.highest},
                                                    {c.highest, c.highest},
                                                    {c.lowest, c.lowest},
                                                    {c.lowest - 1, c.lowest},
                                                    {kTiny, c.lowest}}) {
            QByteArray bytes = TFormularLayout::neu(kSonstige).bytes();
            for (int i = 0; i < 4; ++i)
                bytes[c.offset + i] = char((quint32(stored) >> (8 * i)) & 0xFF);
            const std::optional<TFormularLayout> layout = TFormularLayout::fromBytes(bytes);
            ASSERT_TRUE(layout.has_value());
            EXPECT_EQ(c.get(*layout), expected) << c.name << " stored as " << stored;
            // Clamping only affects what is read; bytes() returns the stored number unchanged.
            EXPECT_EQ(layout->bytes(), bytes) << c.name;
        }
    }
}
