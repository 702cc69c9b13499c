// The dictionary dialog, page "Silbentrennung beim Drucken".
#include "ui/texttools/TTrennDlg.h"

#include "ui/support/Kontrolle.h"
#include "ui/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Fills slots 1, 2, 4 and 5 and leaves slot 3 empty. "Hausaufgabe" sits in slot 2 and again in
// slot 4 with a different hyphenation, so a dialog built from this list has a duplicate to reduce.
TTrennliste beispielListe() {
    TTrennliste liste;
    liste.setze(1, QStringLiteral("Rechenheft"), QStringLiteral("Re- chen- heft"));
    liste.setze(2, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- aufgabe"));
    liste.setze(4, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- auf- ga- be"));
    liste.setze(5, QStringLiteral("Übung"), QStringLiteral("Übung"));
    return liste;
}

// Returns the shown texts in row order, so a comparison checks both the content and the sort order
// the dialog displays.
QStringList entries(const QListWidget* list) {
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

// Clicks the centre of the row's visual rectangle on the viewport, so selection goes through real
// mouse handling and Ctrl can extend it. The tests that use it show the dialog first.
void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

// Four stored slots become three listed words. The shown order puts "Übung" after "Rechenheft".
TEST(TTrennDlg, OpeningReducesDuplicatesAndShowsTheFirstWord) {
    ScriptedPrompter prompter;
    TTrennDlg dialog(beispielListe(), prompter);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wörterbuch"));
    EXPECT_EQ(kontrolle<QTabWidget>(dialog, "PageControl1")->tabText(0),
              QStringLiteral("Silbentrennung beim Drucken"));
    EXPECT_EQ(entries(kontrolle<QListWidget>(dialog, "ListBox1")),
              (QStringList{"Hausaufgabe", "Rechenheft", "Übung"}));
    EXPECT_EQ(kontrolle<QLabel>(dialog, "Label3")->text(),
              QStringLiteral("Trennwortliste (3 Einträge)"));
    // The first word is selected and shown; of the two entries of a word the
    // one taken later stays.
    EXPECT_EQ(kontrolle<QListWidget>(dialog, "ListBox1")->currentRow(), 0);
    EXPECT_EQ(kontrolle<QLabel>(dialog, "Label4")->text(), QStringLiteral("Hausaufgabe"));
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit2")->text(), QStringLiteral("Haus- auf- ga- be"));
    // The active count is three as well, so the duplicate is dropped from the dialog's list itself
    // and not only from the display.
    EXPECT_EQ(dialog.liste().anzahlAktiv(), 3);
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit2")->toolTip(),
              QStringLiteral("Nach jedem Trennstrich ein Leerzeichen..."));
}

TEST(TTrennDlg, SelectingTypingInsertingAndChanging) {
    ScriptedPrompter prompter;
    TTrennDlg dialog(beispielListe(), prompter);
    dialog.show();
    clickRow(kontrolle<QListWidget>(dialog, "ListBox1"), 1);
    EXPECT_EQ(kontrolle<QLabel>(dialog, "Label4")->text(), QStringLiteral("Rechenheft"));
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit2")->text(), QStringLiteral("Re- chen- heft"));

    // Typing shows the plain word at once.
    kontrolle<QLineEdit>(dialog, "Edit2")->clear();
    // Typing replaces the whole text. The label drops the hyphens as each key arrives:
    // "Mat-he-ma-tik" shows as "Mathematik".
    QTest::keyClicks(kontrolle<QLineEdit>(dialog, "Edit2"), QStringLiteral("Mat-he-ma-tik"));
    EXPECT_EQ(kontrolle<QLabel>(dialog, "Label4")->text(), QStringLiteral("Mathematik"));
    // "B_Neu" adds the field's text as a new entry. The list is resorted, the label count rises
    // from 3 to 4, and the new word becomes current.
    QTest::mouseClick(kontrolle<QPushButton>(dialog, "B_Neu"), Qt::LeftButton);
    EXPECT_EQ(entries(kontrolle<QListWidget>(dialog, "ListBox1")),
              (QStringList{"Hausaufgabe", "Mathematik", "Rechenheft", "Übung"}));
    EXPECT_EQ(kontrolle<QLabel>(dialog, "Label3")->text(),
              QStringLiteral("Trennwortliste (4 Einträge)"));
    EXPECT_EQ(kontrolle<QListWidget>(dialog, "ListBox1")->currentItem()->text(),
              QStringLiteral("Mathematik"));
    // Stored with a blank after every hyphen.
    const int nummer = dialog.liste().eintragMitWort(QStringLiteral("Mathematik"));
    // The entry is looked up by its plain word. Its stored hyphenation gets a blank after every
    // hyphen, so "Mat-he-ma-tik" is kept as "Mat- he- ma- tik".
    EXPECT_EQ(dialog.liste().eintrag(nummer).Trennung, QStringLiteral("Mat- he- ma- tik"));

    // "&Ändern" stores into the current entry.
    kontrolle<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral("Ma-the-ma-tik"));
    // The field is set with setText rather than typed, then stored into the entry found above. The
    // count stays 4 because no entry is added.
    QTest::mouseClick(kontrolle<QPushButton>(dialog, "B_InListe"), Qt::LeftButton);
    EXPECT_EQ(dialog.liste().eintrag(nummer).Trennung, QStringLiteral("Ma- the- ma- tik"));
    EXPECT_EQ(dialog.liste().anzahlAktiv(), 4);
    // Neither the insert nor the change may raise any message.
    EXPECT_TRUE(prompter.shown().isEmpty());

    // An empty entry is refused.
    kontrolle<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral("   "));
    // The reply is scripted before the click, because the message box appears during the click's
    // handling.
    prompter.answer(Prompter::Answer::Ok,
                    QStringLiteral("Sie können keinen leeren Eintrag in die Liste einfügen."));
    QTest::mouseClick(kontrolle<QPushButton>(dialog, "B_Neu"), Qt::LeftButton);
    // A field holding only blanks counts as empty, so nothing is added.
    EXPECT_EQ(dialog.liste().anzahlAktiv(), 4);
}

