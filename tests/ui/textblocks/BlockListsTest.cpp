// The text-block lists of the main window and their commands.
#include "core/classfolder/SectionPages.h"
#include "core/settings/SettingsDirectory.h"
#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/Fachlisten.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/BausteinFixture.h"
#include "ui/support/Kontrolle.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// Text of the refusal for a block that is too short; the prompter only needs the message to
// contain it.
const QString kKurz = QStringLiteral("Sie können keine leeren Textbausteine ablegen.");
// Only the start of the "name taken" message, because the full message quotes the other block's
// text after it.
const QString kVergeben = QStringLiteral("Dieser Name wurde schon für den Bausteintext");

} // namespace

class BlockListsTest : public BausteinFixture {
protected:
    // Answers the name dialog with the given results, in order.
    void nameAnswers(QStringList answers) {
        // The hook pops one scripted name per dialog and records each proposed name in
        // m_proposals. When names run out it fails the test and returns "non", which the window
        // treats as a cancelled dialog.
        m_names = std::move(answers);
        m_form->askBlockName = [this](const QString& vorschlag) {
            m_proposals.append(vorschlag);
            EXPECT_FALSE(m_names.isEmpty()) << "name dialog not expected";
            return m_names.isEmpty() ? QStringLiteral("non") : m_names.takeFirst();
        };
    }
    // The tests treat 0 as "no block has this name".
    int slotNamed(const QString& name) const {
        return m_form->bibliothek().Feld.slotMitNamen(name);
    }
    QStringList m_names;
    QStringList m_proposals;
};

// ListBox1 lists every block by name. ListBox3 lists the names marked for the shown page, and
// ListBox4 their texts, sorted by text.
TEST_F(BlockListsTest, StartShowsTheLibraryAndTheSectionList) {
    Hauptfenster& form = startWithLibrary();
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox1")),
              (QStringList{"Fleiß", "Mitarbeit", "Ordnung"}));
    EXPECT_EQ(form.activePageNumber(), 1);
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")), (QStringList{"Fleiß", "Ordnung"}));
    // The texts sort by themselves.
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox4")),
              (QStringList{"# ist fleißig. Er arbeitet gern, und seine Hefte sind sauber.",
                           "Seine Ordnung ist vorbildlich."}));
    // The first block is selected and shown.
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox1")->currentItem()->text(),
              QStringLiteral("Fleiß"));
    // Slot 1 holds "Fleiß", the entry selected at start.
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              form.bibliothek().Feld.slot(1).Text);
    EXPECT_EQ(form.activeBlockList(), kontrolle<QListWidget>(form, "ListBox1"));
    EXPECT_TRUE(kontrolle<QPushButton>(form, "Button5")->isEnabled());
    EXPECT_TRUE(kontrolle<QPushButton>(form, "Button6")->isEnabled());
    EXPECT_TRUE(kontrolle<QToolButton>(form, "SB_AusFachListe")->isEnabled());

    // Page 2 lists only "Ordnung". Page 4 has no marked blocks, and SB_AusFachListe is disabled
    // while the section list is empty.
    form.activatePage(2);
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")), QStringList{"Ordnung"});
    form.activatePage(4);
    EXPECT_TRUE(entries(kontrolle<QListWidget>(form, "ListBox3")).isEmpty());
    EXPECT_FALSE(kontrolle<QToolButton>(form, "SB_AusFachListe")->isEnabled());
}

TEST_F(BlockListsTest, ClickingAnEntryShowsItsBlock) {
    Hauptfenster& form = startWithLibrary();
    // Selecting in one block list makes it the active list and clears the selection in the other.
    clickEntry(kontrolle<QListWidget>(form, "ListBox3"), QStringLiteral("Ordnung"));
    EXPECT_EQ(form.activeBlockList(), kontrolle<QListWidget>(form, "ListBox3"));
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              QStringLiteral("Seine Ordnung ist vorbildlich."));
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox4")->currentItem()->text(),
              QStringLiteral("Seine Ordnung ist vorbildlich."));
    EXPECT_TRUE(kontrolle<QListWidget>(form, "ListBox1")->selectedItems().isEmpty());

    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Mitarbeit"));
    EXPECT_EQ(form.activeBlockList(), kontrolle<QListWidget>(form, "ListBox1"));
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              QStringLiteral("#s Mitarbeit ist gut."));
    EXPECT_TRUE(kontrolle<QListWidget>(form, "ListBox3")->selectedItems().isEmpty());
    // Choosing blocks never raises a prompt.
    EXPECT_TRUE(m_prompter.shown().isEmpty());
}

