// Editing one pupil at a time in the main window.
#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/SectionPages.h"
#include "ui/classfolder/GradeField.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/Kontrolle.h"
#include "ui/support/ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

namespace {

// kCr is a lone carriage return (character 13); the expected message in
// EmptyFieldSearchOnAFullFolderSaysSoAndReturns is built from it, so that test demands bare CR
// between the message's lines, not CR LF.
const QString kCr(QChar(13));

} // namespace

// Each test builds a class from beispielKlasse, writes it as a folder file and opens a main window
// on it; m_path keeps that file so a test can read it back with KlasseFile::lesen or reopen it
// with startForm after m_form.reset().
class PupilEditingTest : public ShellFixture {
protected:
    // The optional change is applied before writeFolder, so the window reads the altered class
    // from disk rather than being patched afterwards; an empty std::function, the default, skips
    // it. writeSettings runs before startForm so the window starts with those settings.
    Hauptfenster& openBeispiel(const std::function<void(TKlasse&)>& change = {}) {
        TKlasse klasse = beispielKlasse();
        if (change)
            change(klasse);
        m_path = writeFolder(klasse);
        writeSettings();
        return startForm(m_path);
    }
    // Only pages actually inserted into PageControl1 are listed, in tab order, so a section page
    // the folder does not show is absent here even though its widget exists.
    QStringList tabTitles() const {
        QStringList titles;
        for (int i = 0; i < kontrolle<QTabWidget>(*m_form, "PageControl1")->count(); ++i)
            titles << kontrolle<QTabWidget>(*m_form, "PageControl1")->tabText(i);
        return titles;
    }
    // Set by each openBeispiel; reused to reopen the same folder in a fresh window and to read the
    // saved file back.
    QString m_path;
};

// Tabs follow the heading slots: the grades page TabSheet9 must sit at index 2 and TabSheet10 at
// index 3, while TabSheet3 is kept out of the tab widget altogether.
TEST_F(PupilEditingTest, ZensurenHeadingInSlotThreeTakesTheThirdTab) {
    Hauptfenster& form = openBeispiel();
    EXPECT_EQ(tabTitles(), (QStringList{"Arbeitsverhalten", "Sozialverhalten", "Zensuren",
                                        "Wahlkurse", "Bemerkungen"}));
    EXPECT_EQ(kontrolle<QTabWidget>(form, "PageControl1")->widget(2),
              kontrolle<QWidget>(form, "TabSheet9"));
    EXPECT_EQ(kontrolle<QTabWidget>(form, "PageControl1")->widget(3),
              kontrolle<QWidget>(form, "TabSheet10"));
    // No text page for the grade section itself.
    EXPECT_EQ(
        kontrolle<QTabWidget>(form, "PageControl1")->indexOf(kontrolle<QWidget>(form, "TabSheet3")),
        -1);
    // A freshly opened window starts on page number 1.
    EXPECT_EQ(form.activePageNumber(), 1);
}

TEST_F(PupilEditingTest, CoursesTabOnlyWithCourseSupport) {
    // KurseUnterstuetzen is cleared before the folder is written, so the Wahlkurse tab is never
    // created; the other four keep their order.
    openBeispiel([](TKlasse& k) { k.Daten.KurseUnterstuetzen = 0; });
    EXPECT_EQ(tabTitles(),
              (QStringList{"Arbeitsverhalten", "Sozialverhalten", "Zensuren", "Bemerkungen"}));
}

