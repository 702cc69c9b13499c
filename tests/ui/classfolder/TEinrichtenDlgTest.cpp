// The basic-settings dialog with real widgets, answered by a scripted Prompter.
#include "ui/classfolder/TEinrichtenDlg.h"
#include "core/classfolder/KlasseFile.h"
#include "core/layout/FeldCode.h"
#include "core/layout/KpfFile.h"
#include "core/settings/PasswordHash.h"
#include "ui/classfolder/EinrichtenKontrollen.h"
#include "ui/classfolder/FilterMemo.h"
#include "ui/classfolder/KlassenGrid.h"
#include "ui/classfolder/TFachVarDlg.h"
#include "ui/classfolder/TKursEditDlg.h"
#include "ui/classfolder/TReihenDlg.h"
#include "ui/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kCr(QChar(13));

// A folder of `anzahl` pupils "Kind1".."KindN" with a text in every section
// and a grade in subject 1, headed like a third grade.
TKlasse mappe(int anzahl) {
    TKlasse k;
    k.reset();
    k.Daten.Klasse = QStringLiteral("3a");
    k.Daten.Schuljahr = QStringLiteral("2024-25");
    k.Daten.SchuljahrZahl = 2024;
    k.Daten.AbschnittAktiv = {1, 1, 1, 0, 0, 0, 0, 0};
    k.Daten.Ueberschrift[0] = QStringLiteral("Arbeitsverhalten");
    k.Daten.Ueberschrift[1] = QStringLiteral("Sozialverhalten");
    k.Daten.Ueberschrift[2] = QStringLiteral("Lernentwicklung");
    k.Daten.SchuelerAnzahl = anzahl;
    for (int slot = 1; slot <= anzahl; ++slot) {
        TKindMem& kind = k.Kinder[size_t(slot)];
        kind.Belegt = 1;
        kind.Weiblich = slot % 2;
        kind.Vorname = QStringLiteral("Kind%1").arg(slot);
        kind.Nachname = QStringLiteral("Muster");
        kind.Geburtsdatum = QStringLiteral("01.02.2016");
        for (int a = 1; a <= 3; ++a)
            kind.Abschnitte[size_t(a - 1)].Text = QStringLiteral("Text %1/%2").arg(slot).arg(a);
        kind.Zensuren[0] = QString::number(slot % 6 + 1);
    }
    return k;
}

} // namespace

// Each test drives one `TEinrichtenDlg` at a time with real widgets. All questions go to a
// scripted prompter. Help requests land in a list, and files are written to a temporary folder
// that is deleted with the fixture.
class EinrichtenDlgTest : public ::testing::Test {
protected:
    // Building a new dialog resets `m_dlg`, which deletes the previous dialog, so a reference
    // returned by an earlier call dangles afterwards. The start page is counted from 1: passing 2
    // opens on `TabSheet2`. The `neu` flag marks a new folder, which shows the template button
    // `Button2`.
    TEinrichtenDlg& oeffnen(const TKlasse& klasse, int startSeite = 1, bool neu = false) {
        m_dlg = std::make_unique<TEinrichtenDlg>(m_prompter);
        m_dlg->hilfe = [this](const QString& topic) {
            m_hilfe << topic;
        };
        m_dlg->setKlasse(klasse);
        m_dlg->setStartSeite(startSeite);
        m_dlg->setNeueMappe(neu);
        m_dlg->setVerzeichnis(m_dir.path());
        m_dlg->show();
        // Making the dialog the active window is what gives `focusWidget()` a value, so key clicks
        // from the helpers below reach a widget.
        QApplication::setActiveWindow(m_dlg.get());
        return *m_dlg;
    }
    // Types into whatever has the focus, key by key (a cell editor opens
    // with the first key and takes the rest).
    void tippe(const QString& text) {
        // The focus is looked up again for every key, because the first key can open a cell editor
        // that then owns the focus for the remaining keys. Only characters with a Latin-1 form can
        // be sent this way.
        for (QChar c : text) {
            QWidget* ziel = QApplication::focusWidget();
            // A failed `ASSERT_NE` here only returns from the helper; the calling test goes on and
            // fails at its next expectation.
            ASSERT_NE(ziel, nullptr);
            QTest::keyClick(ziel, c.toLatin1());
        }
    }
    void enter() {
        QWidget* ziel = QApplication::focusWidget();
        ASSERT_NE(ziel, nullptr);
        QTest::keyClick(ziel, Qt::Key_Return);
    }
    // Focus on a cell of the class list.
    void zelle(int spalte, int zeile) {
        // The class list sits on the second page, so that page is made current before the grid
        // gets the focus. Cells are given column first: 1 sex, 2 first name, 3 last name, 4 birth
        // date, and 5 place of birth when `CB_GebOrt` is on.
        ui(*m_dlg).PageControl1->setCurrentWidget(ui(*m_dlg).TabSheet2);
        ui(*m_dlg).StringGrid1->setFocus();
        ui(*m_dlg).StringGrid1->setAktuelleZelle({spalte, zeile});
    }
    QString zelleText(int spalte, int zeile) const {
        // Reads the stored cell text without moving the focus or closing an open cell editor.
        return ui(*m_dlg).StringGrid1->zelle(spalte, zeile);
    }
    // `Button4` takes the entries over. On success the dialog hides and `abgebrochen()` turns
    // false; on a refused entry it stays open and stays marked as cancelled.
    void uebernehmen() { ui(*m_dlg).Button4->click(); }

    QTemporaryDir m_dir;
    // Answers are queued before the click that raises a question, and `shown()` keeps every
    // message and file request in order for later checks.
    ScriptedPrompter m_prompter;
    std::unique_ptr<TEinrichtenDlg> m_dlg;
    QStringList m_hilfe;
};

