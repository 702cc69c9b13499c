// Hauptfenster: program start and the closing sequence.
#include "ui/shell/Hauptfenster.h"

#include "core/common/Waiter.h"
#include "core/session/Programmende.h"
#include "core/session/Programmstart.h"
#include "core/settings/SettingsDirectory.h"
#include "core/shell/MainWindowRules.h"
#include "core/shell/StartMessages.h"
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

// Uses the store from the environment when one is given, and otherwise the shared settings store
// of `SettingsDirectory`.
QSettings& storeOf(QSettings* store) {
    return store ? *store : SettingsDirectory::store();
}

} // namespace

// A valid size from the environment takes precedence, then the primary screen. Without either, the
// invalid size makes `screenCheck` pass without a warning.
QSize Hauptfenster::screenSize() const {
    if (m_env.screenSize.isValid())
        return m_env.screenSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->size();
    return {};
}

// All checks run before the window is shown. A false result means the start was refused and the
// window never appeared.
bool Hauptfenster::start() {
    if (!prepareStart())
        return false;
    show();
    completeStart();
    return true;
}

bool Hauptfenster::prepareStart() {
    if (!screenCheck())
        return false;
    readSettings();
    return passwordCheck();
}

// Only a valid size that the rules call too small leads to a question. Yes continues the start,
// and Cancel or any other answer stops it.
bool Hauptfenster::screenCheck() {
    const QSize screen = screenSize();
    if (!screen.isValid() || !MainWindowRules::screenTooSmall(screen))
        return true;
    const Message warning = StartMessages::screenWarning(screen);
    return m_env.prompter->ask(warning.kind, warning.text,
                               Prompter::Button::Yes | Prompter::Button::Cancel) ==
           Prompter::Answer::Yes;
}

// When `einstellungenLesen` reports missing settings, the document types are registered for this
// executable. After that, fonts, layout rules and the search area are applied, with or without
// settings.
void Hauptfenster::readSettings() {
    const bool missing = Programmstart(m_sitzung, storeOf(m_env.store))
                             .einstellungenLesen(SettingsDirectory::path());
    if (missing) {
        DesktopRegistration registration(m_env.dataHome);
        registration.setRunTools(m_env.runDesktopTools);
        registration.registerDocumentTypes(QCoreApplication::applicationFilePath());
    }
    applyWindowFonts();
    applyLayoutRules();
    suchbereichZeigen();
}

bool Hauptfenster::passwordCheck() {
    return Programmstart(m_sitzung, storeOf(m_env.store)).passwortPruefen();
}

// Waits and progress steps of the splash: 2000 ms; 40 steps of 10 ms up to 40; 700 ms; 21 steps of
// 70 ms from 40 to 60; 1000 ms; 41 steps of 10 ms up to 100. That is roughly 6 seconds in all. The
// values 40 and 60 are set twice.
void Hauptfenster::runSplash() {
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

void Hauptfenster::completeStart() {
    // `m_started` is set first, so from here on `closeEvent` runs the closing sequence. Before
    // this point, a close is accepted without asking.
    m_started = true;
    Hourglass hourglass;
    runSplash();
    resetUndoHistory();

    // The documents of the last run.
    SB_ImmerAnhangen->setChecked(m_settings.immerAnhangen());
    // The always-append button is restored before the last documents are opened.
    Programmstart(m_sitzung, storeOf(m_env.store)).letzteDokumenteOeffnen(m_env.commandLineFile);

    // The first block of the list is selected and shown.
    fillBlockListAfterRead();
    setWindowTitle(MainWindowRules::windowCaption());
    // This runs after the documents are opened, so the commands follow whether the class list now
    // holds entries.
    updateCommandStates();
}

// --- Closing ---

void Hauptfenster::closeEvent(QCloseEvent* event) {
    // A close before the start completed, or after a close already went through, is accepted at
    // once.
    if (m_closed || !m_started) {
        event->accept();
        return;
    }
    // `m_closing` guards against re-entry. A close request that arrives while the sequence is
    // running, for example from one of its dialogs, is ignored.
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

// The question comes first, and a refusal changes nothing. Help windows, fonts and the
// always-append setting are handled before `abschliessen`, whose result alone decides whether the
// window closes.
bool Hauptfenster::closingSequence() {
    Programmende ende(m_sitzung);
    if (!ende.frage())
        return false;
    HelpWindow::closeAll();
    storeWindowFonts();
    m_settings.setImmerAnhangen(SB_ImmerAnhangen->isChecked());
    return ende.abschliessen(SettingsDirectory::path());
}