// Each case replaces the whole text of Edit100, types the input and presses Return, since
// conversion happens only when the field is left. "7" gives " n. t." with a leading space, "["
// gives "[kein Druck]", and "Bem." stays as typed.
TEST_F(PupilEditingTest, TypedGradesShowTheirWords) {
    Hauptfenster& form = openBeispiel();
    form.activatePage(kSeiteZensuren);
    GradeField* deutsch = widget<GradeField>("Edit100");
    EXPECT_EQ(deutsch->text(), QStringLiteral("gut")); // stored "2"
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"2", "gut"}, Case{"7", " n. t."}, Case{"8", "/Linie/"},
                          Case{"[", "[kein Druck]"}, Case{"Bem.", "Bem."}}) {
        // selectAll makes the typed input replace the previous case's text instead of being
        // appended to it.
        deutsch->setFocus();
        deutsch->selectAll();
        QTest::keyClicks(deutsch, QString::fromUtf8(c.typed));
        // Converted when the field is left (here with Enter).
        QTest::keyClick(deutsch, Qt::Key_Return);
        EXPECT_EQ(deutsch->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // Checked once after all cases, since the edits together must have marked the folder as
    // changed.
    EXPECT_TRUE(form.mappe().Geaendert);
}

// A grade is converted once, when its field is left; shown and stored form
// agree from then on, also after the pupil was shown again and saved.
TEST_F(PupilEditingTest, AGradeIsConvertedOnceWhenTheFieldIsLeft) {
    // words sets ZensurenAlsText for the folder. In digit mode "gut" becomes "  2" and "nicht
    // erteilt" becomes " n. e.", the same as "0"; in word mode "ne" becomes "nicht erteilt".
    struct Case {
        bool words;
        const char* typed;
        const char* shown;
    };
    // Every case opens a new window on a freshly written folder, because the mode can only be set
    // through the class data before writing.
    for (const Case& c :
         {Case{true, "0", " n. e."}, Case{true, "7", " n. t."}, Case{true, "ne", "nicht erteilt"},
          Case{true, "3", "befriedigend"}, Case{false, "0", " n. e."}, Case{false, "gut", "  2"},
          Case{false, "nicht erteilt", " n. e."}}) {
        // The loop runs seven cases, so each failure is tagged with the typed text and the mode.
        SCOPED_TRACE(std::string(c.typed) + (c.words ? " words" : " digits"));
        Hauptfenster& form = openBeispiel([&](TKlasse& k) { k.Daten.ZensurenAlsText = c.words; });
        form.activatePage(kSeiteZensuren);
        GradeField* deutsch = widget<GradeField>("Edit100");
        deutsch->setFocus();
        deutsch->selectAll();
        QTest::keyClicks(deutsch, QString::fromUtf8(c.typed));
        // Enter leaves the field for the next one.
        QTest::keyClick(deutsch, Qt::Key_Return);
        EXPECT_EQ(deutsch->text(), QString::fromUtf8(c.shown));

        // The first pupil of the list ("Albers, Ben") is shown.
        const int albers = form.shownSlot();
        // The ASSERT guards the indexing into Kinder below; the slot is taken before any switch of
        // pupil.
        ASSERT_EQ(albers, slotOf(QStringLiteral("Albers, Ben")));
        // Switching to another pupil writes Ben's fields back into mappe(); the stored grade must
        // equal the shown form, not the typed input.
        selectPupil(QStringLiteral("Meyer, Clara"));
        EXPECT_EQ(form.mappe().Klasse.Kinder[size_t(albers)].Zensuren[0],
                  QString::fromUtf8(c.shown));
        // Showing Ben again fills Edit100 from the stored value, which must read the same and not
        // be converted a second time.
        selectPupil(QStringLiteral("Albers, Ben"));
        EXPECT_EQ(deutsch->text(), QString::fromUtf8(c.shown));
        // Saved and opened again, still the same.
        ASSERT_TRUE(form.Klassespeichern1Click());
        EXPECT_EQ(form.mappe().Klasse.Kinder[size_t(albers)].Zensuren[0],
                  QString::fromUtf8(c.shown));
        // The first window is dropped before startForm reopens m_path, so the final check reads
        // the value as it came from the file.
        m_form.reset();
        Hauptfenster& again = startForm(m_path);
        again.activatePage(kSeiteZensuren);
        EXPECT_EQ(widget<GradeField>("Edit100")->text(), QString::fromUtf8(c.shown));
    }
}

// With ZensurenAlsText at 0, Edit101 shows "  2", padded to three characters; typing "5" and
// pressing Return gives "  5".
TEST_F(PupilEditingTest, DigitsModeShowsPaddedDigits) {
    Hauptfenster& form = openBeispiel([](TKlasse& k) { k.Daten.ZensurenAlsText = 0; });
    form.activatePage(kSeiteZensuren);
    GradeField* mathe = widget<GradeField>("Edit101");
    EXPECT_EQ(mathe->text(), QStringLiteral("  2")); // stored "gut"
    mathe->setFocus();
    mathe->selectAll();
    QTest::keyClicks(mathe, QStringLiteral("5"));
    QTest::keyClick(mathe, Qt::Key_Return);
    EXPECT_EQ(mathe->text(), QStringLiteral("  5"));
}

// Enter moves focus only among visible grade fields. Edit119 is hidden, so Enter in Edit110 wraps
// to Edit100, and Enter in Edit102 skips the hidden fields up to Edit110.
TEST_F(PupilEditingTest, EnterInTheLastGradeFieldWrapsToTheFirst) {
    Hauptfenster& form = openBeispiel();
    form.activatePage(kSeiteZensuren);
    // Visible fields: Edit100, Edit101, Edit102 (var2), Edit110 (Sport).
    GradeField* last = widget<GradeField>("Edit110");
    // These two asserts pin the layout the wrap relies on: Edit110 shown, Edit119 not.
    ASSERT_TRUE(last->isVisibleTo(kontrolle<QWidget>(form, "GradesCanvas")));
    ASSERT_FALSE(
        widget<GradeField>("Edit119")->isVisibleTo(kontrolle<QWidget>(form, "GradesCanvas")));
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), widget<GradeField>("Edit100"));
    QTest::keyClick(widget<GradeField>("Edit102"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), last);
    // Enter moves and types nothing.
    EXPECT_EQ(widget<GradeField>("Edit102")->text(), QStringLiteral("befriedigend"));
}

