// Inserting Textbausteine into section texts, "Durchschlagen", the name and
// pronoun exchange, and the clipboard as Textbausteine.
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/BausteinFixture.h"
#include "ui/support/Kontrolle.h"
#include "ui/textblocks/TextBoxState.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QString kFleiss =
    QStringLiteral("# ist fleißig. Er arbeitet gern, und seine Hefte sind sauber.");

} // namespace

class InsertionTest : public BausteinFixture {
protected:
    // Reads the box's whole text state, changes only the selection and writes it back, so the text
    // stays as it is. The focus is set first, as a user's click into the box would set it.
    void selectText(SectionTextBox* box, int start, int length) {
        box->setFocus();
        TextState state = TextBoxState::of(box);
        state.selectionStart = start;
        state.selectionLength = length;
        TextBoxState::apply(box, state);
    }
};

// The pupil is listed as "Zander, Anna (Annie)", yet the block uses the first name "Anna", not the
// nickname or surname. Trace: "# ist fleißig. Er … seine" becomes "Anna ist fleißig. Sie … ihre".
TEST_F(InsertionTest, ABlockTakesThePupilsNameAndPronouns) {
    Hauptfenster& form = startWithLibrary();
    selectPupil(QStringLiteral("Zander, Anna (Annie)"));
    clickEntry(kontrolle<QListWidget>(form, "ListBox3"), QStringLiteral("Fleiß"));
    // Taken before the click, so that the check below counts only the undo steps this one
    // insertion adds.
    const int before = form.undoHistory().top();
    QTest::mouseClick(kontrolle<QToolButton>(form, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(memo(1)->recordText().toStdString(),
              "Anna ist fleißig. Sie arbeitet gern, und ihre Hefte sind sauber.");
    // The insertion is written through to the pupil's stored section text, not only shown in the
    // box.
    EXPECT_EQ(sectionText(QStringLiteral("Zander, Anna (Annie)"), 1), memo(1)->recordText());
    // The block went through the clipboard and stays there.
    EXPECT_EQ(QApplication::clipboard()->text(), kFleiss);
    // One step before and one after the insertion.
    EXPECT_EQ(form.undoHistory().top(), before + 2);
    // Inserting a block marks the class folder as changed.
    EXPECT_TRUE(form.mappe().Geaendert);
    // After inserting, the focus is back on the class list, ready for the next pupil.
    EXPECT_EQ(QApplication::focusWidget(), kontrolle<QListWidget>(form, "ListBox2"));

    // For a name that ends in "s" the block gives the bare name, "Klaus Mitarbeit", while the same
    // block gives "Annas Mitarbeit" for Anna below.
    selectPupil(QStringLiteral("Albers, Klaus"));
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Mitarbeit"));
    QTest::mouseClick(kontrolle<QToolButton>(form, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Klaus Mitarbeit ist gut."));
    // No entry is clicked this time, so the "Mitarbeit" block still in the middle box is inserted
    // again. It is appended to Anna's text after one blank.
    selectPupil(QStringLiteral("Zander, Anna (Annie)"));
    QTest::mouseClick(kontrolle<QToolButton>(form, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(memo(1)->recordText().toStdString(),
              "Anna ist fleißig. Sie arbeitet gern, und ihre Hefte sind sauber. Annas Mitarbeit "
              "ist gut.");
    // None of these insertions raised a question or a message.
    EXPECT_TRUE(m_prompter.shown().isEmpty());
}

TEST_F(InsertionTest, AppendStateOrCaretDecidesWhereTheBlockGoes) {
    Hauptfenster& form = startWithLibrary();
    // The section text exists before the block is chosen, so the test can show where the block
    // lands in relation to it.
    typeInto(1, QStringLiteral("Erster Satz. Letzter Satz."));
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Mitarbeit"));
    // The class list was entered: the append state is down.
    selectPupil(QStringLiteral("Albers, Klaus"));
    ASSERT_TRUE(kontrolle<QToolButton>(form, "SB_ImmerAnhangen")->isChecked());
    // The caret is put at the very start, but with the append state down the block still goes to
    // the end.
    selectText(memo(1), 0, 0);
    // Calling the handler directly does the same as clicking "BitBtn1".
    form.Button1Click();
    EXPECT_EQ(memo(1)->recordText(),
              QStringLiteral("Erster Satz. Letzter Satz. Klaus Mitarbeit ist gut."));

    // A click into the first section's box releases it: the block goes to the caret.
    QTest::mouseClick(memo(1)->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(kontrolle<QToolButton>(form, "SB_ImmerAnhangen")->isChecked());
    // Offset 13 is just after "Erster Satz. " (12 characters plus the blank), at the start of
    // "Letzter". The block is inserted there with a blank after it.
    selectText(memo(1), 13, 0);
    form.Button1Click();
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Erster Satz. Klaus Mitarbeit ist gut. Letzter "
                                                    "Satz. Klaus Mitarbeit ist gut."));
}

TEST_F(InsertionTest, AnEmptyBlockIsRefused) {
    Hauptfenster& form = startWithLibrary();
    kontrolle<SectionTextBox>(form, "MemoX")->setRecordText(QStringLiteral("abc"));
    // "Durchschlagen" is switched on directly, so the test can check that the refusal switches it
    // off again.
    kontrolle<QToolButton>(form, "SpeedButton2")->setChecked(true);
    // The prompter expects exactly this message and answers Ok. It is the only thing the refused
    // insertion shows.
    m_prompter.answer(Prompter::Answer::Ok,
                      QStringLiteral("Der Textbausstein ist leer.\r\rSie können keine leeren "
                                     "Textbausteine einfügen."));
    form.Button1Click();
    // Nothing reaches the section text when the block is refused.
    EXPECT_TRUE(memo(1)->recordText().isEmpty());
    // "Durchschlagen" ends in any case.
    EXPECT_FALSE(kontrolle<QToolButton>(form, "SpeedButton2")->isChecked());
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox2")->selectionMode(),
              QAbstractItemView::SingleSelection);
}

TEST_F(InsertionTest, ANewBlockIsStoredBeforeItIsInserted) {
    Hauptfenster& form = startWithLibrary();
    // Puts the form into composing mode with a new, unnamed block in the middle box.
    composeBlock(QStringLiteral("# malt gern."));
    // With "non" as the answer to the name question, the block is neither stored nor inserted.
    form.askBlockName = [](const QString&) {
        return QStringLiteral("non");
    };
    form.Button1Click();
    EXPECT_TRUE(memo(1)->recordText().isEmpty());
    // The library still holds its three blocks.
    EXPECT_EQ(form.bibliothek().Feld.anzahlBelegt(), 3);

    // With a real name the block is stored first, then inserted for the pupil shown.
    form.askBlockName = [](const QString&) {
        return QStringLiteral("Malen");
    };
    form.Button1Click();
    // slotMitNamen gives 0 when no slot has the name, so a nonzero result means the block was
    // stored.
    EXPECT_NE(form.bibliothek().Feld.slotMitNamen(QStringLiteral("Malen")), 0);
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Klaus malt gern."));
    // Storing and inserting the block ends composing mode.
    EXPECT_FALSE(form.composing());
}

TEST_F(InsertionTest, DurchschlagenInsertsForEverySelectedPupil) {
    Hauptfenster& form = startWithLibrary();
    // Text in section 1 checks below that "Durchschlagen" on page 2 writes only to section 2.
    typeInto(1, QStringLiteral("Schon da."));
    form.activatePage(2);
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Fleiß"));
    QTest::mouseClick(kontrolle<QToolButton>(form, "SpeedButton2"), Qt::LeftButton);
    ASSERT_TRUE(kontrolle<QToolButton>(form, "SpeedButton2")->isChecked());
    // With "Durchschlagen" down the class list takes several pupils at once.
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox2")->selectionMode(),
              QAbstractItemView::ExtendedSelection);
    // Ctrl-clicks add two pupils to "Albers, Klaus", who is already selected as the pupil shown,
    // which makes three.
    selectPupil(QStringLiteral("Berg, Anna Lena"), Qt::ControlModifier);
    selectPupil(QStringLiteral("Zander, Anna (Annie)"), Qt::ControlModifier);
    ASSERT_EQ(kontrolle<QListWidget>(form, "ListBox2")->selectedItems().size(), 3);

    QTest::mouseClick(kontrolle<QToolButton>(form, "BitBtn1"), Qt::LeftButton);
    // Each selected pupil gets the block with their own name and pronouns. "Anna Lena" keeps both
    // first names; "Annie" gets "Anna".
    EXPECT_EQ(sectionText(QStringLiteral("Albers, Klaus"), 2).toStdString(),
              "Klaus ist fleißig. Er arbeitet gern, und seine Hefte sind sauber.");
    EXPECT_EQ(sectionText(QStringLiteral("Berg, Anna Lena"), 2).toStdString(),
              "Anna Lena ist fleißig. Sie arbeitet gern, und ihre Hefte sind sauber.");
    EXPECT_EQ(sectionText(QStringLiteral("Zander, Anna (Annie)"), 2).toStdString(),
              "Anna ist fleißig. Sie arbeitet gern, und ihre Hefte sind sauber.");
    // "Yilmaz, Emre" was not selected and stays empty.
    EXPECT_TRUE(sectionText(QStringLiteral("Yilmaz, Emre"), 2).isEmpty());
    // Other sections are untouched; the last pupil handled stays shown.
    EXPECT_EQ(sectionText(QStringLiteral("Albers, Klaus"), 1), QStringLiteral("Schon da."));
    EXPECT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Zander, Anna (Annie)"));
    EXPECT_EQ(form.activePageNumber(), 2);
    // After the insertion "Durchschlagen" is off, the list is back in single selection, and only
    // the last pupil handled stays selected.
    EXPECT_FALSE(kontrolle<QToolButton>(form, "SpeedButton2")->isChecked());
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox2")->selectionMode(),
              QAbstractItemView::SingleSelection);
    ASSERT_EQ(kontrolle<QListWidget>(form, "ListBox2")->selectedItems().size(), 1);
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox2")->selectedItems().first()->text(),
              QStringLiteral("Zander, Anna (Annie)"));
}

// With "Durchschlagen" down the class list selects as every desktop list
// does, and exactly the highlighted pupils receive the block.
TEST_F(InsertionTest, DurchschlagenFillsOnlyTheHighlightedPupils) {
    Hauptfenster& form = startWithLibrary();
    // The block is chosen before "Durchschlagen" is pressed, so the pupil shown at that moment is
    // the only one selected.
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Ordnung"));
    QTest::mouseClick(kontrolle<QToolButton>(form, "SpeedButton2"), Qt::LeftButton);
    ASSERT_TRUE(kontrolle<QToolButton>(form, "SpeedButton2")->isChecked());
    // A plain click replaces the selection: the pupil shown before ("Albers,
    // Klaus") is no longer highlighted.
    selectPupil(QStringLiteral("Berg, Anna Lena"));
    ASSERT_EQ(kontrolle<QListWidget>(form, "ListBox2")->selectedItems().size(), 1);
    // Shift+click selects the range, Ctrl+click takes one out again.
    selectPupil(QStringLiteral("Zander, Anna (Annie)"), Qt::ShiftModifier);
    // "Yilmaz, Emre" lies between "Berg" and "Zander" in the list, so the Shift range holds three
    // pupils.
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox2")->selectedItems().size(), 3);
    selectPupil(QStringLiteral("Yilmaz, Emre"), Qt::ControlModifier);
    QStringList markiert;
    for (const QListWidgetItem* item : kontrolle<QListWidget>(form, "ListBox2")->selectedItems())
        markiert << item->text();
    // Sorted before the comparison, because the order of selectedItems() is not relied on.
    markiert.sort();
    EXPECT_EQ(markiert, (QStringList{"Berg, Anna Lena", "Zander, Anna (Annie)"}));
    // The highlight is as strong when the list has not got the focus.
    const QPalette palette = kontrolle<QListWidget>(form, "ListBox2")->palette();
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
              palette.color(QPalette::Active, QPalette::Highlight));

    QTest::mouseClick(kontrolle<QToolButton>(form, "BitBtn1"), Qt::LeftButton);
    // Both girls get the feminine form, "Ihre Ordnung", and no one else gets anything.
    EXPECT_EQ(sectionText(QStringLiteral("Berg, Anna Lena"), 1),
              QStringLiteral("Ihre Ordnung ist vorbildlich."));
    EXPECT_EQ(sectionText(QStringLiteral("Zander, Anna (Annie)"), 1),
              QStringLiteral("Ihre Ordnung ist vorbildlich."));
    EXPECT_TRUE(sectionText(QStringLiteral("Albers, Klaus"), 1).isEmpty());
    EXPECT_TRUE(sectionText(QStringLiteral("Yilmaz, Emre"), 1).isEmpty());
}

