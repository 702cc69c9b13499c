/*
 * Tests the editing logic behind the hyphenation-list dialog, which works on its own copy of a
 * TTrennliste. Opening removes duplicates and selects the first word in sorted order. einfuegen,
 * aendern, entfernen and leeren report whether the list changed, plus an optional message.
 * entfernen and leeren ask through a Frage callback before they act. The current entry follows
 * inserts and changes, and it falls to 0 when its word is removed.
 */
#include "core/texttools/TrennlistenBearbeitung.h"

#include <gtest/gtest.h>

namespace {

// Answers every question with `antwort` and remembers what was asked.
struct Befragung {
    // The answer given to every question; true unless set otherwise.
    bool antwort = true;
    QList<Message> fragen;
    TrennlistenBearbeitung::Frage frage() {
        // The callback keeps a pointer to this Befragung, which must outlive every call of it.
        return [this](const Message& m) {
            fragen << m;
            return antwort;
        };
    }
};

// 'Schule' sits in entries 1 and 4, so after duplicates are removed three words remain and entries
// 1 and 3 are free.
TTrennliste beispielListe() {
    TTrennliste liste;
    liste.setze(1, QStringLiteral("Schule"), QStringLiteral("Schu- le (alt)"));
    liste.setze(2, QStringLiteral("Rechenheft"), QStringLiteral("Re- chen- heft"));
    liste.setze(4, QStringLiteral("Schule"), QStringLiteral("Schu- le"));
    liste.setze(5, QStringLiteral("Aufgabe"), QStringLiteral("Auf- ga- be"));
    return liste;
}

TEST(TrennlistenBearbeitung, OpeningRemovesDuplicatesAndSelectsTheFirstWord) {
    const TTrennliste original = beispielListe();
    TrennlistenBearbeitung dlg(original);
    EXPECT_EQ(dlg.woerter(), (QStringList{QStringLiteral("Aufgabe"), QStringLiteral("Rechenheft"),
                                          QStringLiteral("Schule")}));
    EXPECT_EQ(dlg.ueberschrift(), QStringLiteral("Trennwortliste (3 Einträge)"));
    // Entry 5 holds 'Aufgabe', the first word in sorted order.
    EXPECT_EQ(dlg.aktuellerEintrag(), 5);
    // Of the two 'Schule' entries, the higher one, 4, survives.
    EXPECT_FALSE(dlg.liste().eintrag(1).aktiv());
    dlg.waehle(QStringLiteral("Schule"));
    ASSERT_TRUE(dlg.aktuell());
    EXPECT_EQ(dlg.aktuell()->Trennung, QStringLiteral("Schu- le"));
    // The dialog works on a copy: cancelling it leaves the list as it was.
    EXPECT_EQ(original, beispielListe());
}

TEST(TrennlistenBearbeitung, TypedFormsAreStoredWithABlankAfterEachHyphen) {
    struct Fall {
        QString eingabe;
        QString form;
        QString wort;
    };
    const Fall faelle[] = {
        {QStringLiteral("Haus-auf-ga-be"), QStringLiteral("Haus- auf- ga- be"),
         QStringLiteral("Hausaufgabe")},
        {QStringLiteral("  Haus-   auf- ga-be "), QStringLiteral("Haus- auf- ga- be"),
         QStringLiteral("Hausaufgabe")},
        {QStringLiteral("Heft"), QStringLiteral("Heft"), QStringLiteral("Heft")},
    };
    for (const Fall& fall : faelle) {
        // Blanks around the input and after hyphens are reduced, and one blank is put after each
        // hyphen. So '  Haus-   auf- ga-be ' gives the same form as 'Haus-auf-ga-be'.
        EXPECT_EQ(TrennlistenBearbeitung::trennform(fall.eingabe), fall.form);
        EXPECT_EQ(TrennlistenBearbeitung::klartext(fall.eingabe), fall.wort);
        // Each case uses a fresh empty list, so the insert lands in entry 1 and becomes current.
        TrennlistenBearbeitung dlg{TTrennliste()};
        ASSERT_TRUE(dlg.einfuegen(fall.eingabe).geaendert);
        EXPECT_EQ(dlg.liste().eintrag(1).Wort, fall.wort);
        EXPECT_EQ(dlg.liste().eintrag(1).Trennung, fall.form);
        EXPECT_EQ(dlg.aktuellerEintrag(), 1);
    }
}

TEST(TrennlistenBearbeitung, InsertTakesTheLowestFreeEntryOrTheWordsOwn) {
    TrennlistenBearbeitung dlg(beispielListe());
    // Entry 1 was freed when the duplicate 'Schule' was removed on opening.
    ASSERT_TRUE(dlg.einfuegen(QStringLiteral("Ma-the-ma-tik")).geaendert);
    EXPECT_EQ(dlg.liste().eintrag(1).Wort, QStringLiteral("Mathematik"));

    // A word already listed gets its new form in its own entry.
    ASSERT_TRUE(dlg.einfuegen(QStringLiteral("Re-chen-heft")).geaendert);
    EXPECT_EQ(dlg.liste().eintrag(2).Trennung, QStringLiteral("Re- chen- heft"));
    // The four words are Schule, Rechenheft, Aufgabe and Mathematik, and the rewritten entry 2
    // becomes current.
    EXPECT_EQ(dlg.liste().anzahlAktiv(), 4);
    EXPECT_EQ(dlg.aktuellerEintrag(), 2);
}

TEST(TrennlistenBearbeitung, RefusalsComeWithTheirMessages) {
    TrennlistenBearbeitung leer{TTrennliste()};
    const auto keinText = leer.einfuegen(QStringLiteral("   "));
    EXPECT_FALSE(keinText.geaendert);
    ASSERT_TRUE(keinText.meldung);
    EXPECT_EQ(*keinText.meldung, Message::information(QStringLiteral(
                                     "Sie können keinen leeren Eintrag in die Liste einfügen.")));
    // An empty list has no current entry, so a change is refused.
    const auto keinEintrag = leer.aendern(QStringLiteral("Heft"));
    ASSERT_TRUE(keinEintrag.meldung);
    EXPECT_EQ(keinEintrag.meldung->text,
              QStringLiteral("Es ist kein Eintrag zum Bearbeiten markiert..."));
    EXPECT_EQ(leer.liste().anzahlAktiv(), 0);

    TTrennliste voll;
    for (int nummer = 1; nummer <= kTrennEintraege; ++nummer)
        voll.setze(nummer, QStringLiteral("W%1").arg(nummer), QStringLiteral("W%1").arg(nummer));
    TrennlistenBearbeitung dlg(voll);
    // wortAufnehmen on a full list just returns 0. The dialog instead refuses with an information
    // message and keeps the list equal to the full one.
    const auto belegt = dlg.einfuegen(QStringLiteral("Haus-auf-ga-be"));
    EXPECT_FALSE(belegt.geaendert);
    ASSERT_TRUE(belegt.meldung);
    EXPECT_EQ(*belegt.meldung,
              Message::information(QStringLiteral(
                  "Es sind leider alle Speicherplätze in der Silbentrennung belegt !")));
    EXPECT_EQ(dlg.liste(), voll);
}

TEST(TrennlistenBearbeitung, ChangeStoresIntoTheCurrentEntry) {
    TrennlistenBearbeitung dlg(beispielListe());
    dlg.waehle(QStringLiteral("Rechenheft"));
    // The typed form is normalized and written into entry 2 itself.
    ASSERT_TRUE(dlg.aendern(QStringLiteral("Rech-en-heft")).geaendert);
    EXPECT_EQ(dlg.liste().eintrag(2).Trennung, QStringLiteral("Rech- en- heft"));

    // Giving it the word of another entry leaves one entry of that word.
    ASSERT_TRUE(dlg.aendern(QStringLiteral("Auf-ga-be")).geaendert);
    EXPECT_EQ(dlg.liste().eintrag(2).Wort, QStringLiteral("Aufgabe"));
    // Entry 5, the other 'Aufgabe', is cleared, and 'Rechenheft' drops out of the word list.
    EXPECT_FALSE(dlg.liste().eintrag(5).aktiv());
    EXPECT_EQ(dlg.woerter(), (QStringList{QStringLiteral("Aufgabe"), QStringLiteral("Schule")}));
}

TEST(TrennlistenBearbeitung, RemoveAsksOnceAndTakesEveryEntryOfTheSelectedWords) {
    Befragung nein{false, {}};
    TrennlistenBearbeitung dlg(beispielListe());
    const TTrennliste vorher = dlg.liste();
    // An empty selection gets a message without a question being asked.
    EXPECT_EQ(dlg.entfernen({}, nein.frage()).meldung->text,
              QStringLiteral("Es ist kein Eintrag zum Bearbeiten markiert..."));
    EXPECT_TRUE(nein.fragen.isEmpty());

    // Declining leaves the list unchanged. A single selected word is asked about in the singular.
    EXPECT_FALSE(dlg.entfernen({QStringLiteral("Schule")}, nein.frage()).geaendert);
    EXPECT_EQ(dlg.liste(), vorher);
    ASSERT_EQ(nein.fragen.size(), 1);
    EXPECT_EQ(nein.fragen[0], Message::confirmation(QStringLiteral(
                                  "Möchten Sie den markierten Eintrag wirklich löschen?")));

    Befragung ja;
    // Two selected words lead to one question, asked in the plural.
    const auto ergebnis =
        dlg.entfernen({QStringLiteral("Schule"), QStringLiteral("Aufgabe")}, ja.frage());
    EXPECT_TRUE(ergebnis.geaendert);
    ASSERT_EQ(ja.fragen.size(), 1);
    EXPECT_EQ(ja.fragen[0].text,
              QStringLiteral("Möchten Sie die markierten Einträge wirklich löschen?"));
    EXPECT_EQ(dlg.woerter(), QStringList{QStringLiteral("Rechenheft")});
    EXPECT_EQ(dlg.aktuellerEintrag(), 0); // "Aufgabe" was current
}

TEST(TrennlistenBearbeitung, ClearAsksFirst) {
    TrennlistenBearbeitung dlg(beispielListe());
    Befragung nein{false, {}};
    // Declining the warning keeps all three entries.
    EXPECT_FALSE(dlg.leeren(nein.frage()).geaendert);
    EXPECT_EQ(dlg.liste().anzahlAktiv(), 3);
    ASSERT_EQ(nein.fragen.size(), 1);
    EXPECT_EQ(nein.fragen[0], Message::warning(QStringLiteral(
                                  "Möchten Sie wirklich ALLE Einträge in der Liste löschen ?")));
    Befragung ja;
    // Agreeing leaves a list equal to a new one, and the heading shows 0 entries.
    EXPECT_TRUE(dlg.leeren(ja.frage()).geaendert);
    EXPECT_EQ(dlg.liste(), TTrennliste());
    EXPECT_EQ(dlg.ueberschrift(), QStringLiteral("Trennwortliste (0 Einträge)"));
}

} // namespace