// One folder exercises every page. Section 4 has a heading but is stored inactive, grades are
// shown as digits with abbreviations written out, subject 5 is named, and the third heading is
// changed to "Zensuren" so the subject page appears.
TEST_F(EinrichtenDlgTest, ShowsTheFolderOnItsPages) {
    TKlasse k = mappe(3);
    k.Daten.AbschnittAktiv[3] = 0;
    k.Daten.Ueberschrift[3] = QStringLiteral("nicht aktiv");
    k.Daten.ZensurenAlsText = 0;
    k.Daten.AbkuerzungenAusschreiben = 1;
    k.Daten.Faecher[4] = {1, QStringLiteral("Sport")};
    k.Daten.Ueberschrift[2] = QStringLiteral("Zensuren");
    TEinrichtenDlg& d = oeffnen(k, 2);
    // Start page 2 opens the class list, so the grid cells below are already filled from the
    // record.
    EXPECT_EQ(ui(d).PageControl1->currentWidget(), ui(d).TabSheet2);
    EXPECT_EQ(ui(d).Edit[3]->text(), QStringLiteral("nicht aktiv"));
    EXPECT_FALSE(ui(d).CheckBox[3]->isChecked()); // a stored inactive section stays unchecked
    EXPECT_EQ(ui(d).Edit11->text(), QStringLiteral("3a"));
    EXPECT_EQ(ui(d).UpDown1->value(), 2024);
    // The label joins the year number and the last two digits of the next year with a slash: 2024
    // gives "2024/25".
    EXPECT_EQ(ui(d).LabelJahr->text(), QStringLiteral("2024/25"));
    EXPECT_TRUE(ui(d).RadioButton3->isChecked());
    EXPECT_TRUE(ui(d).RadioButton1->isChecked());
    EXPECT_TRUE(ui(d).CB_Ausschreiben->isEnabled());
    EXPECT_TRUE(ui(d).CB_Ausschreiben->isChecked());
    EXPECT_EQ(ui(d).FachEdit[4]->text(), QStringLiteral("Sport"));
    EXPECT_TRUE(ui(d).FachCB[4]->isChecked());
    EXPECT_TRUE(ui(d).PageControl1->isTabVisible(2));
    EXPECT_EQ(ui(d).SpinEdit1->value(), 3);
    // Slots 1 and 3 were made girls (odd slot numbers), so row 1 shows "w" and row 2 shows "m".
    EXPECT_EQ(zelleText(1, 1), QStringLiteral("w"));
    EXPECT_EQ(zelleText(1, 2), QStringLiteral("m"));
    EXPECT_EQ(zelleText(2, 3), QStringLiteral("Kind3"));
    EXPECT_EQ(ui(d).ComboZeichen->count(), 54);
    EXPECT_FALSE(ui(d).Button2->isVisible()); // no template for an existing folder
    // Text display disables the abbreviation box; digits restore the stored value.
    ui(d).RadioButton2->click();
    EXPECT_FALSE(ui(d).CB_Ausschreiben->isEnabled());
    EXPECT_FALSE(ui(d).CB_Ausschreiben->isChecked());
    ui(d).RadioButton1->click();
    EXPECT_TRUE(ui(d).CB_Ausschreiben->isChecked());
}

TEST_F(EinrichtenDlgTest, ClassNameIsStoredWithoutTheWordKlasse) {
    // A fresh dialog for each input. `right(2)` of either input is the class name expected, "3a"
    // or "4b", both in the record and written back into the field.
    for (const char* eingabe : {"Klasse 3a", "Kl. 4b"}) {
        TEinrichtenDlg& d = oeffnen(mappe(2));
        ui(d).Edit11->setText(QString::fromUtf8(eingabe));
        uebernehmen();
        EXPECT_FALSE(d.abgebrochen()) << eingabe;
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.klasse().Daten.Klasse, QString::fromUtf8(eingabe).right(2));
        EXPECT_EQ(ui(d).Edit11->text(), QString::fromUtf8(eingabe).right(2));
    }
}

// "Klasse" with nothing after it leaves no class name. The refusal is an error message, the dialog
// stays on page 1, and the heading just typed as "Anders" is not taken into the record.
TEST_F(EinrichtenDlgTest, BareWordKlasseIsRefused) {
    const TKlasse vorher = mappe(2);
    TEinrichtenDlg& d = oeffnen(vorher, 2);
    ui(d).Edit11->setText(QStringLiteral("Klasse"));
    ui(d).Edit[0]->setText(QStringLiteral("Anders"));
    // The prompter is given Ok and a piece of the expected error text before the click that raises
    // it.
    m_prompter.answer(Prompter::Answer::Ok, QStringLiteral("Bitte füllen Sie das Felder"));
    uebernehmen();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.abgebrochen());
    EXPECT_EQ(ui(d).PageControl1->currentWidget(), ui(d).TabSheet1);
    EXPECT_EQ(d.klasse().Daten.Ueberschrift[0], QStringLiteral("Arbeitsverhalten"));
    EXPECT_EQ(m_prompter.shown().last().kind, Message::Kind::Error);
}

// With `SchuljahrZahl` 0, the year comes from the text "1998-99". The spinner cannot go below 1998
// or above 2100: stepping 5 from 2099 stops at 2100.
TEST_F(EinrichtenDlgTest, SchoolYearSpinnerStopsAtItsEndsAndLabelsTheYear) {
    TKlasse k = mappe(1);
    k.Daten.SchuljahrZahl = 0;
    k.Daten.Schuljahr = QStringLiteral("1998-99");
    TEinrichtenDlg& d = oeffnen(k);
    EXPECT_EQ(ui(d).UpDown1->value(), 1998);
    EXPECT_EQ(ui(d).LabelJahr->text(), QStringLiteral("1998/99"));
    ui(d).UpDown1->stepBy(-1);
    EXPECT_EQ(ui(d).UpDown1->value(), 1998);
    ui(d).UpDown1->stepBy(1);
    // 1999 is followed by "00", so the label takes the next year modulo 100. 2099 likewise gives
    // "2099/00".
    EXPECT_EQ(ui(d).LabelJahr->text(), QStringLiteral("1999/00"));
    ui(d).UpDown1->setValue(2098);
    ui(d).UpDown1->stepBy(1);
    EXPECT_EQ(ui(d).LabelJahr->text(), QStringLiteral("2099/00"));
    ui(d).UpDown1->stepBy(5);
    EXPECT_EQ(ui(d).UpDown1->value(), 2100);
    EXPECT_EQ(ui(d).LabelJahr->text(), QStringLiteral("2100/01"));
    uebernehmen();
    // The stored text uses a hyphen where the label uses a slash: "2100-01".
    EXPECT_EQ(d.klasse().Daten.SchuljahrZahl, 2100);
    EXPECT_EQ(d.klasse().Daten.Schuljahr, QStringLiteral("2100-01"));
}

