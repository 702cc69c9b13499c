/*
 * Tests the numbered list of word and break-form entries. wortAufnehmen stores a hyphenated word
 * and returns the plain text to put back. vorschau and textPosition map between a text and its
 * form with break points shown. doppelteEntfernen, ersterFreierEintrag and eintragMitWort keep and
 * search the numbering. Entries start at 1, 0 means no entry, and words compare with case.
 */
#include "core/texttools/TTrennliste.h"

#include <gtest/gtest.h>

namespace {

TEST(TTrennliste, TakingAWordStoresItAndCleansTheText) {
    TTrennliste liste;
    // The stored word loses its hyphens and the trailing comma, and the break form gains a blank
    // after each hyphen. ersatz keeps the comma but drops the hyphens.
    const WortAufnahme aufnahme = liste.wortAufnehmen(QStringLiteral("Haus-auf-ga-be,"));
    EXPECT_EQ(aufnahme.eintrag, 1);
    EXPECT_EQ(aufnahme.ersatz, QStringLiteral("Hausaufgabe,"));
    EXPECT_TRUE(liste.eintrag(1).aktiv());
    EXPECT_EQ(liste.eintrag(1).Wort, QStringLiteral("Hausaufgabe"));
    EXPECT_EQ(liste.eintrag(1).Trennung, QStringLiteral("Haus- auf- ga- be"));

    // The parentheses and the full stop stay in ersatz but are left out of the stored word.
    const WortAufnahme klammer = liste.wortAufnehmen(QStringLiteral("(Rechen-heft)."));
    EXPECT_EQ(klammer.eintrag, 2);
    EXPECT_EQ(klammer.ersatz, QStringLiteral("(Rechenheft)."));
    EXPECT_EQ(liste.eintrag(2).Wort, QStringLiteral("Rechenheft"));
    EXPECT_EQ(liste.eintrag(2).Trennung, QStringLiteral("Rechen- heft"));
}

TEST(TTrennliste, AWordTakenAgainReplacesItsOldForm) {
    TTrennliste liste;
    liste.setze(1, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- aufgabe"));
    liste.setze(3, QStringLiteral("Rechenheft"), QStringLiteral("Rechenheft"));

    // The word already sits in entry 1, so its break form there is overwritten.
    EXPECT_EQ(liste.wortAufnehmen(QStringLiteral("Haus-auf-ga-be")).eintrag, 1);
    EXPECT_EQ(liste.eintrag(1).Trennung, QStringLiteral("Haus- auf- ga- be"));

    // Entry 2 is free and lower, but the word stays in entry 3: a second
    // entry would be removed as a duplicate and the new form lost.
    EXPECT_EQ(liste.wortAufnehmen(QStringLiteral("Re-chen-heft")).eintrag, 3);
    EXPECT_EQ(liste.eintrag(3).Trennung, QStringLiteral("Re- chen- heft"));
    EXPECT_FALSE(liste.eintrag(2).aktiv());
    EXPECT_EQ(liste.anzahlAktiv(), 2);
    liste.doppelteEntfernen();
    EXPECT_EQ(liste.eintrag(3).Trennung, QStringLiteral("Re- chen- heft"));

    // A new word goes to the lowest free entry.
    EXPECT_EQ(liste.wortAufnehmen(QStringLiteral("Ma-the")).eintrag, 2);
}

TEST(TTrennliste, PreviewShowsTheBreakPointsEvenInsideLongerWords) {
    TTrennliste liste;
    liste.setze(1, QStringLiteral("aufgabe"), QStringLiteral("auf- ga- be"));
    liste.setze(2, QStringLiteral("Rechenheft"), QStringLiteral("Re- chen- heft"));
    liste.setze(3, QStringLiteral("Heft"), QStringLiteral("Heft")); // no break point
    liste.setze(4, QStringLiteral("Schule"), QStringLiteral("Schu- le"));
    liste.eintrag(4).Aktiv = 0; // inactive entries show nothing

    const QString text = QStringLiteral("Die Hausaufgabe steht im Rechenheft. Schule! Heft");
    // 'aufgabe' is matched as the end of 'Hausaufgabe', and the full stop after 'Rechenheft' does
    // not stop a match. 'Heft' has no break point and 'Schule' is inactive, so both stay as
    // written.
    EXPECT_EQ(liste.vorschau(text),
              QStringLiteral("Die Hausauf- ga- be steht im Re- chen- heft. Schule! Heft"));
    // A new, empty list leaves the text as it is.
    EXPECT_EQ(TTrennliste().vorschau(text), text);
}

TEST(TTrennliste, APreviewPositionFindsItsPlaceInTheRealText) {
    TTrennliste liste;
    liste.setze(1, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- auf- ga- be"));
    const QString text = QStringLiteral("Die Hausaufgabe ist gut.");
    ASSERT_EQ(liste.vorschau(text), QStringLiteral("Die Haus- auf- ga- be ist gut."));
    struct Row {
        int vorschau;
        int text;
    };
    // Preview index 21 is the blank after 'be'. Three '- ' pairs, six characters in all, lie
    // before it, so it maps to 15. The end maps to the end, and a negative index maps to 0.
    for (const Row row : {Row{0, 0}, Row{4, 4}, Row{21, 15}, Row{25, 19},
                          Row{int(liste.vorschau(text).size()), int(text.size())}, Row{-3, 0}}) {
        EXPECT_EQ(liste.textPosition(text, row.vorschau), row.text) << row.vorschau;
    }
    // Without a listed word the positions are the same.
    EXPECT_EQ(TTrennliste().textPosition(text, 7), 7);
}

// With every entry from 1 to kTrennEintraege in use, wortAufnehmen returns entry 0, still gives
// the plain text and leaves the list unchanged.
TEST(TTrennliste, AFullListStoresNothingButStillCleansTheText) {
    TTrennliste liste;
    for (int nummer = 1; nummer <= kTrennEintraege; ++nummer)
        liste.setze(nummer, QStringLiteral("W%1").arg(nummer), QStringLiteral("W%1").arg(nummer));
    const TTrennliste vorher = liste;
    const WortAufnahme aufnahme = liste.wortAufnehmen(QStringLiteral("Haus-auf-ga-be"));
    EXPECT_EQ(aufnahme.eintrag, 0);
    EXPECT_EQ(aufnahme.ersatz, QStringLiteral("Hausaufgabe"));
    EXPECT_EQ(liste, vorher);
}

TEST(TTrennliste, DuplicatesKeepTheHighestEntry) {
    TTrennliste liste;
    liste.setze(2, QStringLiteral("Schule"), QStringLiteral("Schu- le (alt)"));
    liste.setze(5, QStringLiteral("Heft"), QStringLiteral("Heft"));
    liste.setze(7, QStringLiteral("Schule"), QStringLiteral("Schu- le"));
    liste.setze(9, QStringLiteral("schule"), QStringLiteral("schu- le"));
    liste.setze(11, QStringLiteral("Schule"), QStringLiteral("Schu- le (neu)"));

    // The three 'Schule' entries shrink to entry 11, the highest. Entries 2 and 7 are reset to an
    // empty entry, so the count is 2.
    EXPECT_EQ(liste.doppelteEntfernen(), 2);
    EXPECT_EQ(liste.eintrag(2), TTrennEintrag());
    EXPECT_EQ(liste.eintrag(7), TTrennEintrag());
    EXPECT_EQ(liste.eintrag(11).Trennung, QStringLiteral("Schu- le (neu)"));
    EXPECT_TRUE(liste.eintrag(9).aktiv()); // another word: case counts
    // Sorting puts 'Heft' first among Heft, Schule and schule.
    const QStringList woerter = liste.sortierteWoerter();
    ASSERT_EQ(woerter.size(), 3);
    EXPECT_EQ(woerter.first(), QStringLiteral("Heft"));
    // A second pass finds nothing more to remove.
    EXPECT_EQ(liste.doppelteEntfernen(), 0);
}

// Free entries are searched from 1 upward. Lookup matches case and returns 0 when the word is
// missing.
TEST(TTrennliste, FreeEntriesAndLookup) {
    TTrennliste liste;
    EXPECT_EQ(liste.ersterFreierEintrag(), 1);
    liste.setze(1, QStringLiteral("A"), QStringLiteral("A"));
    liste.setze(2, QStringLiteral("B"), QStringLiteral("B"));
    EXPECT_EQ(liste.ersterFreierEintrag(), 3);
    EXPECT_EQ(liste.eintragMitWort(QStringLiteral("B")), 2);
    EXPECT_EQ(liste.eintragMitWort(QStringLiteral("b")), 0);
    liste.reset();
    EXPECT_EQ(liste, TTrennliste());
}

} // namespace