TEST_F(InsertionTest, NameAndPronounToggleOnADoubleFirstName) {
    Hauptfenster& form = startWithLibrary();
    selectPupil(QStringLiteral("Berg, Anna Lena"));
    typeInto(1, QStringLiteral("Anna Lena arbeitet"));
    // Only "Lena" is selected, yet the toggle below replaces the whole double first name "Anna
    // Lena" with "Sie".
    selectText(memo(1), 5, 4); // "Lena"
    const int before = form.undoHistory().top();
    QTest::mouseClick(kontrolle<QToolButton>(form, "SB_ErSieName"), Qt::LeftButton);
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Sie arbeitet"));
    // The exchange adds two undo steps, like a block insertion.
    EXPECT_EQ(form.undoHistory().top(), before + 2);
    // "Sie" is selected now, and the menu action turns it back into the full double first name.
    selectText(memo(1), 0, 3);
    kontrolle<QAction>(form, "M_ErSieName")->trigger();
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Anna Lena arbeitet"));
    // The exchanged text is stored for the pupil as well.
    EXPECT_EQ(sectionText(QStringLiteral("Berg, Anna Lena"), 1),
              QStringLiteral("Anna Lena arbeitet"));

    // Nothing selected: the hint, and no change.
    selectText(memo(1), 2, 0);
    // With only a caret and nothing selected, the prompter expects this hint, and the text keeps
    // its words.
    m_prompter.answer(Prompter::Answer::Ok, QStringLiteral("markieren Sie \rbitte erst mit einem "
                                                           "Doppelklick einen Vornamen"));
    form.SB_ErSieNameClick();
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Anna Lena arbeitet"));
}

