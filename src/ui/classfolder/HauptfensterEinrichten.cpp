// Hauptfenster: the basic settings of the class folder, for a new folder and for
// the open one ("&Zeugnismappe Grundeinstellungen...").
#include "ui/shell/Hauptfenster.h"

#include "core/session/Mappenbefehle.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/classfolder/TEinrichtenDlg.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Prompter.h"

#include <QAction>
#include <QListWidget>
#include <QToolButton>

#include <optional>

void Hauptfenster::connectEinrichten() {
    connect(M_KlasseEdit, &QAction::triggered, this, &Hauptfenster::M_KlasseEditClick);
    connect(SpeedButton5, &QToolButton::clicked, this, &Hauptfenster::M_KlasseEditClick);
}

int Hauptfenster::einrichtenZeigen(TEinrichtenDlg& dialog) {
    return einrichtenAusfuehren ? einrichtenAusfuehren(dialog) : dialog.exec();
}

bool Hauptfenster::einrichtenNeu(TKlasse& klasse) {
    // Nothing of the old folder is shown while the new one is set up, and
    // nothing shown may be stored into it.
    clearWindowTexts();
    {
        const QSignalBlocker blocker(ListBox2);
        ListBox2->clear();
    }
    m_shownSlot = 0;
    m_currentSlot = 0;

    TEinrichtenDlg dialog(*m_env.prompter, this);
    dialog.setKlasse(klasse);
    dialog.setNeueMappe(true);
    dialog.setVerzeichnis(folderDirectory());
    dialog.setListenSchrift(MemoBuf->font());
    dialog.setStartSeite(1);
    einrichtenZeigen(dialog);
    if (dialog.abgebrochen())
        return false;
    klasse = dialog.klasse();
    MemoBuf->setFont(dialog.listenSchrift());
    // A key character chosen for the new list is kept for the next lists.
    if (!dialog.zeichen().isEmpty())
        m_settings.setHashKeyCharacter(dialog.zeichen());
    return true;
}

void Hauptfenster::M_KlasseEditClick() {
    std::optional<Hourglass> hourglass(std::in_place);
    StorePupil();
    TEinrichtenDlg dialog(*m_env.prompter, this);
    dialog.setKlasse(m_mappe.Klasse);
    dialog.setNeueMappe(false);
    dialog.setVerzeichnis(folderDirectory());
    dialog.setZeichen(m_settings.hashKeyCharacter());
    dialog.setListenSchrift(MemoBuf->font());
    dialog.setStartSeite(m_settings.basicSettingsStartPage());
    hourglass.reset();

    einrichtenZeigen(dialog);
    m_settings.setBasicSettingsStartPage(dialog.startSeite());
    if (dialog.abgebrochen())
        return;

    MemoBuf->setFont(dialog.listenSchrift());
    if (Mappenbefehle(m_sitzung).grundeinstellungenUebernehmen(dialog.klasse(), dialog.zeichen(),
                                                               dialog.reihenfolge()))
        return;
    LayoutSectionPages();
    setFolderState(false);
    // The teacher can still give the folder a heading.
    setCommandEnabled(M_KlasseEdit, true);
    setCommandEnabled(SpeedButton5, true);
}
