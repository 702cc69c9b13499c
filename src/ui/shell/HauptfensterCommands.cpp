// Hauptfenster: the two command states, the text-block lists as display, the status
// line, help and the information window.
#include "ui/shell/Hauptfenster.h"

#include "core/classfolder/SectionPages.h"
#include "core/common/GermanOrder.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/HelpTopics.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/TLogoForm4.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// Switches the folder-bound commands between the two states. Without a folder, the class list is
// emptied and both slots go back to 0, so no entry of the old list stays shown or selected.
void Hauptfenster::setFolderState(bool withFolder) {
    m_sitzung.setHasFolder(withFolder);
    if (!withFolder) {
        ListBox2->clear();
        m_shownSlot = 0;
        m_currentSlot = 0;
    }
    // These controls only make sense with an open folder, so each one is enabled exactly when
    // `withFolder` holds. The list includes the class list `ListBox2` and the page control
    // themselves.
    const QList<QObject*> folderCommands = {Klassespeichern1,
                                            Klassespeichernunter1,
                                            SpeedButton4,
                                            M_Zeugnisdrucken,
                                            SpeedButton9,
                                            M_KlasseEdit,
                                            SpeedButton5,
                                            SB_DiskBackup,
                                            M_CheckWortSatz,
                                            M_ScriptEditor,
                                            SB_ScriptEditor,
                                            SB_CheckWortsatz,
                                            PU_CheckWortSatz,
                                            SB_CheckOut,
                                            SB_ImmerAnhangen,
                                            SB_InFachListe,
                                            SB_AusFachListe,
                                            ListBox3,
                                            SB_ErSieName,
                                            Einfugen,
                                            M_Paste,
                                            Ausschneiden,
                                            M_Cut,
                                            Kopieren,
                                            M_Copy,
                                            PageControl1,
                                            ListBox2,
                                            M_Loschen,
                                            M_SelectAll};
    for (QObject* command : folderCommands)
        setCommandEnabled(command, withFolder);
    // `BitBtn1` follows the folder state only while `ListBox1` is enabled. When `ListBox1` is
    // disabled, `BitBtn1` keeps whatever state it had.
    if (ListBox1->isEnabled())
        setCommandEnabled(BitBtn1, withFolder);
    // These three menus are hidden through their menu actions rather than disabled, so without a
    // folder they vanish from the menu bar.
    for (QMenu* menu : {Bearbeiten1, Suchen1, Extra1})
        menu->menuAction()->setVisible(withFolder);
    // The options stand in the Extras menu, yet they are no folder command.
    setCommandEnabled(SB_LetztesZeugnis, m_sitzung.vorlageVerfuegbar());
    // Without a folder, the first text box shows a hint that points to Datei / Neue Zeugnismappe,
    // with the two parts joined by CR LF. `Label3` is emptied as well.
    if (!withFolder) {
        Memo[0]->setRecordText(QStringLiteral("Bitte wählen Sie aus dem Menü Datei  |") +
                               QStringLiteral("\r\n") + QStringLiteral("Neue Zeugnismappe"));
        Label3->clear();
    }
}

// Whether a folder counts as open is derived from the class list alone. A count of 0 disables the
// folder commands, and any entry enables them. `UpdateEditState` runs afterwards, so what it sets
// lies on top of the folder state.
void Hauptfenster::updateCommandStates() {
    setFolderState(ListBox2->count() > 0);
    UpdateEditState();
}

// --- Status line ---

void Hauptfenster::showFolderFileInStatus(const QString& path) {
    // An empty path clears the panel text and its tooltip and then returns early.
    if (path.isEmpty()) {
        statusPanel0->clear();
        statusPanel0->setToolTip(QString());
        return;
    }
    // The panel shows only the file name. The hint adds the modification time in German
    // "dd.MM.yyyy HH:mm" form, three spaces, and the full path with native separators.
    const QFileInfo info(path);
    statusPanel0->setText(info.fileName());
    const QString hint =
        QLocale(QLocale::German).toString(info.lastModified(), QStringLiteral("dd.MM.yyyy HH:mm")) +
        QStringLiteral("   ") + QDir::toNativeSeparators(info.absoluteFilePath());
    statusPanel0->setToolTip(hint);
    statusPanel0->setStatusTip(hint);
}

void Hauptfenster::showLibraryFileInStatus(const QString& path) {
    // An empty path is not returned early here. The text, tooltip and status tip all become empty,
    // because the native form of an empty path is empty.
    statusPanel2->setText(path.isEmpty() ? QString() : QFileInfo(path).fileName());
    statusPanel2->setToolTip(QDir::toNativeSeparators(path));
    statusPanel2->setStatusTip(QDir::toNativeSeparators(path));
}

// --- Help and information ---

void Hauptfenster::Hilfethemen1Click() {
    // Opens the manual at the contents keyword. `HelpTopics::kContents` is a Latin-1 C string and
    // is converted to a `QString`.
    HelpWindow::open(QString::fromLatin1(HelpTopics::kContents));
}

void Hauptfenster::Hilfeverwenden1Click() {
    HelpWindow::open(QString::fromLatin1(HelpTopics::kUsingHelp));
}

void Hauptfenster::Info1Click() {
    // The information dialog lives on the stack and runs modally, so this returns only after it is
    // closed.
    TLogoForm4 info(this);
    info.exec();
}