// The variant combo ComboBox10 is shown where the subject label Label102 would be, while ComboBox9
// stays hidden. It holds two entries with "Religion" current, and it sits on Edit102's row: same
// top edge, its right edge left of the field.
TEST_F(PupilEditingTest, VariantBoxStandsOverItsSubjectLabel) {
    Hauptfenster& form = openBeispiel();
    form.activatePage(kSeiteZensuren);
    auto* variante = widget<QComboBox>("ComboBox10");
    EXPECT_TRUE(variante->isVisibleTo(kontrolle<QWidget>(form, "GradesCanvas")));
    EXPECT_FALSE(widget<QLabel>("Label102")->isVisibleTo(kontrolle<QWidget>(form, "GradesCanvas")));
    EXPECT_FALSE(
        widget<QComboBox>("ComboBox9")->isVisibleTo(kontrolle<QWidget>(form, "GradesCanvas")));
    EXPECT_EQ(variante->currentText(), QStringLiteral("Religion"));
    EXPECT_EQ(variante->count(), 2); // "Werte und Normen", "Religion"
    EXPECT_EQ(variante->geometry().top(), widget<GradeField>("Edit102")->geometry().top());
    EXPECT_LT(variante->geometry().right(), widget<GradeField>("Edit102")->geometry().left());
}

