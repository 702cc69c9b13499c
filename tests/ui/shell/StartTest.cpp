// Program start: screen check, access password, the documents of the last run.
#include "core/classfolder/KlasseFile.h"
#include "core/settings/PasswordCopies.h"
#include "core/settings/PasswordHash.h"
#include "ui/support/ShellFixture.h"

#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/Kontrolle.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

namespace {

// A lone carriage return; the expected message texts join their lines with it, as the form passes
// them to the prompter.
const QString kCr(QChar(13));

} // namespace

class StartTest : public ShellFixture {};

TEST_F(StartTest, FirstStartOpensTheExampleClassQuietly) {
    // With no settings written this is a first start; startForm runs the splash through m_waiter,
    // whose delays total 2000 + 400 + 700 + 1470 + 1000 + 410 = 5980 ms, and an empty shown()
    // means no message box appeared.
    Hauptfenster& form = startForm();
    EXPECT_TRUE(m_prompter.shown().isEmpty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(),
              QStringLiteral("www.klassenpilot.example.org   Klassenpilot 1.0"));
    // The example documents were created and opened.
    EXPECT_TRUE(form.hasFolder());
    // The example folder is created in m_home, and its library "Beispiel Klasse 3.zbs" is named in
    // the status panel.
    EXPECT_EQ(QFileInfo(form.mappe().DateiName).fileName(),
              QStringLiteral("Beispiel Klasse 3.zkd"));
    EXPECT_EQ(QFileInfo(form.mappe().DateiName).absolutePath(), m_home.path());
    EXPECT_GT(widget<QListWidget>("ListBox2")->count(), 0);
    EXPECT_GT(widget<QListWidget>("ListBox1")->count(), 0);
    EXPECT_EQ(kontrolle<QLabel>(form, "StatusPanel2")->text(),
              QStringLiteral("Beispiel Klasse 3.zbs"));
    // The splash ran through the waiter: 2000 + 40 x 10 + 700 + 21 x 70 + 1000 + 41 x 10.
    EXPECT_EQ(m_waiter.totalMilliseconds, 2000 + 400 + 700 + 1470 + 1000 + 410);
    // A missing Settings.bin registers the document types.
    EXPECT_TRUE(
        QFileInfo::exists(m_dataHome.filePath(QStringLiteral("mime/packages/klassenpilot.xml"))));
    EXPECT_TRUE(QFileInfo::exists(
        m_dataHome.filePath(QStringLiteral("applications/klassenpilot.desktop"))));
}

TEST_F(StartTest, ExistingSettingsRegisterNothing) {
    // Settings written before the start are enough to skip registering the document types.
    writeSettings();
    startForm();
    EXPECT_FALSE(
        QFileInfo::exists(m_dataHome.filePath(QStringLiteral("mime/packages/klassenpilot.xml"))));
}

TEST_F(StartTest, WithoutAFolderTheEditingAreaIsOffAndSaysWhatToDo) {
    // An empty last folder file gives a start with no folder: editing controls are disabled or
    // hidden, while creating a new class stays available.
    writeSettings([](SettingsRecord& r) { r.setLastFolderFile(QString()); });
    Hauptfenster& form = startForm();
    EXPECT_FALSE(form.hasFolder());
    EXPECT_FALSE(widget<QTabWidget>("PageControl1")->isEnabled());
    EXPECT_FALSE(kontrolle<QAction>(form, "Klassespeichern1")->isEnabled());
    EXPECT_FALSE(kontrolle<QMenu>(form, "Bearbeiten1")->menuAction()->isVisible());
    EXPECT_TRUE(kontrolle<QAction>(form, "M_NeueKlasse")->isEnabled());
    EXPECT_EQ(kontrolle<SectionTextBox>(form, "Memo1")->toPlainText(),
              QStringLiteral("Bitte wählen Sie aus dem Menü Datei  |\nNeue Zeugnismappe"));
}

