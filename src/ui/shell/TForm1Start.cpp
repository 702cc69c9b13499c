// TForm1: program start and the closing sequence.
#include "ui/shell/TForm1.h"

#include "core/classfolder/ExampleClass.h"
#include "core/classfolder/KlasseFile.h"
#include "core/common/Waiter.h"
#include "core/settings/PasswordCopies.h"
#include "core/settings/PasswordHash.h"
#include "core/settings/SettingsDirectory.h"
#include "core/settings/SettingsFile.h"
#include "core/shell/MainWindowRules.h"
#include "core/shell/StartMessages.h"
#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/ExampleLibrary.h"
#include "core/texttools/LocalStrFile.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/DesktopRegistration.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Prompter.h"
#include "ui/shell/TLogoForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>

namespace {

// A store given in the environment is used; with none set, the settings directory's own store
// takes its place, so settings and password copies go to the same store either way.
QSettings& storeOf(QSettings* store) {
    return store ? *store : SettingsDirectory::store();
}

} // namespace

// The size from the environment wins, then the primary screen's. With neither, the result is an
// invalid QSize, and screenCheck then lets the start go on without a warning.
QSize TForm1::screenSize() const {
    if (m_env.screenSize.isValid())
        return m_env.screenSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->size();
    return {};
}

// The window is shown only after the screen, settings and password checks have passed. A false
// result leaves it hidden, and completeStart is not run.
bool TForm1::start() {
    if (!prepareStart())
        return false;
    show();
    completeStart();
    return true;
}

// The screen check comes first, so declining its warning skips reading the settings. passwordCheck
// needs m_settings, which readSettings fills.
bool TForm1::prepareStart() {
    if (!screenCheck())
        return false;
    readSettings();
    return passwordCheck();
}

bool TForm1::screenCheck() {
    const QSize screen = screenSize();
    // Only a screen known to be too small asks. There, Cancel or any answer other than Yes ends
    // the start.
    if (!screen.isValid() || !MainWindowRules::screenTooSmall(screen))
        return true;
    const Message warning = StartMessages::screenWarning(screen);
    return m_env.prompter->ask(warning.kind, warning.text,
                               Prompter::Button::Yes | Prompter::Button::Cancel) ==
           Prompter::Answer::Yes;
}

void TForm1::readSettings() {
    // Reading the settings starts from a new, empty folder.
    m_mappe = Zeugnismappe();
    m_mappe.Klasse.reset();
    const QString directory = SettingsDirectory::path();
    const SettingsReadResult result = SettingsFile::read(directory, storeOf(m_env.store));
    m_settings = result.record;
    for (const Message& message : result.messages)
        m_env.prompter->show(message);
    // A new user finds the example class and library in the settings directory.
    if (const std::optional<Message> message = ensureExampleLibrary(directory))
        m_env.prompter->show(*message);
    if (const KlasseFile::SchreibErgebnis example = ensureExampleClass(directory); example.message)
        m_env.prompter->show(*example.message);
    // Document types are registered only when the settings read reports its file missing.
    if (result.missing) {
        DesktopRegistration registration(m_env.dataHome);
        registration.setRunTools(m_env.runDesktopTools);
        registration.registerDocumentTypes(QCoreApplication::applicationFilePath());
    }
    // The hyphenation list lives beside the settings.
    const LocalStrFile::ReadResult trennung = LocalStrFile::read(LocalStrFile::pfad(directory));
    m_trennliste = trennung.liste;
    // A list that failed to read sets keepLocalStr, and closingSequence then skips writing it, so
    // the file on disk is not overwritten by what was read.
    m_sitzung.setKeepLocalStr(!trennung.ok);
    if (trennung.message)
        m_env.prompter->show(*trennung.message);
    m_mappe.Verzeichnis = m_settings.lastFolderDir();
    applyWindowFonts();
    applyLayoutRules();
}

bool TForm1::passwordCheck() {
    // The start password is cleared first, so a start without a lock leaves none in the session.
    m_sitzung.setStartPassword(QString());
    if (!m_settings.passwordLock())
        return true;
    // The copies keep the lock when Settings.bin gets lost.
    PasswordCopies::write(m_settings.passwordValue(), storeOf(m_env.store));
    const QString line = StartMessages::passwordLine();
    // Cancel at the first prompt ends the start silently. A wrong first entry shows wrongPassword
    // and asks once more. At the second prompt, a wrong entry or a cancel both lead to
    // accessDenied. A matching hash is kept in the session.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const std::optional<QString> entered = m_env.prompter->password(line);
        if (!entered) {
            if (attempt == 1)
                return false; // cancelled: the program ends without a word
        } else {
            const QString hash = PasswordHash::of(*entered);
            if (PasswordHash::sameValue(hash, m_settings.passwordValue())) {
                m_sitzung.setStartPassword(hash);
                return true;
            }
        }
        if (attempt == 1)
            m_env.prompter->show(StartMessages::wrongPassword());
    }
    m_env.prompter->show(StartMessages::accessDenied());
    return false;
}

