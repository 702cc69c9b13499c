/*
 * Tests the editing path for the eight free fields. ausLayout copies them into an editable list,
 * nachEingabe and istLinie handle the slash shorthand for a line, and uebernehmen writes the list
 * back into the layout. The tests check that uebernehmen takes texts, fonts and flags but leaves
 * placements alone. They also check that one unstorable character anywhere changes nothing and is
 * named in the returned message.
 */
#include "core/layout/FreieFelderEingabe.h"

#include "core/layout/DesignerFixture.h"

#include <gtest/gtest.h>

// Only an entry that is exactly one slash expands to "/Linie/". istLinie trims spaces and ignores
// case, but any text after the closing slash makes it false.
TEST(FreieFelderEingabe, SlashBecomesALine) {
    EXPECT_EQ(FreieFelderEingabe::nachEingabe(QStringLiteral("/")), QStringLiteral("/Linie/"));
    EXPECT_EQ(FreieFelderEingabe::nachEingabe(QStringLiteral("//")), QStringLiteral("//"));
    EXPECT_EQ(FreieFelderEingabe::nachEingabe(QStringLiteral(" /")), QStringLiteral(" /"));
    EXPECT_TRUE(FreieFelderEingabe::istLinie(QStringLiteral("/Linie/")));
    EXPECT_TRUE(FreieFelderEingabe::istLinie(QStringLiteral(" /LINIE/ ")));
    EXPECT_FALSE(FreieFelderEingabe::istLinie(QStringLiteral("/Linie/ x")));
}

// The list is zero-based, so felder[2] is free field 3. An empty optional from uebernehmen means
// success; the 90 characters come back cut to 80, and X = 333 stays because placements are not
// taken.
TEST(FreieFelderEingabe, TakesTextsFontsAndFlagsButNotPlacements) {
    TFormularLayout layout = designerLayout();
    TFreiesFeld before = layout.freiesFeld(3);
    before.Pos.X = 333;
    layout.setFreiesFeld(3, before);

    FreieFelderEingabe::Felder felder = FreieFelderEingabe::ausLayout(layout);
    felder[2].text = QString(90, QLatin1Char('x'));
    felder[2].benutzen = true;
    felder[2].wieSonstigeSchrift = true;
    felder[2].schrift = TSchriftMem::make(QStringLiteral("Times New Roman"), 14, true);
    ASSERT_FALSE(FreieFelderEingabe::uebernehmen(layout, felder));
    const TFreiesFeld after = layout.freiesFeld(3);
    EXPECT_EQ(after.Text, QString(80, QLatin1Char('x')));
    EXPECT_TRUE(after.Benutzen);
    EXPECT_TRUE(after.WieSonstigeSchrift);
    EXPECT_EQ(after.Schrift.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(after.Pos.X, 333);
}

// Only felder[5] holds characters the file cannot store, yet felder[0] is not taken either. The
// message lists the refused characters one after another ("≈✓"), and the layout equals its copy.
TEST(FreieFelderEingabe, UnstorableCharactersRefuseEverything) {
    TFormularLayout layout = designerLayout();
    const TFormularLayout before = layout;
    FreieFelderEingabe::Felder felder = FreieFelderEingabe::ausLayout(layout);
    felder[0].text = QStringLiteral("gut");
    felder[0].benutzen = true;
    felder[5].text = QStringLiteral("Preis ≈ 5 ✓");
    const auto message = FreieFelderEingabe::uebernehmen(layout, felder);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->text.contains(QStringLiteral("≈✓"))) << message->text.toStdString();
    EXPECT_EQ(layout, before);
}