// Three edits are made before the switch of pupil: text appended in Memo1, a Return and "Neu" in
// Memo2 on page 2, and "3" in Edit110 without pressing Return. The switch must store all three.
TEST_F(PupilEditingTest, EditsSurviveSwitchingPupilsPagesAndSaving) {
    Hauptfenster& form = openBeispiel();
    ASSERT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Albers, Ben"));
    SectionTextBox* memo1 = widget<SectionTextBox>("Memo1");
    memo1->setFocus();
    memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo1, QStringLiteral(" Sehr gut"));
    // Another page, then another pupil: nothing is lost.
    form.activatePage(2);
    SectionTextBox* memo2 = widget<SectionTextBox>("Memo2");
    memo2->setFocus();
    memo2->moveCursor(QTextCursor::End);
    // The Return typed here is stored as CR LF, as the expected Abschnitte[1] text below shows.
    QTest::keyClick(memo2, Qt::Key_Return);
    QTest::keyClicks(memo2, QStringLiteral("Neu"));
    form.activatePage(kSeiteZensuren);
    GradeField* sport = widget<GradeField>("Edit110");
    sport->selectAll();
    QTest::keyClicks(sport, QStringLiteral("3"));
    selectPupil(QStringLiteral("Meyer, Clara"));
    EXPECT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Meyer, Clara"));

    // Ben is found through slotOf, so the slot number is not taken for granted.
    const TKindMem& ben = form.mappe().Klasse.Kinder[size_t(slotOf(QStringLiteral("Albers, Ben")))];
    EXPECT_EQ(ben.Abschnitte[0].Text, QStringLiteral("Arbeitet gern mit. Sehr gut"));
    EXPECT_EQ(ben.Abschnitte[1].Text,
              "Hilft anderen." + QString("\r\n") + "Ist freundlich.\r\nNeu");
    // Index 10 is the grade edited through Edit110. Although Return was never pressed there, the
    // "3" is stored converted as "befriedigend", so leaving the pupil also converts.
    EXPECT_EQ(ben.Zensuren[10], QStringLiteral("befriedigend"));
    EXPECT_TRUE(form.mappe().Geaendert);

    // Saved and read back.
    ASSERT_TRUE(form.Klassespeichern1Click());
    // A successful save clears Geaendert.
    EXPECT_FALSE(form.mappe().Geaendert);
    // The file is read without the window, with empty second and third arguments; status must be
    // Ok before any record is indexed.
    const KlasseFile::LeseErgebnis back = KlasseFile::lesen(m_path, {}, {});
    ASSERT_EQ(back.status, KlasseFile::Status::Ok);
    // Ben's slot in the read-back class is found by his list entry in NachnameVorname order;
    // ASSERT_GT treats a slot of 0 or below as not found before indexing.
    const int slot = slotZumListeneintrag(back.klasse, QStringLiteral("Albers, Ben"),
                                          NamensFolge::NachnameVorname);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(back.klasse.Kinder[size_t(slot)].Abschnitte[0].Text,
              QStringLiteral("Arbeitet gern mit. Sehr gut"));
    EXPECT_EQ(back.klasse.Kinder[size_t(slot)].Zensuren[10], QStringLiteral("befriedigend"));

    // A new window opens the saved folder with the edits.
    m_form.reset();
    Hauptfenster& again = startForm(m_path);
    again.activatePage(2);
    EXPECT_EQ(kontrolle<QLabel>(again, "Label1")->text(), QStringLiteral("Albers, Ben"));
    // toPlainText gives LF line ends, so the stored CR LF before "Neu" shows up here as "\n".
    EXPECT_TRUE(widget<SectionTextBox>("Memo2")->toPlainText().endsWith(QStringLiteral("\nNeu")));
}

// Two pupils of the same name: each list entry shows and edits its own
// pupil, told apart by the date of birth.
TEST_F(PupilEditingTest, TwoPupilsOfTheSameNameHaveAnEntryEach) {
    // Renaming Kinder[3] to a second Ben Albers removes the "Meyer, Clara" entry, and the two Bens
    // are listed with their dates of birth appended.
    Hauptfenster& form = openBeispiel([](TKlasse& k) {
        k.Kinder[3].Vorname = QStringLiteral("Ben");
        k.Kinder[3].Nachname = QStringLiteral("Albers");
        k.Kinder[3].Abschnitte[0].Text = QStringLiteral("Der dritte.");
    });
    QStringList entries;
    for (int row = 0; row < kontrolle<QListWidget>(form, "ListBox2")->count(); ++row)
        entries << kontrolle<QListWidget>(form, "ListBox2")->item(row)->text();
    EXPECT_EQ(entries, (QStringList{"Albers, Ben (02.05.1991)", "Albers, Ben (03.05.1991)",
                                    "Zander, Anna (Anni)"}));

    // One Memo1 control serves every pupil, so the same pointer is used across the switches.
    auto* memo1 = widget<SectionTextBox>("Memo1");
    selectPupil(QStringLiteral("Albers, Ben (03.05.1991)"));
    // dritte is the slot behind the entry dated 03.05.1991; " Neu." is typed into that pupil's
    // text only.
    const int dritte = form.shownSlot();
    EXPECT_EQ(memo1->recordText(), QStringLiteral("Der dritte."));
    EXPECT_EQ(kontrolle<QLabel>(form, "Label2")->text(), QStringLiteral("( w / 03.05.1991 )"));
    memo1->setFocus();
    memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo1, QStringLiteral(" Neu."));

    // Switching to the other Ben stores Memo1 into slot dritte and shows slot zweite; the two
    // slots must differ, so the entries are not resolved by name alone.
    selectPupil(QStringLiteral("Albers, Ben (02.05.1991)"));
    const int zweite = form.shownSlot();
    EXPECT_NE(zweite, dritte);
    EXPECT_EQ(memo1->recordText(), QStringLiteral("Arbeitet gern mit."));
    EXPECT_EQ(kontrolle<QLabel>(form, "Label2")->text(), QStringLiteral("( m / 02.05.1991 )"));
    EXPECT_EQ(form.mappe().Klasse.Kinder[size_t(dritte)].Abschnitte[0].Text,
              QStringLiteral("Der dritte. Neu."));
    EXPECT_EQ(form.mappe().Klasse.Kinder[size_t(zweite)].Abschnitte[0].Text,
              QStringLiteral("Arbeitet gern mit."));
    // Going back must resolve the dated entry to the same slot and show the edited text.
    selectPupil(QStringLiteral("Albers, Ben (03.05.1991)"));
    EXPECT_EQ(form.shownSlot(), dritte);
    EXPECT_EQ(memo1->recordText(), QStringLiteral("Der dritte. Neu."));
}