TEST_F(InsertionTest, TheClipboardCarriesTextbausteine) {
    Hauptfenster& form = startWithLibrary();
    selectPupil(QStringLiteral("Zander, Anna (Annie)"));
    typeInto(1, QStringLiteral("Anna hilft gern. Sie lacht viel."));
    // Offset 0 with length 32 covers the whole text "Anna hilft gern. Sie lacht viel.".
    selectText(memo(1), 0, 32);
    QTest::mouseClick(kontrolle<QToolButton>(form, "Kopieren"), Qt::LeftButton);
    // Copying turns the pupil's name into "#" but leaves the pronoun "Sie" as it is.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("# hilft gern. Sie lacht viel."));

    // Pasted for a boy, the text takes his name and pronouns.
    selectPupil(QStringLiteral("Albers, Klaus"));
    selectText(memo(1), 0, 0);
    form.M_PasteClick();
    // Pasting fills in "#" with "Klaus" and turns "Sie" into "Er".
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Klaus hilft gern. Er lacht viel."));
}

TEST_F(InsertionTest, PastingNearTheLimitKeepsTheTextThatWasThere) {
    Hauptfenster& form = startWithLibrary();
    selectPupil(QStringLiteral("Zander, Anna (Annie)"));
    const QString ende = QStringLiteral(" Das ist das Ende.");
    const int room = 10;
    // The text fills the box up to maxLength minus room, so exactly 10 characters stay free, and
    // it ends with the marker sentence.
    const QString vorher =
        QString(memo(1)->maxLength() - room - int(ende.size()), QLatin1Char('x')) + ende;
    memo(1)->setRecordText(vorher);
    // Stores the text before the paste, so a later change of pupil cannot restore a text that was
    // never stored.
    form.StorePupil();
    // The caret sits just before " Das ist das Ende.", so any overflow would push this ending out.
    const int caret = int(vorher.size() - ende.size());
    selectText(memo(1), caret, 0);

    // "#" becomes "Anna" and "a,b" gets a blank: the tidied paste needs more
    // room than the clipboard has characters.
    QApplication::clipboard()->setText(QStringLiteral(" # hilft,gern und viel."));
    QTest::keyClick(memo(1), Qt::Key_V, Qt::ControlModifier);
    const QString nachher = memo(1)->recordText();
    EXPECT_LE(nachher.size(), memo(1)->maxLength());
    EXPECT_TRUE(nachher.endsWith(ende)) << nachher.right(40).toStdString();
    // Only the first 10 characters of the tidied paste fit: " Anna hilf" (blank, 4 letters, blank,
    // 4 letters). The rest is dropped, not the existing ending.
    EXPECT_EQ(nachher.mid(caret, room), QStringLiteral(" Anna hilf"));
    // The status panel reports that the paste went in only in part.
    EXPECT_TRUE(
        kontrolle<QLabel>(form, "StatusPanel1")->text().contains(QStringLiteral("nicht ganz")));

    // Stored as shown: the end survives a change of pupil.
    selectPupil(QStringLiteral("Albers, Klaus"));
    EXPECT_TRUE(sectionText(QStringLiteral("Zander, Anna (Annie)"), 1).endsWith(ende));

    // Copy and cut go through the same rules: the name leaves as "#".
    selectPupil(QStringLiteral("Zander, Anna (Annie)"));
    // Seven characters from the caret are " Anna h".
    selectText(memo(1), caret, 7);
    QTest::keyClick(memo(1), Qt::Key_X, Qt::ControlModifier);
    // Cutting gives the name back as "#", so " Anna h" leaves as " # h".
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" # h"));
    // After the cut, "ilf" runs straight into the ending " Das…", which gives "ilf D".
    EXPECT_EQ(memo(1)->recordText().mid(caret, 5), QStringLiteral("ilf D"));
    EXPECT_TRUE(memo(1)->recordText().endsWith(ende));
}

TEST_F(InsertionTest, MiddleBoxPopupCommands) {
    Hauptfenster& form = startWithLibrary();
    // The middle box shows the library's current block at the start, so the emptying below can be
    // seen.
    ASSERT_FALSE(kontrolle<SectionTextBox>(form, "MemoX")->recordText().isEmpty());
    // "Neu2" starts composing a new block and empties the middle box.
    kontrolle<QAction>(form, "Neu2")->trigger();
    EXPECT_TRUE(form.composing());
    EXPECT_TRUE(kontrolle<SectionTextBox>(form, "MemoX")->recordText().isEmpty());
    QTest::keyClicks(kontrolle<SectionTextBox>(form, "MemoX"), QStringLiteral("# hilft."));
    // "Leeren1" empties the middle box again, here after text was typed.
    kontrolle<QAction>(form, "Leeren1")->trigger();
    EXPECT_TRUE(kontrolle<SectionTextBox>(form, "MemoX")->recordText().isEmpty());
}
