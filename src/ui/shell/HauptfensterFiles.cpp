// Hauptfenster: the file commands of class folders. The commands themselves are
// the session's (Mappenbefehle); the window runs them under the hourglass
// and follows the session's signals.
#include "ui/shell/Hauptfenster.h"

#include "core/common/Waiter.h"
#include "core/session/Bibliotheksbefehle.h"
#include "core/session/Mappenbefehle.h"
#include "ui/shell/Hourglass.h"

#include <QLabel>
#include <QListWidget>

void Hauptfenster::connectSitzung() {
    connect(&m_sitzung, &Sitzung::anzeigeSichern, this, &Hauptfenster::StorePupil);
    // The list is built from the model again; the pupil shown stays shown.
    connect(&m_sitzung, &Sitzung::mappeWirdGeschrieben, this,
            [this] { rebuildClassList(m_currentSlot); });
    connect(&m_sitzung, &Sitzung::mappeWirdErsetzt, this, [this] {
        // Nothing of the old folder stays shown, and nothing shown may be
        // stored into the new one.
        clearWindowTexts();
        m_shownSlot = 0;
        m_currentSlot = 0;
        resetUndoHistory();
    });
    connect(&m_sitzung, &Sitzung::mappeNeuZeigen, this, &Hauptfenster::refreshWindow);
    connect(&m_sitzung, &Sitzung::vorlageGeaendert, this, &Hauptfenster::UpdateEditState);
    connect(&m_sitzung, &Sitzung::mappeDateiGeaendert, this, &Hauptfenster::showFolderFileInStatus);
    connect(&m_sitzung, &Sitzung::bibliotheksDateiGeaendert, this,
            &Hauptfenster::showLibraryFileInStatus);
    connect(&m_sitzung, &Sitzung::bausteineGeaendert, this, &Hauptfenster::refillBlockLists);
    connect(&m_sitzung, &Sitzung::bibliothekErsetzt, this, &Hauptfenster::fillBlockListAfterRead);
}

QString Hauptfenster::folderDirectory() const {
    return Mappenbefehle(m_sitzung).verzeichnis();
}

void Hauptfenster::clearWindowTexts() {
    clearPupilControls();
    Label3->clear();
}

void Hauptfenster::M_NeueKlasseClick() {
    Mappenbefehle(m_sitzung).neu([this](TKlasse& klasse) {
        return runGrundeinstellungen ? runGrundeinstellungen(klasse, true) : einrichtenNeu(klasse);
    });
}

void Hauptfenster::Klasseffnen1Click() {
    Mappenbefehle(m_sitzung).oeffnen();
}

bool Hauptfenster::Klassespeichern1Click() {
    return Mappenbefehle(m_sitzung).speichern();
}

void Hauptfenster::Klassespeichernunter1Click() {
    Mappenbefehle(m_sitzung).speichernUnter();
}

void Hauptfenster::SpeedButton4Click() {
    Hourglass hourglass;
    Klassespeichern1Click();
    // A moment for the teacher to see that it was saved; the window keeps working.
    m_env.waiter->wait(2000);
}

bool Hauptfenster::writeFolder(const QString& path) {
    Hourglass hourglass;
    return Mappenbefehle(m_sitzung).schreiben(path);
}

bool Hauptfenster::readFolder(const QString& path) {
    Hourglass hourglass;
    return Mappenbefehle(m_sitzung).lesen(path);
}

void Hauptfenster::readVorlage() {
    Mappenbefehle(m_sitzung).vorlageLesen();
}
