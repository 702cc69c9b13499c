// The main window's side of the basic settings: a new folder from nothing and
// the open folder's "Zeugnismappe Grundeinstellungen...".
#include "core/classfolder/KlasseFile.h"
#include "core/textblocks/BausteinFile.h"
#include "ui/classfolder/EinrichtenKontrollen.h"
#include "ui/classfolder/KlassenGrid.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/classfolder/TEinrichtenDlg.h"
#include "ui/classfolder/TReihenDlg.h"
#include "ui/support/Kontrolle.h"
#include "ui/support/ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// Drives the main window through its basic-settings menu entries, with a hook in place of the
// modal dialog, and reads the window's tabs and pupil list back.
class GrundeinstellungenTest : public ShellFixture {
protected:
    // Tab texts of the window's section pages, in order, which is how the tests see the current
    // section headings and their order.
    QStringList tabTitles() const {
        QStringList titles;
        for (int i = 0; i < kontrolle<QTabWidget>(*m_form, "PageControl1")->count(); ++i)
            titles << kontrolle<QTabWidget>(*m_form, "PageControl1")->tabText(i);
        return titles;
    }
    // The pupil names as the window's list shows them, in list order.
    QStringList klassenliste() const {
        QStringList namen;
        for (int i = 0; i < kontrolle<QListWidget>(*m_form, "ListBox2")->count(); ++i)
            namen << kontrolle<QListWidget>(*m_form, "ListBox2")->item(i)->text();
        return namen;
    }
    // The dialog shown by the window, driven by `fuehren` instead of the teacher.
    void dialogFuehren(const std::function<void(TEinrichtenDlg&)>& fuehren) {
        // One hook is cleared and the other replaced, so every dialog the window opens here runs
        // through the lambda below.
        m_form->runGrundeinstellungen = nullptr;
        m_form->einrichtenAusfuehren = [this, fuehren](TEinrichtenDlg& dialog) {
            // Counts the opened dialogs, so a test can check that exactly one was shown.
            ++m_dialoge;
            dialog.show();
            // Makes the dialog active, so that focusWidget() in tippe() and enter() points into
            // it.
            QApplication::setActiveWindow(&dialog);
            fuehren(dialog);
            // If the steps did not close the dialog, it is rejected, so the window sees a cancel
            // instead of waiting.
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        };
    }
    static void tippe(const QString& text) {
        // Only Latin-1 characters can be typed this way, because each one is sent as a Latin-1
        // key.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    static void schueler(TEinrichtenDlg& d, int zeile, const QString& sex, const QString& vor,
                         const QString& nach, const QString& datum) {
        // A grid row: sex, first name, last name, date of birth, and an empty last column.
        ui(d).StringGrid1->setZeile(zeile, {sex, vor, nach, datum, {}});
    }

    int m_dialoge = 0;
};

TEST_F(GrundeinstellungenTest, NewFolderFromNothing) {
    writeSettings();
    Hauptfenster& form = startForm();
    const QString ziel = tempPath(QStringLiteral("Klasse 2b 2024-25-1.zkd"));
    // The window's current text font, enlarged to 15 points, is handed to the dialog; it must come
    // back to MemoBuf after the dialog closes.
    QFont schrift = kontrolle<SectionTextBox>(form, "MemoBuf")->font();
    schrift.setPointSize(15);
    dialogFuehren([&](TEinrichtenDlg& d) {
        EXPECT_TRUE(ui(d).Button2->isVisible()); // the template is offered for a new folder
        EXPECT_EQ(ui(d).PageControl1->currentWidget(), ui(d).TabSheet1);
        EXPECT_TRUE(d.zeichen().isEmpty());
        // Only the second heading is typed; the first keeps the new folder's default,
        // "Arbeitsverhalten", as the tab check below shows.
        ui(d).Edit[1]->setText(QStringLiteral("Sozialverhalten"));
        ui(d).Edit11->setText(QStringLiteral("Klasse 2b"));
        ui(d).UpDown1->setValue(2024);
        ui(d).SpinEdit1->setValue(2);
        // Grid rows 1 and 2 become pupil slots 1 and 2.
        schueler(d, 1, "w", "Zoe", "Adler", "1.2.17");
        schueler(d, 2, "m", "Ali", "Berg", "3.4.17");
        d.setListenSchrift(schrift);
        ui(d).PageControl1->setCurrentWidget(ui(d).TabSheet2);
        // Button4 accepts the dialog; for a new folder this leads on to the save-as request
        // answered below.
        ui(d).Button4->click();
    });
    m_prompter.saveFileAnswer(ziel);
    form.M_NeueKlasseClick();
    EXPECT_EQ(m_dialoge, 1);
    const auto& anfrage = m_prompter.shown().last().request;
    EXPECT_EQ(anfrage.title, QStringLiteral("Zeugnismappe unter neuem Namen speichern..."));
    // The proposed file name is built from the class name, the school year and the half-year.
    EXPECT_EQ(anfrage.proposedName, QStringLiteral("Klasse 2b 2024-25-1"));
    EXPECT_TRUE(QFileInfo::exists(ziel));
    EXPECT_EQ(form.mappe().Klasse.Daten.NeuAngelegt, 1);
    // The list is sorted by surname, not by grid row.
    EXPECT_EQ(klassenliste(), (QStringList{"Adler, Zoe", "Berg, Ali"}));
    EXPECT_EQ(tabTitles(), (QStringList{"Arbeitsverhalten", "Sozialverhalten"}));
    EXPECT_EQ(form.shownSlot(), 1);
    EXPECT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Adler, Zoe"));
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoBuf")->font().pointSize(), 15);
    EXPECT_EQ(form.settings().basicSettingsStartPage(), 1);
    EXPECT_TRUE(kontrolle<QToolButton>(form, "SpeedButton5")->isEnabled());
    EXPECT_TRUE(kontrolle<QAction>(form, "M_KlasseEdit")->isEnabled());
    const KlasseFile::LeseErgebnis gelesen = KlasseFile::lesen(ziel, QString(), {});
    ASSERT_EQ(gelesen.status, KlasseFile::Status::Ok);
    // The short date "3.4.17" typed in row 2 is stored in slot 2 in full form.
    EXPECT_EQ(gelesen.klasse.Kinder[2].Geburtsdatum, QStringLiteral("03.04.2017"));
}