// Heading fields: a slash typed into an empty heading becomes "/Linie/" and activates the section.
// Enter moves to the next heading and wraps from the eighth heading to the first.
TEST_F(EinrichtenDlgTest, HeadingFieldsSlashEnterAndCheckBoxes) {
    TEinrichtenDlg& d = oeffnen(mappe(1));
    ui(d).Edit[3]->setFocus();
    tippe(QStringLiteral("/"));
    EXPECT_EQ(ui(d).Edit[3]->text(), QStringLiteral("/Linie/"));
    EXPECT_TRUE(ui(d).CheckBox[3]->isChecked());
    // The heading is no longer empty, so these keys are typed literally and give "/Linie/x/".
    tippe(QStringLiteral("x/")); // a slash in a filled heading is a slash
    EXPECT_EQ(ui(d).Edit[3]->text(), QStringLiteral("/Linie/x/"));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), ui(d).Edit[4]);
    ui(d).Edit[7]->setFocus();
    enter();
    // Wrapping to the first heading selects its whole text, so the next key replaces it.
    EXPECT_EQ(QApplication::focusWidget(), ui(d).Edit[0]);
    EXPECT_EQ(ui(d).Edit[0]->selectedText(), QStringLiteral("Arbeitsverhalten"));
    // Clearing a heading unchecks its section; a checked section without
    // heading is stored inactive.
    ui(d).Edit[2]->clear();
    EXPECT_FALSE(ui(d).CheckBox[2]->isChecked());
    // Checking the box again after clearing the heading is allowed on screen. On accept, a checked
    // section without a heading is stored as 0, as the third entry of the expected array shows.
    ui(d).CheckBox[2]->setChecked(true);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(ui(d).Button2->isHidden());
    uebernehmen();
    EXPECT_EQ(d.klasse().Daten.AbschnittAktiv, (std::array<quint8, 8>{1, 1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(d.klasse().Daten.Ueberschrift[3], QStringLiteral("/Linie/x/"));
}

// A heading reading "zensuren" in any case turns its section into the grade section. The subject
// page (tab index 2) appears, and `ZensurenAbschnitt` becomes the zero-based index 1 in the record
// while the dialog is still open.
TEST_F(EinrichtenDlgTest, LowerCaseZensurenShowsTheSubjectPage) {
    TEinrichtenDlg& d = oeffnen(mappe(1));
    EXPECT_FALSE(ui(d).PageControl1->isTabVisible(2));
    ui(d).Edit[1]->setText(QStringLiteral("zensuren"));
    EXPECT_TRUE(ui(d).CheckBox[1]->isChecked());
    EXPECT_TRUE(ui(d).PageControl1->isTabVisible(2));
    EXPECT_EQ(d.klasse().Daten.ZensurenAbschnitt, 1);
    // Checked with no subject: the question comes; Yes goes to the first subject.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("Es wurden keien Fächer eingegeben"));
    uebernehmen();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ui(d).PageControl1->currentWidget(), ui(d).TabSheet3);
    EXPECT_EQ(QApplication::focusWidget(), ui(d).FachEdit[0]);
    // Unchecked, the page goes and no question is asked.
    ui(d).PageControl1->setCurrentWidget(ui(d).TabSheet1);
    // Unchecking the grade section hides the subject page, and it clears `ZensurenAbschnitt` once
    // the entries are taken over.
    ui(d).CheckBox[1]->setChecked(false);
    EXPECT_FALSE(ui(d).PageControl1->isTabVisible(2));
    uebernehmen();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.klasse().Daten.ZensurenAbschnitt, 0);
    // The stored start page is the page that was current when the dialog closed, not the one it
    // opened on.
    EXPECT_EQ(d.startSeite(), 1); // the page showing when the dialog closed
}

TEST_F(EinrichtenDlgTest, SubjectFieldsEnterAndCheckBoxes) {
    TKlasse k = mappe(1);
    k.Daten.Ueberschrift[1] = QStringLiteral("Zensuren");
    // Start page 3 is the subject page. It is only reachable here because the second heading is
    // "Zensuren".
    TEinrichtenDlg& d = oeffnen(k, 3);
    EXPECT_EQ(ui(d).PageControl1->currentWidget(), ui(d).TabSheet3);
    ui(d).FachEdit[0]->setFocus();
    tippe(QStringLiteral("Deutsch"));
    // Typing a subject name checks its box; Enter goes to the next subject field.
    EXPECT_TRUE(ui(d).FachCB[0]->isChecked());
    enter();
    tippe(QStringLiteral("Mathematik"));
    EXPECT_EQ(ui(d).FachEdit[1]->text(), QStringLiteral("Mathematik"));
    // Enter in the twentieth subject field wraps to the first.
    ui(d).FachEdit[19]->setFocus();
    enter();
    EXPECT_EQ(QApplication::focusWidget(), ui(d).FachEdit[0]);
    // Clearing a subject name unchecks it, so only "Deutsch" is stored as active.
    ui(d).FachEdit[1]->clear();
    EXPECT_FALSE(ui(d).FachCB[1]->isChecked());
    // The elective-course box is stored as `KurseUnterstuetzen` 1.
    ui(d).CB_WahlKurs->setChecked(true);
    uebernehmen();
    EXPECT_FALSE(d.abgebrochen());
    EXPECT_EQ(d.klasse().Daten.Faecher[0], (TFach{1, QStringLiteral("Deutsch")}));
    EXPECT_EQ(d.klasse().Daten.KurseUnterstuetzen, 1);
}

TEST_F(EinrichtenDlgTest, SexKeysInTheClassList) {
    TEinrichtenDlg& d = oeffnen(mappe(3), 2);
    const struct {
        int zeile;
        char taste;
        const char* zelle;
        int weiblich;
    } faelle[] = {{1, 'a', "w", 1}, {2, 'k', "m", 0}, {3, 'x', "x", 0}};
    for (const auto& f : faelle) {
        zelle(1, f.zeile);
        tippe(QString(QLatin1Char(f.taste)));
        enter();
        EXPECT_EQ(zelleText(1, f.zeile), QString::fromLatin1(f.zelle));
    }
    uebernehmen();
    ASSERT_FALSE(d.abgebrochen());
    for (const auto& f : faelle)
        EXPECT_EQ(d.klasse().Kinder[size_t(f.zeile)].Weiblich, f.weiblich) << f.taste;
}

