// One run of the spelling check over a copy of the class folder or of the
// library.
#include "core/texttools/Rechtschreibpruefung.h"

#include "support/MappenBauer.h"

#include <gtest/gtest.h>

namespace {

using Fund = Rechtschreibpruefung::Fund;

// Builds a dictionary from the blank-separated words of one string.
Woerterbuch woerter(const QString& liste) {
    return Woerterbuch(liste.split(QLatin1Char(' ')));
}

// Two pupils; section 2 is the grade page, section 3 is not in use.
TKlasse mappe() {
    // The builder counts sections and pupils from 0, while Fund counts them from 1: text(3) is
    // section 4, and the first pupil is slot 1.
    return MappenBauer()
        .abschnitte({"Arbeitsverhalten", "Zensuren", "Sozialverhalten", "Lernen"})
        .zensurenAbschnitt()
        .inaktiv(2)
        .schueler("Anna", "Berg", Geschlecht::w)
        .text(0, "Anna liest gern!")
        .text(1, "Zensurwort")
        .text(2, "Inaktivwort")
        .text(3, "Anna rechnet flesig.")
        .schueler("Jonas", "Albrecht")
        .text(0, "Jonas ist flesig, sehr flesig-artig und flesig")
        .bauen();
}

TEST(Rechtschreibpruefung, WalksSlotsAndSectionsInUseButNotTheGradePage) {
    Rechtschreibpruefung lauf(mappe(), woerter(QStringLiteral("Anna liest gern rechnet")));
    // Anna's other sections hold only known words, or are the grade page or the section not in
    // use, so the first find is in section 4. Start 13 is where 'flesig' begins, after 'Anna
    // rechnet '.
    std::optional<Fund> fund = lauf.naechstes();
    ASSERT_TRUE(fund);
    EXPECT_EQ(fund->slot, 1);
    EXPECT_EQ(fund->abschnitt, 4);
    EXPECT_EQ(fund->wort, QStringLiteral("flesig"));
    EXPECT_EQ(fund->text, QStringLiteral("Anna rechnet flesig."));
    EXPECT_EQ(fund->start, 13);
    EXPECT_EQ(lauf.aktuell(), fund);

    // Taking in the word adds it to the dictionary, so the plain 'flesig' in Jonas's text are no
    // longer unknown. Only 'flesig-artig', held together by its hyphen, is reported later.
    lauf.aufnehmen();
    fund = lauf.naechstes();
    ASSERT_TRUE(fund);
    EXPECT_EQ(fund->slot, 2);
    EXPECT_EQ(fund->wort, QStringLiteral("Jonas"));
    // Ignoring also makes the word known, but only until abschliessen.
    lauf.ignorieren();
    EXPECT_EQ(lauf.naechstes()->wort, QStringLiteral("ist"));
    lauf.aufnehmen();
    EXPECT_EQ(lauf.naechstes()->wort, QStringLiteral("sehr"));
    lauf.aufnehmen();
    EXPECT_EQ(lauf.naechstes()->wort, QStringLiteral("flesig-artig"));
    lauf.aufnehmen();
    EXPECT_EQ(lauf.naechstes()->wort, QStringLiteral("und"));
    lauf.aufnehmen();
    EXPECT_FALSE(lauf.naechstes());
    EXPECT_FALSE(lauf.aktuell());

    // Ignoring lasts for one run: the clean-up takes the word out again and
    // reduces duplicates.
    EXPECT_TRUE(lauf.woerterbuch().enthaelt(u"Jonas"));
    // abschliessen drops the ignored 'Jonas' and leaves the words sorted without duplicates.
    lauf.abschliessen();
    EXPECT_FALSE(lauf.woerterbuch().enthaelt(u"Jonas"));
    EXPECT_EQ(lauf.woerterbuch().woerter(),
              (QStringList{"Anna", "flesig", "flesig-artig", "gern", "ist", "liest", "rechnet",
                           "sehr", "und"}));
    EXPECT_EQ(lauf.mappe(), mappe()); // nothing was replaced
    EXPECT_EQ(Rechtschreibpruefung::keinWeiteresWort().text,
              QStringLiteral("Es wurde kein (weiteres) unbekanntes Wort gefunden."));
}

TEST(Rechtschreibpruefung, ReplacingChangesEveryPupilAndTakesInTheReplacement) {
    Rechtschreibpruefung lauf(mappe(), woerter(QStringLiteral("Anna liest gern rechnet")));
    ASSERT_EQ(lauf.naechstes()->wort, QStringLiteral("flesig"));
    // A replacement made only of blanks returns false and leaves the folder unchanged.
    EXPECT_FALSE(lauf.ersetzen(QStringLiteral("   "))); // nothing happens
    EXPECT_EQ(lauf.mappe(), mappe());

    std::optional<Message> ablehnung;
    // This replacement is refused, the reason goes into ablehnung, and the folder stays as it was.
    EXPECT_FALSE(lauf.ersetzen(QStringLiteral("fleiß→ig"), &ablehnung));
    ASSERT_TRUE(ablehnung);
    EXPECT_EQ(lauf.mappe(), mappe());

    // The replacement is trimmed before use.
    EXPECT_TRUE(lauf.ersetzen(QStringLiteral(" fleißig ")));
    EXPECT_EQ(lauf.mappe().Kinder[1].Abschnitte[3].Text, QStringLiteral("Anna rechnet fleißig."));
    // Not before a hyphen, not at the very end.
    EXPECT_EQ(lauf.mappe().Kinder[2].Abschnitte[0].Text,
              QStringLiteral("Jonas ist fleißig, sehr flesig-artig und flesig"));
    // The grade page and the section not in use are not touched.
    EXPECT_EQ(lauf.mappe().Kinder[1].Abschnitte[1].Text, QStringLiteral("Zensurwort"));
    // Slots 1 and 2 each had an occurrence replaced, and the dictionary swaps the old word for the
    // new one.
    EXPECT_EQ(lauf.geaendert(), (QList<int>{1, 2}));
    EXPECT_TRUE(lauf.woerterbuch().enthaelt(u"fleißig"));
    EXPECT_FALSE(lauf.woerterbuch().enthaelt(u"flesig"));
    // After the replacement, the next unknown word is the first one in slot 2.
    EXPECT_EQ(lauf.naechstes()->wort, QStringLiteral("Jonas"));
}

// Each block is tidied by the blank, mark and capital rules before it is checked. A tidied block
// counts as changed even without a spelling find: slot 3 becomes 'Sehr gern', holds only known
// words, and is still listed in geaendert.
TEST(Rechtschreibpruefung, TheLibraryCheckTidiesEveryBlockItPasses) {
    TBausteinFeld feld;
    feld.slot(3) = {1, {}, QStringLiteral("Lob"), QStringLiteral("# liest gern.sehr gern"), {}};
    feld.slot(7) = {1, {}, QStringLiteral("Tadel"), QStringLiteral("# stört  oft."), {}};
    // Slot 9 has 0 as its first field and is passed over untouched.
    feld.slot(9) = {0, {}, QStringLiteral("frei"), QStringLiteral("ungenutzt  text"), {}};
    Rechtschreibpruefung lauf(feld, woerter(QStringLiteral("# liest gern Sehr")));
    const std::optional<Fund> fund = lauf.naechstes();
    ASSERT_TRUE(fund);
    EXPECT_EQ(fund->baustein, 7);
    EXPECT_EQ(fund->titel, QStringLiteral("Tadel"));
    EXPECT_EQ(fund->wort, QStringLiteral("stört"));
    EXPECT_EQ(fund->text, QStringLiteral("# stört oft."));
    EXPECT_EQ(lauf.bibliothek().slot(3).Text, QStringLiteral("# liest gern. Sehr gern"));
    EXPECT_EQ(lauf.bibliothek().slot(9).Text, QStringLiteral("ungenutzt  text"));
    EXPECT_EQ(lauf.geaendert(), (QList<int>{3, 7}));
}

} // namespace