TEST_F(BlockListsTest, ABlockNeedsFourCharacters) {
    Hauptfenster& form = startWithLibrary();
    nameAnswers({QStringLiteral("Vier")});
    // "  abc  " is trimmed to "abc", three characters, so it is refused; after "d" is typed it
    // becomes "abcd", four characters, and is taken.
    composeBlock(QStringLiteral("  abc  "));
    EXPECT_TRUE(form.composing());
    m_prompter.answer(Prompter::Answer::Ok, kKurz);
    EXPECT_FALSE(form.B_InListeClick());
    EXPECT_EQ(m_prompter.shown().last().helpTopic, QStringLiteral("312"));
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              QStringLiteral("abc")); // trimmed
    // The refused attempt stores nothing and leaves the library unmodified.
    EXPECT_EQ(form.bibliothek().Feld.anzahlBelegt(), 3);
    EXPECT_FALSE(form.bibliothek().Geaendert);

    kontrolle<SectionTextBox>(form, "MemoX")->moveCursor(QTextCursor::End);
    QTest::keyClicks(kontrolle<SectionTextBox>(form, "MemoX"), QStringLiteral("d"));
    EXPECT_TRUE(form.B_InListeClick());
    // A single empty proposal: the refused attempt never reached the name dialog, and a new block
    // has no name to propose.
    EXPECT_EQ(m_proposals, QStringList{QString()});
    const int slot = slotNamed(QStringLiteral("Vier"));
    // Slots 1 to 3 hold the three library blocks, so 4 is the first free one.
    ASSERT_EQ(slot, 4); // the first free slot
    EXPECT_EQ(form.bibliothek().Feld.slot(slot).Text, QStringLiteral("abcd"));
    EXPECT_TRUE(form.bibliothek().Geaendert);
    EXPECT_FALSE(form.composing());
    // Without the section-list option the block is selected in ListBox1 only.
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox1")->currentItem()->text(),
              QStringLiteral("Vier"));
    EXPECT_FALSE(
        entries(kontrolle<QListWidget>(form, "ListBox3")).contains(QStringLiteral("Vier")));
    EXPECT_FALSE(form.bibliothek().Feld.slot(slot).hatMarke(1));
}

TEST_F(BlockListsTest, NamesMustDifferButLetterCaseCounts) {
    Hauptfenster& form = startWithLibrary();
    // " Fleiß " is trimmed and matches an existing name, so it is refused and the dialog comes
    // again. " " counts as no name; answering Yes brings the dialog back. "fleiß" differs only in
    // letter case and is accepted.
    composeBlock(QStringLiteral("# hilft gern."));
    // The name of another block: refused, the dialog comes again; a name
    // differing only in letter case is another name.
    nameAnswers({QStringLiteral(" Fleiß "), QStringLiteral(" "), QStringLiteral("fleiß")});
    m_prompter.answer(Prompter::Answer::Ok, kVergeben)
        .answer(Prompter::Answer::Yes, QStringLiteral("Sie haben keinen Namen eingegeben."));
    EXPECT_TRUE(form.B_InListeClick());
    // The message separates its paragraphs with two bare carriage returns.
    EXPECT_EQ(m_prompter.messageTexts().first(),
              QStringLiteral("Dieser Name wurde schon für den Bausteintext \"# ist fleißig. Er "
                             "arbeitet gern, und seine Hefte sind sauber.\" verwendet.\r\rBitte "
                             "wählen Sie einen anderen Namen."));
    EXPECT_EQ(m_prompter.shown().first().buttons,
              Prompter::Button::Ok | Prompter::Button::Cancel | Prompter::Button::Help);
    EXPECT_NE(slotNamed(QStringLiteral("fleiß")), 0);
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox1")),
              (QStringList{"Fleiß", "fleiß", "Mitarbeit", "Ordnung"}));

    // Cancel at the refusal ends the command; nothing is stored.
    composeBlock(QStringLiteral("# hilft gern."));
    // Cancel at the refusal ends the command with false and the library keeps its four blocks.
    nameAnswers({QStringLiteral("Ordnung")});
    m_prompter.answer(Prompter::Answer::Cancel, kVergeben);
    EXPECT_FALSE(form.B_InListeClick());
    EXPECT_EQ(form.bibliothek().Feld.anzahlBelegt(), 4);
    // "non" from the dialog ends it as well.
    nameAnswers({QStringLiteral("non")});
    EXPECT_FALSE(form.B_InListeClick());
    EXPECT_EQ(form.bibliothek().Feld.anzahlBelegt(), 4);
}