// Leaving Ben for Clara without touching this section must leave its text exactly as written, with
// the bare CR, bare LF and CR LF breaks all kept.
TEST_F(PupilEditingTest, UntouchedTextsKeepTheirLineBreaksExactly) {
    Hauptfenster& form = openBeispiel([](TKlasse& k) {
        k.Kinder[2].Abschnitte[3].Text = QStringLiteral("eins\rzwei\ndrei\r\nvier");
    });
    selectPupil(QStringLiteral("Meyer, Clara"));
    EXPECT_EQ(form.mappe()
                  .Klasse.Kinder[size_t(slotOf(QStringLiteral("Albers, Ben")))]
                  .Abschnitte[3]
                  .Text,
              QStringLiteral("eins\rzwei\ndrei\r\nvier"));
}

// "#" typed in a text box inserts the shown pupil's first name; for the entry "Zander, Anna
// (Anni)" that is "Anna", without the bracketed part.
TEST_F(PupilEditingTest, HashKeyInsertsTheCleanedFirstName) {
    Hauptfenster& form = openBeispiel();
    selectPupil(QStringLiteral("Zander, Anna (Anni)"));
    SectionTextBox* memo = widget<SectionTextBox>("Memo1");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral(" #arbeitet"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Arbeitet gern mit. Anna arbeitet"));
    // form is only needed to open the window, so it is marked unused.
    Q_UNUSED(form);
}

// "/" typed into an empty box becomes the whole void marker text; once the box holds text, a slash
// stays a slash.
TEST_F(PupilEditingTest, SlashInAnEmptyBoxGivesTheVoidMarker) {
    openBeispiel();
    SectionTextBox* memo = widget<SectionTextBox>("Memo1");
    memo->clear();
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("/"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("/Feld in Formular entwerten/"));
    // In a box with text a slash is a slash.
    memo->setPlainText(QStringLiteral("und"));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("/oder"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("und/oder"));
}

TEST_F(PupilEditingTest, SeparatorsAndForeignCharactersAreRefused) {
    Hauptfenster& form = openBeispiel();
    SectionTextBox* memo = widget<SectionTextBox>("Memo1");
    memo->clear();
    memo->setFocus();
    // "<", ">" and "|" are dropped as they are typed.
    QTest::keyClicks(memo, QStringLiteral("a<b>c|d"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcd"));
    // Pasted text loses what Windows-1252 cannot store, and the status line says so.
    QApplication::clipboard()->setText(QStringLiteral("x→y€"));
    form.M_PasteClick();
    // "→" is lost and "€" kept, and the paste also turns the box's leading "a" into "A".
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Abcdxy€"));
    EXPECT_TRUE(kontrolle<QLabel>(form, "StatusPanel1")->text().contains(QStringLiteral("→")));

    form.activatePage(kSeiteZensuren);
    GradeField* grade = widget<GradeField>("Edit100");
    grade->clear();
    grade->setFocus();
    // The grade field drops "|" as well, so only "1" is converted, to "sehr gut".
    QTest::keyClicks(grade, QStringLiteral("1|"));
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->text(), QStringLiteral("sehr gut"));
    auto* course = widget<QComboBox>("ComboBox1");
    course->lineEdit()->clear();
    // The editable course combo also drops "<".
    QTest::keyClicks(course->lineEdit(), QStringLiteral("Chor<"));
    EXPECT_EQ(course->currentText(), QStringLiteral("Chor"));
}

// Copy puts "#" in place of the shown pupil's first name "Anna". Pasting for Ben replaces "#" with
// "Ben" and "Sie" with "Er".
TEST_F(PupilEditingTest, CopyMakesATextBausteinAndPasteFitsThePupil) {
    Hauptfenster& form = openBeispiel();
    selectPupil(QStringLiteral("Zander, Anna (Anni)"));
    SectionTextBox* memo = widget<SectionTextBox>("Memo1");
    memo->setPlainText(QStringLiteral("Anna hilft gern. Sie ist fleißig."));
    memo->setFocus();
    memo->selectAll();
    form.M_CopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("# hilft gern. Sie ist fleißig."));

    selectPupil(QStringLiteral("Albers, Ben"));
    memo->setFocus();
    memo->clear();
    form.M_PasteClick();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Ben hilft gern. Er ist fleißig."));
}

TEST_F(PupilEditingTest, CounterAndGauge) {
    Hauptfenster& form = openBeispiel();
    // Ben: 18 + 31 + 6 = 55 characters; the first page's box holds 18.
    EXPECT_EQ(widget<QLabel>("Label3")->text(), QStringLiteral("18/ 55"));
    auto* gauge = widget<QProgressBar>("ProgressBar1");
    // 34 * 90 = 3060.
    EXPECT_EQ(gauge->maximum(), 34 * 90);
    // Sections 1, 2, 4 add a line each; grades: left 3 subjects (4), right 1 (1) + 2 = 6;
    // courses: one compulsory course: 1 + 2 = 3.
    EXPECT_EQ(gauge->value(), (3 + 6 + 3) * 90 + 55);
    form.activatePage(kSeiteZensuren);
    // The grades page has no text box, so the counter is blank there.
    EXPECT_EQ(widget<QLabel>("Label3")->text(), QString());
}

// With the class list focused, Right and Left step through the shown pages: 1 to 2, then to
// kSeiteZensuren, then back to 2; Down moves on to the next pupil.
TEST_F(PupilEditingTest, ArrowKeysInTheClassListTurnThePages) {
    Hauptfenster& form = openBeispiel();
    auto* list = widget<QListWidget>("ListBox2");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(form.activePageNumber(), 2);
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(form.activePageNumber(), kSeiteZensuren);
    QTest::keyClick(list, Qt::Key_Left);
    EXPECT_EQ(form.activePageNumber(), 2);
    // Up and down move through the pupils.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Meyer, Clara"));
}

// The copy action and its toolbar button are enabled on a text page but disabled on the grades
// page, and so is SB_LetztesZeugnis.
TEST_F(PupilEditingTest, EditingCommandsFollowThePage) {
    Hauptfenster& form = openBeispiel();
    EXPECT_TRUE(kontrolle<QAction>(form, "M_Copy")->isEnabled());
    EXPECT_TRUE(kontrolle<QToolButton>(form, "Kopieren")->isEnabled());
    form.activatePage(kSeiteZensuren);
    EXPECT_FALSE(kontrolle<QAction>(form, "M_Copy")->isEnabled());
    EXPECT_FALSE(kontrolle<QToolButton>(form, "Kopieren")->isEnabled());
    EXPECT_FALSE(kontrolle<QToolButton>(form, "SB_LetztesZeugnis")->isEnabled());
}

// Before writing, Kinder[1] is Anna and Kinder[3] is Clara; once the folder is read back, the
// slots follow list order, as the ASSERT on Clara confirms.
TEST_F(PupilEditingTest, EmptyFieldSearchStartsAtTheFirstSlot) {
    // The folder read holds the pupils in list order: Ben 1, Clara 2, Anna 3.
    Hauptfenster& form = openBeispiel([](TKlasse& k) {
        k.Kinder[1].Zensuren[10].clear();                      // Anna: Sport empty
        // A text of blanks only counts as empty.
        k.Kinder[3].Abschnitte[1].Text = QStringLiteral("  "); // Clara: blank text
    });
    ASSERT_EQ(slotOf(QStringLiteral("Meyer, Clara")), 2);
    selectPupil(QStringLiteral("Zander, Anna (Anni)"));
    // The search starts at slot 1 whichever pupil is shown, so from Anna it first finds Clara's
    // blank text on page 2, without a message.
    form.LeereFeldersuchen1Click();
    EXPECT_TRUE(m_prompter.shown().isEmpty());
    EXPECT_EQ(form.currentSlot(), 2);
    EXPECT_EQ(form.activePageNumber(), 2);
    EXPECT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Meyer, Clara"));

    // With Clara's text filled, the search goes on to Anna's grade.
    widget<SectionTextBox>("Memo2")->setPlainText(QStringLiteral("Ist hilfsbereit."));
    form.LeereFeldersuchen1Click();
    EXPECT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Zander, Anna (Anni)"));
    EXPECT_EQ(form.activePageNumber(), kSeiteZensuren);
}

TEST_F(PupilEditingTest, EmptyFieldSearchOnAFullFolderSaysSoAndReturns) {
    Hauptfenster& form = openBeispiel();
    selectPupil(QStringLiteral("Meyer, Clara"));
    // The Ok answer is queued for the message the search shows when it finds nothing.
    m_prompter.answer(Prompter::Answer::Ok);
    form.LeereFeldersuchen1Click();
    ASSERT_EQ(m_prompter.messageTexts().size(), 1);
    EXPECT_EQ(m_prompter.messageTexts()[0],
              "Eine leere Bewertungstextbox oder ein leeres Zensurenfeld wurde nicht gefunden." +
                  kCr + kCr +
                  "Achtung: Wahlpflichtkurse und wahlfreie Kurse werden nicht durchsucht, " + kCr +
                  "da hier leere Felder erlaubt sind.");
    // After the message, the shown pupil is still the one the search started from.
    EXPECT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Meyer, Clara"));
}

// Each answer is given with a text from its question: Yes for the texts, Cancel for the grades,
// Yes for the course grades. Each prompt shown must be a warning with a Help button.
TEST_F(PupilEditingTest, ClearingAllAsksThreeQuestions) {
    Hauptfenster& form = openBeispiel();
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("ALLE Bewertungstexte"))
        .answer(Prompter::Answer::Cancel, QStringLiteral("ALLE Fachzensuren"))
        .answer(Prompter::Answer::Yes, QStringLiteral("ALLE Wahl-Zensuren"));
    form.Zeugnismappekomplettleeren1Click();
    for (const auto& shown : m_prompter.shown()) {
        EXPECT_EQ(shown.kind, Message::Kind::Warning);
        EXPECT_TRUE(shown.buttons.testFlag(Prompter::Button::Help));
    }
    const TKlasse& k = form.mappe().Klasse;
    // Slots 1 to 3 cover every pupil: texts and course names are emptied, while grades and
    // Varianten[1] are kept because that question was cancelled.
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(k.Kinder[size_t(slot)].Abschnitte[0].Text.isEmpty());
        EXPECT_FALSE(k.Kinder[size_t(slot)].Zensuren[0].isEmpty());
        EXPECT_EQ(k.Kinder[size_t(slot)].Varianten[1], QStringLiteral("Religion"));
        EXPECT_TRUE(k.Kinder[size_t(slot)].Wahlpflicht[0].Kurs.isEmpty());
    }
    // The shown pupil's controls show the cleared record.
    EXPECT_TRUE(widget<SectionTextBox>("Memo1")->toPlainText().isEmpty());
    EXPECT_TRUE(form.mappe().Geaendert);
}