// Every one of the kTrennEintraege slots is filled, so "B_Neu" has no free slot and must only
// report that.
TEST(TTrennDlg, AFullListSaysSo) {
    TTrennliste voll;
    for (int n = 1; n <= kTrennEintraege; ++n)
        voll.setze(n, QStringLiteral("Wort%1").arg(n), QStringLiteral("Wort%1").arg(n));
    ScriptedPrompter prompter;
    TTrennDlg dialog(voll, prompter);
    kontrolle<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral("Neu-es"));
    prompter.answer(Prompter::Answer::Ok,
                    QStringLiteral("Es sind leider alle Speicherplätze in der Silbentrennung "
                                   "belegt !"));
    // click() is used because this dialog is never shown, so there is no position to aim a mouse
    // click at.
    kontrolle<QPushButton>(dialog, "B_Neu")->click();
    // The whole list is compared, not just its count, so no slot may change on refusal.
    EXPECT_EQ(dialog.liste(), voll);
}

TEST(TTrennDlg, RemovingAskedWithOneOrSeveralEntries) {
    ScriptedPrompter prompter;
    TTrennDlg dialog(beispielListe(), prompter);
    dialog.show();
    // With nothing selected, removing only shows a notice.
    kontrolle<QListWidget>(dialog, "ListBox1")->clearSelection();
    prompter.answer(Prompter::Answer::Ok,
                    QStringLiteral("Es ist kein Eintrag zum Bearbeiten markiert..."));
    kontrolle<QPushButton>(dialog, "B_Entfernen")->click();

    clickRow(kontrolle<QListWidget>(dialog, "ListBox1"), 1);
    // Cancel keeps the entry, and the question offered the buttons Yes and Cancel.
    prompter.answer(Prompter::Answer::Cancel,
                    QStringLiteral("Möchten Sie den markierten Eintrag wirklich löschen?"));
    kontrolle<QPushButton>(dialog, "B_Entfernen")->click();
    EXPECT_EQ(dialog.liste().anzahlAktiv(), 3);
    EXPECT_EQ(prompter.shown().last().buttons, Prompter::Button::Yes | Prompter::Button::Cancel);

    // Several entries, with multiple selection on.
    QTest::mouseClick(kontrolle<QCheckBox>(dialog, "CB_Multi"), Qt::LeftButton);
    EXPECT_FALSE(kontrolle<QPushButton>(dialog, "B_Neu")->isEnabled());
    EXPECT_FALSE(kontrolle<QPushButton>(dialog, "B_InListe")->isEnabled());
    clickRow(kontrolle<QListWidget>(dialog, "ListBox1"), 0);
    // Row 0 plus a Ctrl-click on row 2 selects "Hausaufgabe" and "Übung". After Yes only
    // "Rechenheft" is left, and the entry field is cleared.
    clickRow(kontrolle<QListWidget>(dialog, "ListBox1"), 2, Qt::ControlModifier);
    prompter.answer(Prompter::Answer::Yes,
                    QStringLiteral("Möchten Sie die markierten Einträge wirklich löschen?"));
    kontrolle<QPushButton>(dialog, "B_Entfernen")->click();
    EXPECT_EQ(entries(kontrolle<QListWidget>(dialog, "ListBox1")), QStringList{"Rechenheft"});
    EXPECT_TRUE(kontrolle<QLineEdit>(dialog, "Edit2")->text().isEmpty());

    // A click into the entry field ends multiple selection.
    QTest::mouseClick(kontrolle<QLineEdit>(dialog, "Edit2"), Qt::LeftButton);
    EXPECT_FALSE(kontrolle<QCheckBox>(dialog, "CB_Multi")->isChecked());
    EXPECT_TRUE(kontrolle<QPushButton>(dialog, "B_Neu")->isEnabled());
}

