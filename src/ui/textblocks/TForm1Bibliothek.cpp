// TForm1: the library's file commands of the menu "&Textbausteine" and the
// section list files. The commands are the session's (Bibliotheksbefehle);
// the window runs them under the hourglass and refills its block lists.
#include "ui/shell/TForm1.h"

#include "core/session/Bibliotheksbefehle.h"
#include "ui/shell/Hourglass.h"
#include "ui/textblocks/BausteinLeiste.h"

bool TForm1::readLibrary(const QString& path) {
    if (path.isEmpty())
        return Bibliotheksbefehle(m_sitzung).lesen(path);
    Hourglass hourglass;
    return Bibliotheksbefehle(m_sitzung).lesen(path);
}

bool TForm1::writeLibrary(const QString& path) {
    Hourglass hourglass;
    return Bibliotheksbefehle(m_sitzung).schreiben(path);
}

void TForm1::Neu1Click() {
    m_bausteinLeiste->setComposing(false);
    Bibliotheksbefehle(m_sitzung).neu();
}

void TForm1::ffnen1Click() {
    Bibliotheksbefehle(m_sitzung).oeffnen();
}

bool TForm1::M_SpeicherBausteinClick() {
    return Bibliotheksbefehle(m_sitzung).speichern();
}

void TForm1::Speichernunter1Click() {
    Bibliotheksbefehle(m_sitzung).speichernUnter();
}

void TForm1::exportSectionLists() {
    Bibliotheksbefehle(m_sitzung).fachlistenExportieren();
}

void TForm1::importSectionLists() {
    Bibliotheksbefehle(m_sitzung).fachlistenImportieren();
}
