// TForm1: the file commands of class folders. The commands themselves are
// the session's (Mappenbefehle); the window runs them under the hourglass
// and follows the session's signals.
#include "ui/shell/TForm1.h"

#include "core/common/Waiter.h"
#include "core/session/Bibliotheksbefehle.h"
#include "core/session/Mappenbefehle.h"
#include "ui/shell/Hourglass.h"

#include <QLabel>
#include <QListWidget>

void TForm1::connectSitzung() {
    connect(&m_sitzung, &Sitzung::anzeigeSichern, this, &TForm1::StorePupil);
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
    connect(&m_sitzung, &Sitzung::mappeNeuZeigen, this, &TForm1::refreshWindow);
    connect(&m_sitzung, &Sitzung::vorlageGeaendert, this, &TForm1::UpdateEditState);
    connect(&m_sitzung, &Sitzung::mappeDateiGeaendert, this, &TForm1::showFolderFileInStatus);
    connect(&m_sitzung, &Sitzung::bibliotheksDateiGeaendert, this,
            &TForm1::showLibraryFileInStatus);
    connect(&m_sitzung, &Sitzung::bausteineGeaendert, this, &TForm1::refillBlockLists);
    connect(&m_sitzung, &Sitzung::bibliothekErsetzt, this, &TForm1::fillBlockListAfterRead);
}

QString TForm1::folderDirectory() const {
    return Mappenbefehle(m_sitzung).verzeichnis();
}

void TForm1::clearWindowTexts() {
    clearPupilControls();
    Label3->clear();
}

void TForm1::M_NeueKlasseClick() {
    Mappenbefehle(m_sitzung).neu([this](TKlasse& klasse) {
        return runGrundeinstellungen ? runGrundeinstellungen(klasse, true) : einrichtenNeu(klasse);
    });
}

void TForm1::Klasseffnen1Click() {
    Mappenbefehle(m_sitzung).oeffnen();
}

bool TForm1::Klassespeichern1Click() {
    return Mappenbefehle(m_sitzung).speichern();
}

void TForm1::Klassespeichernunter1Click() {
    Mappenbefehle(m_sitzung).speichernUnter();
}

void TForm1::SpeedButton4Click() {
    Hourglass hourglass;
    Klassespeichern1Click();
    // A moment for the teacher to see that it was saved; the window keeps working.
    m_env.waiter->wait(2000);
}

bool TForm1::writeFolder(const QString& path) {
    Hourglass hourglass;
    return Mappenbefehle(m_sitzung).schreiben(path);
}

bool TForm1::readFolder(const QString& path) {
    Hourglass hourglass;
    return Mappenbefehle(m_sitzung).lesen(path);
}

void TForm1::readVorlage() {
    Mappenbefehle(m_sitzung).vorlageLesen();
}