TEST_F(BlockListsTest, ClosingFullStopOption) {
    // With the option on, a full stop is appended only when the text does not already end a
    // sentence: "# liest gern" becomes "# liest gern.", while "Toll gemacht!" stays as it is.
    Hauptfenster& form = startWithLibrary([](SettingsRecord& s) { s.setCheckSentenceEnd(true); });
    composeBlock(QStringLiteral("# liest gern"));
    nameAnswers({QStringLiteral("Lesen")});
    ASSERT_TRUE(form.B_InListeClick());
    EXPECT_EQ(form.bibliothek().Feld.slot(slotNamed("Lesen")).Text,
              QStringLiteral("# liest gern."));
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              QStringLiteral("# liest gern."));

    composeBlock(QStringLiteral("Toll gemacht!"));
    nameAnswers({QStringLiteral("Lob")});
    ASSERT_TRUE(form.B_InListeClick());
    EXPECT_EQ(form.bibliothek().Feld.slot(slotNamed("Lob")).Text, QStringLiteral("Toll gemacht!"));

    // "&Ändern" applies the option too.
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Lesen"));
    kontrolle<SectionTextBox>(form, "MemoX")->setRecordText(QStringLiteral("# liest sehr gern"));
    nameAnswers({QStringLiteral("Lesen")});
    // Button6 ("&Ändern") stores the edited text under the same rule.
    form.Button6Click();
    EXPECT_EQ(form.bibliothek().Feld.slot(slotNamed("Lesen")).Text,
              QStringLiteral("# liest sehr gern."));
}

TEST_F(BlockListsTest, TheShownPupilsNameBecomesThePlaceholder) {
    Hauptfenster& form = startWithLibrary();
    selectPupil(QStringLiteral("Zander, Anna (Annie)"));
    // Every "Anna" of the shown pupil's first name becomes "#": "Anna liest gern, und Anna rechnet
    // sicher." turns into "# liest gern, und # rechnet sicher.".
    composeBlock(QStringLiteral("Anna liest gern, und Anna rechnet sicher."));
    nameAnswers({QStringLiteral("Anna")});
    ASSERT_TRUE(form.B_InListeClick());
    EXPECT_EQ(form.bibliothek().Feld.slot(slotNamed("Anna")).Text,
              QStringLiteral("# liest gern, und # rechnet sicher."));
}

TEST_F(BlockListsTest, NewBlocksGoIntoTheShownSectionListWithTheOption) {
    // With the option, the new block is marked for the shown page 2 and selected in ListBox3,
    // which becomes the active list; ListBox1 loses its selection.
    Hauptfenster& form = startWithLibrary([](SettingsRecord& s) { s.setNewBlocksIntoSectionList(true); });
    form.activatePage(2);
    composeBlock(QStringLiteral("# ist hilfsbereit."));
    nameAnswers({QStringLiteral("Hilfe")});
    ASSERT_TRUE(form.B_InListeClick());
    EXPECT_TRUE(form.bibliothek().Feld.slot(slotNamed("Hilfe")).hatMarke(2));
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")), (QStringList{"Hilfe", "Ordnung"}));
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox3")->currentItem()->text(),
              QStringLiteral("Hilfe"));
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox4")->currentItem()->text(),
              QStringLiteral("# ist hilfsbereit."));
    EXPECT_EQ(form.activeBlockList(), kontrolle<QListWidget>(form, "ListBox3"));
    EXPECT_TRUE(kontrolle<QListWidget>(form, "ListBox1")->selectedItems().isEmpty());
}

