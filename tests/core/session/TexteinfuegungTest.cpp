// Inserting blocks, "Durchschlagen", the name/pronoun toggle and the
// clipboard as Textbausteine, on a session without widgets.
#include "core/session/SitzungFixture.h"

#include "core/classfolder/SectionPages.h"

#include <QSignalSpy>

namespace {

using TexteinfuegungTest = SitzungFixture;

// The block marks the pupil's name with "#" and uses male pronouns; the tests expect both to be
// rewritten for the pupil they land on, so for Anna in slot 2 "#" becomes "Anna", "Er" becomes
// "Sie" and "seine" becomes "ihre".
const QString kBlock =
    QStringLiteral("# ist fleißig. Er arbeitet gern, und seine Hefte sind sauber.");

// The box holds "Gut." with position 4 and length 0, and append is on, so the block goes after a
// blank at the end. Two undo steps follow: step 1 keeps the text before ("Gut.") and step 2 the
// text after, both for pupil 2.
TEST_F(TexteinfuegungTest, InsertWritesNameAndPronounsWithAStepBeforeAndAfter) {
    bearbeitung.zeigen(2);
    const TextState box{QStringLiteral("Gut."), 4, 0};
    const std::optional<TextState> neu = einfuegung.einfuegen(getippt(box.text), box, kBlock, true);
    ASSERT_TRUE(neu);
    const QString erwartet =
        QStringLiteral("Gut. Anna ist fleißig. Sie arbeitet gern, und ihre Hefte sind sauber.");
    EXPECT_EQ(neu->text, erwartet);
    EXPECT_EQ(text(2, 1), erwartet);
    EXPECT_TRUE(sitzung.mappeGeaendert());
    ASSERT_EQ(sitzung.undo().top(), 2);
    EXPECT_EQ(sitzung.undo().step(1).Kind.Abschnitte[0].Text, QStringLiteral("Gut."));
    EXPECT_EQ(sitzung.undo().step(2).Kind.Abschnitte[0].Text, erwartet);
    EXPECT_EQ(sitzung.undo().step(2).Schueler, 2);
}

// On the grades page einfuegen returns nothing, and neither the undo stack nor the changed flag
// moves.
TEST_F(TexteinfuegungTest, NothingIsInsertedOutsideASectionPage) {
    sitzung.setSeite(kSeiteZensuren);
    EXPECT_FALSE(einfuegung.einfuegen(unveraendert(), {}, kBlock, true));
    EXPECT_EQ(sitzung.undo().top(), 0);
    EXPECT_FALSE(sitzung.mappeGeaendert());
}

// Only "abc" is refused, not "abcd", and only the refusal shows a message. Its text is compared
// character for character, "\r\r" included.
TEST_F(TexteinfuegungTest, AnEmptyBlockIsRefusedWithTheInformation) {
    EXPECT_TRUE(einfuegung.leerenBausteinAblehnen(QStringLiteral("abc")));
    EXPECT_FALSE(einfuegung.leerenBausteinAblehnen(QStringLiteral("abcd")));
    ASSERT_EQ(fragen.gezeigt.size(), 1);
    EXPECT_EQ(fragen.texte()[0],
              QStringLiteral("Der Textbausstein ist leer.\r\rSie können keine leeren "
                             "Textbausteine einfügen."));
}

// Each selected pupil gets the block with its own name and pronouns, the
// texts typed into the shown pupil's box are stored first, and the last
// pupil stays shown.
TEST_F(TexteinfuegungTest, DurchschlagenInsertsForEachPupilAndLeavesTheLastShown) {
    // Page 2 is shown, so every pupil gets the block in text(slot, 2). The typed "Klaus rechnet."
    // belongs to shown pupil 1 and is stored before its block is added. Pupil 2 had no text, so no
    // leading blank comes before "Anna". The count of 6 undo steps is one before and one after for
    // each of the three pupils.
    sitzung.setSeite(2);
    kind(3).Abschnitte[1].Text = QStringLiteral("Lena malt.");
    const std::optional<TextState> letzter =
        einfuegung.durchschlagen(getippt(QStringLiteral("Klaus rechnet.")), {2, 1, 3},
                                 QStringLiteral("# hilft gern."), true);
    ASSERT_TRUE(letzter);
    EXPECT_EQ(text(2, 2), QStringLiteral("Anna hilft gern."));
    EXPECT_EQ(text(1, 2), QStringLiteral("Klaus rechnet. Klaus hilft gern."));
    EXPECT_EQ(text(3, 2), QStringLiteral("Lena malt. Lena hilft gern."));
    EXPECT_EQ(letzter->text, text(3, 2));
    EXPECT_EQ(sitzung.gezeigterSlot(), 3);
    EXPECT_EQ(sitzung.undo().top(), 6);
    EXPECT_TRUE(sitzung.mappeGeaendert());
}

// Not in append state a freshly shown box has its caret at the start.
TEST_F(TexteinfuegungTest, DurchschlagenWithoutAppendInsertsAtTheStart) {
    // With append off the caret sits at 0, so the block with its trailing blank goes in front of
    // "Anna malt.".
    kind(2).Abschnitte[0].Text = QStringLiteral("Anna malt.");
    einfuegung.durchschlagen(unveraendert(), {2}, QStringLiteral("# hilft gern. "), false);
    EXPECT_EQ(text(2, 1), QStringLiteral("Anna hilft gern. Anna malt."));
}

// Position 0 with length 0 selects nothing, so only the hint appears. Selecting the first 5
// characters, "Klaus", turns them into "Er" and stores that for pupil 1 with a before and an after
// step.
TEST_F(TexteinfuegungTest, ToggleWithoutSelectionOnlyShowsTheHint) {
    const TextState box{QStringLiteral("Klaus liest."), 0, 0};
    EXPECT_FALSE(einfuegung.erSieName(getippt(box.text), box));
    ASSERT_EQ(fragen.gezeigt.size(), 1);
    EXPECT_TRUE(fragen.texte()[0].startsWith(QStringLiteral("Wenn Sie diese Funktion")));
    EXPECT_EQ(sitzung.undo().top(), 0);

    const TextState markiert{box.text, 0, 5};
    const std::optional<TextState> neu = einfuegung.erSieName(getippt(box.text), markiert);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->text, QStringLiteral("Er liest."));
    EXPECT_EQ(text(1, 1), QStringLiteral("Er liest."));
    EXPECT_EQ(sitzung.undo().top(), 2);
    EXPECT_TRUE(sitzung.mappeGeaendert());
}

