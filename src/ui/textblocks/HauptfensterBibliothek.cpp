// Hauptfenster: the library's file commands of the menu "&Textbausteine" and the
// section list files. The commands are the session's (Bibliotheksbefehle);
// the window runs them under the hourglass and refills its block lists.
#include "ui/shell/Hauptfenster.h"

#include "core/session/Bibliotheksbefehle.h"
#include "ui/shell/Hourglass.h"
#include "ui/textblocks/BausteinLeiste.h"

bool Hauptfenster::readLibrary(const QString& path) {
    if (path.isEmpty())
        return Bibliotheksbefehle(m_sitzung).lesen(path);
    Hourglass hourglass;
    return Bibliotheksbefehle(m_sitzung).lesen(path);
}

bool Hauptfenster::writeLibrary(const QString& path) {
    Hourglass hourglass;
    return Bibliotheksbefehle(m_sitzung).schreiben(path);
}

void Hauptfenster::Neu1Click() {
    m_bausteinLeiste->setComposing(false);
    Bibliotheksbefehle(m_sitzung).neu();
}

void Hauptfenster::ffnen1Click() {
    Bibliotheksbefehle(m_sitzung).oeffnen();
}

bool Hauptfenster::M_SpeicherBausteinClick() {
    return Bibliotheksbefehle(m_sitzung).speichern();
}

void Hauptfenster::Speichernunter1Click() {
    Bibliotheksbefehle(m_sitzung).speichernUnter();
}

void Hauptfenster::exportSectionLists() {
    Bibliotheksbefehle(m_sitzung).fachlistenExportieren();
}

void Hauptfenster::importSectionLists() {
    Bibliotheksbefehle(m_sitzung).fachlistenImportieren();
}
