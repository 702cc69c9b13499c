/*
 * Tests vorlageText, which takes a pupil's old text from a template folder by section heading and
 * list name, and vorgeschlagenerName, which proposes a file name from class, school year and
 * half-year.
 */
#include "core/classfolder/SaveAsName.h"
#include "core/classfolder/TemplateText.h"

#include <gtest/gtest.h>

TEST(TemplateText, MatchesShortenedHeadingWithoutCaseAndFindsThePupil) {
    TKlasse vorlage;
    vorlage.reset();
    vorlage.Daten.SchuelerAnzahl = 2;
    vorlage.Daten.Ueberschrift[0] = QStringLiteral("Arbeitsverhalten");
    vorlage.Daten.Ueberschrift[3] = QStringLiteral("Lern- und Arbeitsverhalten im Unterricht");
    vorlage.Daten.Ueberschrift[5] = QStringLiteral("ARBEITSVERHALTEN");
    vorlage.Kinder[2].Belegt = 1;
    vorlage.Kinder[2].Vorname = QStringLiteral("Anna");
    vorlage.Kinder[2].Nachname = QStringLiteral("Zander");
    vorlage.Kinder[2].Abschnitte[0].Text = QStringLiteral("alt 1");
    vorlage.Kinder[2].Abschnitte[3].Text = QStringLiteral("alt 4");
    vorlage.Kinder[2].Abschnitte[5].Text = QStringLiteral("alt 6");

    const NamensFolge folge = NamensFolge::NachnameVorname;
    // The last matching section wins.
    EXPECT_EQ(vorlageText(vorlage, "arbeitsverhalten", "Zander, Anna", folge), QStringLiteral("alt 6"));
    // Section 4's heading is matched through its shortened tab form, so the cut-off title still
    // finds "alt 4".
    EXPECT_EQ(vorlageText(vorlage, "Lern- und Arbeitsver~", "Zander, Anna", folge),
              QStringLiteral("alt 4"));
    // No matching heading gives no value. A matching heading with an unknown pupil gives an empty
    // text instead.
    EXPECT_FALSE(vorlageText(vorlage, "Sozialverhalten", "Zander, Anna", folge).has_value());
    // A pupil missing from the template shows an empty text.
    EXPECT_EQ(vorlageText(vorlage, "Arbeitsverhalten", "Neu, Nora", folge), QString());
}

// The name is "Klasse <class> <school year>-<half>", with half 1 when ErstesHalbjahr is set and 2
// otherwise.
TEST(SaveAsName, ProposesClassYearAndHalf) {
    KlassenDaten d;
    d.reset();
    d.Klasse = QStringLiteral("3a");
    d.Schuljahr = QStringLiteral("1999-00");
    d.ErstesHalbjahr = 0;
    EXPECT_EQ(vorgeschlagenerName(d), QStringLiteral("Klasse 3a 1999-00-2"));
    d.ErstesHalbjahr = 1;
    EXPECT_EQ(vorgeschlagenerName(d), QStringLiteral("Klasse 3a 1999-00-1"));
    // The default school year "1998/99" would otherwise name a subfolder.
    d.Schuljahr = QStringLiteral("1998/99");
    EXPECT_EQ(vorgeschlagenerName(d), QStringLiteral("Klasse 3a 1998-99-1"));
}
