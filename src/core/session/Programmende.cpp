#include "core/session/Programmende.h"

#include "core/session/Bibliotheksbefehle.h"
#include "core/session/Mappenbefehle.h"
#include "core/session/Sitzung.h"
#include "core/settings/SettingsFile.h"
#include "core/shell/StartMessages.h"
#include "core/texttools/LocalStrFile.h"

bool Programmende::frage() {
    m_sitzung.setAbbruchMarke(false);
    const Message frage = m_sitzung.settings().passwordLock() ? StartMessages::closeWithLock()
                                                              : StartMessages::closeQuestion();
    if (m_sitzung.rueckfrager().show(frage, Rueckfrager::Button::Yes | Rueckfrager::Button::No) !=
        Rueckfrager::Answer::Yes) {
        m_sitzung.setAbbruchMarke(true);
        return false;
    }
    return true;
}

bool Programmende::abschliessen(const QString& verzeichnis) {
    // A cancelled question, or a save that did not happen, keeps the window open.
    if (!Mappenbefehle(m_sitzung).speichernFragen(false) ||
        !Bibliotheksbefehle(m_sitzung).schliessenFragen())
        m_sitzung.setAbbruchMarke(true);

    // The settings are written in any case, also when a question was cancelled.
    SettingsRecord& settings = m_sitzung.settings();
    const Zeugnismappe& mappe = m_sitzung.mappe();
    const Bausteinbibliothek& bibliothek = m_sitzung.bibliothek();
    settings.setLastFolderFile(mappe.DateiName.isEmpty() ? settings.lastFolderFile()
                                                         : mappe.DateiName);
    if (!mappe.Verzeichnis.isEmpty())
        settings.setLastFolderDir(mappe.Verzeichnis);
    if (!bibliothek.DateiName.isEmpty())
        settings.setLastBausteinFile(bibliothek.DateiName);
    if (!bibliothek.Verzeichnis.isEmpty())
        settings.setLastBausteinDir(bibliothek.Verzeichnis);
    // A failed write is told with its cause; the window closes all the same.
    Message fehler;
    if (!SettingsFile::write(verzeichnis, settings, &fehler))
        m_sitzung.rueckfrager().show(fehler);
    if (!m_sitzung.keepLocalStr()) {
        const LocalStrFile::WriteResult trennung =
            LocalStrFile::write(m_sitzung.trennliste(), LocalStrFile::pfad(verzeichnis));
        if (trennung.message)
            m_sitzung.rueckfrager().show(*trennung.message);
    }
    return !m_sitzung.abbruchMarke();
}
