// The library's file commands and the section list files.
#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/Fachlisten.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/BausteinFixture.h"
#include "ui/support/Kontrolle.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace {

// The question shown when library changes are pending. The prompter matches its text to give the
// scripted answer.
const QString kSpeichernFrage = QStringLiteral("Die Änderungen in den Textbausteinen speichern ?");

// Reads a block file. A failed read is recorded as a failed expectation naming the path, and the
// block array read is still returned.
TBausteinFeld read(const QString& path) {
    const BausteinFile::ReadResult result = BausteinFile::read(path);
    EXPECT_TRUE(result.ok) << path.toStdString();
    return result.feld;
}

} // namespace

class LibraryCommandsTest : public BausteinFixture {
protected:
    // The path of the list file that Fachlisten gives for a section heading in the test home
    // directory.
    QString listFile(const QString& heading) const {
        return Fachlisten::dateiName(m_home.path(), heading);
    }
};

TEST_F(LibraryCommandsTest, SavingWritesTheLibraryAndTheSectionLists) {
    Hauptfenster& form = startWithLibrary();
    form.activatePage(4);
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Mitarbeit"));
    // Puts "Mitarbeit" into the list of page 4, the section whose list is later found in the
    // "Bemerkungen" file.
    form.SB_InFachListeClick();
    // The library is marked changed by hand, and the save below clears the mark again.
    form.bibliothek().Geaendert = true;
    kontrolle<QAction>(form, "M_SpeicherBaustein")->trigger();
    EXPECT_FALSE(form.bibliothek().Geaendert);
    EXPECT_TRUE(m_prompter.shown().isEmpty());
    // The saved library records the list entry as mark 4 on slot 2, the slot holding "Mitarbeit".
    EXPECT_TRUE(read(m_libraryPath).slot(2).hatMarke(4));
    // The list of each active section but "Zensuren" went to its file.
    const TBausteinFeld bemerkungen = read(listFile(QStringLiteral("Bemerkungen")));
    EXPECT_EQ(bemerkungen.anzahlBelegt(), 1);
    EXPECT_EQ(bemerkungen.slot(1).Name, QStringLiteral("Mitarbeit"));
    EXPECT_EQ(read(listFile(QStringLiteral("Arbeitsverhalten"))).anzahlBelegt(), 2);
    // No list file is written for the "Zensuren" section.
    EXPECT_FALSE(QFileInfo::exists(listFile(QStringLiteral("Zensuren"))));
    EXPECT_EQ(kontrolle<QAction>(form, "M_SpeicherBaustein")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_F2));
}

