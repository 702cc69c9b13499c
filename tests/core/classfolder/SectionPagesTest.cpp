/*
 * Tests sichtbareSeiten, which turns the active sections of a folder into tabs, each carrying a
 * page number, a title and a hint. The first active section headed "Zensuren", in any case,
 * becomes the grades page, followed by the courses page when course support is on. The file also
 * tests the variant-group helpers variantenGruppe, varianteVerwendet and variantenNamen. The local
 * helpers give a reset KlassenDaten and the page numbers of its tabs.
 */
#include "core/classfolder/SectionPages.h"

#include <gtest/gtest.h>

namespace {

KlassenDaten daten() {
    KlassenDaten d;
    d.reset();
    return d;
}

QList<int> seitenNummern(const KlassenDaten& d) {
    QList<int> nummern;
    for (const SeitenEintrag& e : sichtbareSeiten(d))
        nummern << e.seite;
    return nummern;
}

} // namespace

TEST(SectionPages, NewFolderShowsOnePageArbeitsverhalten) {
    const QList<SeitenEintrag> seiten = sichtbareSeiten(daten());
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_EQ(seiten[0], (SeitenEintrag{1, "Arbeitsverhalten", "Arbeitsverhalten"}));
}

// The grades page keeps the place of its section, and its title is written as "Zensuren" whatever
// the case of the heading. The courses page is inserted straight after it.
TEST(SectionPages, ZensurenInSlotThreeTakesThirdPlaceAndCoursesFollow) {
    KlassenDaten d = daten();
    for (int i = 0; i < 5; ++i)
        d.AbschnittAktiv[i] = 1;
    d.Ueberschrift = {"Arbeitsverhalten", "Sozialverhalten", "zensuren", "Deutsch", "Sachunterricht"};
    EXPECT_EQ(seitenNummern(d), (QList<int>{1, 2, kSeiteZensuren, 4, 5}));
    d.KurseUnterstuetzen = 1;
    EXPECT_EQ(seitenNummern(d), (QList<int>{1, 2, kSeiteZensuren, kSeiteWahlkurse, 4, 5}));
    EXPECT_EQ(sichtbareSeiten(d)[2].titel, QStringLiteral("Zensuren"));
}

// An inactive section gives no tab, even when it is headed "Zensuren".
TEST(SectionPages, InactiveSectionsAndInactiveZensurenStayHidden) {
    KlassenDaten d = daten();
    d.AbschnittAktiv = {1, 0, 1, 0, 0, 0, 0, 1};
    d.Ueberschrift[1] = "Zensuren"; // inactive: no grades page
    d.Ueberschrift[2] = "Deutsch";
    d.Ueberschrift[7] = "Bemerkungen";
    EXPECT_EQ(seitenNummern(d), (QList<int>{1, 3, 8}));
}

// Only the first grades heading makes a page. The second grades section gets no tab of its own at
// all.
TEST(SectionPages, SecondZensurenHeadingAddsNoPage) {
    KlassenDaten d = daten();
    d.AbschnittAktiv = {1, 1, 1, 0, 0, 0, 0, 0};
    d.Ueberschrift[1] = "Zensuren";
    d.Ueberschrift[2] = "ZENSUREN";
    EXPECT_EQ(seitenNummern(d), (QList<int>{1, kSeiteZensuren}));
}

// Headings up to 25 characters are shown whole. Longer ones keep their first 20 characters plus
// "~", and the full heading goes into the hint.
TEST(SectionPages, LongHeadingIsShortenedOnTheTabAndKeptAsHint) {
    KlassenDaten d = daten();
    d.Ueberschrift[0] = QStringLiteral("Arbeits- und Sozialverhal"); // 25
    EXPECT_EQ(sichtbareSeiten(d)[0].titel, d.Ueberschrift[0]);
    d.Ueberschrift[0] = QStringLiteral("Arbeits- und Sozialverhalt"); // 26
    EXPECT_EQ(sichtbareSeiten(d)[0].titel, QStringLiteral("Arbeits- und Sozialv~"));
    EXPECT_EQ(sichtbareSeiten(d)[0].hinweis, d.Ueberschrift[0]);
}

// A group number is read only from a whole "var" plus digit in any case: "var5" and "var1 " give
// 0. A group counts as used only if an active subject names it. Its names skip empty entries, and
// group 4 has none.
TEST(SectionPages, VariantGroupsNeedADefinedSubjectNamedVar) {
    KlassenDaten d = daten();
    d.Faecher[4] = {1, "VAR2"};
    d.Faecher[5] = {0, "var1"};
    EXPECT_EQ(variantenGruppe("Var3"), 3);
    EXPECT_EQ(variantenGruppe("var5"), 0);
    EXPECT_EQ(variantenGruppe("var1 "), 0);
    EXPECT_TRUE(varianteVerwendet(d, 2));
    EXPECT_FALSE(varianteVerwendet(d, 1));
    EXPECT_EQ(variantenNamen(d, 1),
              (QStringList{"Mathematik (Kurs: A)", "Mathematik (Kurs: B)", "Mathematik (Kurs: C)"}));
    d.VariableFaecher[1][5].Name = "Philosophie"; // after a gap
    EXPECT_EQ(variantenNamen(d, 2), (QStringList{"Werte und Normen", "Religion", "Philosophie"}));
    EXPECT_TRUE(variantenNamen(d, 4).isEmpty());
}
