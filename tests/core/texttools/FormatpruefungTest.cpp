// The format pass over a class folder: blanks, punctuation and capitals.
#include "core/texttools/Formatpruefung.h"

#include "support/MappenBauer.h"

#include <gtest/gtest.h>

namespace {

TEST(Formatpruefung, EachTextIsTidiedByTheRulesOfBlanksMarksAndCapitals) {
    struct Fall {
        const char* vorher;
        const char* nachher;
    };
    const std::vector<Fall> faelle = {
        // Blanks: leading ones go, runs become one, none after a line break.
        {"  Anna  liest   gern.", "Anna liest gern."},
        {"Gut\r\n  sehr gut.", "Gut\r\nSehr gut."},
        // A blank after . ! ? , ; : ) unless the mark is among the last two.
        {"Gut.er", "Gut. Er"},
        {"Gut.  er", "Gut. Er"},
        {"Note 3,5 erreicht", "Note 3, 5 erreicht"},
        {"Er liest z.B. gern", "Er liest z. B. Gern"},
        {"3,5", "3,5"},
        {"ja;nein:(vielleicht)oder", "Ja; nein: (vielleicht) oder"},
        // Capitals after a sentence end that follows a letter, and after a
        // line break; umlauts too; not after a digit.
        {"gut! sehr gut? ja. äußerst", "Gut! Sehr gut? Ja. Äußerst"},
        {"Am 3. mai", "Am 3. mai"},
        {"gut\r\nsehr gut", "Gut\r\nSehr gut"},
        // The first character becomes a capital only in texts of more than 3.
        {"abc", "abc"},
        {"abcd", "Abcd"},
        {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Formatpruefung::formatiert(QString::fromUtf8(f.vorher)),
                  QString::fromUtf8(f.nachher))
            << f.vorher;
}

TEST(Formatpruefung, TheFolderPassListsChangesInClassListOrderAndKeepsGrades) {
    TKlasse klasse = MappenBauer()
                         .abschnitte({"Arbeitsverhalten", "Sozialverhalten", "Zensuren"})
                         .zensurenAbschnitt()
                         .inaktiv(1)
                         .faecher({"Deutsch"})
                         .schueler("Zora", "Zander", Geschlecht::w)
                         .text(0, "zora liest.gern")
                         .text(1, "nicht aktiv  bleibt")
                         .zensuren({"2,5"})
                         .wahlpflicht(1, "Kunst  und so", "1,5")
                         .schueler("Anna", "Albers", Geschlecht::w)
                         .text(0, "anna  hilft.")
                         .bauen();
    const QList<Formatpruefung::Aenderung> erwartet = {
        {2, 1, QStringLiteral("anna  hilft."), QStringLiteral("Anna hilft.")},
        {1, 1, QStringLiteral("zora liest.gern"), QStringLiteral("Zora liest. Gern")},
    };
    EXPECT_EQ(Formatpruefung::aenderungen(klasse, NamensFolge::NachnameVorname), erwartet);

    const TKlasse vorher = klasse;
    EXPECT_EQ(Formatpruefung::formatieren(klasse, NamensFolge::NachnameVorname),
              (QList<int>{2, 1}));
    EXPECT_EQ(klasse.Kinder[1].Abschnitte[0].Text, QStringLiteral("Zora liest. Gern"));
    EXPECT_EQ(klasse.Kinder[2].Abschnitte[0].Text, QStringLiteral("Anna hilft."));
    // A section not in use, grades and courses stay as they were.
    EXPECT_EQ(klasse.Kinder[1].Abschnitte[1], vorher.Kinder[1].Abschnitte[1]);
    EXPECT_EQ(klasse.Kinder[1].Zensuren, vorher.Kinder[1].Zensuren);
    EXPECT_EQ(klasse.Kinder[1].Wahlpflicht, vorher.Kinder[1].Wahlpflicht);
    EXPECT_TRUE(Formatpruefung::aenderungen(klasse, NamensFolge::NachnameVorname).isEmpty());
}

TEST(Formatpruefung, PupilsOfTheSameNameArePassedOnceEach) {
    const TKlasse klasse = MappenBauer()
                               .abschnitte({"Text"})
                               .schueler("Max", "Berg")
                               .schueler("Anna", "Berg")
                               .schueler("Max", "Berg")
                               .bauen();
    EXPECT_EQ(Formatpruefung::slotsInListenfolge(klasse, NamensFolge::VornameNachname),
              (QList<int>{2, 1, 3}));
}

} // namespace