// Clearing on the open grades page empties the grades and the variants but leaves the text
// sections alone.
TEST_F(PupilEditingTest, ClearingTheOpenGradesPageAlsoEmptiesVariants) {
    Hauptfenster& form = openBeispiel();
    form.activatePage(kSeiteZensuren);
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("ALLE Fachzensuren"));
    form.BewertungsthemabeiallenSchlernleeren1Click();
    const TKlasse& k = form.mappe().Klasse;
    EXPECT_TRUE(k.Kinder[3].Zensuren[10].isEmpty());
    EXPECT_TRUE(k.Kinder[3].Varianten[1].isEmpty());
    EXPECT_EQ(k.Kinder[3].Abschnitte[0].Text, QStringLiteral("Arbeitet gern mit."));
}

// A cancelled clear leaves every text and Geaendert untouched. A second call answered Yes empties
// only the section on page 2, Abschnitte[1], and keeps Abschnitte[0].
TEST_F(PupilEditingTest, ClearingTheOpenSectionCancelledChangesNothing) {
    Hauptfenster& form = openBeispiel();
    form.activatePage(2);
    m_prompter.answer(Prompter::Answer::Cancel,
                      QStringLiteral("den aufgeschlagenen Bewertungsabschnitt"));
    form.BewertungsthemabeiallenSchlernleeren1Click();
    EXPECT_FALSE(form.mappe().Klasse.Kinder[1].Abschnitte[1].Text.isEmpty());
    EXPECT_FALSE(form.mappe().Geaendert);
    m_prompter.answer(Prompter::Answer::Yes);
    form.BewertungsthemabeiallenSchlernleeren1Click();
    EXPECT_TRUE(form.mappe().Klasse.Kinder[1].Abschnitte[1].Text.isEmpty());
    EXPECT_FALSE(form.mappe().Klasse.Kinder[1].Abschnitte[0].Text.isEmpty());
}