// kopieren turns the pupil's name back into "#". With position 3 and length 0 it returns nothing.
// The second argument of ausschneiden picks the box: 0 leaves pupil 2's stored text as it was,
// while 1 removes "Anna " (0, 5) from the stored text and marks the folder changed.
TEST_F(TexteinfuegungTest, CopyAndCutLeaveTextbausteineOnTheClipboard) {
    bearbeitung.zeigen(2);
    const TextState box{QStringLiteral("Anna hilft gern."), 0, 16};
    EXPECT_EQ(einfuegung.kopieren(box), QStringLiteral("# hilft gern."));
    EXPECT_FALSE(einfuegung.kopieren({box.text, 3, 0}));
    EXPECT_FALSE(sitzung.mappeGeaendert());

    // Cut from the middle box changes no pupil.
    CutResult cut = einfuegung.ausschneiden(box, 0);
    EXPECT_EQ(cut.clipboard, QStringLiteral("# hilft gern."));
    EXPECT_EQ(text(2, 1), QString());
    EXPECT_FALSE(sitzung.mappeGeaendert());

    cut = einfuegung.ausschneiden({box.text, 0, 5}, 1);
    EXPECT_EQ(cut.clipboard, QStringLiteral("# "));
    EXPECT_EQ(text(2, 1), QStringLiteral("hilft gern."));
    EXPECT_TRUE(sitzung.mappeGeaendert());
}

// Pasted text arrives as the pupil's text: a boy's block pasted for a girl
// gets her name and pronouns.
TEST_F(TexteinfuegungTest, PasteConvertsToThePupilWithStepsBeforeAndAfter) {
    // Pupil 3, Lena, is shown, so the male block "# ... er ..." arrives as "Lena ... sie ..." in
    // box 1, under the section length limit. The middle box, with its own limit, only tidies
    // "gut.er" into "Gut. Er" and leaves the changed flag and the pupil untouched.
    bearbeitung.zeigen(3);
    const PasteResult result = einfuegung.einfuegenAusZwischenablage(
        unveraendert(), {}, QStringLiteral("# hilft, wenn er kann."), 1, kSectionTextLength);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.box.text, QStringLiteral("Lena hilft, wenn sie kann."));
    EXPECT_EQ(text(3, 1), result.box.text);
    EXPECT_EQ(sitzung.undo().top(), 2);
    EXPECT_TRUE(sitzung.mappeGeaendert());

    // Into the middle box: tidied, no pupil changed.
    sitzung.setMappeGeaendert(false);
    const PasteResult mitte = einfuegung.einfuegenAusZwischenablage(
        unveraendert(), {}, QStringLiteral("gut.er"), 0, kMemoXLength);
    EXPECT_EQ(mitte.box.text, QStringLiteral("Gut. Er"));
    EXPECT_FALSE(sitzung.mappeGeaendert());
    EXPECT_EQ(text(3, 1), result.box.text);
}

} // namespace