TEST_F(BlockListsTest, ClickingAListWhileComposingAsksToStore) {
    Hauptfenster& form = startWithLibrary();
    composeBlock(QStringLiteral("# malt gern."));
    nameAnswers({QStringLiteral("Malen")});
    // Clicking a list while composing asks first. Yes runs the whole storing path, name dialog
    // included, and then shows the clicked block.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("(speichern) ?"));
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Ordnung"));
    EXPECT_NE(slotNamed(QStringLiteral("Malen")), 0);
    EXPECT_FALSE(form.composing());
    // The clicked block is the one shown.
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              QStringLiteral("Seine Ordnung ist vorbildlich."));

    composeBlock(QStringLiteral("# singt gern."));
    // No throws the composed text away: the library keeps four blocks and the clicked block is
    // shown.
    m_prompter.answer(Prompter::Answer::No, QStringLiteral("in die rechte Liste aufnehmen ?"));
    clickEntry(kontrolle<QListWidget>(form, "ListBox3"), QStringLiteral("Fleiß"));
    EXPECT_EQ(form.bibliothek().Feld.anzahlBelegt(), 4);
    EXPECT_FALSE(form.composing());
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              form.bibliothek().Feld.slot(1).Text);
}

TEST_F(BlockListsTest, ChangingRenamesAndKeepsTheListedState) {
    Hauptfenster& form = startWithLibrary();
    clickEntry(kontrolle<QListWidget>(form, "ListBox3"), QStringLiteral("Ordnung"));
    kontrolle<SectionTextBox>(form, "MemoX")
        ->setRecordText(QStringLiteral("Seine Hefte sind ordentlich."));
    // The dialog proposes the current name, "Ordnung". An empty answer leads to the "no name"
    // prompt, and Yes to it brings the dialog back. "Fleiß" is refused as taken; "Hefte" is
    // accepted. The block keeps slot 3.
    nameAnswers({QString(), QStringLiteral("Fleiß"), QStringLiteral("Hefte")});
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("Sie haben keinen Namen eingegeben."))
        .answer(Prompter::Answer::Ok, kVergeben);
    form.Button6Click();
    EXPECT_EQ(m_proposals.first(), QStringLiteral("Ordnung"));
    EXPECT_EQ(m_prompter.shown().first().helpTopic, QStringLiteral("310"));
    EXPECT_EQ(slotNamed(QStringLiteral("Hefte")), 3);
    EXPECT_EQ(form.bibliothek().Feld.slot(3).Text, QStringLiteral("Seine Hefte sind ordentlich."));
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")), (QStringList{"Fleiß", "Hefte"}));
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox3")->currentItem()->text(),
              QStringLiteral("Hefte"));
    EXPECT_TRUE(form.bibliothek().Geaendert);

    // A block changed from the list of all blocks joins the shown page's
    // list and stays selected in the list of all blocks.
    ASSERT_FALSE(form.bibliothek().Feld.slot(2).hatMarke(1));
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Mitarbeit"));
    kontrolle<SectionTextBox>(form, "MemoX")
        ->setRecordText(QStringLiteral("#s Mitarbeit ist sehr gut."));
    // Marks the block for page 1 only; its mark for page 2 stays unset.
    nameAnswers({QStringLiteral("Mitarbeit")}); // its own name is no conflict
    form.Button6Click();
    EXPECT_EQ(form.bibliothek().Feld.slot(2).Text, QStringLiteral("#s Mitarbeit ist sehr gut."));
    EXPECT_TRUE(form.bibliothek().Feld.slot(2).hatMarke(1));
    EXPECT_FALSE(form.bibliothek().Feld.slot(2).hatMarke(2)); // other pages untouched
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")),
              (QStringList{"Fleiß", "Hefte", "Mitarbeit"}));
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox1")->currentItem()->text(),
              QStringLiteral("Mitarbeit"));
    EXPECT_EQ(form.activeBlockList(), kontrolle<QListWidget>(form, "ListBox1"));

    // Too short a text is refused before the dialog.
    kontrolle<SectionTextBox>(form, "MemoX")->setRecordText(QStringLiteral("ab"));
    m_prompter.answer(Prompter::Answer::Ok,
                      QStringLiteral("Der geänderte Textbausstein ist leer."));
    form.Button6Click();
    EXPECT_EQ(form.bibliothek().Feld.slot(2).Text, QStringLiteral("#s Mitarbeit ist sehr gut."));
}

