/*
 * Carries out the steps of the program start on the session. einstellungenLesen loads the
 * settings, the hyphenation list and the example files; passwortPruefen checks the lock against
 * the stored password and keeps the entered hash as start password, which Mappenbefehle::lesen and
 * vorlageLesen pass on for protected folder files; letzteDokumenteOeffnen reads the library and
 * the folder named in the settings or given on the command line.
 */
#include "core/session/Programmstart.h"

#include "core/classfolder/ExampleClass.h"
#include "core/classfolder/KlasseFile.h"
#include "core/session/Bibliotheksbefehle.h"
#include "core/session/Mappenbefehle.h"
#include "core/session/Sitzung.h"
#include "core/settings/PasswordCopies.h"
#include "core/settings/PasswordHash.h"
#include "core/settings/SettingsFile.h"
#include "core/shell/StartMessages.h"
#include "core/textblocks/ExampleLibrary.h"
#include "core/texttools/LocalStrFile.h"

#include <QFileInfo>

bool Programmstart::einstellungenLesen(const QString& verzeichnis) {
    Rueckfrager& rueckfrager = m_sitzung.rueckfrager();
    // Reading the settings starts from a new, empty folder.
    m_sitzung.mappe() = Zeugnismappe();
    m_sitzung.mappe().Klasse.reset();
    const SettingsReadResult result = SettingsFile::read(verzeichnis, m_store);
    m_sitzung.settings() = result.record;
    for (const Message& message : result.messages)
        rueckfrager.show(message);
    // A new user finds the example class and library in the settings directory.
    if (const std::optional<Message> message = ensureExampleLibrary(verzeichnis))
        rueckfrager.show(*message);
    // A message comes only when something needed telling while the example class was made.
    if (const KlasseFile::SchreibErgebnis beispiel = ensureExampleClass(verzeichnis);
        beispiel.message)
        rueckfrager.show(*beispiel.message);
    // The hyphenation list lives beside the settings.
    const LocalStrFile::ReadResult trennung = LocalStrFile::read(LocalStrFile::pfad(verzeichnis));
    m_sitzung.trennliste() = trennung.liste;
    // When the list could not be read, the closing sequence keeps the file on disk instead of
    // writing this list over it.
    m_sitzung.setKeepLocalStr(!trennung.ok);
    if (trennung.message)
        rueckfrager.show(*trennung.message);
    // Mappenbefehle::verzeichnis then starts in the remembered folder directory.
    m_sitzung.mappe().Verzeichnis = m_sitzung.settings().lastFolderDir();
    // Returns what the settings reader reports as missing.
    return result.missing;
}

bool Programmstart::passwortPruefen() {
    // Cleared first, so without a lock folder files are read with an empty start password.
    m_sitzung.setStartPassword(QString());
    const SettingsRecord& settings = m_sitzung.settings();
    if (!settings.passwordLock())
        return true;
    Rueckfrager& rueckfrager = m_sitzung.rueckfrager();
    // The copies keep the lock when Settings.bin gets lost.
    PasswordCopies::write(settings.passwordValue(), m_store);
    const QString zeile = StartMessages::passwordLine();
    // Two tries: cancelling the first ends the program without a message; a wrong first entry
    // shows wrongPassword; cancelling or failing the second shows accessDenied.
    for (int versuch = 1; versuch <= 2; ++versuch) {
        const std::optional<QString> eingabe = rueckfrager.password(zeile);
        if (!eingabe) {
            if (versuch == 1)
                return false; // cancelled: the program ends without a word
        } else {
            const QString hash = PasswordHash::of(*eingabe);
            if (PasswordHash::sameValue(hash, settings.passwordValue())) {
                m_sitzung.setStartPassword(hash);
                return true;
            }
        }
        if (versuch == 1)
            rueckfrager.show(StartMessages::wrongPassword());
    }
    rueckfrager.show(StartMessages::accessDenied());
    return false;
}

void Programmstart::letzteDokumenteOeffnen(const QString& kommandozeilenDatei) {
    // The library starts empty, so when the remembered file is missing the lists show no blocks.
    m_sitzung.bibliothek() = Bausteinbibliothek();
    m_sitzung.setMappeGeaendert(false);

    const QString bibliothek = m_sitzung.settings().lastBausteinFile();
    if (!bibliothek.isEmpty() && QFileInfo::exists(bibliothek))
        Bibliotheksbefehle(m_sitzung).lesen(bibliothek);
    else
        emit m_sitzung.bausteineGeaendert();

    Mappenbefehle mappen(m_sitzung);
    m_sitzung.mappe().Klasse.reset();
    QString mappe;
    // A file given on the command line wins over the remembered folder, but only when it is a
    // file.
    if (!kommandozeilenDatei.isEmpty() && QFileInfo(kommandozeilenDatei).isFile())
        mappe = QFileInfo(kommandozeilenDatei).absoluteFilePath();
    else
        mappe = m_sitzung.settings().lastFolderFile();
    if (!mappe.isEmpty() && QFileInfo::exists(mappe))
        mappen.lesen(mappe);
    else
        emit m_sitzung.mappeNeuZeigen();
    // The template is read after the folder, as it is named in the folder's data.
    mappen.vorlageLesen();
}
