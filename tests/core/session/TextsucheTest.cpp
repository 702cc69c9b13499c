// Find and replace over the three scopes, on a session without widgets.
#include "core/session/Textsuche.h"
#include "core/session/SitzungFixture.h"

#include "core/classfolder/SectionPages.h"

namespace {

using Ausgang = Textsuche::Schritt::Ausgang;
using Auswahl = Textsuche::Auswahl;
using Antwort = Textsuche::Antwort;

// There are three end messages, one per search scope (box, pupil, folder), and the tests compare
// each exactly, "\r" and the blank before "!" included.
const QString kEndeBox = QStringLiteral("Der Suchbegriff wurde nicht gefunden.\rDie Suche in der "
                                        "sichtbaren Textbox ist abgeschlossen !");
const QString kEndeSchueler =
    QStringLiteral("Der Suchbegriff wurde nicht gefunden.\rDie Suche im Bewertungstext der "
                   "Schülerin/des Schülers ist abgeschlossen !");
const QString kEndeMappe = QStringLiteral(
    "Der Suchbegriff wurde nicht gefunden.\rDie Suche in der Zeugnismappe ist abgeschlossen !");

// Each Auswahl below reads {slot, page, start, length}. For example, "gut" in "Klaus rechnet gut."
// starts at 14 and "Gut" at 19, "Er hilft gut mit." and "Anna ist gut" both have "gut" at 9, and
// "Lena malt gut" has it at 10.
struct TextsucheTest : SitzungFixture {
    Textsuche suche{bearbeitung};

    TextsucheTest() {
        // Section 4 holds a text but is not in use; section 3 is the grade page.
        for (int slot = 1; slot <= 3; ++slot) {
            kind(slot).Abschnitte[2].Text = QStringLiteral("gut auf der Zensurenseite");
            kind(slot).Abschnitte[3].Text = QStringLiteral("gut, aber nicht in Gebrauch");
        }
        kind(1).Abschnitte[0].Text = QStringLiteral("Klaus rechnet gut. Gut liest er auch.");
        kind(1).Abschnitte[1].Text = QStringLiteral("Er hilft gut mit.");
        kind(2).Abschnitte[1].Text = QStringLiteral("Anna ist gut");
        kind(3).Abschnitte[0].Text = QStringLiteral("Lena malt gut und gern.");
    }

