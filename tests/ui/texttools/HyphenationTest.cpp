// The hyphenation list in the main window: taking a word from a text, the
// preview, the dictionary dialog and LocalStr.bin.
#include "core/texttools/LocalStrFile.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/BausteinFixture.h"
#include "ui/support/Kontrolle.h"
#include "ui/textblocks/TextBoxState.h"
#include "ui/texttools/TTrennDlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <functional>

// The fixture supplies memo, typeInto, sectionText and selectPupil, and doubleClickAt adds a real
// mouse double-click inside a section box.
class HyphenationTest : public BausteinFixture {
protected:
    // Double-clicks the character at `position` of section box `page`.
    void doubleClickAt(int page, int position) {
        SectionTextBox* box = memo(page);
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(position);
        // The caret rectangle sits at the left edge of the character. Moving 3 pixels right puts
        // the click on the character itself rather than on the boundary.
        const QRect rect = box->cursorRect(cursor);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(3, 0));
    }
};

TEST_F(HyphenationTest, AHyphenatedWordIsTakenIntoTheList) {
    Hauptfenster& form = startWithLibrary();
    typeInto(1, QStringLiteral("Die Haus-auf-ga-be, die er macht."));
    EXPECT_FALSE(kontrolle<QToolButton>(form, "SB_InTrennliste")->isEnabled());
    // Position 10 of "Die Haus-auf-ga-be," is the "u" of "auf". The selection grows to the whole
    // hyphenated token, trailing comma included, and the token is also copied to the clipboard.
    doubleClickAt(1, 10); // inside "auf"
    EXPECT_EQ(memo(1)->textCursor().selectedText(), QStringLiteral("Haus-auf-ga-be,"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Haus-auf-ga-be,"));
    EXPECT_TRUE(kontrolle<QToolButton>(form, "SB_InTrennliste")->isEnabled());
    EXPECT_TRUE(kontrolle<QAction>(form, "PU_InTrennliste")->isEnabled());

    QTest::mouseClick(kontrolle<QToolButton>(form, "SB_InTrennliste"), Qt::LeftButton);
    // The entry keeps the word without hyphens, with its syllables joined by "- ". The comma goes
    // into neither field.
    EXPECT_TRUE(form.trennliste().eintrag(1).aktiv());
    EXPECT_EQ(form.trennliste().eintrag(1).Wort, QStringLiteral("Hausaufgabe"));
    EXPECT_EQ(form.trennliste().eintrag(1).Trennung, QStringLiteral("Haus- auf- ga- be"));
    // The box and the folder record both lose the hyphens but keep the comma.
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Die Hausaufgabe, die er macht."));
    EXPECT_EQ(sectionText(QStringLiteral("Albers, Klaus"), 1),
              QStringLiteral("Die Hausaufgabe, die er macht."));
    EXPECT_FALSE(kontrolle<QToolButton>(form, "SB_InTrennliste")->isEnabled());
    EXPECT_FALSE(kontrolle<QAction>(form, "PU_InTrennliste")->isEnabled());
    // Taking the word in also empties the clipboard and disables both commands again.
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

    // A word without a hyphen does not enable the command.
    doubleClickAt(1, 1);
    EXPECT_EQ(memo(1)->textCursor().selectedText(), QStringLiteral("Die"));
    EXPECT_FALSE(kontrolle<QToolButton>(form, "SB_InTrennliste")->isEnabled());
}

TEST_F(HyphenationTest, ThePreviewNeverReachesTheRecord) {
    Hauptfenster& form = startWithLibrary();
    // The list entry is "aufgabe", so the preview has to find it inside a longer word.
    form.trennliste().setze(1, QStringLiteral("aufgabe"), QStringLiteral("auf- ga- be"));
    typeInto(1, QStringLiteral("Die Hausaufgabe ist gut."));
    selectPupil(QStringLiteral("Zander, Anna (Annie)"));
    typeInto(1, QStringLiteral("Ihre Aufgaben macht sie."));
    selectPupil(QStringLiteral("Albers, Klaus"));
    // The changed flag is reset so that the spy and the Geaendert check see only what the preview
    // does.
    form.sitzung().setMappeGeaendert(false);

    memo(1)->setFocus();
    // Showing the break points is no edit, not even for a moment.
    QSignalSpy geaendert(&form.sitzung(), &Sitzung::mappeGeaendertChanged);
    kontrolle<QAction>(form, "PU_TWZeigen")->trigger();
    EXPECT_TRUE(form.hyphenationPreviewShown());
    EXPECT_EQ(geaendert.count(), 0);
    // Also inside a longer word.
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Die Hausauf- ga- be ist gut."));
    // While the preview is shown, the box cannot be edited.
    EXPECT_TRUE(memo(1)->isReadOnly());
    EXPECT_FALSE(form.mappe().Geaendert);

    // Changing the pupil ends the preview, and both records keep their plain text.
    selectPupil(QStringLiteral("Zander, Anna (Annie)"));
    EXPECT_FALSE(form.hyphenationPreviewShown());
    EXPECT_EQ(sectionText(QStringLiteral("Albers, Klaus"), 1),
              QStringLiteral("Die Hausaufgabe ist gut."));
    EXPECT_EQ(sectionText(QStringLiteral("Zander, Anna (Annie)"), 1),
              QStringLiteral("Ihre Aufgaben macht sie."));
    EXPECT_FALSE(memo(1)->isReadOnly());
    // No undo step holds the previewed text.
    for (int n = 1; n <= form.undoHistory().top(); ++n) {
        for (const TBewertungMem& abschnitt : form.undoHistory().step(n).Kind.Abschnitte)
            EXPECT_FALSE(abschnitt.Text.contains(QStringLiteral("- "))) << n;
    }
    selectPupil(QStringLiteral("Albers, Klaus"));
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Die Hausaufgabe ist gut."));

    // Changing the page ends the preview as well.
    memo(1)->setFocus();
    kontrolle<QAction>(form, "PU_TWZeigen")->trigger();
    ASSERT_TRUE(form.hyphenationPreviewShown());
    // Activating another page also switches the preview off and restores the real text.
    form.activatePage(2);
    EXPECT_FALSE(form.hyphenationPreviewShown());
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Die Hausaufgabe ist gut."));
}

// Every command that changes a section text first ends the preview and
// then acts on the real text where the caret or selection stood, so what the
// teacher sees inserted stays after a change of pupil.
TEST_F(HyphenationTest, CommandsInThePreviewActOnTheRealText) {
    const QString text = QStringLiteral("Klaus macht die Hausaufgabe gern.");
    const QString preview = QStringLiteral("Klaus macht die Hausauf- ga- be gern.");
    // start and length are positions in the previewed text. The expected results show where they
    // land in the real text: the preview's end is the real end, and 0 to 5 is "Klaus" in both.
    struct Case {
        const char* what;
        int start; // selection in the previewed text
        int length;
        std::function<void(Hauptfenster&)> command;
        QString expected;
    };
    const Case cases[] = {
        {"Einfügen", int(preview.size()), 0,
         [this](Hauptfenster& form) {
             // The library entry "Mitarbeit" is inserted with SB_ImmerAnhangen checked. The
             // expected text shows it appended after the real text, with the pupil's name.
             clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Mitarbeit"));
             kontrolle<QToolButton>(form, "SB_ImmerAnhangen")->setChecked(true);
             form.Button1Click();
         },
         text + QStringLiteral(" Klaus Mitarbeit ist gut.")},
        {"Er / Sie / Name", 0, 5, [](Hauptfenster& form) { form.SB_ErSieNameClick(); },
         QStringLiteral("Er macht die Hausaufgabe gern.")},
        {"Einfügen aus der Zwischenablage", int(preview.size()), 0,
         [](Hauptfenster& form) {
             // The expected result shows the "#" in the clipboard text replaced by the pupil's
             // name "Klaus".
             QApplication::clipboard()->setText(QStringLiteral(" # lacht gern."));
             form.M_PasteClick();
         },
         text + QStringLiteral(" Klaus lacht gern.")},
        {"Ausschneiden", 0, 6, [](Hauptfenster& form) { form.M_CutClick(); },
         QStringLiteral("macht die Hausaufgabe gern.")},
        {"Entwertungslinie", 0, 0, [](Hauptfenster& form) { form.Linie1Click(); },
         text + QStringLiteral(" /Linie/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a new form and clears the prompter script at the end, so the cases
        // share no state.
        Hauptfenster& form = startWithLibrary();
        form.trennliste().setze(1, QStringLiteral("aufgabe"), QStringLiteral("auf- ga- be"));
        typeInto(1, text);
        kontrolle<QAction>(form, "PU_TWZeigen")->trigger();
        ASSERT_EQ(memo(1)->recordText(), preview);
        // The selection is set on the previewed box through TextBoxState, as a saved text state
        // would be.
        TextState selection = TextBoxState::of(memo(1));
        selection.selectionStart = c.start;
        selection.selectionLength = c.length;
        TextBoxState::apply(memo(1), selection);

        c.command(form);
        EXPECT_FALSE(form.hyphenationPreviewShown());
        EXPECT_EQ(memo(1)->recordText(), c.expected);
        // Switching away and back shows that the change reached the folder record and not only the
        // box.
        selectPupil(QStringLiteral("Zander, Anna (Annie)"));
        EXPECT_EQ(sectionText(QStringLiteral("Albers, Klaus"), 1), c.expected);
        selectPupil(QStringLiteral("Albers, Klaus"));
        EXPECT_EQ(memo(1)->recordText(), c.expected);
        m_prompter.clearScript();
    }
}

TEST_F(HyphenationTest, OpeningAFolderEndsThePreview) {
    Hauptfenster& form = startWithLibrary();
    form.trennliste().setze(1, QStringLiteral("aufgabe"), QStringLiteral("auf- ga- be"));
    typeInto(1, QStringLiteral("Die Hausaufgabe ist gut."));
    memo(1)->setFocus();
    kontrolle<QAction>(form, "PU_TWZeigen")->trigger();
    ASSERT_TRUE(form.hyphenationPreviewShown());
    // Yes answers the save prompt, and the file answer reopens the same folder path, so the folder
    // is saved during the preview and then read back.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("Zeugnismappe speichern"))
        .openFileAnswer(m_folderPath);
    form.Klasseffnen1Click();
    EXPECT_FALSE(form.hyphenationPreviewShown());
    EXPECT_FALSE(memo(1)->isReadOnly());
    // The folder was saved without the preview and reads back so.
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Die Hausaufgabe ist gut."));
    // Nothing of the old preview comes back into another pupil's text.
    selectPupil(QStringLiteral("Berg, Anna Lena"));
    EXPECT_TRUE(sectionText(QStringLiteral("Berg, Anna Lena"), 1).isEmpty());
    EXPECT_EQ(sectionText(QStringLiteral("Albers, Klaus"), 1),
              QStringLiteral("Die Hausaufgabe ist gut."));
}

TEST_F(HyphenationTest, TheDictionaryDialogWorksOnACopy) {
    Hauptfenster& form = startWithLibrary();
    form.trennliste().setze(1, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- aufgabe"));
    bool shown = false;
    // The hook gets a list equal to the form's. Returning false leaves the form's list as it was,
    // and returning true takes the hook's changes.
    form.runWoerterbuch = [&](TTrennliste& liste) {
        shown = true;
        EXPECT_EQ(liste, form.trennliste());
        liste.setze(2, QStringLiteral("Rechenheft"), QStringLiteral("Rechen- heft"));
        return false; // cancelled
    };
    kontrolle<QAction>(form, "Silbentrennungbearbeiten1")->trigger();
    EXPECT_TRUE(shown);
    // The cancelled edit left entry 2 inactive.
    EXPECT_FALSE(form.trennliste().eintrag(2).aktiv());

    form.runWoerterbuch = [](TTrennliste& liste) {
        liste.setze(2, QStringLiteral("Rechenheft"), QStringLiteral("Rechen- heft"));
        return true;
    };
    kontrolle<QAction>(form, "Silbentrennungbearbeiten1")->trigger();
    EXPECT_EQ(form.trennliste().eintrag(2).Trennung, QStringLiteral("Rechen- heft"));
}

TEST_F(HyphenationTest, F7OpensTheRealDialogAndTakesItsListOnUebernehmen) {
    Hauptfenster& form = startWithLibrary();
    form.trennliste().setze(3, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- aufgabe"));
    // trigger does not return while the modal dialog is open, so the timer fills in and closes the
    // dialog from inside its event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TTrennDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        kontrolle<QLineEdit>(*dialog, "Edit2")->setText(QStringLiteral("Re-chen-heft"));
        kontrolle<QPushButton>(*dialog, "B_Neu")->click();
        kontrolle<QPushButton>(*dialog, "B_Uebernehmen")->click();
    });
    kontrolle<QAction>(form, "Silbentrennungbearbeiten1")->trigger();
    // The list now holds 2 active entries: the one in entry 3 and the word added with B_Neu.
    EXPECT_EQ(form.trennliste().anzahlAktiv(), 2);
    EXPECT_NE(form.trennliste().eintragMitWort(QStringLiteral("Rechenheft")), 0);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TTrennDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        kontrolle<QLineEdit>(*dialog, "Edit2")->setText(QStringLiteral("Ma-the"));
        kontrolle<QPushButton>(*dialog, "B_Neu")->click();
        // B_Abbrechen discards "Ma-the", so the count stays at 2.
        kontrolle<QPushButton>(*dialog, "B_Abbrechen")->click();
    });
    kontrolle<QAction>(form, "Silbentrennungbearbeiten1")->trigger();
    EXPECT_EQ(form.trennliste().anzahlAktiv(), 2);
}

TEST_F(HyphenationTest, TheListSurvivesARestart) {
    TTrennliste liste;
    liste.setze(1, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- auf- ga- be"));
    // The list file is written before the form starts, so the form loads it at startup.
    ASSERT_TRUE(LocalStrFile::write(liste, LocalStrFile::pfad(m_home.path())).ok);
    Hauptfenster& form = startWithLibrary();
    EXPECT_EQ(form.trennliste().eintrag(1).Trennung, QStringLiteral("Haus- auf- ga- be"));
    typeInto(1, QStringLiteral("Das Re-chen-heft"));
    memo(1)->setFocus();
    // Position 8 of "Das Re-chen-heft" is the "h" of "chen", so the double-click selects
    // "Re-chen-heft".
    doubleClickAt(1, 8);
    kontrolle<QAction>(form, "PU_InTrennliste")->trigger();
    EXPECT_EQ(memo(1)->recordText(), QStringLiteral("Das Rechenheft"));

    // Quitting is confirmed and saving the folder is declined, yet LocalStrFile is written on
    // close. Read back, it holds the new word in entry 2.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("wirklich beenden"))
        .answer(Prompter::Answer::No, QStringLiteral("Zeugnismappe speichern"));
    ASSERT_TRUE(form.close());
    const LocalStrFile::ReadResult gelesen = LocalStrFile::read(LocalStrFile::pfad(m_home.path()));
    ASSERT_TRUE(gelesen.ok);
    EXPECT_EQ(gelesen.liste.anzahlAktiv(), 2);
    EXPECT_EQ(gelesen.liste.eintrag(2).Trennung, QStringLiteral("Re- chen- heft"));
}