// Enter in the last cell of the last row adds a row while fewer than 40 exist. At 40 rows it wraps
// to the first cell instead and the count stays 40.
TEST_F(EinrichtenDlgTest, EnterInTheLastCellAddsARowOrWrapsAtForty) {
    TEinrichtenDlg& d = oeffnen(mappe(12), 2);
    zelle(4, 12);
    enter();
    // From 12 rows Enter adds row 13. The spinner and the grid grow together, and the cursor lands
    // in column 1 of the new row.
    EXPECT_EQ(ui(d).SpinEdit1->value(), 13);
    EXPECT_EQ(ui(d).StringGrid1->rowCount(), 13);
    EXPECT_EQ(ui(d).StringGrid1->aktuelleZelle(), (Klassenliste::Zelle{1, 13}));

    TEinrichtenDlg& voll = oeffnen(mappe(40), 2);
    zelle(4, 40);
    enter();
    EXPECT_EQ(ui(voll).SpinEdit1->value(), 40);
    EXPECT_EQ(ui(voll).StringGrid1->aktuelleZelle(), (Klassenliste::Zelle{1, 1}));
    // With the place of birth the last cell is the fifth.
    ui(voll).CB_GebOrt->setChecked(true);
    zelle(4, 3);
    enter();
    EXPECT_EQ(ui(voll).StringGrid1->aktuelleZelle(), (Klassenliste::Zelle{5, 3}));
    enter();
    EXPECT_EQ(ui(voll).StringGrid1->aktuelleZelle(), (Klassenliste::Zelle{1, 4}));
}

TEST_F(EinrichtenDlgTest, DatesAreNormalisedWhenTheCellIsLeft) {
    TEinrichtenDlg& d = oeffnen(mappe(3), 2);
    const struct {
        const char* getippt;
        const char* ziffern;
        const char* worte;
    } faelle[] = {{"1.2.90", "01.02.1990", "01. Februar 1990"},
                  {"1,2.", "01.02.2000", "01. Februar 2000"},
                  {"1.2,5", "01.02.2005", "01. Februar 2005"}};
    for (int i = 0; i < 3; ++i) {
        zelle(4, i + 1);
        tippe(QString::fromLatin1(faelle[i].getippt));
        enter();
        EXPECT_EQ(zelleText(4, i + 1), QString::fromLatin1(faelle[i].ziffern));
    }
    // The month-name option rewrites every date already in the list and rewrites it back when
    // switched off.
    ui(d).CB_TextMonat->setChecked(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(zelleText(4, i + 1), QString::fromUtf8(faelle[i].worte));
    ui(d).CB_TextMonat->setChecked(false);
    EXPECT_EQ(zelleText(4, 1), QStringLiteral("01.02.1990"));
    // With the option on, a date typed is written out when the cell is left.
    ui(d).CB_TextMonat->setChecked(true);
    zelle(4, 2);
    tippe(QStringLiteral("3.4.15"));
    // The date is also normalised when the cell is left by moving to another cell, not only by
    // Enter.
    zelle(2, 2); // leaving by moving elsewhere
    EXPECT_EQ(zelleText(4, 2), QStringLiteral("03. April 2015"));
}

TEST_F(EinrichtenDlgTest, RowsBeyondTheLastNamedOneAreDroppedSilently) {
    TEinrichtenDlg& d = oeffnen(mappe(3), 2);
    // Raising the count adds empty rows. Empty rows after the last named one are not stored and
    // raise no question, so the stored count stays 3.
    ui(d).SpinEdit1->setValue(5);
    EXPECT_EQ(ui(d).StringGrid1->rowCount(), 5);
    uebernehmen();
    EXPECT_FALSE(d.abgebrochen());
    EXPECT_TRUE(m_prompter.shown().isEmpty());
    EXPECT_EQ(d.klasse().Daten.SchuelerAnzahl, 3);
}

TEST_F(EinrichtenDlgTest, MissingBirthDateAnsweredNoIsStoredAsQuestionMark) {
    TEinrichtenDlg& d = oeffnen(mappe(2), 2);
    zelle(4, 2);
    // F2 opens the cell editor. Ctrl+A and Delete then empty the birth date of row 2.
    QTest::keyClick(ui(d).StringGrid1, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    enter();
    // Answering No to the empty-field question accepts the list and stores "?" as the birth date,
    // while the pupil's texts stay in their slot.
    m_prompter.answer(Prompter::Answer::No,
                      QStringLiteral("In der Klassenliste wurde ein leeres Feld in der 2. Zeile"));
    uebernehmen();
    EXPECT_FALSE(d.abgebrochen());
    EXPECT_EQ(d.klasse().Kinder[2].Geburtsdatum, QStringLiteral("?"));
    EXPECT_EQ(d.klasse().Kinder[2].Abschnitte[0].Text, QStringLiteral("Text 2/1"));

    // Answered Yes, the dialog goes to the empty cell.
    TEinrichtenDlg& e = oeffnen(mappe(2), 1);
    // `setZelle` empties the last name of row 2 without opening the list page. Yes to the question
    // then opens the list page on that cell, column 3 row 2.
    ui(e).StringGrid1->setZelle(3, 2, QString());
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("2. Zeile"));
    uebernehmen();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(ui(e).PageControl1->currentWidget(), ui(e).TabSheet2);
    EXPECT_EQ(ui(e).StringGrid1->aktuelleZelle(), (Klassenliste::Zelle{3, 2}));
}

TEST_F(EinrichtenDlgTest, TwoRowsWithTheSameNameAreQuestioned) {
    // Answered Yes, the dialog stays open on the second of the two rows.
    TEinrichtenDlg& d = oeffnen(mappe(3), 1);
    // Row 3's first name is set to Row 1's, so both read "Kind1 Muster" and raise a warning naming
    // both rows.
    ui(d).StringGrid1->setZelle(2, 3, QStringLiteral("Kind1"));
    m_prompter.answer(Prompter::Answer::Yes,
                      QStringLiteral("zwei Einträge mit gleichem Vor- und Nachnamen: Kind1 "
                                     "Muster (Zeile 1 und Zeile 3)"));
    uebernehmen();
    EXPECT_TRUE(d.isVisible());
    // Yes leaves the dialog open, still marked as cancelled, with the cursor on the later of the
    // two rows.
    EXPECT_TRUE(d.abgebrochen());
    EXPECT_EQ(ui(d).PageControl1->currentWidget(), ui(d).TabSheet2);
    EXPECT_EQ(ui(d).StringGrid1->aktuelleZelle(), (Klassenliste::Zelle{2, 3}));
    EXPECT_EQ(m_prompter.shown().last().kind, Message::Kind::Warning);

    // Answered No, both are kept: the main window tells them apart.
    m_prompter.answer(Prompter::Answer::No, QStringLiteral("gleichem Vor- und Nachnamen"));
    uebernehmen();
    EXPECT_FALSE(d.abgebrochen());
    EXPECT_EQ(d.klasse().Kinder[3].Vorname, QStringLiteral("Kind1"));
    EXPECT_EQ(d.klasse().Kinder[3].Abschnitte[0].Text, QStringLiteral("Text 3/1"));
}

TEST_F(EinrichtenDlgTest, RemovingRowTwoOfFiveMovesTheTextsUp) {
    TEinrichtenDlg& d = oeffnen(mappe(5), 2);
    // The removal question names the pupil in the current row; Yes removes row 2 of five.
    zelle(3, 2);
    m_prompter.answer(Prompter::Answer::Yes,
                      QStringLiteral("Soll \"Kind2\" wirklich aus der Liste gelöscht werden?"));
    ui(d).Button1->click();
    EXPECT_EQ(ui(d).SpinEdit1->value(), 4);
    EXPECT_EQ(ui(d).StringGrid1->rowCount(), 4);
    EXPECT_EQ(zelleText(2, 2), QStringLiteral("Kind3"));
    // Rows below move up one: Kind3 is now row 2 and Kind5 row 4. The count's minimum follows the
    // last named row, now 4.
    EXPECT_EQ(zelleText(2, 4), QStringLiteral("Kind5"));
    EXPECT_EQ(ui(d).SpinEdit1->minimum(), 4);
    uebernehmen();
    ASSERT_FALSE(d.abgebrochen());
    const TKlasse& k = d.klasse();
    EXPECT_EQ(k.Daten.SchuelerAnzahl, 4);
    // Kind3's texts and grade move with it into slot 2. Its grade 3 % 6 + 1 = 4 shows it is the
    // same record. Slot 5 is left as a default `TKindMem`.
    EXPECT_EQ(k.Kinder[2].Vorname, QStringLiteral("Kind3"));
    EXPECT_EQ(k.Kinder[2].Abschnitte[1].Text, QStringLiteral("Text 3/2"));
    EXPECT_EQ(k.Kinder[2].Zensuren[0], QStringLiteral("4"));
    EXPECT_EQ(k.Kinder[5], TKindMem());

    // Cancel at the question removes nothing.
    TEinrichtenDlg& e = oeffnen(mappe(3), 2);
    zelle(2, 1);
    // Cancel at the removal question leaves all three rows in place.
    m_prompter.answer(Prompter::Answer::Cancel, QStringLiteral("Kind1"));
    ui(e).Button1->click();
    EXPECT_EQ(ui(e).StringGrid1->rowCount(), 3);
    EXPECT_EQ(zelleText(2, 1), QStringLiteral("Kind1"));
}

TEST_F(EinrichtenDlgTest, CountCannotGoBelowTheLastNamedRow) {
    TEinrichtenDlg& d = oeffnen(mappe(3), 2);
    ui(d).SpinEdit1->setValue(6);
    // A name placed in row 5 makes row 5 the last named one. The spaces around it are trimmed by
    // the time the count's field has the focus.
    ui(d).StringGrid1->setZelle(2, 5, QStringLiteral("  Neu  "));
    ui(d).SpinEdit1->setFocus();
    EXPECT_EQ(ui(d).SpinEdit1->minimum(), 5);
    EXPECT_EQ(zelleText(2, 5), QStringLiteral("Neu"));
    // Setting a value below the last named row is raised to it: 2 becomes 5.
    ui(d).SpinEdit1->setValue(2);
    EXPECT_EQ(ui(d).SpinEdit1->value(), 5);
    // Typing into the count is not possible; the arrows are.
    QTest::keyClicks(ui(d).SpinEdit1, QStringLiteral("9"));
    EXPECT_EQ(ui(d).SpinEdit1->value(), 5);
    QTest::keyClick(ui(d).SpinEdit1, Qt::Key_Up);
    EXPECT_EQ(ui(d).SpinEdit1->value(), 6);
}

// Cancelling after rows were added asks first. No keeps the dialog open; Escape with Yes closes it
// as cancelled and still records page 2 as the start page.
TEST_F(EinrichtenDlgTest, CancelAfterExtendingTheListAsks) {
    const TKlasse vorher = mappe(2);
    TEinrichtenDlg& d = oeffnen(vorher, 2);
    ui(d).SpinEdit1->setValue(3);
    ui(d).StringGrid1->setZelle(2, 3, QStringLiteral("Neu"));
    m_prompter.answer(Prompter::Answer::No, QStringLiteral("Sie haben die Klassenliste erweitert"));
    ui(d).Button5->click();
    EXPECT_TRUE(d.isVisible());
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("wirklich abbrechen"));
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.abgebrochen());
    EXPECT_EQ(d.startSeite(), 2);

    // Without extension, cancelling says nothing.
    TEinrichtenDlg& e = oeffnen(vorher, 1);
    ui(e).Edit[0]->setText(QStringLiteral("geändert"));
    e.close();
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(e.abgebrochen());
}