TEST_F(BlockListsTest, DeletingAListedBlockRemovesItFromBothLists) {
    Hauptfenster& form = startWithLibrary();
    clickEntry(kontrolle<QListWidget>(form, "ListBox3"), QStringLiteral("Ordnung"));
    // No at the question leaves the library untouched and unmodified.
    m_prompter.answer(Prompter::Answer::No,
                      QStringLiteral("Möchten Sie den oder die markierten Textbausteine wirklich "
                                     "löschen ?"));
    form.Button5Click();
    EXPECT_EQ(form.bibliothek().Feld.anzahlBelegt(), 3);
    EXPECT_FALSE(form.bibliothek().Geaendert);

    m_prompter.answer(Prompter::Answer::Yes);
    // Yes removes slot 3 from ListBox1, ListBox3 and ListBox4 and clears its marks for every page,
    // which is why page 2's list is empty afterwards.
    form.Button5Click();
    EXPECT_EQ(m_prompter.shown().last().helpTopic, QStringLiteral("311"));
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox1")),
              (QStringList{"Fleiß", "Mitarbeit"}));
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")), QStringList{"Fleiß"});
    EXPECT_FALSE(entries(kontrolle<QListWidget>(form, "ListBox4"))
                     .contains(QStringLiteral("Seine Ordnung ist vorbildlich.")));
    EXPECT_FALSE(form.bibliothek().Feld.slot(3).belegt());
    EXPECT_TRUE(form.bibliothek().Geaendert);
    // Gone from the other section's list as well.
    form.activatePage(2);
    EXPECT_TRUE(entries(kontrolle<QListWidget>(form, "ListBox3")).isEmpty());
}

TEST_F(BlockListsTest, SeveralSelectedBlocksAreDeletedTogether) {
    Hauptfenster& form = startWithLibrary();
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Fleiß"));
    // Ctrl-click adds "Ordnung" to the selection, so one deletion removes both blocks.
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Ordnung"), true);
    m_prompter.answer(Prompter::Answer::Yes);
    form.Button5Click();
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox1")), QStringList{"Mitarbeit"});
    EXPECT_TRUE(entries(kontrolle<QListWidget>(form, "ListBox3")).isEmpty());
}