    // This checks that the step found something and returns its selection for comparison. On a
    // miss the expectation fails, but the selection is still returned.
    Auswahl treffer(const Textsuche::Schritt& s) {
        EXPECT_EQ(s.ausgang, Ausgang::Gefunden);
        return s.auswahl;
    }
};

// The scope lives in the session settings: setBereich writes searchScope() and bereich() reads it
// back.
TEST_F(TextsucheTest, TheScopeIsKeptInTheSettings) {
    EXPECT_EQ(suche.bereich(), SearchScope::Folder); // the default of the settings
    suche.setBereich(SearchScope::Pupil);
    EXPECT_EQ(sitzung.settings().searchScope(), SearchScope::Pupil);
    EXPECT_EQ(suche.bereich(), SearchScope::Pupil);
}

// After the hit at 14 with length 3, position() is 18. Once the box holds no further hit, the end
// step selects start 1 with length 0, so the caret lands after the first character, and position()
// is 1.
TEST_F(TextsucheTest, TextBoxScopeFindsFromThePositionAndEndsWithTheCaretAfterTheFirstCharacter) {
    suche.setBereich(SearchScope::TextBox);
    EXPECT_EQ(treffer(suche.suchen(unveraendert(), QStringLiteral("gut"), {})),
              (Auswahl{1, 1, 14, 3}));
    EXPECT_EQ(suche.position(), 18);
    // Without "match case" the capital G is found as well.
    EXPECT_EQ(treffer(suche.weitersuchen(unveraendert())), (Auswahl{1, 1, 19, 3}));
    const Textsuche::Schritt ende = suche.weitersuchen(unveraendert());
    EXPECT_EQ(ende, (Textsuche::Schritt{Ausgang::Ende, {1, 1, 1, 0}}));
    EXPECT_TRUE(suche.fertig());
    EXPECT_EQ(suche.position(), 1);
    ASSERT_EQ(fragen.gezeigt.size(), 1);
    EXPECT_EQ(fragen.gezeigt[0].message.text, kEndeBox);
    EXPECT_EQ(fragen.gezeigt[0].message.helpTopic, QStringLiteral("suchenersetzen"));
    EXPECT_EQ(fragen.gezeigt[0].message.kind, Message::Kind::Information);
    // After the end the box is searched again from its start.
    EXPECT_EQ(treffer(suche.weitersuchen(unveraendert())), (Auswahl{1, 1, 14, 3}));
    // The text typed into the box is searched, not the stored one.
    EXPECT_EQ(treffer(suche.suchen(getippt(QStringLiteral("sehr gut")), QStringLiteral("gut"), {})),
              (Auswahl{1, 1, 5, 3}));
    // On the grades page nothing happens.
    sitzung.setSeite(kSeiteZensuren);
    // Ausgang::Nichts means the search did not run at all, as opposed to Ende, which means it ran
    // and found nothing more.
    EXPECT_EQ(suche.weitersuchen(unveraendert()).ausgang, Ausgang::Nichts);
}

// Optionen reads {whole word, match case}. Without match case "A" finds "a", but "Ä" does not find
// "ä". A whole word needs a blank on both sides, and the blanks count in the hit: " gut " at 4 has
// length 5. So "gut" at the very start or end, "gut." and "gutmütig" never match.
TEST_F(TextsucheTest, CaseAndWholeWordOptions) {
    suche.setBereich(SearchScope::TextBox);
    struct Fall {
        const char* text;
        const char* suchtext;
        Suche::Optionen optionen;
        int start; // -1: not found
        int laenge;
    };
    const std::vector<Fall> faelle = {
        {"Anna ist gut", "A", {false, false}, 0, 1},
        {"Er ist artig", "A", {false, false}, 7, 1},
        {"Er ist artig", "A", {false, true}, -1, 0},
        {"Er ist ängstlich", "Ä", {false, false}, -1, 0},
        {"Er ist Ängstlich", "Ä", {false, true}, 7, 1},
        {"gut und gut. gut", "gut", {true, false}, -1, 0},
        {"sehr gut und gut", "gut", {true, false}, 4, 5},
        {"sehr Gut und", "gut", {true, true}, -1, 0},
        {"gutmütig gut", "gut", {true, false}, -1, 0},
    };
    // The shown messages are cleared for each case, so the list only ever holds the current case's
    // end message.
    for (const Fall& f : faelle) {
        fragen.gezeigt.clear();
        const Textsuche::Schritt s = suche.suchen(getippt(QString::fromUtf8(f.text)),
                                                  QString::fromUtf8(f.suchtext), f.optionen);
        if (f.start < 0) {
            EXPECT_EQ(s.ausgang, Ausgang::Ende) << f.text << " / " << f.suchtext;
        } else {
            EXPECT_EQ(s.ausgang, Ausgang::Gefunden) << f.text << " / " << f.suchtext;
            EXPECT_EQ(s.auswahl.start, f.start) << f.text << " / " << f.suchtext;
            EXPECT_EQ(s.auswahl.laenge, f.laenge) << f.text << " / " << f.suchtext;
        }
    }
}

// Page 2 is shown, but the search starts at section 1 and switches the page to each hit. Match
// case skips "Gut" at 19, so the second hit is on page 2. At the end the search is back on section
// 1 with pupil 1 shown.
TEST_F(TextsucheTest, PupilScopeWalksTheSectionsInUseAndActivatesTheirPages) {
    suche.setBereich(SearchScope::Pupil);
    sitzung.setSeite(2);
    EXPECT_EQ(treffer(suche.suchen(unveraendert(), QStringLiteral("gut"), {false, true})),
              (Auswahl{1, 1, 14, 3}));
    EXPECT_EQ(sitzung.seite(), 1);
    EXPECT_EQ(treffer(suche.weitersuchen(unveraendert())), (Auswahl{1, 2, 9, 3}));
    EXPECT_EQ(sitzung.seite(), 2);
    // The grade page and the section not in use are passed over.
    const Textsuche::Schritt ende = suche.weitersuchen(unveraendert());
    EXPECT_EQ(ende.ausgang, Ausgang::Ende);
    EXPECT_EQ(fragen.texte(), QStringList{kEndeSchueler});
    EXPECT_EQ(suche.abschnitt(), 1);
    EXPECT_EQ(sitzung.gezeigterSlot(), 1);
}

// Pupil 2 is shown, yet the folder search starts at slot 1 and shows each hit's pupil and page.
// The loop passes the shown pupil's state on each time. After the end, pupil 2, the one shown at
// the start, is shown again and is the pupil gemerkterSchueler() keeps.
TEST_F(TextsucheTest, FolderScopeVisitsPupilsInSlotOrderAndShowsTheFirstPupilAgain) {
    suche.setBereich(SearchScope::Folder);
    bearbeitung.zeigen(2);
    sitzung.setSeite(2);
    QList<Auswahl> funde;
    Textsuche::Schritt s =
        suche.suchen(getippt(QStringLiteral("Anna ist gut")), QStringLiteral("gut"), {false, true});
    while (s.ausgang == Ausgang::Gefunden) {
        funde.append(s.auswahl);
        EXPECT_EQ(sitzung.gezeigterSlot(), s.auswahl.slot);
        EXPECT_EQ(sitzung.seite(), s.auswahl.seite);
        s = suche.weitersuchen(*bearbeitung.gezeigterSchueler());
    }
    EXPECT_EQ(funde, (QList<Auswahl>{{1, 1, 14, 3}, {1, 2, 9, 3}, {2, 2, 9, 3}, {3, 1, 10, 3}}));
    EXPECT_EQ(s.ausgang, Ausgang::Ende);
    EXPECT_EQ(fragen.texte(), QStringList{kEndeMappe});
    EXPECT_EQ(sitzung.gezeigterSlot(), 2);
    EXPECT_EQ(suche.gemerkterSchueler(), 2);
    EXPECT_EQ(s.auswahl.slot, 2);
}

// Calling weitersuchen before any search gives the same prompt as an empty search text. 1276
// characters is one more than the limit of 1275 named in the message.
TEST_F(TextsucheTest, AnEmptyOrOverlongSearchTextIsRefused) {
    EXPECT_EQ(suche.weitersuchen(unveraendert()).ausgang, Ausgang::Nichts);
    EXPECT_EQ(suche.suchen(unveraendert(), QString(), {}).ausgang, Ausgang::Nichts);
    EXPECT_EQ(suche.suchen(unveraendert(), QString(1276, QLatin1Char('x')), {}).ausgang,
              Ausgang::Nichts);
    EXPECT_EQ(fragen.texte(),
              (QStringList{QStringLiteral("Bitte geben Sie einen Suchbegriff ein."),
                           QStringLiteral("Bitte geben Sie einen Suchbegriff ein."),
                           QStringLiteral("Der Suchbegriff ist länger als ein Bewertungstext "
                                          "(höchstens 1275 Zeichen) und kann nicht gefunden "
                                          "werden.")}));
    EXPECT_EQ(sitzung.gezeigterSlot(), 1);
}

// Answers are Ja, Nein and Alle in turn. Ja replaces the hit at 14, so "Gut" moves from 19 to 24
// (+5 for "sehr "), and Nein keeps it. Alle replaces the hit at (1,2,9) and then, without asking,
// (2,2,9) and (3,1,10): 4 replacements in pupils 1, 2 and 3, not stopped.
TEST_F(TextsucheTest, ReplaceAnswersYesNoAllWithOneUndoStepBeforeAndAfterPerPupil) {
    suche.setBereich(SearchScope::Folder);
    QList<Auswahl> gefragt;
    QList<Antwort> antworten = {Antwort::Ja, Antwort::Nein, Antwort::Alle};
    const Textsuche::Ersetzung e =
        suche.ersetzen(unveraendert(), QStringLiteral("gut"), QStringLiteral("sehr gut"),
                       {false, false}, [&](const Auswahl& t) {
                           gefragt.append(t);
                           EXPECT_EQ(sitzung.gezeigterSlot(), t.slot);
                           return antworten.takeFirst();
                       });
    // Three questions; "Alle" replaces the rest without asking, and the
    // replacement, which holds the search text, is not found again.
    EXPECT_EQ(gefragt, (QList<Auswahl>{{1, 1, 14, 3}, {1, 1, 24, 3}, {1, 2, 9, 3}}));
    EXPECT_EQ(e, (Textsuche::Ersetzung{4, {1, 2, 3}, false}));
    EXPECT_EQ(text(1, 1), QStringLiteral("Klaus rechnet sehr gut. Gut liest er auch."));
    EXPECT_EQ(text(1, 2), QStringLiteral("Er hilft sehr gut mit."));
    EXPECT_EQ(text(2, 2), QStringLiteral("Anna ist sehr gut"));
    EXPECT_EQ(text(3, 1), QStringLiteral("Lena malt sehr gut und gern."));
    EXPECT_EQ(kind(1).Abschnitte[3].Text, QStringLiteral("gut, aber nicht in Gebrauch"));
    EXPECT_TRUE(sitzung.mappeGeaendert());
    EXPECT_EQ(fragen.texte(), QStringList{kEndeMappe});
    EXPECT_EQ(sitzung.gezeigterSlot(), 1);

    // Six steps, a before and an after for each changed pupil. Pupil 2's change is on page 2, so
    // its steps carry page 2 and its text sits in Abschnitte[1].
    ASSERT_EQ(sitzung.undo().top(), 6);
    const QList<std::pair<int, QString>> schritte = {
        {1, QStringLiteral("Klaus rechnet gut. Gut liest er auch.")},
        {1, QStringLiteral("Klaus rechnet sehr gut. Gut liest er auch.")},
        {2, QStringLiteral("Anna")},
        {2, QStringLiteral("Anna")},
        {3, QStringLiteral("Lena malt gut und gern.")},
        {3, QStringLiteral("Lena malt sehr gut und gern.")},
    };
    for (int n = 1; n <= 6; ++n) {
        const TUndoBuf& step = sitzung.undo().step(n);
        EXPECT_EQ(step.Schueler, schritte[n - 1].first) << n;
        EXPECT_TRUE(step.Kind.Abschnitte[0].Text.startsWith(schritte[n - 1].second) ||
                    step.Kind.Abschnitte[1].Text.startsWith(schritte[n - 1].second))
            << n;
    }
    EXPECT_EQ(sitzung.undo().step(3).Kind.Abschnitte[1].Text, QStringLiteral("Anna ist gut"));
    EXPECT_EQ(sitzung.undo().step(4).Kind.Abschnitte[1].Text, QStringLiteral("Anna ist sehr gut"));
    EXPECT_EQ(sitzung.undo().step(3).Seite, 2);

    // Undo walks back pupil by pupil: the first undo records the present
    // (pupil 1 shown), the next restores the last pupil's state after its
    // replacements, the one after that its state before them.
    bearbeitung.rueckgaengig(unveraendert());
    bearbeitung.rueckgaengig(*bearbeitung.gezeigterSchueler());
    EXPECT_EQ(text(3, 1), QStringLiteral("Lena malt sehr gut und gern."));
    bearbeitung.rueckgaengig(*bearbeitung.gezeigterSchueler());
    EXPECT_EQ(text(3, 1), QStringLiteral("Lena malt gut und gern."));
    EXPECT_EQ(sitzung.gezeigterSlot(), 3);
    EXPECT_EQ(text(2, 2), QStringLiteral("Anna ist sehr gut"));
}

// The first question is answered Ja and the second Abbruch. That leaves one replacement in pupil
// 1, the stopped flag set, two undo steps and no end message.
TEST_F(TextsucheTest, StopEndsReplacingAndKeepsWhatWasReplaced) {
    suche.setBereich(SearchScope::Pupil);
    int fragen_ = 0;
    const Textsuche::Ersetzung e = suche.ersetzen(
        unveraendert(), QStringLiteral("gut"), QStringLiteral("prima"), {},
        [&](const Auswahl&) { return ++fragen_ == 1 ? Antwort::Ja : Antwort::Abbruch; });
    EXPECT_EQ(e, (Textsuche::Ersetzung{1, {1}, true}));
    EXPECT_EQ(text(1, 1), QStringLiteral("Klaus rechnet prima. Gut liest er auch."));
    EXPECT_TRUE(fragen.gezeigt.isEmpty());
    EXPECT_EQ(sitzung.undo().top(), 2);
}

// " und " is matched with its blanks, yet the replacement keeps them, so the text gets "gut oder
// gut oder gut" and not "gutodergut".
TEST_F(TextsucheTest, WholeWordReplacementKeepsTheBlanks) {
    suche.setBereich(SearchScope::TextBox);
    const Textsuche::Ersetzung e = suche.ersetzen(
        getippt(QStringLiteral("gut und gut und gut")), QStringLiteral("und"),
        QStringLiteral("oder"), {true, true}, [](const Auswahl&) { return Antwort::Alle; });
    EXPECT_EQ(e.anzahl, 2);
    EXPECT_EQ(text(1, 1), QStringLiteral("gut oder gut oder gut"));
    EXPECT_EQ(fragen.texte(), QStringList{kEndeBox});
}

} // namespace