// A new folder filled by keyboard alone: two headings, the class name, and 28 rows of sex, first
// name, last name and date, each cell finished with Enter.
TEST_F(EinrichtenDlgTest, TwentyEightPupilsTypedWithTheKeyboardAlone) {
    TKlasse neu;
    neu.reset();
    TEinrichtenDlg& d = oeffnen(neu, 1, true);
    ui(d).Edit[0]->setFocus();
    // Selecting the preset text first makes the typed heading replace it rather than append to it.
    ui(d).Edit[0]->selectAll();
    tippe(QStringLiteral("Arbeitsverhalten"));
    enter();
    tippe(QStringLiteral("Sozialverhalten"));
    ui(d).Edit11->setFocus();
    tippe(QStringLiteral("Klasse 2b"));
    zelle(1, 1);
    for (int i = 1; i <= 28; ++i) {
        // Every third pupil gets 'n', the rest 'a'. Slot 3 therefore stores 0 and slot 4 stores 1.
        tippe(i % 3 ? QStringLiteral("a") : QStringLiteral("n"));
        enter();
        tippe(QStringLiteral("Vorname%1").arg(i));
        enter();
        tippe(QStringLiteral("Nachname"));
        enter();
        // Day and month come from i: pupil 27 types "28,4,16", giving 28.04.2016, and pupil 28
        // types "1,5,16", giving 01.05.2016.
        tippe(QStringLiteral("%1,%2,16").arg(i % 28 + 1).arg(i % 12 + 1));
        enter();
    }
    // Enter after the last cell of row 28 opened an empty row 29. It is dropped on accept, so 28
    // pupils are stored.
    EXPECT_EQ(ui(d).SpinEdit1->value(), 29); // Enter in the last cell opened row 29
    uebernehmen();
    ASSERT_FALSE(d.abgebrochen());
    const TKlasse& k = d.klasse();
    EXPECT_EQ(k.Daten.Klasse, QStringLiteral("2b"));
    EXPECT_EQ(k.Daten.SchuelerAnzahl, 28);
    // Only the two headings typed are active; the other six sections stay off.
    EXPECT_EQ(k.Daten.AbschnittAktiv, (std::array<quint8, 8>{1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(k.schuelerSlots().size(), 28);
    EXPECT_EQ(k.Kinder[3].Vorname, QStringLiteral("Vorname3"));
    EXPECT_EQ(k.Kinder[3].Weiblich, 0);
    EXPECT_EQ(k.Kinder[4].Weiblich, 1);
    EXPECT_EQ(k.Kinder[27].Geburtsdatum, QStringLiteral("28.04.2016"));
    EXPECT_EQ(k.Kinder[28].Geburtsdatum, QStringLiteral("01.05.2016"));
}

TEST_F(EinrichtenDlgTest, HashKeyTypesTheChosenCharacter) {
    TEinrichtenDlg& d = oeffnen(mappe(1), 2);
    // The combo chooses the character that '#' types in the list.
    ui(d).ComboZeichen->setCurrentIndex(ui(d).ComboZeichen->findText(QStringLiteral("é")));
    zelle(2, 1);
    QTest::keyClick(ui(d).StringGrid1, Qt::Key_F2);
    // With the editor's cursor at the start, '#' inserts "é" before the name. '<' leaves no trace
    // in the cell, which ends as "éKind1".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), '#');
    QTest::keyClick(QApplication::focusWidget(), '<');
    enter();
    EXPECT_EQ(zelleText(2, 1), QStringLiteral("éKind1"));
    EXPECT_EQ(d.zeichen(), QStringLiteral("é"));
}

// `BitBtn1` asks for help on the current page, each page with its own topic. The subject page
// needs the "Zensuren" heading to be reachable.
TEST_F(EinrichtenDlgTest, HelpFollowsThePage) {
    TKlasse k = mappe(1);
    k.Daten.Ueberschrift[1] = QStringLiteral("Zensuren");
    TEinrichtenDlg& d = oeffnen(k);
    for (QWidget* seite : {ui(d).TabSheet1, ui(d).TabSheet2, ui(d).TabSheet3}) {
        ui(d).PageControl1->setCurrentWidget(seite);
        ui(d).BitBtn1->click();
    }
    EXPECT_EQ(m_hilfe, (QStringList{"zeugnismappe", "klassenlisteeingeben", "fachereingeben"}));
}

TEST_F(EinrichtenDlgTest, TemplateKeepsNamesAndClearsTexts) {
    // A four-pupil folder written with the folder file format serves as the template.
    const QString alt = m_dir.filePath(QStringLiteral("Klasse 3a 2024-25-1.zkd"));
    ASSERT_EQ(KlasseFile::schreiben(mappe(4), alt, {}).status, KlasseFile::Status::Ok);
    TKlasse neu;
    neu.reset();
    TEinrichtenDlg& d = oeffnen(neu, 1, true);
    EXPECT_TRUE(ui(d).Button2->isVisible());
    // The file dialog is answered with the template's path before the template button is clicked,
    // and the request's title, filter and start folder are checked afterwards.
    m_prompter.openFileAnswer(alt);
    ui(d).Button2->click();
    const Prompter::FileRequest& anfrage = m_prompter.shown().last().request;
    EXPECT_EQ(anfrage.title, QStringLiteral("Zeugnismappe als Vorlage nutzen"));
    EXPECT_EQ(anfrage.filter, QStringLiteral("Zeugnismappe|*.zkd|Alle|*.*"));
    EXPECT_EQ(anfrage.startDirectory, m_dir.path());
    // Headings, count and names are taken from the template.
    EXPECT_EQ(ui(d).Edit[2]->text(), QStringLiteral("Lernentwicklung"));
    EXPECT_EQ(ui(d).SpinEdit1->value(), 4);
    EXPECT_EQ(zelleText(2, 4), QStringLiteral("Kind4"));
    // `RadioButton4` is stored as `ErstesHalbjahr` 0.
    ui(d).RadioButton4->setChecked(true);
    uebernehmen();
    ASSERT_FALSE(d.abgebrochen());
    const TKlasse& k = d.klasse();
    // The template's path is kept in the record. Names and birth dates stay, but every pupil's
    // texts and grades are emptied.
    EXPECT_EQ(k.Daten.VorlageDatei, alt);
    EXPECT_EQ(k.Daten.ErstesHalbjahr, 0);
    EXPECT_EQ(k.Kinder[4].Vorname, QStringLiteral("Kind4"));
    EXPECT_EQ(k.Kinder[4].Geburtsdatum, QStringLiteral("01.02.2016"));
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(k.Kinder[size_t(slot)].Abschnitte[0].Text.isEmpty()) << slot;
        EXPECT_TRUE(k.Kinder[size_t(slot)].Zensuren[0].isEmpty()) << slot;
    }

    // A cancelled file dialog changes nothing.
    TEinrichtenDlg& e = oeffnen(neu, 1, true);
    // An empty path stands for a cancelled file dialog; no heading is read.
    m_prompter.openFileAnswer(QString());
    ui(e).Button2->click();
    EXPECT_TRUE(ui(e).Edit[2]->text().isEmpty());
}

// ------------------------------------------------------------ sub-dialogs

class ReihenfolgeDlgTest : public EinrichtenDlgTest {
protected:
    // A layout file whose placements tell their field code in x.
    QString layoutDatei() {
        // The layout file's first-line placement of each section carries that section's own field
        // code in `X`. After a reorder, a placement's `X` shows which section it came from.
        TFormularLayout l = TFormularLayout::neu(TSchriftMem());
        for (int a = 1; a <= 8; ++a) {
            TFeldPos p;
            p.X = FeldCode::ersteZeile(a);
            l.setFeld(FeldCode::ersteZeile(a), p);
        }
        const QString pfad = m_dir.filePath(QStringLiteral("Formular 1.kpf"));
        EXPECT_TRUE(KpfFile::write(pfad, l).written);
        return pfad;
    }
    QByteArray dateiInhalt(const QString& pfad) {
        // Reads the whole file so a test can compare it byte for byte before and after.
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(ReihenfolgeDlgTest, MovingSectionThreeToTheTopCarriesTextsMapAndForm) {
    TKlasse k = mappe(3);
    k.Daten.FormularDatei = layoutDatei();
    TEinrichtenDlg& d = oeffnen(k);
    QStringList zeilen;
    // `ausfuehren` runs the order dialog in place of a modal loop. The script moves section 3 from
    // row 2 to the top, checks the up button turns off there, collects the list lines and accepts
    // with `Button5`.
    d.ausfuehren = [&](QDialog& dialog) {
        auto& r = dynamic_cast<TReihenDlg&>(dialog);
        EXPECT_TRUE(r.mitLayout());
        EXPECT_FALSE(r.PageControl1->isTabVisible(1)); // no subject page
        r.ListBox1->setCurrentRow(2);
        EXPECT_TRUE(r.B_GoUp->isEnabled());
        r.B_GoUp->click();
        r.B_GoUp->click();
        EXPECT_FALSE(r.B_GoUp->isEnabled());
        EXPECT_EQ(r.ListBox1->currentRow(), 0);
        for (int i = 0; i < r.ListBox1->count(); ++i)
            zeilen << r.ListBox1->item(i)->text();
        r.Button5->click();
        return r.result();
    };
    ui(d).Button3->click();
    // Lines read "number: heading" with the original number. An empty heading shows as "frei".
    EXPECT_EQ(zeilen.mid(0, 4), (QStringList{"3: Lernentwicklung", "1: Arbeitsverhalten",
                                             "2: Sozialverhalten", "4: frei"}));
    EXPECT_EQ(ui(d).Edit[0]->text(), QStringLiteral("Lernentwicklung"));
    EXPECT_EQ(ui(d).Edit[1]->text(), QStringLiteral("Arbeitsverhalten"));
    // The order lists, for each position, the original section number now placed there.
    EXPECT_EQ(d.reihenfolge(), (AbschnittsFolge{3, 1, 2, 4, 5, 6, 7, 8}));
    const TFormularLayout l = *KpfFile::read(k.Daten.FormularDatei).layout;
    // The layout file is rewritten at once: position 1 now holds the placement whose `X` is
    // section 3's code.
    EXPECT_EQ(l.feld(FeldCode::ersteZeile(1)).X, FeldCode::ersteZeile(3));
    EXPECT_EQ(l.feld(FeldCode::ersteZeile(2)).X, FeldCode::ersteZeile(1));
    uebernehmen();
    ASSERT_FALSE(d.abgebrochen());
    // After accept every pupil's first section holds its former third text, "Text n/3".
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(d.klasse().Kinder[size_t(slot)].Abschnitte[0].Text,
                  QStringLiteral("Text %1/3").arg(slot));
    EXPECT_EQ(d.reihenfolge(), (AbschnittsFolge{3, 1, 2, 4, 5, 6, 7, 8}));
}

TEST_F(ReihenfolgeDlgTest, CancelLeavesRecordMapAndLayoutFileUntouched) {
    TKlasse k = mappe(3);
    k.Daten.FormularDatei = layoutDatei();
    const QByteArray vorher = dateiInhalt(k.Daten.FormularDatei);
    TEinrichtenDlg& d = oeffnen(k);
    d.ausfuehren = [&](QDialog& dialog) {
        auto& r = dynamic_cast<TReihenDlg&>(dialog);
        // The first section is moved down twice, then `Button6` cancels. Order, headings and the
        // layout file's bytes must all be unchanged.
        r.ListBox1->setCurrentRow(0);
        r.B_GoDown->click();
        r.B_GoDown->click();
        r.Button6->click();
        return r.result();
    };
    ui(d).Button3->click();
    EXPECT_EQ(d.reihenfolge(), Reihenfolge::grundFolge());
    EXPECT_EQ(ui(d).Edit[0]->text(), QStringLiteral("Arbeitsverhalten"));
    EXPECT_EQ(dateiInhalt(k.Daten.FormularDatei), vorher);
    uebernehmen();
    EXPECT_EQ(d.klasse().Kinder[1].Abschnitte[0].Text, QStringLiteral("Text 1/1"));
}

TEST_F(ReihenfolgeDlgTest, SubjectsMoveWithTheirGradesAcrossColumns) {
    // Without a layout file the order dialog runs without layout. With a grade section it shows
    // the subject page (tab index 1).
    TKlasse k = mappe(2);
    k.Daten.Ueberschrift[1] = QStringLiteral("Zensuren");
    k.Daten.Faecher[0] = {1, QStringLiteral("Deutsch")};
    k.Daten.Faecher[1] = {1, QStringLiteral("Mathematik")};
    TEinrichtenDlg& d = oeffnen(k);
    d.ausfuehren = [&](QDialog& dialog) {
        auto& r = dynamic_cast<TReihenDlg&>(dialog);
        EXPECT_FALSE(r.mitLayout());
        EXPECT_TRUE(r.PageControl1->isTabVisible(1));
        // `ListBox2` holds subjects 1 to 10 and `ListBox3` 11 to 20. With the second subject
        // selected, only the move to `ListBox3` is enabled.
        r.ListBox2->setCurrentRow(1);
        EXPECT_TRUE(r.B_nachLB3->isEnabled());
        EXPECT_FALSE(r.B_nachLB2->isEnabled());
        r.B_nachLB3->click(); // Mathematik to subject 11
        EXPECT_EQ(r.ListBox3->currentRow(), 0);
        EXPECT_TRUE(r.ListBox2->selectedItems().isEmpty());
        EXPECT_TRUE(r.B_nachLB2->isEnabled());
        r.Button5->click();
        return r.result();
    };
    ui(d).Button3->click();
    // Mathematik moves from subject 2 to subject 11, and each pupil's grade moves from column 1 to
    // column 10 with it. The section order stays the basic one.
    EXPECT_EQ(ui(d).FachEdit[10]->text(), QStringLiteral("Mathematik"));
    EXPECT_TRUE(ui(d).FachEdit[1]->text().isEmpty());
    uebernehmen();
    EXPECT_EQ(d.klasse().Kinder[2].Zensuren[10], k.Kinder[2].Zensuren[1]);
    EXPECT_EQ(d.reihenfolge(), Reihenfolge::grundFolge());
}

TEST_F(ReihenfolgeDlgTest, CourseAndVariantDialogsGiveBackOnlyWhenAccepted) {
    TKlasse k = mappe(1);
    k.Daten.Ueberschrift[1] = QStringLiteral("Zensuren");
    k.Daten.Faecher[0] = {1, QStringLiteral("var1")};
    TEinrichtenDlg& d = oeffnen(k, 3);
    bool annehmen = false;
    // One script serves both sub-dialogs: `Button6` opens the course editor and `Button7` the
    // subject variants. `annehmen` picks the accept or the cancel button in each.
    d.ausfuehren = [&](QDialog& dialog) {
        if (auto* kurse = dynamic_cast<TKursEditDlg*>(&dialog)) {
            EXPECT_EQ(kurse->Memo1->toPlainText(), QStringLiteral("Pflichtkurs 1\nPflichtkurs 2"));
            kurse->Memo1->setPlainText(QStringLiteral("Französisch\n\nLatein"));
            kurse->Edit2->setText(QStringLiteral("AGs"));
            (annehmen ? kurse->Button1 : kurse->Button2)->click();
        } else if (auto* varianten = dynamic_cast<TFachVarDlg*>(&dialog)) {
            varianten->Memo[0]->setPlainText(QStringLiteral("Englisch\nFranzösisch"));
            (annehmen ? varianten->Button1 : varianten->Button2)->click();
        }
        return dialog.result();
    };
    ui(d).Button6->click();
    ui(d).Button7->click();
    uebernehmen();
    // Both cancelled: the course list and the first variant keep the values the dialog had before
    // the sub-dialogs opened.
    EXPECT_EQ(d.klasse().Daten.Wahlpflichtkurse[0], QStringLiteral("Pflichtkurs 1"));
    EXPECT_EQ(d.klasse().Daten.VariableFaecher[0][0].Name, QStringLiteral("Mathematik (Kurs: A)"));

    // Opening the next dialog deletes `d`: keep its sub-dialog script first.
    const auto ausfuehren = d.ausfuehren;
    TEinrichtenDlg& e = oeffnen(k, 3);
    e.ausfuehren = ausfuehren;
    annehmen = true;
    ui(e).Button6->click();
    ui(e).Button7->click();
    uebernehmen();
    const KlassenDaten& daten = e.klasse().Daten;
    // The empty line between the two course names is dropped, so Latein is course 2 and course 3
    // is empty.
    EXPECT_EQ(daten.Wahlpflichtkurse[0], QStringLiteral("Französisch"));
    EXPECT_EQ(daten.Wahlpflichtkurse[1], QStringLiteral("Latein"));
    EXPECT_TRUE(daten.Wahlpflichtkurse[2].isEmpty());
    EXPECT_EQ(daten.TitelWahlfrei, QStringLiteral("AGs"));
    // The second variant line becomes variant 2 of subject 1, and variant 3 stays a default
    // `TVariablesFach`.
    EXPECT_EQ(daten.VariableFaecher[0][1].Name, QStringLiteral("Französisch"));
    EXPECT_EQ(daten.VariableFaecher[0][2], TVariablesFach());
}

TEST_F(EinrichtenDlgTest, EveryPageOpensOnItsFirstField) {
    TKlasse k = mappe(2);
    k.Daten.Ueberschrift[1] = QStringLiteral("Zensuren");
    TEinrichtenDlg& d = oeffnen(k, 2);
    // Opening on page 2 puts the focus on the grid. Switching pages moves it to the first subject
    // field or the first heading.
    EXPECT_EQ(QApplication::focusWidget(), ui(d).StringGrid1);
    ui(d).PageControl1->setCurrentWidget(ui(d).TabSheet3);
    EXPECT_EQ(QApplication::focusWidget(), ui(d).FachEdit[0]);
    ui(d).PageControl1->setCurrentWidget(ui(d).TabSheet1);
    EXPECT_EQ(QApplication::focusWidget(), ui(d).Edit[0]);
    // Ctrl+Tab walks the pages shown and never the hidden subject page.
    ui(d).CheckBox[1]->setChecked(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(ui(d).PageControl1->currentWidget(), ui(d).TabSheet2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(ui(d).PageControl1->currentWidget(), ui(d).TabSheet1);
    // A teacher going on from the headings to the class list types right away.
    ui(d).PageControl1->setCurrentWidget(ui(d).TabSheet2);
    // Without clicking into the grid, the first key opens the cell editor, so "Lea" lands in the
    // cell.
    ui(d).StringGrid1->setAktuelleZelle({2, 1});
    tippe(QStringLiteral("Lea"));
    enter();
    EXPECT_EQ(zelleText(2, 1), QStringLiteral("Lea"));
}

TEST_F(EinrichtenDlgTest, ProtectedTemplateAsksForItsPassword) {
    const QString alt = m_dir.filePath(QStringLiteral("geschuetzt.zkd"));
    KlasseFile::SchreibOptionen optionen;
    // The folder file is saved with the hash of a password, so reading it as a template asks for
    // that password.
    optionen.passwort = PasswordHash::of(QStringLiteral("Rotkehlchen"));
    ASSERT_EQ(KlasseFile::schreiben(mappe(3), alt, optionen).status, KlasseFile::Status::Ok);
    TKlasse neu;
    neu.reset();
    TEinrichtenDlg& d = oeffnen(neu, 1, true);
    // The answers run in order: the file, a wrong password for the prompt that names the file,
    // then Ok to the warning about the wrong password.
    m_prompter.openFileAnswer(alt)
        .passwordAnswer(
            QStringLiteral("falsch"),
            QStringLiteral("Die Datei geschuetzt.zkd ist durch ein Passwort geschützt! "))
        .answer(Prompter::Answer::Ok, QStringLiteral("Passwort falsche !"));
    ui(d).Button2->click();
    // After the wrong password the template is not read, so the third heading stays empty.
    EXPECT_TRUE(ui(d).Edit[2]->text().isEmpty()); // nothing read
    EXPECT_EQ(m_prompter.shown().last().kind, Message::Kind::Warning);
    // The second try gives the right password and reads headings and names.
    m_prompter.openFileAnswer(alt).passwordAnswer(QStringLiteral("Rotkehlchen"));
    ui(d).Button2->click();
    EXPECT_EQ(ui(d).Edit[2]->text(), QStringLiteral("Lernentwicklung"));
    EXPECT_EQ(zelleText(2, 3), QStringLiteral("Kind3"));
    // No busy cursor is left behind after the template has been read.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