TEST_F(BlockListsTest, CopyIntoAndOutOfTheSectionList) {
    Hauptfenster& form = startWithLibrary();
    form.activatePage(4);
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Fleiß"));
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Mitarbeit"), true);
    // Copying into the section list marks the selected blocks for page 4 but does not mark the
    // library modified, unlike removing from it below.
    QTest::mouseClick(kontrolle<QToolButton>(form, "SB_InFachListe"), Qt::LeftButton);
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")),
              (QStringList{"Fleiß", "Mitarbeit"}));
    EXPECT_TRUE(form.bibliothek().Feld.slot(2).hatMarke(4));
    EXPECT_TRUE(kontrolle<QToolButton>(form, "SB_AusFachListe")->isEnabled());
    EXPECT_FALSE(form.bibliothek().Geaendert);
    // Copying again adds nothing twice.
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Fleiß"));
    // Copying a block that is already listed adds no second entry.
    QTest::mouseClick(kontrolle<QToolButton>(form, "SB_InFachListe"), Qt::LeftButton);
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")),
              (QStringList{"Fleiß", "Mitarbeit"}));

    clickEntry(kontrolle<QListWidget>(form, "ListBox3"), QStringLiteral("Fleiß"));
    clickEntry(kontrolle<QListWidget>(form, "ListBox3"), QStringLiteral("Mitarbeit"), true);
    QTest::mouseClick(kontrolle<QToolButton>(form, "SB_AusFachListe"), Qt::LeftButton);
    EXPECT_TRUE(entries(kontrolle<QListWidget>(form, "ListBox3")).isEmpty());
    EXPECT_FALSE(kontrolle<QToolButton>(form, "SB_AusFachListe")->isEnabled());
    // Removing clears only page 4's mark; slot 1 keeps its mark for page 1.
    EXPECT_FALSE(form.bibliothek().Feld.slot(1).hatMarke(4));
    EXPECT_TRUE(form.bibliothek().Feld.slot(1).hatMarke(1)); // other lists stay
    EXPECT_TRUE(form.bibliothek().Geaendert);
}

TEST_F(BlockListsTest, TheGradesPageListLastsOnlyForTheRun) {
    Hauptfenster& form = startWithLibrary([](SettingsRecord& s) { s.setNewBlocksIntoSectionList(true); });
    // The grades page shows an empty list at start.
    form.activatePage(kSeiteZensuren);
    EXPECT_TRUE(entries(kontrolle<QListWidget>(form, "ListBox3")).isEmpty());
    composeBlock(QStringLiteral("Die Noten sind gut."));
    nameAnswers({QStringLiteral("Noten")});
    ASSERT_TRUE(form.B_InListeClick());
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")), QStringList{"Noten"});
    const int slot = slotNamed(QStringLiteral("Noten"));
    // The new block is listed for the grades page, yet its marks stay all zero: this list is held
    // only in memory.
    EXPECT_EQ(form.bibliothek().Feld.slot(slot).Marken, (std::array<quint8, 8>{}));
    form.activatePage(1);
    // The in-memory list survives switching pages within the run.
    form.activatePage(kSeiteZensuren);
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")), QStringList{"Noten"});

    // Saved with the library and the program closed and started again.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("wirklich beenden"))
        .answer(Prompter::Answer::Yes, QStringLiteral("in den Textbausteinen speichern"));
    EXPECT_TRUE(form.close());
    Hauptfenster& again = restart();
    EXPECT_NE(again.bibliothek().Feld.slotMitNamen(QStringLiteral("Noten")), 0);
    again.activatePage(kSeiteZensuren);
    // After restart the stored block exists, but the grades page list is empty again.
    EXPECT_TRUE(entries(kontrolle<QListWidget>(again, "ListBox3")).isEmpty());
    // The section page's list came back from its list file.
    again.activatePage(1);
    EXPECT_EQ(entries(kontrolle<QListWidget>(again, "ListBox3")),
              (QStringList{"Fleiß", "Ordnung"}));
}

TEST_F(BlockListsTest, EmptyingTheVisibleListDoesNotMarkTheLibraryModified) {
    Hauptfenster& form = startWithLibrary();
    ASSERT_FALSE(entries(kontrolle<QListWidget>(form, "ListBox3")).isEmpty());
    // M_AusFachliste empties the shown page's list and clears its marks only. Slot 3 keeps its
    // mark for page 2, and the library stays unmodified.
    kontrolle<QAction>(form, "M_AusFachliste")->trigger();
    EXPECT_TRUE(entries(kontrolle<QListWidget>(form, "ListBox3")).isEmpty());
    EXPECT_TRUE(entries(kontrolle<QListWidget>(form, "ListBox4")).isEmpty());
    EXPECT_FALSE(form.bibliothek().Feld.slot(1).hatMarke(1));
    EXPECT_FALSE(form.bibliothek().Feld.slot(3).hatMarke(1));
    EXPECT_TRUE(form.bibliothek().Feld.slot(3).hatMarke(2));
    EXPECT_FALSE(form.bibliothek().Geaendert);

    // Closing asks nothing about the library and writes no list file: the
    // list on disk stays as it was.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("wirklich beenden"));
    EXPECT_TRUE(form.close());
    // Only the quit question comes; no save question about the library.
    EXPECT_EQ(m_prompter.messageTexts().size(), 1);
    Hauptfenster& again = restart();
    EXPECT_EQ(entries(kontrolle<QListWidget>(again, "ListBox3")),
              (QStringList{"Fleiß", "Ordnung"}));
    again.activatePage(2);
    EXPECT_EQ(entries(kontrolle<QListWidget>(again, "ListBox3")), QStringList{"Ordnung"});
}