TEST_F(GrundeinstellungenTest, NewFolderCancelledKeepsTheOpenOne) {
    const QString pfad = writeFolder(beispielKlasse());
    writeSettings();
    Hauptfenster& form = startForm(pfad);
    selectPupil(QStringLiteral("Meyer, Clara"));
    // The shown pupil is taken from the window first (grades as shown).
    form.StorePupil();
    const TKlasse vorher = form.mappe().Klasse;
    // Button5 cancels, so the open folder and its file name must stay exactly as they were.
    dialogFuehren([](TEinrichtenDlg& d) { ui(d).Button5->click(); });
    form.M_NeueKlasseClick();
    EXPECT_EQ(form.mappe().Klasse, vorher);
    EXPECT_EQ(form.mappe().DateiName, QFileInfo(pfad).absoluteFilePath());
    EXPECT_EQ(klassenliste().size(), 3);
    EXPECT_FALSE(kontrolle<QLabel>(form, "Label1")->text().isEmpty());
}

TEST_F(GrundeinstellungenTest, NewFolderWithoutHeadingIsNotSaved) {
    writeSettings();
    Hauptfenster& form = startForm();
    dialogFuehren([&](TEinrichtenDlg& d) {
        // The first heading is cleared, and the second is empty in a new folder, so no section has
        // a heading.
        ui(d).Edit[0]->clear();
        ui(d).Edit11->setText(QStringLiteral("4c"));
        schueler(d, 1, "w", "Zoe", "Adler", "1.2.17");
        ui(d).Button4->click();
    });
    // The scripted OK answers the warning about missing headings; remainingSteps() shows that the
    // warning was really shown.
    m_prompter.answer(Prompter::Answer::Ok,
                      QStringLiteral("Es wurden keine Überschriften vergeben."));
    form.M_NeueKlasseClick();
    EXPECT_EQ(m_prompter.remainingSteps(), 0);
    // No save dialog may appear when no section has a heading.
    for (const auto& gezeigt : m_prompter.shown())
        EXPECT_NE(gezeigt.type, ScriptedPrompter::Type::SaveFile);
    EXPECT_EQ(form.mappe().Klasse.Daten.Klasse, QStringLiteral("4c"));
    EXPECT_TRUE(
        kontrolle<QToolButton>(form, "SpeedButton5")->isEnabled()); // the teacher can add a heading
}