// Voiding asks first: Cancel keeps the text, while Yes replaces the whole box with the marker.
// Linie1Click appends " /Linie/" after the existing text.
TEST_F(PupilEditingTest, VoidMarkerCommands) {
    Hauptfenster& form = openBeispiel();
    SectionTextBox* memo = widget<SectionTextBox>("Memo1");
    m_prompter.answer(Prompter::Answer::Cancel, QStringLiteral("Entwertungslinie"));
    form.FeldinFormularentwerten1Click();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Arbeitet gern mit."));
    m_prompter.answer(Prompter::Answer::Yes);
    form.FeldinFormularentwerten1Click();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("/Feld in Formular entwerten/"));
    memo->setPlainText(QStringLiteral("Gut."));
    form.Linie1Click();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Gut. /Linie/"));
}

TEST_F(PupilEditingTest, LastHalfYearsTextComesFromTheTemplate) {
    // A second folder, Alt.zkd, is written with a changed first text for Kinder[2] and serves as
    // the template through VorlageDatei.
    TKlasse alt = beispielKlasse();
    alt.Kinder[2].Abschnitte[0].Text = QStringLiteral("Im letzten Halbjahr: fleißig.");
    const QString vorlage = writeFolder(alt, QStringLiteral("Alt.zkd"));
    Hauptfenster& form = openBeispiel([&](TKlasse& k) { k.Daten.VorlageDatei = vorlage; });
    ASSERT_TRUE(form.hasVorlage());
    EXPECT_TRUE(kontrolle<QToolButton>(form, "SB_LetztesZeugnis")->isEnabled());
    // The shown pupil's text from the template appears in MemoX in red.
    form.SB_LetztesZeugnisClick();
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->toPlainText(),
              QStringLiteral("Im letzten Halbjahr: fleißig."));
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->palette().color(QPalette::Text),
              QColor(Qt::red));
    // The next pupil brings the middle box back.
    selectPupil(QStringLiteral("Meyer, Clara"));
    EXPECT_NE(kontrolle<SectionTextBox>(form, "MemoX")->toPlainText(),
              QStringLiteral("Im letzten Halbjahr: fleißig."));
    // A heading the template lacks is said for a moment.
    form.activatePage(4);
    // The waiter total is taken first, so only the wait caused by the next click is measured: 1500
    // ms.
    const int waited = m_waiter.totalMilliseconds;
    // The open tab gets a heading the template lacks; after the wait, MemoX no longer holds the
    // message.
    kontrolle<QTabWidget>(*m_form, "PageControl1")
        ->setTabText(kontrolle<QTabWidget>(*m_form, "PageControl1")->currentIndex(),
                     QStringLiteral("Neu"));
    form.SB_LetztesZeugnisClick();
    EXPECT_EQ(m_waiter.totalMilliseconds - waited, 1500);
    EXPECT_NE(kontrolle<SectionTextBox>(form, "MemoX")->toPlainText(),
              QStringLiteral("Dieser Bewertungstitel existiert in der alten Zeugnismappe nicht!"));
}