TEST_F(BlockListsTest, DecliningToSaveKeepsTheSectionListsOnDisk) {
    Hauptfenster& form = startWithLibrary();
    // A stray F12 on the first page, a block copied into the second page's
    // list (neither marks the library modified) and a changed text.
    kontrolle<QAction>(form, "M_AusFachliste")->trigger();
    form.activatePage(2);
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Fleiß"));
    QTest::mouseClick(kontrolle<QToolButton>(form, "SB_InFachListe"), Qt::LeftButton);
    ASSERT_EQ(entries(kontrolle<QListWidget>(form, "ListBox3")), (QStringList{"Fleiß", "Ordnung"}));
    typeInto(2, QStringLiteral("Hilfsbereit."));
    ASSERT_TRUE(form.mappe().Geaendert);
    ASSERT_FALSE(form.bibliothek().Geaendert);

    // The folder question is answered No. No library question follows, as the library is
    // unmodified.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("wirklich beenden"))
        .answer(Prompter::Answer::No, QStringLiteral("in der Zeugnismappe speichern"));
    EXPECT_TRUE(form.close());
    Hauptfenster& again = restart();
    // After restart both section lists are as they were on disk before this run.
    EXPECT_EQ(entries(kontrolle<QListWidget>(again, "ListBox3")),
              (QStringList{"Fleiß", "Ordnung"}));
    again.activatePage(2);
    EXPECT_EQ(entries(kontrolle<QListWidget>(again, "ListBox3")), QStringList{"Ordnung"});

    // Saved, the emptied list is written with the library.
    kontrolle<QAction>(again, "M_AusFachliste")->trigger();
    ASSERT_TRUE(again.M_SpeicherBausteinClick());
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("wirklich beenden"));
    EXPECT_TRUE(again.close());
    Hauptfenster& third = restart();
    third.activatePage(2);
    EXPECT_TRUE(entries(kontrolle<QListWidget>(third, "ListBox3")).isEmpty());
    third.activatePage(1);
    EXPECT_EQ(entries(kontrolle<QListWidget>(third, "ListBox3")),
              (QStringList{"Fleiß", "Ordnung"}));
}

TEST_F(BlockListsTest, ATextChosenOnTheListTabBecomesTheSelectedBlock) {
    Hauptfenster& form = startWithLibrary();
    // Clicking into the page 1 text box makes it the focused section box before the tab is
    // switched.
    QTest::mouseClick(memo(1)->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_FALSE(kontrolle<QToolButton>(form, "SB_ImmerAnhangen")->isChecked());
    // Tab 1 shows ListBox4, the list of block texts.
    kontrolle<QTabBar>(form, "TabSet1")->setCurrentIndex(1);
    ASSERT_TRUE(kontrolle<QListWidget>(form, "ListBox4")->isVisible());
    // Choosing a text selects its block's name in ListBox3, makes ListBox3 active, shows the
    // block, and switches SB_ImmerAnhangen on.
    clickEntry(kontrolle<QListWidget>(form, "ListBox4"),
               QStringLiteral("Seine Ordnung ist vorbildlich."));
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox3")->currentItem()->text(),
              QStringLiteral("Ordnung"));
    EXPECT_EQ(form.activeBlockList(), kontrolle<QListWidget>(form, "ListBox3"));
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              QStringLiteral("Seine Ordnung ist vorbildlich."));
    EXPECT_TRUE(kontrolle<QToolButton>(form, "SB_ImmerAnhangen")->isChecked());
}