TEST_F(LibraryCommandsTest, ANewLibraryGetsAFileOfItsOwn) {
    Hauptfenster& form = startWithLibrary();
    form.bibliothek().Geaendert = true;
    // Bausteine 1.zbs is taken already.
    QFile taken(tempPath(QStringLiteral("Bausteine 1.zbs")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    const QString neu = tempPath(QStringLiteral("Bausteine 2.zbs"));
    // No to saving the changed library, then the save dialog answers with the new path.
    m_prompter.answer(Prompter::Answer::No, kSpeichernFrage).saveFileAnswer(neu);
    kontrolle<QAction>(form, "Neu1")->trigger();
    // The first prompt, the save question, carries help topic "313".
    EXPECT_EQ(m_prompter.shown().first().helpTopic, QStringLiteral("313"));
    const auto& request = m_prompter.shown().last().request;
    EXPECT_EQ(request.title, QStringLiteral("Textbausteindatei unter neuem Namen speichern..."));
    EXPECT_EQ(request.proposedName, QStringLiteral("Bausteine 2.zbs"));
    EXPECT_EQ(request.filter, QStringLiteral("Textbausteine|*.zbs|Alle|*.*"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("zbs"));
    EXPECT_EQ(request.startDirectory, m_files.path());
    EXPECT_TRUE(request.askOverwrite);

    // The new library starts with no blocks, and both lists and the middle box are empty.
    EXPECT_EQ(form.bibliothek().Feld.anzahlBelegt(), 0);
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox1")->count(), 0);
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox3")->count(), 0);
    EXPECT_TRUE(kontrolle<SectionTextBox>(form, "MemoX")->recordText().isEmpty());
    EXPECT_EQ(form.bibliothek().DateiName, neu);
    EXPECT_EQ(kontrolle<QLabel>(form, "StatusPanel2")->text(), QStringLiteral("Bausteine 2.zbs"));
    // The empty library is written to its file at once.
    EXPECT_EQ(read(neu).anzahlBelegt(), 0);
    // The old library stays as it was.
    EXPECT_EQ(read(m_libraryPath).anzahlBelegt(), 3);
}

TEST_F(LibraryCommandsTest, ANewLibraryWithoutAFileNeverOverwritesTheOldOne) {
    Hauptfenster& form = startWithLibrary();
    // The save dialog is cancelled, so the new library has no file name.
    m_prompter.saveFileAnswer(QString());
    form.Neu1Click();
    EXPECT_TRUE(form.bibliothek().DateiName.isEmpty());
    composeBlock(QStringLiteral("# liest."));
    form.askBlockName = [](const QString&) {
        return QStringLiteral("Lesen");
    };
    // Stores the composed block, so the library has a change to save.
    ASSERT_TRUE(form.B_InListeClick());

    m_prompter.saveFileAnswer(QString());
    // Saving without a file name asks for one. Cancelled, the save fails and the cancel mark is
    // set.
    EXPECT_FALSE(form.M_SpeicherBausteinClick());
    EXPECT_TRUE(form.cancelMark());
    EXPECT_EQ(m_prompter.shown().last().request.title,
              QStringLiteral("Der aktuelle Satz Textbausteine hat noch keinen Namen..."));
    EXPECT_EQ(m_prompter.shown().last().request.proposedName, QStringLiteral("Bausteine 1.zbs"));
    // The old library file keeps its three blocks.
    EXPECT_EQ(read(m_libraryPath).anzahlBelegt(), 3);

    // Closing: Yes to the library question asks for a name; cancelled, the
    // window stays open.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("wirklich beenden"))
        .answer(Prompter::Answer::Yes, kSpeichernFrage)
        .saveFileAnswer(QString());
    // Closing asks to quit, then to save the library, then for a file name. The cancelled dialog
    // keeps the window open.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(read(m_libraryPath).anzahlBelegt(), 3);
}

TEST_F(LibraryCommandsTest, OpeningAnotherLibrary) {
    Hauptfenster& form = startWithLibrary();
    TBausteinFeld andere;
    // Belegt set to 1 marks the slot as used. Without it the name and text would not count.
    andere.slot(1).Belegt = 1;
    andere.slot(1).Name = QStringLiteral("Zuverlässig");
    andere.slot(1).Text = QStringLiteral("# ist zuverlässig.");
    andere.slot(2).Belegt = 1;
    andere.slot(2).Name = QStringLiteral("Aufmerksam");
    andere.slot(2).Text = QStringLiteral("# ist aufmerksam.");
    const QString pfad = tempPath(QStringLiteral("Andere.zbs"));
    ASSERT_TRUE(BausteinFile::write(andere, pfad, 0).ok);

    form.bibliothek().Geaendert = true;
    // Cancel to the save question stops the opening: the old library stays, and no file dialog is
    // shown.
    m_prompter.answer(Prompter::Answer::Cancel, kSpeichernFrage);
    kontrolle<QAction>(form, "ffnen1")->trigger();
    EXPECT_EQ(form.bibliothek().DateiName, m_libraryPath);
    // This save question carries no help topic.
    EXPECT_TRUE(m_prompter.shown().last().helpTopic.isEmpty());

    // No skips saving the changes, then the open dialog gives the new file.
    m_prompter.answer(Prompter::Answer::No, kSpeichernFrage).openFileAnswer(pfad);
    kontrolle<QAction>(form, "ffnen1")->trigger();
    EXPECT_EQ(m_prompter.shown().last().request.title,
              QStringLiteral("Einen anderen Satz Textbausteine öffnen..."));
    EXPECT_TRUE(m_prompter.shown().last().request.mustExist);
    // The list is sorted by name, not by slot: slot 2 "Aufmerksam" comes before slot 1
    // "Zuverlässig".
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox1")),
              (QStringList{"Aufmerksam", "Zuverlässig"}));
    // The first entry is made current, and its text fills the middle box.
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox1")->currentRow(), 0);
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "MemoX")->recordText(),
              QStringLiteral("# ist aufmerksam."));
    EXPECT_EQ(kontrolle<QLabel>(form, "StatusPanel2")->text(), QStringLiteral("Andere.zbs"));

    // A file that is no library is refused and the open one stays.
    const QString fremd = tempPath(QStringLiteral("fremd.zbs"));
    QFile file(fremd);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This header is not a library's, so reading the file fails.
    file.write(QByteArray("\x10KBW-Zeugnis V1.0") + QByteArray(400, '\0'));
    file.close();
    // The refusal message is shown and confirmed with Ok, and the library opened before stays.
    m_prompter.answer(Prompter::Answer::No, kSpeichernFrage)
        .openFileAnswer(fremd)
        .answer(Prompter::Answer::Ok,
                QStringLiteral("Diese Datei ist keine Textbausteindatei des Klassenpiloten!"));
    form.ffnen1Click();
    EXPECT_EQ(entries(kontrolle<QListWidget>(form, "ListBox1")),
              (QStringList{"Aufmerksam", "Zuverlässig"}));
    EXPECT_EQ(form.bibliothek().DateiName, pfad);
}