TEST_F(GrundeinstellungenTest, ReorderingSectionsMovesTextsListsAndSavesTheFolder) {
    const QString pfad = writeFolder(beispielKlasse());
    writeSettings([](SettingsRecord& s) { s.setBasicSettingsStartPage(2); });
    Hauptfenster& form = startForm(pfad);
    const QString bibliothek = tempPath(QStringLiteral("Bausteine.zbs"));
    {
        Bausteinbibliothek& b = form.bibliothek();
        // Two text blocks mark sections: "fleißig" marks section 0 and "ruhig" marks section 3, so
        // the test can see the marks move with the sections.
        b.Feld.slot(1) = {};
        b.Feld.slot(1).Belegt = 1;
        b.Feld.slot(1).Name = QStringLiteral("fleißig");
        b.Feld.slot(1).Marken = {1, 0, 0, 0, 0, 0, 0, 0};
        b.Feld.slot(2) = {};
        b.Feld.slot(2).Belegt = 1;
        b.Feld.slot(2).Name = QStringLiteral("ruhig");
        b.Feld.slot(2).Marken = {0, 0, 0, 1, 0, 0, 0, 0};
        ASSERT_EQ(BausteinFile::save(b, bibliothek, 0, true).message, std::nullopt);
    }
    // Text typed for the shown pupil reaches the dialog's copy.
    selectPupil(QStringLiteral("Meyer, Clara"));
    // The text is typed only into the window; the dialog must still work on it.
    kontrolle<SectionTextBox>(form, "Memo1")->setRecordText(QStringLiteral("Neu geschrieben."));

    dialogFuehren([&](TEinrichtenDlg& d) {
        EXPECT_FALSE(ui(d).Button2->isVisible());
        EXPECT_EQ(ui(d).PageControl1->currentWidget(), ui(d).TabSheet2); // the stored start page
        // Drives the section-order dialog that Button3 opens, with no real modal loop.
        d.ausfuehren = [](QDialog& dialog) {
            auto& r = dynamic_cast<TReihenDlg&>(dialog);
            // Row 3 moved up three times goes to the top: Arbeitsverhalten, Sozialverhalten,
            // Zensuren, Bemerkungen becomes Bemerkungen, Arbeitsverhalten, Sozialverhalten,
            // Zensuren.
            r.ListBox1->setCurrentRow(3); // "4: Bemerkungen" to the top
            for (int i = 0; i < 3; ++i)
                r.B_GoUp->click();
            r.Button5->click();
            return r.result();
        };
        ui(d).Button3->click();
        // The edit text of the combo box becomes the hash key character in the settings.
        ui(d).ComboZeichen->setEditText(QStringLiteral("ß"));
        ui(d).PageControl1->setCurrentWidget(ui(d).TabSheet1);
        ui(d).Button4->click();
    });
    form.M_KlasseEditClick();
    EXPECT_EQ(m_dialoge, 1);
    EXPECT_EQ(tabTitles(), (QStringList{"Bemerkungen", "Arbeitsverhalten", "Sozialverhalten",
                                        "Zensuren", "Wahlkurse"}));
    const TKlasse& k = form.mappe().Klasse;
    EXPECT_EQ(k.Daten.Ueberschrift[0], QStringLiteral("Bemerkungen"));
    const int clara = slotOf(QStringLiteral("Meyer, Clara"));
    // Clara's remarks moved from section 3 to section 0; the text typed into Memo1, which belonged
    // to section 0 before, is now section 1.
    EXPECT_EQ(k.Kinder[size_t(clara)].Abschnitte[0].Text, QStringLiteral("Keine."));
    EXPECT_EQ(k.Kinder[size_t(clara)].Abschnitte[1].Text, QStringLiteral("Neu geschrieben."));
    // The blocks' section marks moved with their sections.
    EXPECT_EQ(form.bibliothek().Feld.slot(1).Marken,
              (std::array<quint8, 8>{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form.bibliothek().Feld.slot(2).Marken,
              (std::array<quint8, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    // Folder and library were saved.
    EXPECT_FALSE(form.mappe().Geaendert);
    const KlasseFile::LeseErgebnis gelesen = KlasseFile::lesen(pfad, QString(), {});
    EXPECT_EQ(gelesen.klasse.Daten.Ueberschrift[0], QStringLiteral("Bemerkungen"));
    const BausteinFile::ReadResult bausteine = BausteinFile::read(bibliothek);
    ASSERT_TRUE(bausteine.ok);
    // The library file on disk holds the moved marks as well, not only the library in memory.
    EXPECT_EQ(bausteine.feld.slot(2).Marken[0], 1);
    EXPECT_EQ(form.settings().basicSettingsStartPage(), 1);
    EXPECT_EQ(form.settings().hashKeyCharacter(), QStringLiteral("ß"));
    EXPECT_EQ(form.shownSlot(), slotOf(klassenliste().first()));
}

TEST_F(GrundeinstellungenTest, RemovingAPupilKeepsEveryOtherPupilsTexts) {
    const QString pfad = writeFolder(beispielKlasse());
    writeSettings();
    Hauptfenster& form = startForm(pfad);
    selectPupil(QStringLiteral("Meyer, Clara"));
    kontrolle<SectionTextBox>(form, "Memo2")->setRecordText(QStringLiteral("Claras neuer Text."));
    dialogFuehren([&](TEinrichtenDlg& d) {
        ui(d).PageControl1->setCurrentWidget(ui(d).TabSheet2);
        // Searches the grid for the row whose column 2 is "Ben"; 0 means not found.
        const int ben = [&] {
            for (int r = 1; r <= ui(d).StringGrid1->anzahl(); ++r)
                if (ui(d).StringGrid1->zelle(2, r) == QStringLiteral("Ben"))
                    return r;
            return 0;
        }();
        ASSERT_GT(ben, 0);
        ui(d).StringGrid1->setAktuelleZelle({2, ben});
        // The scripted Yes confirms the removal question that names "Ben".
        m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("\"Ben\""));
        ui(d).Button1->click();
        ui(d).Button4->click();
    });
    form.M_KlasseEditClick();
    EXPECT_EQ(klassenliste(), (QStringList{"Meyer, Clara", "Zander, Anna (Anni)"}));
    const TKlasse& k = form.mappe().Klasse;
    // Clara keeps the text typed before the dialog opened, and Anna keeps her text from the file,
    // so removing Ben moved no other pupil's texts.
    EXPECT_EQ(k.Kinder[size_t(slotOf(QStringLiteral("Meyer, Clara")))].Abschnitte[1].Text,
              QStringLiteral("Claras neuer Text."));
    EXPECT_EQ(k.Kinder[size_t(slotOf(QStringLiteral("Zander, Anna (Anni)")))].Abschnitte[1].Text,
              QStringLiteral("Hilft anderen.\r\nIst freundlich."));
    EXPECT_EQ(k.schuelerSlots().size(), 2);
}

TEST_F(GrundeinstellungenTest, CancelledBasicSettingsChangeNothing) {
    const QString pfad = writeFolder(beispielKlasse());
    writeSettings();
    Hauptfenster& form = startForm(pfad);
    // Stored before the snapshot, so the equality check below compares the folder and not text
    // that was only shown in the window.
    form.StorePupil(); // the shown pupil is taken from the window first
    const TKlasse vorher = form.mappe().Klasse;
    // A block marking section 3 shows whether a cancelled reorder would still move the marks.
    form.bibliothek().Feld.slot(1).Belegt = 1;
    form.bibliothek().Feld.slot(1).Marken = {0, 0, 0, 1, 0, 0, 0, 0};
    dialogFuehren([&](TEinrichtenDlg& d) {
        d.ausfuehren = [](QDialog& dialog) {
            auto& r = dynamic_cast<TReihenDlg&>(dialog);
            // Row 3 moved up once; after the cancel this must leave no trace.
            r.ListBox1->setCurrentRow(3);
            r.B_GoUp->click();
            r.Button5->click();
            return r.result();
        };
        ui(d).Button3->click();
        ui(d).Edit11->setText(QStringLiteral("9z"));
        ui(d).PageControl1->setCurrentWidget(ui(d).TabSheet2);
        // The class name, the reorder and the page change are all discarded by Button5.
        ui(d).Button5->click();
    });
    form.M_KlasseEditClick();
    EXPECT_EQ(form.mappe().Klasse, vorher);
    EXPECT_FALSE(form.mappe().Geaendert);
    // The block still marks section 3, so the cancelled reorder did not touch the library.
    EXPECT_EQ(form.bibliothek().Feld.slot(1).Marken[3], 1);
    EXPECT_EQ(form.settings().basicSettingsStartPage(), 2); // kept even when cancelled
}

TEST_F(GrundeinstellungenTest, NoActiveSectionLeavesOnlyTheBasicSettings) {
    const QString pfad = writeFolder(beispielKlasse());
    writeSettings();
    Hauptfenster& form = startForm(pfad);
    dialogFuehren([&](TEinrichtenDlg& d) {
        // Switches off every section, while the headings themselves stay.
        for (QCheckBox* box : ui(d).CheckBox)
            box->setChecked(false);
        ui(d).Button4->click();
    });
    form.M_KlasseEditClick();
    // The folder has changed, but with no active section the window lists no pupils and cannot
    // print or save.
    EXPECT_TRUE(form.mappe().Geaendert);
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox2")->count(), 0);
    EXPECT_FALSE(kontrolle<QAction>(form, "M_Zeugnisdrucken")->isEnabled());
    EXPECT_FALSE(kontrolle<QAction>(form, "Klassespeichern1")->isEnabled());
    EXPECT_TRUE(kontrolle<QAction>(form, "M_KlasseEdit")->isEnabled());
    EXPECT_TRUE(kontrolle<QToolButton>(form, "SpeedButton5")->isEnabled());
    // The pupils are still in the folder; a heading brings them back.
    dialogFuehren([&](TEinrichtenDlg& d) {
        // The three pupils are still in the folder while every section is off.
        EXPECT_EQ(ui(d).StringGrid1->anzahl(), 3);
        // Switching the first section back on brings back the pupil list and that section's tab.
        ui(d).CheckBox[0]->setChecked(true);
        ui(d).Button4->click();
    });
    form.M_KlasseEditClick();
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox2")->count(), 3);
    EXPECT_EQ(tabTitles(), (QStringList{"Arbeitsverhalten"}));
}
