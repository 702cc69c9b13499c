// New, open, save, save as and closing the window.
#include "core/classfolder/KlasseFile.h"
#include "core/settings/PasswordCopies.h"
#include "core/settings/PasswordHash.h"
#include "core/texttools/LocalStrFile.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/Kontrolle.h"
#include "ui/support/ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// Carriage return, used as the line break inside message texts.
const QString kCr(QChar(13));

} // namespace

class FileCommandsTest : public ShellFixture {
protected:
    // Writes the example folder and settings, then starts the window on that folder. The path is
    // kept for later comparisons.
    Hauptfenster& openBeispiel() {
        m_path = writeFolder(beispielKlasse());
        writeSettings();
        return startForm(m_path);
    }
    QString m_path;
};

// No at the save question discards the changes. The open dialog starts in the current folder's
// directory. The status panel shows the new file's name, and its tooltip ends with the full path.
TEST_F(FileCommandsTest, OpenAnotherFolderAsksToSaveFirst) {
    Hauptfenster& form = openBeispiel();
    TKlasse other = beispielKlasse();
    other.Daten.Klasse = QStringLiteral("4c");
    const QString otherPath = writeFolder(other, QStringLiteral("Andere.zkd"));
    form.mappe().Geaendert = true;
    m_prompter
        .answer(Prompter::Answer::No,
                QStringLiteral("Die Änderungen im der Zeugnismappe speichern ?"))
        .openFileAnswer(otherPath);
    form.Klasseffnen1Click();
    const auto& request = m_prompter.shown().last().request;
    EXPECT_EQ(request.title, QStringLiteral("Eine Zeugnismappe öffnen..."));
    EXPECT_EQ(request.filter, QStringLiteral("Zeugnismappe|*.zkd|Alle|*.*"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("zkd"));
    EXPECT_TRUE(request.mustExist);
    EXPECT_EQ(request.startDirectory, QFileInfo(m_path).absolutePath());
    EXPECT_EQ(form.mappe().Klasse.Daten.Klasse, QStringLiteral("4c"));
    EXPECT_FALSE(form.mappe().Geaendert);
    EXPECT_EQ(kontrolle<QLabel>(form, "StatusPanel0")->text(), QStringLiteral("Andere.zkd"));
    EXPECT_TRUE(
        kontrolle<QLabel>(form, "StatusPanel0")->toolTip().endsWith(QStringLiteral("Andere.zkd")));
}

TEST_F(FileCommandsTest, CancelAtTheSaveQuestionKeepsTheFolder) {
    Hauptfenster& form = openBeispiel();
    form.mappe().Geaendert = true;
    // Cancel at the save question sets the cancel mark and leaves the open folder (class 3a)
    // loaded.
    m_prompter.answer(Prompter::Answer::Cancel);
    form.Klasseffnen1Click();
    EXPECT_TRUE(form.cancelMark());
    EXPECT_EQ(form.mappe().Klasse.Daten.Klasse, QStringLiteral("3a"));
}

// Four opens fail in turn: a file of 20000 'x' bytes, a folder with one byte changed, a locked
// folder with a wrong password, and a locked folder whose password prompt is cancelled. After each
// one, the original folder, its shown slot and its three list entries must remain.
TEST_F(FileCommandsTest, ForeignOrDamagedFilesKeepTheOpenFolder) {
    Hauptfenster& form = openBeispiel();
    const QString foreign = tempPath(QStringLiteral("fremd.zkd"));
    {
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(20000, 'x'));
    }
    // A folder whose pupil password copy was changed is refused as manipulated.
    QByteArray data = KlasseFile::kodieren(beispielKlasse(), {}).daten;
    // The first byte after the base size is changed, which is where the pupil password copy
    // starts.
    data[KlasseFile::kGrundGroesse] = 1; // the first copy now holds a character
    const QString damaged = tempPath(QStringLiteral("kaputt.zkd"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // A protected folder whose password is not known.
    KlasseFile::SchreibOptionen geschuetzt;
    geschuetzt.passwort = PasswordHash::of(QStringLiteral("anderes"));
    const QString locked = tempPath(QStringLiteral("zu.zkd"));
    ASSERT_EQ(KlasseFile::schreiben(beispielKlasse(), locked, geschuetzt).status,
              KlasseFile::Status::Ok);

    const int shown = form.shownSlot();
    m_prompter.openFileAnswer(foreign)
        .answer(Prompter::Answer::Ok,
                QStringLiteral("Diese Datei ist keine Zeugnismappe des Klassenpiloten!"))
        .openFileAnswer(damaged)
        .answer(Prompter::Answer::Ok,
                QStringLiteral("wurde wahrscheinlich beschädigt oder manipuliert. "))
        .openFileAnswer(locked)
        .passwordAnswer(QStringLiteral("falsch"),
                        QStringLiteral("\"zu.zkd\" ist durch ein Passwort geschützt! "))
        .answer(Prompter::Answer::Ok,
                "Falsches Passwort !" + kCr + "Datei wird wieder geschlossen !")
        .openFileAnswer(locked)
        .passwordAnswer(std::nullopt);
    // Each pass uses the next scripted answers in order, so the four calls match the four files
    // above.
    for (int i = 0; i < 4; ++i) {
        form.Klasseffnen1Click();
        EXPECT_EQ(form.mappe().DateiName, QFileInfo(m_path).absoluteFilePath());
        EXPECT_EQ(form.mappe().Klasse.Daten.Klasse, QStringLiteral("3a"));
        EXPECT_EQ(form.shownSlot(), shown);
        EXPECT_EQ(widget<QListWidget>("ListBox2")->count(), 3);
    }
}

TEST_F(FileCommandsTest, SavingANewFolderProposesUnbekannt) {
    writeSettings();
    Hauptfenster& form = startForm();
    const QString target = tempPath(QStringLiteral("neu/Meine Klasse.zkd"));
    // After "new", the window offers save as at once. This empty answer cancels that, so the new
    // folder stays unsaved and marked new.
    m_prompter.saveFileAnswer(QString()); // save as after "new": cancelled
    form.M_NeueKlasseClick();
    EXPECT_TRUE(form.mappe().Geaendert);
    EXPECT_EQ(form.mappe().Klasse.Daten.NeuAngelegt, 1);
    m_prompter.saveFileAnswer(target);
    // The first save of a new folder must ask for a name, proposing "Unbekannt" and asking before
    // overwrite.
    EXPECT_TRUE(form.Klassespeichern1Click());
    const auto& request = m_prompter.shown().last().request;
    EXPECT_EQ(request.title, QStringLiteral("Bitte geben Sie dieser Zeugnismappe einen Namen..."));
    EXPECT_EQ(request.proposedName, QStringLiteral("Unbekannt"));
    EXPECT_TRUE(request.askOverwrite);
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(form.mappe().DateiName, QFileInfo(target).absoluteFilePath());
    EXPECT_FALSE(form.mappe().Geaendert);
    // The next save writes without asking.
    form.mappe().Geaendert = true;
    // No save answer is scripted here. The folder now has a file name, so it is written without a
    // dialog.
    EXPECT_TRUE(form.Klassespeichern1Click());
    EXPECT_FALSE(form.mappe().Geaendert);
}

TEST_F(FileCommandsTest, CancelledSaveDialogSetsTheCancelMark) {
    writeSettings();
    Hauptfenster& form = startForm();
    m_prompter.saveFileAnswer(QString());
    form.M_NeueKlasseClick();
    // A second cancel, this time at an explicit save, returns false. It sets the cancel mark and
    // leaves the folder changed.
    m_prompter.saveFileAnswer(QString());
    EXPECT_FALSE(form.Klassespeichern1Click());
    EXPECT_TRUE(form.cancelMark());
    EXPECT_TRUE(form.mappe().Geaendert);
}

TEST_F(FileCommandsTest, SaveAsProposesClassYearAndHalf) {
    Hauptfenster& form = openBeispiel();
    const QString target = tempPath(QStringLiteral("Kopie.zkd"));
    m_prompter.saveFileAnswer(target);
    form.Klassespeichernunter1Click();
    const auto& request = m_prompter.shown().last().request;
    // The proposed name is built from the class and the school year and half.
    EXPECT_EQ(request.proposedName, QStringLiteral("Klasse 3a 1999-00-2"));
    EXPECT_EQ(request.title, QStringLiteral("Zeugnismappe unter neuem Namen speichern..."));
    EXPECT_EQ(form.mappe().DateiName, QFileInfo(target).absoluteFilePath());
    // Cancelled: nothing happens.
    m_prompter.saveFileAnswer(QString());
    // A cancelled save as keeps the file name and does not set the cancel mark, unlike a cancelled
    // save.
    form.Klassespeichernunter1Click();
    EXPECT_EQ(form.mappe().DateiName, QFileInfo(target).absoluteFilePath());
    EXPECT_FALSE(form.cancelMark());
}

TEST_F(FileCommandsTest, SaveButtonWaitsTwoSeconds) {
    Hauptfenster& form = openBeispiel();
    const int before = m_waiter.totalMilliseconds;
    // The save button saves and then waits 2000 ms through the fixture's waiter, so no real time
    // passes.
    form.SpeedButton4Click();
    EXPECT_EQ(m_waiter.totalMilliseconds - before, 2000);
    EXPECT_FALSE(form.mappe().Geaendert);
}

TEST_F(FileCommandsTest, ClosingWithTwoUnsavedDocumentsCancelledAtTheFirstQuestion) {
    Hauptfenster& form = openBeispiel();
    widget<SectionTextBox>("Memo1")->setPlainText(QStringLiteral("geändert"));
    form.mappe().Geaendert = true;
    form.setLibraryModified(true);
    // The settings file is removed so the check below can show it was written at this close.
    QFile::remove(settingsPath());
    m_prompter
        .answer(Prompter::Answer::Yes,
                QStringLiteral("Möchten Sie den Klassenpiloten wirklich beenden ?"))
        .answer(Prompter::Answer::Cancel,
                QStringLiteral("Die Änderungen in der Zeugnismappe speichern ?"));
    // Yes to quitting and Cancel at the folder's save question stop the close. The window stays
    // open and the cancel mark is set.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.cancelMark());
    // The library question was not asked, yet the settings were written.
    EXPECT_EQ(m_prompter.shown().size(), 2);
    ASSERT_TRUE(QFileInfo::exists(settingsPath()));
    EXPECT_EQ(readSettings().lastFolderFile(), QFileInfo(m_path).absoluteFilePath());
    // What was typed is still in the folder.
    EXPECT_EQ(form.mappe().Klasse.Kinder[size_t(form.shownSlot())].Abschnitte[0].Text,
              QStringLiteral("geändert"));
}

TEST_F(FileCommandsTest, ClosingAsksBothSaveQuestions) {
    Hauptfenster& form = openBeispiel();
    form.mappe().Geaendert = true;
    form.setLibraryModified(true);
    // Yes to quit, then No to the folder and No to the library, in that order, lets the window
    // close.
    m_prompter.answer(Prompter::Answer::Yes)
        .answer(Prompter::Answer::No,
                QStringLiteral("Die Änderungen in der Zeugnismappe speichern ?"))
        .answer(Prompter::Answer::No,
                QStringLiteral("Die Änderungen in den Textbausteinen speichern ?"));
    EXPECT_TRUE(form.close());
}

TEST_F(FileCommandsTest, ClosingQuestionAnsweredNoKeepsTheWindow) {
    Hauptfenster& form = openBeispiel();
    m_prompter.answer(Prompter::Answer::No);
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    const auto& shown = m_prompter.shown().first();
    EXPECT_EQ(shown.kind, Message::Kind::Confirmation);
    // The quit question is a confirmation offering only Yes and No.
    EXPECT_EQ(shown.buttons, Prompter::Button::Yes | Prompter::Button::No);
}

TEST_F(FileCommandsTest, ClosingWithThePasswordLockWarns) {
    // Stored password copies are cleared before and after so the lock does not affect other tests.
    PasswordCopies::clear(*m_store);
    writeSettings([](SettingsRecord& r) {
        r.setPasswordValue(PasswordHash::of(QStringLiteral("Geheim7")));
        r.setPasswordLock(true);
    });
    // The start asks for the password, and this answer lets the window open.
    m_prompter.passwordAnswer(QStringLiteral("Geheim7"));
    Hauptfenster& form = startForm();
    m_prompter.answer(Prompter::Answer::Yes,
                      QStringLiteral("Die Zugangsbeschränkung durch ein Passwort ist aktiv !"));
    EXPECT_TRUE(form.close());
    const auto& shown = m_prompter.shown().last();
    EXPECT_EQ(shown.kind, Message::Kind::Warning);
    // The warning's lines are joined with carriage returns, and a blank line is two in a row.
    EXPECT_EQ(shown.text, "Die Zugangsbeschränkung durch ein Passwort ist aktiv !" + kCr + kCr +
                              "Bitte beachten Sie, dass der Klassenpilot nur mit" + kCr +
                              "dem gültigen Passwort wieder gestartet werden kann !" + kCr + kCr +
                              "Möchten Sie das Programm jetzt beenden ?");
    EXPECT_EQ(shown.buttons, Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Help);
    EXPECT_FALSE(shown.helpTopic.isEmpty());
    PasswordCopies::clear(*m_store);
}

TEST_F(FileCommandsTest, WindowNeverGetsSmallerThanTheRule) {
    writeSettings([](SettingsRecord& r) { r.setBlockListWidth(200); });
    Hauptfenster& form = startForm();
    form.resize(300, 300);
    // The minimum width is 490 plus the list width, which is 690 for a 200-pixel list. A resize
    // below that is held at the minimum.
    EXPECT_GE(form.width(), 490 + 200);
    EXPECT_GE(form.height(), 450);
    // Hidden lists: 490 by 450.
    form.settings().setBlockListsHidden(true);
    form.applyLayoutRules();
    EXPECT_EQ(form.minimumWidth(), 490);
    EXPECT_FALSE(kontrolle<QListWidget>(form, "ListBox1")->isVisibleTo(&form));
}

TEST_F(FileCommandsTest, NarrowListsShortenTheCopyButton) {
    // The copy button's caption shortens as the list narrows. A list of 150 shows the full text,
    // 120 shows "Kopie", and 80 shows no text.
    for (const auto& [width, caption] :
         {std::pair{150, "Kopie in Liste"}, std::pair{120, "Kopie"}, std::pair{80, ""}}) {
        writeSettings([w = width](SettingsRecord& r) { r.setBlockListWidth(w); });
        Hauptfenster& form = startForm();
        EXPECT_EQ(kontrolle<QToolButton>(form, "SB_InFachListe")->text(),
                  QString::fromUtf8(caption))
            << width;
        EXPECT_EQ(kontrolle<QListWidget>(form, "ListBox1")->width(), width);
        // The window is dropped so the next pass starts a new one on the new settings.
        m_form.reset();
    }
}

TEST_F(FileCommandsTest, TallAndCompactArrangement) {
    Hauptfenster& form = openBeispiel();
    form.resize(1000, 720);
    // A height of 720 gives the tall layout, with a taller group box and text under icons. A
    // height of 600 gives the compact layout, with text beside icons.
    EXPECT_EQ(kontrolle<QGroupBox>(form, "GroupBox1")->height(), 56);
    EXPECT_EQ(kontrolle<QToolButton>(form, "BitBtn1")->toolButtonStyle(),
              Qt::ToolButtonTextUnderIcon);
    form.resize(1000, 600);
    EXPECT_EQ(kontrolle<QGroupBox>(form, "GroupBox1")->height(), 47);
    EXPECT_EQ(kontrolle<QToolButton>(form, "BitBtn1")->toolButtonStyle(),
              Qt::ToolButtonTextBesideIcon);
}

TEST_F(FileCommandsTest, HyphenationListIsReadAtStartAndWrittenAtClose) {
    TTrennliste liste;
    liste.setze(1, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- auf- ga- be"));
    liste.setze(2, QStringLiteral("Zeugnismappe"), QStringLiteral("Zeug- nis- map- pe"));
    const QString path = LocalStrFile::pfad(m_home.path());
    ASSERT_TRUE(LocalStrFile::write(liste, path).ok);
    writeSettings();
    Hauptfenster& form = startForm();
    // The two entries written before the start are read in at startup.
    EXPECT_EQ(form.trennliste().anzahlAktiv(), 2);
    form.trennliste().setze(3, QStringLiteral("Klassenpilot"),
                            QStringLiteral("Klas- sen- pi- lot"));
    m_prompter.answer(Prompter::Answer::Yes);
    EXPECT_TRUE(form.close());
    // The entry added while running is written at close and read back as the third active entry.
    const LocalStrFile::ReadResult back = LocalStrFile::read(path);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.liste.anzahlAktiv(), 3);
    EXPECT_EQ(back.liste.eintrag(3).Trennung, QStringLiteral("Klas- sen- pi- lot"));
}

// Settings.bin that cannot be written at close: the cause is shown in an
// error box and the window closes all the same.
TEST_F(FileCommandsTest, SettingsThatCannotBeWrittenAtCloseAreReported) {
    // Each case breaks a write target in its own way and returns the path the error must name.
    struct Case {
        const char* what;
        std::function<QString(const QString& home)> block; // returns the file's path
        // An empty grund means the test accepts any reason text between head and tail.
        QString grund;                                     // empty: any
        // When set, a second error, for LocalStr.bin, is expected and answered.
        bool trennlisteToo;                                // LocalStr.bin fails as well
    };
    const QList<Case> cases{
        {"Settings.bin is a folder",
         [](const QString& home) {
             // The written settings file is replaced by a folder of the same name.
             const QString path = home + QStringLiteral("/Settings.bin");
             EXPECT_TRUE(QFile::remove(path));
             EXPECT_TRUE(QDir().mkpath(path));
             return path;
         },
         {},
         false},
        {"settings directory below a regular file",
         [](const QString& home) {
             const QString file = home + QStringLiteral("/Datei");
             QFile blocker(file);
             EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
             // The data home is moved below a regular file, so the folder can never be created.
             // Both Settings.bin and LocalStr.bin then fail.
             const QString directory = file + QStringLiteral("/Klassenpilot");
             qputenv("KLASSENPILOT_HOME", directory.toUtf8());
             return directory + QStringLiteral("/Settings.bin");
         },
         QStringLiteral("Der Ordner existiert nicht oder ist nicht verfügbar."), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings();
        Hauptfenster& form = startForm();
        const QString path = c.block(m_home.path());
        // Yes to quitting, Ok to the error naming the path, and, if expected, Ok to the
        // LocalStr.bin error.
        m_prompter.answer(Prompter::Answer::Yes);
        m_prompter.answer(Prompter::Answer::Ok, path);
        if (c.trennlisteToo)
            m_prompter.answer(Prompter::Answer::Ok, QStringLiteral("LocalStr.bin"));
        EXPECT_TRUE(form.close());
        // No scripted step may be left, so every expected message was actually shown.
        EXPECT_EQ(m_prompter.remainingSteps(), 0);
        const QList<ScriptedPrompter::Shown>& shown = m_prompter.shown();
        const auto found = std::find_if(shown.begin(), shown.end(),
                                        [&](const auto& s) { return s.text.contains(path); });
        ASSERT_NE(found, shown.end());
        EXPECT_EQ(found->kind, Message::Kind::Error);
        EXPECT_EQ(found->buttons, Prompter::Buttons(Prompter::Button::Ok));
        // The message is the path in quotes and a colon, then the reason, then the line saying the
        // old file is unchanged.
        const QString head = QStringLiteral("Fehler beim Schreiben der Datei \"") + path +
                             QStringLiteral("\":") + kCr;
        const QString tail = kCr + QStringLiteral("Die bisherige Datei bleibt unverändert.");
        if (c.grund.isEmpty()) {
            EXPECT_TRUE(found->text.startsWith(head)) << found->text.toStdString();
            EXPECT_TRUE(found->text.endsWith(tail)) << found->text.toStdString();
            EXPECT_GT(found->text.size(), head.size() + tail.size());
        } else {
            EXPECT_EQ(found->text, head + c.grund + tail);
        }
        // The window is dropped, the data home is restored, and it is recreated empty so the next
        // case starts from clean files.
        m_form.reset();
        qputenv("KLASSENPILOT_HOME", m_home.path().toUtf8());
        ASSERT_TRUE(QDir(m_home.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(m_home.path()));
    }
}