TEST_F(LibraryCommandsTest, SavingTheFolderExportsTheListsAndReadingItImportsThem) {
    Hauptfenster& form = startWithLibrary();
    form.activatePage(2);
    clickEntry(kontrolle<QListWidget>(form, "ListBox1"), QStringLiteral("Fleiß"));
    // Adds "Fleiß" to the list of page 2, whose list file is "Sozialverhalten".
    form.SB_InFachListeClick();
    typeInto(2, QStringLiteral("Hilft gern."));
    // Saving the class folder also writes the section lists. The list of page 2 now holds two
    // blocks.
    ASSERT_TRUE(form.Klassespeichern1Click());
    EXPECT_EQ(read(listFile(QStringLiteral("Sozialverhalten"))).anzahlBelegt(), 2);

    // A listed block that the library lacks is asked about when the folder
    // is read at the next start; Yes takes it back.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("wirklich beenden"));
    ASSERT_TRUE(form.close());
    // A list file for "Bemerkungen" that names a block the library lacks, written while the form
    // is closed.
    TBausteinFeld liste;
    liste.slot(1).Belegt = 1;
    liste.slot(1).Name = QStringLiteral("Streitet");
    liste.slot(1).Text = QStringLiteral("# streitet manchmal.");
    ASSERT_TRUE(BausteinFile::write(liste, listFile(QStringLiteral("Bemerkungen")), 0).ok);
    // At the restart the prompter expects the question about this block and answers Yes.
    m_prompter.answer(Prompter::Answer::Yes,
                      QStringLiteral("In der Fachliste des Bewertungsabschnitts Bemerkungen\r"
                                     "sollte sich der Textbaustein \r\rStreitet:\r# streitet "
                                     "manchmal."));
    Hauptfenster& again = restart();
    // Taking the block back changes the library, so it is marked changed after the restart.
    EXPECT_TRUE(again.bibliothek().Geaendert);
    EXPECT_EQ(again.mappe().Klasse.Kinder[1].Abschnitte[1].Text, QStringLiteral("Hilft gern."));
    EXPECT_EQ(again.bibliothek().Feld.slot(2).hatMarke(2), false);
    again.activatePage(2);
    // The list of page 2 read back from its file.
    EXPECT_EQ(entries(kontrolle<QListWidget>(again, "ListBox3")),
              (QStringList{"Fleiß", "Ordnung"}));
    // The block taken back gets a slot of its own, with mark 4 for the "Bemerkungen" list, and
    // appears in the library list.
    const int slot = again.bibliothek().Feld.slotMitNamen(QStringLiteral("Streitet"));
    ASSERT_NE(slot, 0);
    EXPECT_TRUE(again.bibliothek().Feld.slot(slot).hatMarke(4));
    EXPECT_TRUE(
        entries(kontrolle<QListWidget>(again, "ListBox1")).contains(QStringLiteral("Streitet")));
}

// A library without blocks leaves no block of the old one in the middle
// box, where "&Einfügen" would still put it into a text.
TEST_F(LibraryCommandsTest, OpeningAnEmptyLibraryEmptiesTheMiddleBox) {
    Hauptfenster& form = startWithLibrary();
    auto* memoX = kontrolle<SectionTextBox>(form, "MemoX");
    ASSERT_FALSE(memoX->recordText().isEmpty());
    const QString leer = tempPath(QStringLiteral("Leer.zbs"));
    ASSERT_TRUE(BausteinFile::write(TBausteinFeld(), leer, 0).ok);

    // The library is unchanged, so no save question comes before the open dialog.
    m_prompter.openFileAnswer(leer);
    form.ffnen1Click();
    EXPECT_EQ(form.bibliothek().DateiName, leer);
    EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox1")->count(), 0);
    // The middle box is emptied, so no block of the old library is left there for "&Einfügen" to
    // insert.
    EXPECT_TRUE(memoX->recordText().isEmpty());
}
