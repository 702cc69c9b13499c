// Undo and redo in the main window.
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/BausteinFixture.h"
#include "ui/support/Kontrolle.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

// The fixture checks that the toolbar button and the menu action for undo, and likewise for redo,
// are enabled or disabled together with the expected state.
class UndoTest : public BausteinFixture {
protected:
    void expectStates(bool undo, bool redo) {
        EXPECT_EQ(kontrolle<QToolButton>(*m_form, "SB_Undo")->isEnabled(), undo);
        EXPECT_EQ(kontrolle<QAction>(*m_form, "M_Undo")->isEnabled(), undo);
        EXPECT_EQ(kontrolle<QToolButton>(*m_form, "SB_Redo")->isEnabled(), redo);
        EXPECT_EQ(kontrolle<QAction>(*m_form, "M_Redo")->isEnabled(), redo);
    }
};

// A fresh start has an empty history with top 0. Undo is bound to Ctrl+Z and redo to Shift+Ctrl+Z.
TEST_F(UndoTest, NothingToUndoAfterStart) {
    Hauptfenster& form = startWithLibrary();
    expectStates(false, false);
    EXPECT_EQ(form.undoHistory().top(), 0);
    EXPECT_EQ(kontrolle<QAction>(form, "M_Undo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(kontrolle<QAction>(form, "M_Redo")->shortcut(),
              QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
}

// Typing records a step when the box is entered and one at each blank, holding the text before
// that blank. The first undo also keeps the present text "Gut gemacht ", so it shows no change.
// Further undos then step back through "Gut gemacht", "Gut" and the empty text.
TEST_F(UndoTest, TheFirstUndoAfterABlankChangesNothingVisible) {
    Hauptfenster& form = startWithLibrary();
    typeInto(1, QStringLiteral("Gut gemacht "));
    expectStates(true, false);

    form.SB_UndoClick();
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Gut gemacht "));
    expectStates(true, true);
    form.SB_UndoClick();
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Gut gemacht"));
    form.SB_UndoClick();
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Gut"));
    form.SB_UndoClick();
    EXPECT_EQ(memo(1)->recordText(), QString());
    expectStates(false, true);
    // The pupil's stored section is emptied too, so undo reaches the stored data and not just the
    // box.
    EXPECT_EQ(sectionText(QStringLiteral("Albers, Klaus"), 1), QString());

    // Redo comes back step by step to the present.
    form.SB_RedoClick();
    EXPECT_EQ(memo(1)->recordText(), QString());
    form.SB_RedoClick();
    form.SB_RedoClick();
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Gut gemacht"));
    form.SB_RedoClick();
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Gut gemacht "));
    expectStates(true, false);
}

// The steps span two pupils and two pages. Each undo restores the pupil and page its step was
// taken on.
TEST_F(UndoTest, UndoSwitchesBackToThePupilAndPageOfTheStep) {
    Hauptfenster& form = startWithLibrary();
    typeInto(1, QStringLiteral("Klaus liest."));
    selectPupil(QStringLiteral("Zander, Anna (Annie)"));
    form.activatePage(2);
    typeInto(2, QStringLiteral("Anna hilft "));
    ASSERT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Zander, Anna (Annie)"));

    // The loop stops at 20 undos, so the test fails instead of hanging if the window never
    // switches back to Klaus.
    int undos = 0;
    while (kontrolle<QLabel>(form, "Label1")->text() != QStringLiteral("Albers, Klaus") &&
           undos < 20) {
        form.SB_UndoClick();
        ++undos;
    }
    ASSERT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Albers, Klaus"));
    // Undo switches back to page 1 and to the pupil's row in ListBox2 as well as changing the
    // label.
    EXPECT_EQ(form.activePageNumber(), 1);
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox2")->currentItem()->text(),
              QStringLiteral("Albers, Klaus"));
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Klaus liest."));
    // Anna's text went back to where her steps began.
    EXPECT_EQ(sectionText(QStringLiteral("Zander, Anna (Annie)"), 2), QString());

    // Redo returns to Anna, her page and her text.
    while (form.undoHistory().canRedo())
        form.SB_RedoClick();
    EXPECT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Zander, Anna (Annie)"));
    EXPECT_EQ(form.activePageNumber(), 2);
    EXPECT_EQ(memo(2)->recordText(), QStringLiteral("Anna hilft "));
}

// Two undos leave something to redo. Typing then records a new step, and that removes every redo
// step.
TEST_F(UndoTest, RecordingAfterUndoEndsRedo) {
    Hauptfenster& form = startWithLibrary();
    typeInto(1, QStringLiteral("Eins zwei "));
    form.SB_UndoClick();
    form.SB_UndoClick();
    expectStates(true, true);
    typeInto(1, QStringLiteral("drei "));
    expectStates(true, false);
}

// The history keeps at most 800 steps. Of the 1000 stored, the oldest 200 are dropped, so top ends
// at 800.
TEST_F(UndoTest, ThousandRecordingsLeaveEightHundredSteps) {
    Hauptfenster& form = startWithLibrary();
    // Entering the box and every typed blank record a step; the first blank
    // finds the box as it was entered, so 1000 different steps are stored.
    typeInto(1, QString(1000, QLatin1Char(' ')));
    EXPECT_EQ(form.undoHistory().top(), 800);
    while (form.undoHistory().canUndo())
        form.SB_UndoClick();
    // The oldest step kept is the 201st stored: the text before the 201st blank.
    EXPECT_EQ(memo(1)->recordText(), QString(200, QLatin1Char(' ')));
}

TEST_F(UndoTest, CtrlZInATextBoxUndoesTheWindowsSteps) {
    Hauptfenster& form = startWithLibrary();
    typeInto(1, QStringLiteral("Ein Satz "));
    // Ctrl+Z acts on the window's history whether the text box or the pupil list has focus. The
    // two undos take the text from "Ein Satz " back to "Ein Satz".
    QTest::keyClick(memo(1), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(kontrolle<QListWidget>(form, "ListBox2"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Ein Satz"));
    // The first redo restores what the last undo restored, the next one more.
    const int top = form.undoHistory().top();
    QTest::keyClick(kontrolle<QListWidget>(form, "ListBox2"), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.undoHistory().top(), top + 1);
    QTest::keyClick(memo(1), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Ein Satz "));
}

// The block selected in ListBox3 is inserted into box 1 by Button1Click.
TEST_F(UndoTest, InsertionIsUndoableAndTheBlockStaysSelected) {
    Hauptfenster& form = startWithLibrary();
    clickEntry(kontrolle<QListWidget>(form, "ListBox3"), QStringLiteral("Ordnung"));
    form.Button1Click();
    ASSERT_EQ(memo(1)->recordText(), QStringLiteral("Seine Ordnung ist vorbildlich."));
    form.SB_UndoClick(); // the state right after the insertion
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Seine Ordnung ist vorbildlich."));
    // Undoing to before the insertion empties the box, yet "Ordnung" stays current and selected.
    // MemoX still holds the block's text.
    form.SB_UndoClick();
    EXPECT_EQ(memo(1)->recordText(), QString());
    ASSERT_NE(kontrolle<QListWidget>(form, "ListBox3")->currentItem(), nullptr);
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox3")->currentItem()->text(),
              QStringLiteral("Ordnung"));
    EXPECT_TRUE(kontrolle<QListWidget>(form, "ListBox3")->currentItem()->isSelected());
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              QStringLiteral("Seine Ordnung ist vorbildlich."));
}

// Opening a folder first asks about saving, which is answered No, and then takes the folder path
// as the file to open. The history ends up empty, with top 0.
TEST_F(UndoTest, OpeningAFolderEmptiesTheHistory) {
    Hauptfenster& form = startWithLibrary();
    typeInto(1, QStringLiteral("Ein Satz "));
    ASSERT_TRUE(form.undoHistory().canUndo());
    m_prompter.answer(Prompter::Answer::No, QStringLiteral("Zeugnismappe speichern"))
        .openFileAnswer(m_folderPath);
    form.Klasseffnen1Click();
    expectStates(false, false);
    EXPECT_EQ(form.undoHistory().top(), 0);
}
