/*
 * Tests for storing the catalogue lists typed as lines into fixed arrays. kurseSpeichern packs
 * non-empty lines to the front and clears the rest. variantenSpeichern does the same for the
 * variant subjects and sets each used entry's Flag. The *AlsZeilen functions return the stored
 * non-empty entries as lines.
 */
#include "core/classfolder/Kataloge.h"

#include <gtest/gtest.h>

TEST(Kataloge, CourseLinesAreStoredWithoutGaps) {
    std::array<QString, kKurseImKatalog> kurse{};
    // Old entries are set first, so the test can see that slots after the new lines are emptied.
    kurse.fill(QStringLiteral("alt"));
    Kataloge::kurseSpeichern(kurse, {"Französisch", "", "Latein"});
    EXPECT_EQ(kurse[0], QStringLiteral("Französisch"));
    EXPECT_EQ(kurse[1], QStringLiteral("Latein"));
    for (size_t i = 2; i < kurse.size(); ++i)
        EXPECT_TRUE(kurse[i].isEmpty()) << i;
    EXPECT_EQ(Kataloge::kurseAlsZeilen(kurse), (QStringList{"Französisch", "Latein"}));

    QStringList vierzig;
    for (int i = 1; i <= 40; ++i)
        vierzig << QStringLiteral("Kurs %1").arg(i);
    // Forty lines go into kKurseImKatalog slots; only the first 35 are kept.
    Kataloge::kurseSpeichern(kurse, vierzig);
    EXPECT_EQ(kurse[34], QStringLiteral("Kurs 35"));
    EXPECT_EQ(Kataloge::kurseAlsZeilen(kurse).size(), 35);

    // Stored as typed: blanks stay, long names are cut to 80.
    Kataloge::kurseSpeichern(kurse, {QStringLiteral(" Chor "), QString(90, QLatin1Char('k'))});
    // Blanks are kept as typed, and a 90-character name is cut to 80.
    EXPECT_EQ(kurse[0], QStringLiteral(" Chor "));
    EXPECT_EQ(kurse[1], QString(80, QLatin1Char('k')));
}

TEST(Kataloge, VariantGroupsSetTheirFlags) {
    std::array<TVariablesFach, kVariableNamen> gruppe{};
    // An old entry in slot 5 must be reset once a shorter list is stored.
    gruppe[5] = {1, QStringLiteral("alt")};
    // The empty first line is skipped, so the long name lands in slot 0, cut to 80 with Flag 1. An
    // empty list then clears every slot.
    Kataloge::variantenSpeichern(gruppe, {"", QString(90, QLatin1Char('v')), "Religion"});
    EXPECT_EQ(gruppe[0].Name, QString(80, QLatin1Char('v')));
    EXPECT_EQ(gruppe[0].Flag, 1);
    EXPECT_EQ(gruppe[1].Name, QStringLiteral("Religion"));
    EXPECT_EQ(gruppe[5], TVariablesFach());
    Kataloge::variantenSpeichern(gruppe, {});
    for (const TVariablesFach& fach : gruppe)
        EXPECT_EQ(fach, TVariablesFach());
    QStringList zwanzig;
    for (int i = 1; i <= 20; ++i)
        zwanzig << QStringLiteral("Fach %1").arg(i);
    Kataloge::variantenSpeichern(gruppe, zwanzig);
    // Of 20 lines only the first 16 are stored and read back.
    EXPECT_EQ(Kataloge::variantenAlsZeilen(gruppe), zwanzig.mid(0, 16));
}