TEST_F(StartTest, ScreenCheckAcceptsExactly720By470) {
    writeSettings();
    // makeForm takes the screen size, so the boundary is tested directly: 720 by 470 passes
    // prepareStart without a message.
    Hauptfenster& form = makeForm(QSize(720, 470));
    EXPECT_TRUE(form.prepareStart());
    EXPECT_TRUE(m_prompter.shown().isEmpty());
}

TEST_F(StartTest, ScreenCheckWarnsAt719AndEndsOnCancel) {
    writeSettings();
    // The text names the required resolution and the measured one, here 719 x 470, with its lines
    // joined by kCr.
    const QString expected =
        "Die Systemvoraussetzungen werden nicht erfüllt !" + kCr + kCr +
        "Um mit dem Klassenpiloten normal arbeiten zu können, benötigen" + kCr +
        "Sie mindestens eine Bildschirmauflösung von 800 x 600 Bildpunkten." + kCr +
        "Die eingestellte Bildschirmauflösung beträgt jedoch nur 719 x 470." + kCr + kCr +
        "In dieser Auflösung ist nur ein eingeschränktes Arbeiten und Drucken möglich." + kCr +
        "Möchten Sie den Klassenpiloten trotzdem starten ?";
    // The Cancel answer is queued before the form is made, because the warning is asked during
    // start().
    m_prompter.answer(Prompter::Answer::Cancel);
    Hauptfenster& form = makeForm(QSize(719, 470));
    EXPECT_FALSE(form.start());
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(m_prompter.shown().size(), 1);
    EXPECT_EQ(m_prompter.shown()[0].text, expected);
    EXPECT_EQ(m_prompter.shown()[0].kind, Message::Kind::Warning);
    // The warning offers Yes and Cancel only; Cancel ends the start and leaves the form hidden.
    EXPECT_EQ(m_prompter.shown()[0].buttons, Prompter::Button::Yes | Prompter::Button::Cancel);
    // Nothing was written.
    EXPECT_EQ(QFileInfo(settingsPath()).size(), 26 + 2800);
}

TEST_F(StartTest, ScreenCheckAnsweredYesStarts) {
    writeSettings();
    // Answering Yes lets a 719-wide screen start anyway.
    m_prompter.answer(Prompter::Answer::Yes, QStringLiteral("719 x 600"));
    Hauptfenster& form = makeForm(QSize(719, 600));
    EXPECT_TRUE(form.start());
}