// The waits add up to about six seconds: 2000 + 40×10 + 700 + 21×70 + 1000 + 41×10 = 5980 ms.
// Progress values 40 and 60 are each set twice, at the ends of adjacent loops.
void TForm1::runSplash() {
    TLogoForm splash(this);
    splash.show();
    Waiter& waiter = *m_env.waiter;
    waiter.wait(2000);
    for (int p = 1; p <= 40; ++p) {
        waiter.wait(10);
        splash.setProgress(p);
    }
    waiter.wait(700);
    for (int p = 40; p <= 60; ++p) {
        waiter.wait(70);
        splash.setProgress(p);
    }
    waiter.wait(1000);
    for (int p = 60; p <= 100; ++p) {
        waiter.wait(10);
        splash.setProgress(p);
    }
    splash.close();
}

void TForm1::completeStart() {
    // m_started is set before the splash runs, so a close during the rest of the start goes
    // through closingSequence instead of being accepted at once.
    m_started = true;
    Hourglass hourglass;
    runSplash();
    resetUndoHistory();

    // The documents of the last run.
    m_bibliothek = Bausteinbibliothek();
    // The folder is marked unchanged before the last documents are read.
    m_sitzung.setMappeGeaendert(false);
    SB_ImmerAnhangen->setChecked(m_settings.immerAnhangen());
    openLastDocuments();

    // The first block of the list is selected and shown.
    fillBlockListAfterRead();
    setWindowTitle(MainWindowRules::windowCaption());
    updateCommandStates();
}

void TForm1::openLastDocuments() {
    const QString library = m_settings.lastBausteinFile();
    if (!library.isEmpty() && QFileInfo::exists(library))
        readLibrary(library);
    else
        refillBlockLists();

    m_mappe.Klasse.reset();
    QString folder;
    // A file named on the command line replaces the last folder, but only if it is an existing
    // regular file. It is stored as an absolute path.
    if (!m_env.commandLineFile.isEmpty() && QFileInfo(m_env.commandLineFile).isFile())
        folder = QFileInfo(m_env.commandLineFile).absoluteFilePath();
    else
        folder = m_settings.lastFolderFile();
    // When no folder file exists, the window is refreshed with the empty folder that readSettings
    // set up.
    if (!folder.isEmpty() && QFileInfo::exists(folder))
        readFolder(folder);
    else
        refreshWindow();
    // The template is read after the folder in every case.
    readVorlage();
}

// --- Closing ---

void TForm1::closeEvent(QCloseEvent* event) {
    // Before the start completes, or once the window has closed, the close is accepted without any
    // questions.
    if (m_closed || !m_started) {
        event->accept();
        return;
    }
    // While the closing sequence's dialogs are open, a second close request is ignored instead of
    // starting the sequence again.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    const bool close = closingSequence();
    m_closing = false;
    if (close) {
        m_closed = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool TForm1::closingSequence() {
    // The mark is cleared on each run. Any cancelled question sets it and keeps the window open.
    m_cancelMark = false;
    const Message question =
        m_settings.passwordLock() ? StartMessages::closeWithLock() : StartMessages::closeQuestion();
    if (m_env.prompter->show(question, Prompter::Button::Yes | Prompter::Button::No) !=
        Prompter::Answer::Yes) {
        m_cancelMark = true;
        return false;
    }

    HelpWindow::closeAll();
    storeWindowFonts();
    // A cancelled question, or a save that did not happen, keeps the window open.
    if (!askSaveFolder(false) || !libraryClosingQuestion())
        m_cancelMark = true;

    // The settings are written in any case, also when a question was cancelled.
    m_settings.setImmerAnhangen(SB_ImmerAnhangen->isChecked());
    // A folder without a file name keeps the last folder file recorded before.
    m_settings.setLastFolderFile(m_mappe.DateiName.isEmpty() ? m_settings.lastFolderFile()
                                                             : m_mappe.DateiName);
    if (!m_mappe.Verzeichnis.isEmpty())
        m_settings.setLastFolderDir(m_mappe.Verzeichnis);
    if (!m_bibliothek.DateiName.isEmpty())
        m_settings.setLastBausteinFile(m_bibliothek.DateiName);
    if (!m_bibliothek.Verzeichnis.isEmpty())
        m_settings.setLastBausteinDir(m_bibliothek.Verzeichnis);
    const QString directory = SettingsDirectory::path();
    // A failed write is told with its cause; the window closes all the same.
    Message settingsFailure;
    // The settings are written even when a question was cancelled and the window stays open.
    if (!SettingsFile::write(directory, m_settings, &settingsFailure))
        m_env.prompter->show(settingsFailure);
    if (!m_sitzung.keepLocalStr()) {
        const LocalStrFile::WriteResult trennung =
            LocalStrFile::write(m_trennliste, LocalStrFile::pfad(directory));
        if (trennung.message)
            m_env.prompter->show(*trennung.message);
    }
    // True only when no question was cancelled and every save that was asked for happened.
    return !m_cancelMark;
}