TEST(TTrennDlg, ClearingTheWholeList) {
    ScriptedPrompter prompter;
    TTrennDlg dialog(beispielListe(), prompter);
    // The question about clearing everything is a warning. Cancel leaves all three entries.
    prompter.answer(Prompter::Answer::Cancel,
                    QStringLiteral("Möchten Sie wirklich ALLE Einträge in der Liste löschen ?"));
    kontrolle<QPushButton>(dialog, "B_ListeLoschen")->click();
    EXPECT_EQ(dialog.liste().anzahlAktiv(), 3);
    EXPECT_EQ(prompter.shown().last().kind, Message::Kind::Warning);

    // The reply is given without a message text. Yes empties the stored list, the widget and the
    // count label.
    prompter.answer(Prompter::Answer::Yes);
    kontrolle<QPushButton>(dialog, "B_ListeLoschen")->click();
    EXPECT_EQ(dialog.liste().anzahlAktiv(), 0);
    EXPECT_EQ(kontrolle<QListWidget>(dialog, "ListBox1")->count(), 0);
    EXPECT_EQ(kontrolle<QLabel>(dialog, "Label3")->text(),
              QStringLiteral("Trennwortliste (0 Einträge)"));
}

// Each block builds a fresh dialog from the same list and shares the prompter. Only
// "B_Uebernehmen" ends in Accepted. Both "B_Abbrechen" and closing the window end in Rejected.
TEST(TTrennDlg, OnlyUebernehmenAccepts) {
    ScriptedPrompter prompter;
    {
        TTrennDlg dialog(beispielListe(), prompter);
        dialog.show();
        QTest::mouseClick(kontrolle<QPushButton>(dialog, "B_Uebernehmen"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        TTrennDlg dialog(beispielListe(), prompter);
        dialog.show();
        QTest::mouseClick(kontrolle<QPushButton>(dialog, "B_Abbrechen"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        TTrennDlg dialog(beispielListe(), prompter);
        dialog.show();
        dialog.close();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}