TEST_F(StartTest, AccessPasswordGivesTwoAttempts) {
    const QString wrong = QStringLiteral("Falsches Passwort: Bitte wiederholen Sie die Eingabe...");
    const QString denied = "Sie haben wiederholt ein falsches Passwort eingegeben." + kCr + kCr +
                           "Der Zugang muss Ihnen daher leider verweigert werden...";
    struct Case {
        const char* name;
        // Each entry is one answer to the password dialog, and std::nullopt stands for cancelling
        // it.
        QList<std::optional<QString>> entries;
        bool starts;
        // The texts expected in order: the first after a wrong entry, the second when access is
        // denied.
        QStringList messages;
    };
    // "wrong then cancelled" still shows the denial, so cancelling the second attempt counts as a
    // failed one.
    const QList<Case> cases = {
        {"cancelled", {std::nullopt}, false, {}},
        {"right at once", {QStringLiteral("Geheim7")}, true, {}},
        {"letter case of the hash does not matter", {QStringLiteral("GEHEIM7")}, true, {}},
        {"wrong then right", {QStringLiteral("falsch"), QStringLiteral("Geheim7")}, true, {wrong}},
        {"twice wrong",
         {QStringLiteral("falsch"), QStringLiteral("auch falsch")},
         false,
         {wrong, denied}},
        {"wrong then cancelled", {QStringLiteral("falsch"), std::nullopt}, false, {wrong, denied}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copies are cleared and the settings rewritten each round, so no case sees the state
        // left by the one before.
        PasswordCopies::clear(*m_store);
        writeSettings([](SettingsRecord& r) {
            r.setPasswordValue(PasswordHash::of(QStringLiteral("Geheim7")));
            r.setPasswordLock(true);
        });
        ScriptedPrompter prompter;
        // Answers are queued in the order the start asks for them: password i, then the Ok for
        // message i if there is one.
        for (int i = 0; i < c.entries.size(); ++i) {
            prompter.passwordAnswer(
                c.entries[i], QStringLiteral("Dieses Programm ist durch ein Passwort geschützt! "));
            if (i < c.messages.size())
                prompter.answer(Prompter::Answer::Ok, c.messages[i]);
        }
        Hauptfenster::Environment env = environment();
        env.prompter = &prompter;
        // Each case gets a fresh form built from the fixture's environment with the case's
        // prompter swapped in.
        Hauptfenster form(env);
        // The copies must hold the hash after every case, failed starts included.
        EXPECT_EQ(form.start(), c.starts);
        EXPECT_EQ(prompter.messageTexts(), c.messages);
        if (c.starts)
            EXPECT_EQ(form.startPassword(), PasswordHash::of(QStringLiteral("Geheim7")));
        // Starting with the lock on keeps the password copies.
        EXPECT_EQ(PasswordCopies::restore(*m_store), PasswordHash::of(QStringLiteral("Geheim7")));
    }
}

TEST_F(StartTest, CommandLineFolderIsOpened) {
    // The folder from beispielKlasse has three pupils; the list is sorted, and "Albers, Ben" comes
    // first with sex and birth date.
    TKlasse klasse = beispielKlasse();
    const QString path = writeFolder(klasse);
    writeSettings();
    Hauptfenster& form = startForm(path);
    EXPECT_TRUE(form.hasFolder());
    EXPECT_EQ(form.mappe().DateiName, QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(widget<QListWidget>("ListBox2")->count(), 3);
    // The first entry of the sorted list is shown.
    EXPECT_EQ(kontrolle<QLabel>(form, "Label1")->text(), QStringLiteral("Albers, Ben"));
    EXPECT_EQ(kontrolle<QLabel>(form, "Label2")->text(), QStringLiteral("( m / 02.05.1991 )"));
}

TEST_F(StartTest, MissingCommandLineFileFallsBackToTheLastFolder) {
    TKlasse klasse = beispielKlasse();
    klasse.Daten.Klasse = QStringLiteral("4b");
    const QString last = writeFolder(klasse, QStringLiteral("Letzte.zkd"));
    writeSettings([&](SettingsRecord& r) { r.setLastFolderFile(last); });
    // A missing command line file gives no message; the class "4b" shows the last folder was
    // loaded rather than the example.
    Hauptfenster& form = startForm(tempPath(QStringLiteral("gibt es nicht.zkd")));
    EXPECT_TRUE(m_prompter.shown().isEmpty());
    EXPECT_EQ(form.mappe().DateiName, QFileInfo(last).absoluteFilePath());
    EXPECT_EQ(form.mappe().Klasse.Daten.Klasse, QStringLiteral("4b"));
}

TEST_F(StartTest, ProtectedLastFolderOpensWithTheStartPassword) {
    // A folder saved under the access password opens without a second question.
    TKlasse klasse = beispielKlasse();
    const QString value = PasswordHash::of(QStringLiteral("Geheim7"));
    const QString path = tempPath(QStringLiteral("geschuetzt.zkd"));
    KlasseFile::SchreibOptionen optionen;
    optionen.passwort = value;
    // The folder is written with the hash as its password, the same value the settings lock with.
    ASSERT_EQ(KlasseFile::schreiben(klasse, path, optionen).status, KlasseFile::Status::Ok);
    PasswordCopies::clear(*m_store);
    writeSettings([&](SettingsRecord& r) {
        r.setPasswordValue(value);
        r.setPasswordLock(true);
        r.setLastFolderFile(path);
    });
    // The entry differs in letter case from "Geheim7", yet it opens both the program and the
    // folder.
    m_prompter.passwordAnswer(QStringLiteral("geheim7"));
    Hauptfenster& form = startForm();
    EXPECT_TRUE(form.hasFolder());
    EXPECT_EQ(m_prompter.shown().size(), 1);
}
