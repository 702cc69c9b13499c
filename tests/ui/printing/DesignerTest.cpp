// The form designer of the print window: the directory, showing and storing
// placements with their rules, the layout files and their questions.

#include "ui/printing/PrintWindowFixture.h"

#include "core/layout/FeldCode.h"
#include "core/layout/KpfFile.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

using A = Prompter::Answer;

// Settings with CompletePrint off, the state in which these tests expect the form page
// (TFormularPrinter::Formular) to be visible and the form's own placements and spacing to be
// edited.
SettingsRecord formSettings() {
    SettingsRecord s = PrintWindowFixture::settings();
    s.setPrintOption(PrintOption::CompletePrint, false);
    return s;
}

// Selecting all first makes the typed text replace the old entry instead of being inserted at the
// cursor. QTest::keyClicks sends key events, so the edit's validator and change handlers see each
// character as they would from a user.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// The fixture subclass adds nothing. The tests use its window opener, the scripted prompter
// m_prompter, the recording printer m_drucker, path() and the directory m_dir.
class DesignerTest : public PrintWindowFixture {};

TEST_F(DesignerTest, SchuljahrTeil1SwitchesTheOneFieldSchoolYearOff) {
    TFormularPrinter& w = open(klasse(), formSettings());
    ASSERT_TRUE(w.seiteSichtbar(TFormularPrinter::Formular));
    // select() moves the directory to an entry. The control states checked below are the ones the
    // window shows for that entry.
    select(FeldCode::SchuljahrEinFeld);
    EXPECT_EQ(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen")->text(),
              QStringLiteral("Feld nicht &berücksichtigen"));
    // Clicking the box flips its caption from the "nicht" wording to the plain one, the two
    // captions the test expects for the one-field school year.
    QTest::mouseClick(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen"), Qt::LeftButton);
    EXPECT_EQ(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen")->text(),
              QStringLiteral("Feld &berücksichtigen"));
    EXPECT_TRUE(kontrolle<QLineEdit>(w, "EditLinks")->isEnabled());
    // The one field switched both parts off.
    select(FeldCode::SchuljahrTeil1);
    // Teil1 shows as unchecked, and its X and alignment controls are locked, as for an entry out
    // of use.
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen")->isChecked());
    EXPECT_FALSE(kontrolle<QLineEdit>(w, "EditLinks")->isEnabled());
    EXPECT_FALSE(kontrolle<QRadioButton>(w, "RB_Rechts")->isEnabled());

    // Switching Teil1 back on must not switch the one field back on. EinFeld stays out of use,
    // while Teil1 is stored as used.
    QTest::mouseClick(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen"), Qt::LeftButton);
    select(FeldCode::SchuljahrEinFeld);
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen")->isChecked());
    EXPECT_EQ(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen")->text(),
              QStringLiteral("Feld nicht &berücksichtigen"));
    EXPECT_FALSE(w.layout().feld(FeldCode::SchuljahrEinFeld).Benutzen);
    EXPECT_TRUE(w.layout().feld(FeldCode::SchuljahrTeil1).Benutzen);
    // These changes mark the layout as changed, so closing asks the save question. The scripted No
    // lets schliessen() return true.
    EXPECT_TRUE(w.layoutGeaendert());
    m_prompter.answer(A::No, QStringLiteral("Möchten Sie diese Änderungen speichern ?"));
    EXPECT_TRUE(w.schliessen());
}

TEST_F(DesignerTest, ContinuationShowsAutoAndFollowsItsFirstLine) {
    TFormularPrinter& w = open(klasse(), formSettings());
    // The second continuation text has no Y of its own. EditOben shows "auto" and is locked,
    // alignment is fixed to left, and only the use box stays open.
    select(FeldCode::weitererText(2));
    EXPECT_EQ(kontrolle<QLineEdit>(w, "EditOben")->text(), QStringLiteral("auto"));
    EXPECT_FALSE(kontrolle<QLineEdit>(w, "EditOben")->isEnabled());
    EXPECT_TRUE(kontrolle<QRadioButton>(w, "RB_Links")->isChecked());
    EXPECT_FALSE(kontrolle<QRadioButton>(w, "RB_Zentriert")->isEnabled());
    EXPECT_TRUE(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen")->isEnabled());
    // Follows the left margin (27 mm) by default.
    EXPECT_EQ(kontrolle<QLineEdit>(w, "EditLinks")->text(), QStringLiteral("2,70"));
    // X is locked while it follows the margin. The 27 mm margin is shown in centimetres with a
    // comma, 2,70.
    EXPECT_FALSE(kontrolle<QLineEdit>(w, "EditLinks")->isEnabled());

    // First line off: the continuation is locked off as well.
    select(FeldCode::ersteZeile(2));
    // Switching the first line off forces the continuation off and disables its box, so it cannot
    // be in use without its first line.
    QTest::mouseClick(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen"), Qt::LeftButton);
    select(FeldCode::weitererText(2));
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen")->isChecked());
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen")->isEnabled());

    // The y of the first line gives the continuation one line spacing lower.
    select(FeldCode::ersteZeile(2));
    // The first line is switched back on and given Y 12 cm, which is stored as 1200.
    QTest::mouseClick(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen"), Qt::LeftButton);
    typeInto(kontrolle<QLineEdit>(w, "EditOben"), QStringLiteral("12"));
    select(FeldCode::weitererText(2));
    // withDerivedPlacements() computes the placements used for printing. There the continuation's
    // Y is derived, for example 1200 + 44 = 1244 if the spacing were 44. The stored Y stays 0.
    const TFormularLayout printed = w.layout().withDerivedPlacements();
    EXPECT_EQ(printed.feld(FeldCode::weitererText(2)).Y, 1200 + w.layout().zeilenabstand());
    EXPECT_EQ(w.layout().feld(FeldCode::weitererText(2)).Y, 0);
    // clearScript() empties the prompter's script, so no unused scripted answer outlives the test
    // body.
    m_prompter.clearScript();
}

TEST_F(DesignerTest, EntriesWithPointOrCommaStoreTheSameLength) {
    TFormularPrinter& w = open(klasse(), formSettings());
    select(FeldCode::Klasse);
    // A point and a comma both count as the decimal separator, so 2.5 and 2,5 cm each store 250,
    // in tenths of a millimetre.
    typeInto(kontrolle<QLineEdit>(w, "EditLinks"), QStringLiteral("2.5"));
    typeInto(kontrolle<QLineEdit>(w, "EditOben"), QStringLiteral("2,5"));
    // Selecting another entry takes the typed values over into the layout, which is why the stored
    // X and Y are read only after this call.
    select(FeldCode::Halbjahr);
    EXPECT_EQ(w.layout().feld(FeldCode::Klasse).X, 250);
    EXPECT_EQ(w.layout().feld(FeldCode::Klasse).Y, 250);
    select(FeldCode::Klasse);
    // Read back, both values are shown with a comma and two decimals, 2,50.
    EXPECT_EQ(kontrolle<QLineEdit>(w, "EditLinks")->text(), QStringLiteral("2,50"));
    EXPECT_EQ(kontrolle<QLineEdit>(w, "EditOben")->text(), QStringLiteral("2,50"));
    // "Klasse" gives its y to the school-year fields and the half-year that have none.
    EXPECT_EQ(w.layout().feld(FeldCode::Halbjahr).Y, 250);
    // SchuljahrTeil1 also gets 250, the Y of Klasse, because it has none of its own.
    EXPECT_EQ(w.layout().feld(FeldCode::SchuljahrTeil1).Y, 250);
    m_prompter.clearScript();
}

// Every character but the digits and one separator is dropped, the minus
// sign too; a stored value shown and not touched stays as it was.
TEST_F(DesignerTest, CentimetreEntriesDropEveryOtherCharacter) {
    TFormularPrinter& w = open(klasse(), formSettings());
    const struct {
        QString entry;
        qint32 tenths;
    } cases[] = {{"-3,5", 350}, {"- 2.25 cm", 225}, {"1,2.3", 123}, {"abc", 0}};
    for (const auto& c : cases) {
        // Each round types into Klasse and then leaves it for Geburtsdatum, which stores both
        // entries before they are checked.
        select(FeldCode::Klasse);
        typeInto(kontrolle<QLineEdit>(w, "EditLinks"), c.entry);
        typeInto(kontrolle<QLineEdit>(w, "EditOben"), c.entry);
        select(FeldCode::Geburtsdatum);
        EXPECT_EQ(w.layout().feld(FeldCode::Klasse).X, c.tenths) << c.entry.toStdString();
        EXPECT_EQ(w.layout().feld(FeldCode::Klasse).Y, c.tenths) << c.entry.toStdString();
    }
    // No case brings up a message, not even "abc" with its result of 0.
    EXPECT_TRUE(m_prompter.messageTexts().isEmpty());
}

// A position beyond the A4 sheet is refused with a warning naming the field;
// the value stored before stays, and so does a good value beside it.
TEST_F(DesignerTest, PositionBeyondTheSheetIsWarnedAboutAndNotStored) {
    TFormularPrinter& w = open(klasse(), formSettings());
    select(FeldCode::Klasse);
    // A valid start of X 3 cm and Y 5 cm (300 and 500) is stored first, the values a refused entry
    // must leave in place.
    typeInto(kontrolle<QLineEdit>(w, "EditLinks"), QStringLiteral("3"));
    typeInto(kontrolle<QLineEdit>(w, "EditOben"), QStringLiteral("5"));
    select(FeldCode::Geburtsdatum);
    ASSERT_EQ(w.layout().feld(FeldCode::Klasse).X, 300);

    // The sheet is 21 × 29.7 cm, so X may reach 2100 and Y 2970. Case one refuses X 21,5 but
    // stores Y 6 (600). Case two stores X 4 (400) and refuses Y 29,71, so Y keeps 600. Case three
    // refuses both values and keeps 400 and 600.
    const struct {
        QString x, y;
        qint32 storedX, storedY;
        QString says;
    } cases[] = {
        {"21,5", "6", 300, 600, "linker Rand 21,50 cm"},
        {"4", "29,71", 400, 600, "oberer Rand 29,71 cm"},
        {"250", "300", 400, 600, "cm hoch"},
    };
    for (const auto& c : cases) {
        select(FeldCode::Klasse);
        typeInto(kontrolle<QLineEdit>(w, "EditLinks"), c.x);
        typeInto(kontrolle<QLineEdit>(w, "EditOben"), c.y);
        // Each case expects exactly one warning, even case three with both values off the sheet. A
        // remainingSteps() of 0 shows that the scripted Ok was used.
        m_prompter.answer(A::Ok, c.says);
        select(FeldCode::Geburtsdatum);
        EXPECT_EQ(m_prompter.remainingSteps(), 0) << c.x.toStdString();
        EXPECT_EQ(w.layout().feld(FeldCode::Klasse).X, c.storedX) << c.x.toStdString();
        EXPECT_EQ(w.layout().feld(FeldCode::Klasse).Y, c.storedY) << c.y.toStdString();
        const QString shown = m_prompter.messageTexts().last();
        EXPECT_EQ(m_prompter.shown().last().kind, Message::Kind::Warning);
        // The warning names the field in quotes and says the value was not taken over.
        EXPECT_TRUE(shown.contains(QStringLiteral("\"Klasse\""))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("nicht übernommen")));
    }
    // The edges of the sheet themselves are on it.
    select(FeldCode::Klasse);
    // 21 and 29,7 are exactly the sheet's width and height, and they are stored as 2100 and 2970.
    typeInto(kontrolle<QLineEdit>(w, "EditLinks"), QStringLiteral("21"));
    typeInto(kontrolle<QLineEdit>(w, "EditOben"), QStringLiteral("29,7"));
    select(FeldCode::Geburtsdatum);
    EXPECT_EQ(w.layout().feld(FeldCode::Klasse).X, 2100);
    EXPECT_EQ(w.layout().feld(FeldCode::Klasse).Y, 2970);
    // There are three messages in all, one for each refusing case and none for the edge values.
    EXPECT_EQ(m_prompter.messageTexts().size(), 3);
    m_prompter.clearScript();
}

TEST_F(DesignerTest, NoBirthPlaceMeansNoEntryAndNothingPrinted) {
    TKlasse k = klasse();
    // Turning the class's birth-place use off must win over the layout file, which stores the
    // birth place as used at 500/600.
    k.Daten.GeburtsortVerwenden = 0;
    // A layout file that has the birth place in use.
    TFormularLayout layout = TFormularLayout::neu(TSchriftMem::make("Arial", 10));
    TFeldPos ort = layout.feld(FeldCode::Geburtsort);
    ort.Benutzen = true;
    ort.X = 500;
    ort.Y = 600;
    layout.setFeld(FeldCode::Geburtsort, ort);
    const QString file = path(QStringLiteral("Formular 1.kpf"));
    // The layout is written to a real .kpf file in the test directory and set as the class's form
    // file, so open() loads it.
    ASSERT_TRUE(KpfFile::write(file, layout).written);
    k.Daten.FormularDatei = file;

    TFormularPrinter& w = open(k, formSettings());
    // The directory leaves out Geburtsort but keeps Geburtsdatum.
    EXPECT_FALSE(directoryTexts().contains(QStringLiteral("Geburtsort")));
    EXPECT_TRUE(directoryTexts().contains(QStringLiteral("Geburtsdatum")));
    EXPECT_EQ(kontrolle<QLabel>(w, "LabelDatei")->text(),
              QStringLiteral("(Werte aus: Formular 1.kpf)"));

    // Printing goes to the recording printer. Three pages are expected, none of the printed texts
    // may contain the two birth places, and the pupil's name must still be printed.
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
    EXPECT_EQ(m_drucker.printer.pageCount(), 3);
    for (const QString& text : m_drucker.printer.textStrings()) {
        EXPECT_FALSE(text.contains(QStringLiteral("Kiel")) ||
                     text.contains(QStringLiteral("Lübeck")))
            << text.toStdString();
    }
    EXPECT_TRUE(m_drucker.printer.findText(QStringLiteral("Jonas Berg")));
}

TEST_F(DesignerTest, FreeLineFieldGivesTwoEntries) {
    TFormularPrinter& w = open(klasse(), formSettings());
    // The handler is set up before the click below, because the modal dialog holds that click
    // until the dialog closes.
    whenModal<QDialog>([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit3"));
        // A lone slash in free field 3 is expanded to the line marker /Linie/.
        QTest::keyClicks(edit, QStringLiteral("/"));
        EXPECT_EQ(edit->text(), QStringLiteral("/Linie/"));
        auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("Edit5"));
        QTest::keyClicks(text, QStringLiteral("Versetzt nach Klasse 4"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_FreieFelder"), Qt::LeftButton);
    const QStringList texts = directoryTexts();
    // A line field appears in the directory as two entries, start point and end point, and not as
    // a text entry like field 5.
    EXPECT_TRUE(texts.contains(QStringLiteral("Feld 3 Linie Startpunkt")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Feld 3 Linie Endpunkt")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Feld 3: /Linie/")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Feld 5: Versetzt nach Klasse 4")));
    EXPECT_TRUE(w.layoutGeaendert());
    // After the directory is rebuilt, Name is the current entry again.
    EXPECT_EQ(w.feldCode(), FeldCode::Name); // a rebuilt directory shows "Name"

    // The end point shows the start point's use flag and cannot change it.
    select(FeldCode::freieLinieEnde(3));
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Beruecksichtigen")->isEnabled());
    EXPECT_FALSE(kontrolle<QRadioButton>(w, "RB_Links")->isEnabled());
    m_prompter.clearScript();
}

TEST_F(DesignerTest, CorrectionMovesOnlyTheMarkedFields) {
    TFormularPrinter& w = open(klasse(), formSettings());
    // The placements set first are Name Y 5 cm (500), Klasse Y 7 cm (700) and grade 11 Y 20 cm
    // (2000).
    select(FeldCode::Name);
    typeInto(kontrolle<QLineEdit>(w, "EditOben"), QStringLiteral("5"));
    select(FeldCode::Klasse);
    typeInto(kontrolle<QLineEdit>(w, "EditOben"), QStringLiteral("7"));
    select(FeldCode::fachzensur(11));
    typeInto(kontrolle<QLineEdit>(w, "EditOben"), QStringLiteral("20"));
    select(FeldCode::Name);
    // This copy is taken while Name is current, for comparing the untouched X and the moved Y of
    // Klasse.
    const TFormularLayout before = w.layout();

    // Mark "Klasse" and the grade of "Sport" (Name stays the current entry, unmarked).
    kontrolle<QListWidget>(w, "ListBoxFelder")->clearSelection();
    // Marking goes through the list widget's selection. FeldVerzeichnis::zeile maps a field code
    // to its row in the directory.
    for (int code : {FeldCode::Klasse, FeldCode::fachzensur(11)})
        kontrolle<QListWidget>(w, "ListBoxFelder")
            ->item(FeldVerzeichnis::zeile(w.verzeichnis(), code))
            ->setSelected(true);
    whenModal<QDialog>([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        // The distance starts at 0,00. Moving 1,5 downwards moves each marked field by 15, so
        // Klasse goes from 700 to 715 and grade 11 from 2000 to 2015.
        EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("1,5"));
        dialog.findChild<QRadioButton*>(QStringLiteral("RB_Unten"))->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("B_Verschieben")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Korrektur"), Qt::LeftButton);
    EXPECT_EQ(w.layout().feld(FeldCode::Klasse).Y, before.feld(FeldCode::Klasse).Y + 15);
    EXPECT_EQ(w.layout().feld(FeldCode::fachzensur(11)).Y, 2015);
    // Name stays at 500 because only marked entries move. A downward move leaves X untouched.
    EXPECT_EQ(w.layout().feld(FeldCode::Name).Y, 500);
    EXPECT_EQ(w.layout().feld(FeldCode::Klasse).X, before.feld(FeldCode::Klasse).X);
    // The list selection is stored as the Markiert flag of each placement.
    EXPECT_TRUE(w.layout().feld(FeldCode::Klasse).Markiert);
    EXPECT_FALSE(w.layout().feld(FeldCode::Name).Markiert);
    // The selected placement is shown again.
    EXPECT_EQ(kontrolle<QLineEdit>(w, "EditOben")->text(), QStringLiteral("5,00"));
    m_prompter.clearScript();
}

TEST_F(DesignerTest, AutoformatOfTheExampleGivesAStepOf88) {
    TKlasse k = klasse();
    // Twenty subjects named "Fach 1" to "Fach 20". The dialog shows the first and the last of
    // them.
    for (int n = 0; n < 20; ++n)
        k.Daten.Faecher[size_t(n)] = {1, QStringLiteral("Fach %1").arg(n + 1)};
    TFormularPrinter& w = open(k, formSettings());
    ASSERT_FALSE(kontrolle<QPushButton>(w, "B_Autoformat")->isHidden());
    whenModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Autoformat Zensuren"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
                  QStringLiteral("Fach: Fach 1"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label5"))->text(),
                  QStringLiteral("Fach: Fach 20"));
        // The entries are first field X 2,5 cm and Y 10 cm, then last field X 12 cm and Y 18 cm.
        const QStringList entries = {"2,5", "10", "12", "18"};
        for (int i = 0; i < 4; ++i) {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
            edit->selectAll();
            QTest::keyClicks(edit, entries.at(i));
        }
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Autoformat"), Qt::LeftButton);
    // Both columns of ten get the same Ys. They start at 1000 with a step of (1800 − 1000) / 9 =
    // 88.9, which the test expects as 88, so field 10 lands at 1000 + 9 × 88 = 1792. The left
    // column takes X 250 and the right column X 1200.
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(w.layout().feld(FeldCode::fachzensur(1 + g)).Y, 1000 + 88 * g);
        EXPECT_EQ(w.layout().feld(FeldCode::fachzensur(11 + g)).Y, 1000 + 88 * g);
        EXPECT_EQ(w.layout().feld(FeldCode::fachzensur(1 + g)).X, 250);
        EXPECT_EQ(w.layout().feld(FeldCode::fachzensur(11 + g)).X, 1200);
    }
    EXPECT_TRUE(w.layoutGeaendert());
    m_prompter.clearScript();
}

TEST_F(DesignerTest, AutoformatWithOneRightFieldIsRefusedAndCancelKeepsTheLayout) {
    TFormularPrinter& w = open(klasse(), formSettings()); // subjects 1, 2 and 11
    const TFormularLayout before = w.layout();
    // With subjects 1, 2 and 11, only one right-column grade is in use, so accepting is refused
    // with this message.
    m_prompter.answer(A::Ok, QStringLiteral("mindestens zwei benutzte Zensurenfelder"));
    whenModal<QDialog>([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit2"));
        edit->selectAll();
        // 35 cm lies beyond the limit. After the refused accept the entry reads 30.00, written
        // with a dot like the dialog's other values.
        QTest::keyClicks(edit, QStringLiteral("35"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        // Refused: the dialog stays, with the entry held to its limit.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(edit->text(), QStringLiteral("30.00"));
        // Button2 cancels. The window's layout must then be exactly as before and not marked as
        // changed.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button2")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Autoformat"), Qt::LeftButton);
    EXPECT_EQ(w.layout().feld(FeldCode::fachzensur(1)), before.feld(FeldCode::fachzensur(1)));
    EXPECT_EQ(w.layout().feld(FeldCode::fachzensur(11)), before.feld(FeldCode::fachzensur(11)));
    EXPECT_FALSE(w.layoutGeaendert());
}

TEST_F(DesignerTest, ShortAndLongFormsShowTheFirstPupil) {
    TFormularPrinter& w = open(klasse(), formSettings());
    select(FeldCode::Name);
    // The radio captions preview the field for the first pupil, in the short and the long form of
    // the name.
    EXPECT_EQ(kontrolle<QRadioButton>(w, "RB_Kurz")->text(), QStringLiteral("Jonas Berg"));
    EXPECT_EQ(kontrolle<QRadioButton>(w, "RB_Lang")->text(), QStringLiteral("Berg, Jonas"));
    EXPECT_TRUE(kontrolle<QRadioButton>(w, "RB_Kurz")->isChecked());
    // Choosing the long form is stored as Kurzform false once another entry is selected.
    QTest::mouseClick(kontrolle<QRadioButton>(w, "RB_Lang"), Qt::LeftButton);
    select(FeldCode::Geburtsdatum);
    EXPECT_EQ(kontrolle<QRadioButton>(w, "RB_Lang")->text(),
              QStringLiteral("geboren am 01.03.2015"));
    EXPECT_FALSE(w.layout().feld(FeldCode::Name).Kurzform);
    select(FeldCode::OrtDatum);
    EXPECT_EQ(kontrolle<QRadioButton>(w, "RB_Kurz")->text(),
              QStringLiteral("Hamburg, den 12.07.2024"));
    // OrtDatum has only one form, so the long button is hidden. entwertungStart has neither form,
    // and its alignment is locked.
    EXPECT_TRUE(kontrolle<QRadioButton>(w, "RB_Lang")->isHidden());
    select(FeldCode::entwertungStart(1));
    EXPECT_TRUE(kontrolle<QRadioButton>(w, "RB_Kurz")->isHidden());
    EXPECT_FALSE(kontrolle<QRadioButton>(w, "RB_Links")->isEnabled());
    m_prompter.clearScript();
}

TEST_F(DesignerTest, FollowingTheLeftMarginRemembersTheEnteredX) {
    TFormularPrinter& w = open(klasse(), formSettings());
    select(FeldCode::fachzensur(1));
    typeInto(kontrolle<QLineEdit>(w, "EditLinks"), QStringLiteral("14,2"));
    QTest::mouseClick(kontrolle<QRadioButton>(w, "RB_Rechts"), Qt::LeftButton);
    // Following the left margin shows 2,70 (27 mm), locks X and forces left alignment, overriding
    // the right alignment chosen just before.
    QTest::mouseClick(kontrolle<QCheckBox>(w, "CB_WieLinkerRand"), Qt::LeftButton);
    EXPECT_EQ(kontrolle<QLineEdit>(w, "EditLinks")->text(), QStringLiteral("2,70"));
    EXPECT_FALSE(kontrolle<QLineEdit>(w, "EditLinks")->isEnabled());
    EXPECT_TRUE(kontrolle<QRadioButton>(w, "RB_Links")->isChecked());
    EXPECT_FALSE(kontrolle<QRadioButton>(w, "RB_Rechts")->isEnabled());
    // Unfollowing restores the text typed before, 14,2, rather than the margin.
    QTest::mouseClick(kontrolle<QCheckBox>(w, "CB_WieLinkerRand"), Qt::LeftButton);
    EXPECT_EQ(kontrolle<QLineEdit>(w, "EditLinks")->text(), QStringLiteral("14,2"));
    EXPECT_TRUE(kontrolle<QLineEdit>(w, "EditLinks")->isEnabled());
    // The margin of the form is the spin box's in form print.
    QTest::mouseClick(kontrolle<QCheckBox>(w, "CB_WieLinkerRand"), Qt::LeftButton);
    // In form print SpinLinks holds the form's margin, so 31 gives X 310 to a field that follows
    // it.
    kontrolle<QSpinBox>(w, "SpinLinks")->setValue(31);
    select(FeldCode::Name);
    EXPECT_EQ(w.layout().feld(FeldCode::fachzensur(1)).X, 310);
    EXPECT_TRUE(w.layout().feld(FeldCode::fachzensur(1)).Links);
    m_prompter.clearScript();
}

TEST_F(DesignerTest, NewSaveAndOpenWithTheirQuestionsTitlesAndFilters) {
    TFormularPrinter& w = open(klasse(), formSettings());
    // 1. "&Neu" without changes asks for confirmation.
    m_prompter.answer(A::Ok, QStringLiteral("ein neues Formular einmessen"));
    // Even without changes, accepting Neu leaves the new layout counted as changed, while the
    // label still names the old file.
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Neu"), Qt::LeftButton);
    EXPECT_TRUE(w.layoutGeaendert());
    EXPECT_EQ(kontrolle<QLabel>(w, "LabelDatei")->text(),
              QStringLiteral("(Werte aus: Formular 1.kpf)"));

    // With changes "&Neu" offers to save them; Cancel keeps everything.
    select(FeldCode::Klasse);
    typeInto(kontrolle<QLineEdit>(w, "EditLinks"), QStringLiteral("3"));
    m_prompter.answer(A::Cancel,
                      QStringLiteral("Die Änderungen der alten Feldpositionen speichern ?"));
    // Cancel at the save question aborts Neu, so the typed X of 3 cm (300) stays.
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Neu"), Qt::LeftButton);
    EXPECT_EQ(w.layout().feld(FeldCode::Klasse).X, 300);

    // 5. "S&peichern..." with its dialog.
    const QString file = path(QStringLiteral("Meine Form.kpf"));
    // saveFileAnswer scripts the path the save dialog returns. The request recorded by the
    // prompter holds what the dialog was asked to show.
    m_prompter.saveFileAnswer(file);
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Speichern"), Qt::LeftButton);
    const auto& save = m_prompter.shown().last().request;
    EXPECT_EQ(save.title, QStringLiteral("Positionen der Felder speichern"));
    EXPECT_EQ(save.filter, QStringLiteral("Formular-Positionen|*.kpf|Alle|*.*"));
    EXPECT_EQ(save.defaultSuffix, QStringLiteral("kpf"));
    EXPECT_EQ(save.startDirectory, m_dir.path());
    // The proposed name is the class's current form file name.
    EXPECT_EQ(save.proposedName, QStringLiteral("Formular 1.kpf"));
    EXPECT_EQ(QFileInfo(file).size(), 4298);
    // Saving clears the changed mark and makes the saved file both the class's form file and the
    // source named in the label.
    EXPECT_FALSE(w.layoutGeaendert());
    EXPECT_EQ(w.klasse().Daten.FormularDatei, file);
    EXPECT_EQ(kontrolle<QLabel>(w, "LabelDatei")->text(),
              QStringLiteral("(Werte aus: Meine Form.kpf)"));

    // "&Öffnen..." after a change: the question, then the dialog.
    select(FeldCode::Klasse);
    typeInto(kontrolle<QLineEdit>(w, "EditLinks"), QStringLiteral("4"));
    // Answering No discards X 4 cm, and the file opened afterwards brings back X 300.
    m_prompter.answer(A::No, QStringLiteral("Änderungen in altem Formular speichern ?"));
    m_prompter.openFileAnswer(file);
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Oeffnen"), Qt::LeftButton);
    const auto& open = m_prompter.shown().last().request;
    EXPECT_EQ(open.title, QStringLiteral("Positionen der Felder laden"));
    EXPECT_TRUE(open.mustExist);
    EXPECT_EQ(open.startDirectory, m_dir.path());
    EXPECT_EQ(w.layout().feld(FeldCode::Klasse).X, 300); // as saved
    EXPECT_FALSE(w.layoutGeaendert());
}

TEST_F(DesignerTest, AForeignFileIsRefusedAndTheLayoutStays) {
    TFormularPrinter& w = open(klasse(), formSettings());
    select(FeldCode::Klasse);
    typeInto(kontrolle<QLineEdit>(w, "EditLinks"), QStringLiteral("3"));
    select(FeldCode::Name);
    const QString foreign = path(QStringLiteral("fremd.kpf"));
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file has the same size as the saved layout in the save test, so only its content shows
    // that it is not a layout file.
    file.write(QByteArray(4298, 'x'));
    file.close();
    m_prompter.answer(A::No, QStringLiteral("Änderungen in altem Formular speichern ?"));
    m_prompter.openFileAnswer(foreign);
    // The refusal message is answered with Ok. The unsaved X 300 stays and the layout is still
    // marked as changed.
    m_prompter.answer(A::Ok, QStringLiteral("keine Formulardatei des Klassenpiloten"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Oeffnen"), Qt::LeftButton);
    EXPECT_EQ(w.layout().feld(FeldCode::Klasse).X, 300);
    EXPECT_TRUE(w.layoutGeaendert());
    m_prompter.clearScript();
}

TEST_F(DesignerTest, ClosingWithChangesAsksAndCancelKeepsTheWindowOpen) {
    TFormularPrinter& w = open(klasse(), formSettings());
    select(FeldCode::Klasse);
    typeInto(kontrolle<QLineEdit>(w, "EditLinks"), QStringLiteral("3"));
    const QString question = QStringLiteral("Die Positionen von Formularfeldern");
    m_prompter.answer(A::Cancel, question);
    // Cancel at the close question keeps the window open, and schliessen() returns false.
    EXPECT_FALSE(w.schliessen());
    // Yes without a file of its own asks for a path.
    const QString file = path(QStringLiteral("Neu.kpf"));
    // Yes with the scripted path writes the file there and makes it the class's form file.
    m_prompter.answer(A::Yes, question).saveFileAnswer(file);
    EXPECT_TRUE(w.schliessen());
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(w.klasse().Daten.FormularDatei, file);
    // Saved: no question any more.
    EXPECT_TRUE(w.schliessen());
}

TEST_F(DesignerTest, FormSpacingLivesInTheLayoutAndSwapsWithTheMode) {
    SettingsRecord s = formSettings();
    s.setLineSpacing(44);
    s.setLeftMargin(27);
    TFormularPrinter& w = open(klasse(), s);
    // In form mode the spin box edits the layout's spacing, here 60, which marks the layout as
    // changed.
    kontrolle<QSpinBox>(w, "SpinZeilenabstand")->setValue(60);
    EXPECT_TRUE(w.layoutGeaendert());
    // Switching to complete print shows the settings' spacing of 44 while the layout keeps 60. The
    // 50 entered there goes to the settings, and switching back shows 60 again.
    kontrolle<QRadioButton>(w, "RB_Komplett")->setChecked(true);
    EXPECT_EQ(kontrolle<QSpinBox>(w, "SpinZeilenabstand")->value(), 44);
    EXPECT_EQ(w.layout().zeilenabstand(), 60);
    kontrolle<QSpinBox>(w, "SpinZeilenabstand")->setValue(50);
    kontrolle<QRadioButton>(w, "RB_Formular")->setChecked(true);
    EXPECT_EQ(kontrolle<QSpinBox>(w, "SpinZeilenabstand")->value(), 60);
    m_prompter.answer(A::No, QStringLiteral("Die Positionen von Formularfeldern"));
    ASSERT_TRUE(w.schliessen());
    // After closing, the settings hold 50 and the form mode chosen last.
    EXPECT_EQ(w.settings().lineSpacing(), 50);
    EXPECT_FALSE(w.settings().printOption(PrintOption::CompletePrint));
}

TEST_F(DesignerTest, AMissingLayoutFileStartsWithDefaultsAndKeepsItsName) {
    TKlasse k = klasse();
    const QString missing = path(QStringLiteral("weg/Altes Formular.kpf"));
    k.Daten.FormularDatei = missing;
    TFormularPrinter& w = open(k, formSettings());
    // A form file that does not exist gives an empty label, the default placements (Name centred
    // at X 0) and no change mark, without any scripted message.
    EXPECT_TRUE(kontrolle<QLabel>(w, "LabelDatei")->text().isEmpty());
    EXPECT_FALSE(w.layoutGeaendert());
    EXPECT_EQ(w.layout().feld(FeldCode::Name).X, 0);
    EXPECT_TRUE(w.layout().feld(FeldCode::Name).Zentriert);
    // The missing path stays on the class, and the save dialog proposes its file name.
    EXPECT_EQ(w.klasse().Daten.FormularDatei, missing);
    m_prompter.saveFileAnswer(QString());
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Speichern"), Qt::LeftButton);
    EXPECT_EQ(m_prompter.shown().last().request.proposedName, QStringLiteral("Altes Formular.kpf"));
}

TEST_F(DesignerTest, ADamagedLayoutFileIsReportedAndTheDefaultsAreShown) {
    TKlasse k = klasse();
    const QString damaged = path(QStringLiteral("kaputt.kpf"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first 1000 bytes of a serialized default layout make a truncated file.
    file.write(KpfFile::serialize(TFormularLayout::neu(TSchriftMem())).left(1000));
    file.close();
    k.Daten.FormularDatei = damaged;
    // Loading reports the damaged file. Afterwards the defaults stand, with Name current and no
    // file named in the label.
    m_prompter.answer(A::Ok, QStringLiteral("Kann die Datei"));
    TFormularPrinter& w = open(k, formSettings());
    EXPECT_EQ(w.feldCode(), FeldCode::Name);
    EXPECT_TRUE(directoryTexts().contains(QStringLiteral("Halbjahr")));
    EXPECT_TRUE(kontrolle<QLabel>(w, "LabelDatei")->text().isEmpty());
}
