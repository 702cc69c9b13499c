/*
 * Tests vorlageText with the shown pupil's own record instead of a list name. Besides heading
 * matching, this lets pupils of the same name be told apart by their date of birth. Also checks
 * the proposed save-as name built from class, school year and half-year.
 */
#include "core/classfolder/VorlageText.h"
#include "core/classfolder/SaveAsName.h"

#include <gtest/gtest.h>

namespace {

// Builds a used pupil slot, with an empty date of birth unless one is given.
TKindMem schueler(const char* vorname, const char* nachname, const char* geburtsdatum = "") {
    TKindMem kind;
    kind.Belegt = 1;
    kind.Vorname = QString::fromUtf8(vorname);
    kind.Nachname = QString::fromUtf8(nachname);
    kind.Geburtsdatum = QString::fromUtf8(geburtsdatum);
    return kind;
}

} // namespace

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
    // Anna is passed as a whole record, so her name is matched in the chosen name order.
    const TKindMem anna = schueler("Anna", "Zander");
    // The last matching section wins.
    EXPECT_EQ(vorlageText(vorlage, "arbeitsverhalten", anna, folge), QStringLiteral("alt 6"));
    EXPECT_EQ(vorlageText(vorlage, "Lern- und Arbeitsver~", anna, folge), QStringLiteral("alt 4"));
    EXPECT_FALSE(vorlageText(vorlage, "Sozialverhalten", anna, folge).has_value());
    // A pupil missing from the template shows an empty text.
    EXPECT_EQ(vorlageText(vorlage, "Arbeitsverhalten", schueler("Nora", "Neu"), folge), QString());
}

// Two pupils of the same name in the template: the one born on the shown
// pupil's birthday gives the old text, wherever she stands and in either
// name order; where no date matches, the last one of that name does.
TEST(TemplateText, NamesakesAreToldApartByTheDateOfBirth) {
    // Slot 3 first gets Anna's date and is then renamed to Ben. A matching date alone must not
    // pick a pupil of another name.
    TKlasse vorlage;
    vorlage.reset();
    vorlage.Daten.SchuelerAnzahl = 3;
    vorlage.Daten.Ueberschrift[0] = QStringLiteral("Arbeitsverhalten");
    const struct {
        int slot;
        const char* datum;
        const char* text;
    } kinder[] = {{1, "12.03.2016", "alt Anna 1"},
                  {2, "05.06.2015", "alt Anna 2"},
                  {3, "12.03.2016", "alt Ben"}};
    for (const auto& k : kinder) {
        vorlage.Kinder[size_t(k.slot)] = schueler("Anna", "Berg", k.datum);
        vorlage.Kinder[size_t(k.slot)].Abschnitte[0].Text = QString::fromUtf8(k.text);
    }
    vorlage.Kinder[3].Vorname = QStringLiteral("Ben");

    struct Case {
        const char* datum;
        const char* erwartet;
    };
    // Trace: "12.03.2016" matches slot 1, and the blanks around it are ignored. "05.06.2015"
    // matches slot 2. An unknown or empty date falls back to slot 2, the last Anna Berg.
    const Case cases[] = {{"12.03.2016", "alt Anna 1"},
                          {" 12.03.2016 ", "alt Anna 1"},
                          {"05.06.2015", "alt Anna 2"},
                          {"01.01.2014", "alt Anna 2"},
                          {"", "alt Anna 2"}};
    // Every case must give the same text in both name orders.
    for (const NamensFolge folge : {NamensFolge::NachnameVorname, NamensFolge::VornameNachname}) {
        for (const Case& c : cases) {
            EXPECT_EQ(
                vorlageText(vorlage, "Arbeitsverhalten", schueler("Anna", "Berg", c.datum), folge),
                QString::fromUtf8(c.erwartet))
                << c.datum;
        }
    }
}

// The half-year suffix follows ErstesHalbjahr: 0 gives "-2" and 1 gives "-1".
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
    // The "/" in the school year becomes "-", so the proposed name stays a single file name.
    EXPECT_EQ(vorgeschlagenerName(d), QStringLiteral("Klasse 3a 1998-99-1"));
}
