/*
 * Carries out the class folder's file commands on the session's Zeugnismappe. neu and oeffnen
 * first pass speichernFragen, whose saving step is speichern; speichern and speichernUnter ask for
 * a name through the Rueckfrager and end in schreiben. lesen and schreiben go through KlasseFile,
 * write or read the library's section lists through Bibliotheksbefehle, and keep DateiName,
 * Verzeichnis, the remembered settings and the session's signals in step. After a new or opened
 * folder, vorlageLesen loads the template folder it names. grundeinstellungenUebernehmen puts an
 * accepted basic-settings dialog into the open folder and saves folder and library.
 */
#include "core/session/Mappenbefehle.h"

#include "core/classfolder/EinrichtenRegeln.h"
#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/SaveAsName.h"
#include "core/session/Bibliotheksbefehle.h"
#include "core/session/Sitzung.h"
#include "core/session/Speicherfrage.h"
#include "core/shell/StartMessages.h"

#include <QFileInfo>

namespace {

const QString kFilter = QStringLiteral("Zeugnismappe|*.zkd|Alle|*.*");
const QString kSuffix = QStringLiteral("zkd");

// The fields every folder dialog shares; the save dialogs add a proposed name and mustExist
// themselves, while oeffnen keeps the defaults.
Rueckfrager::FileRequest mappenDialog(const QString& titel, const QString& verzeichnis) {
    Rueckfrager::FileRequest request;
    request.title = titel;
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    request.startDirectory = verzeichnis;
    return request;
}

} // namespace

QString Mappenbefehle::verzeichnis() const {
    const Zeugnismappe& mappe = m_sitzung.mappe();
    // The remembered folder may itself be empty, and the dialog then gets no start directory.
    return mappe.Verzeichnis.isEmpty() ? m_sitzung.settings().lastFolderDir() : mappe.Verzeichnis;
}

bool Mappenbefehle::speichernFragen(bool oeffnenFrage) {
    // Emitted before the flag is read, so whatever the window stores on this signal counts as a
    // change.
    emit m_sitzung.anzeigeSichern();
    if (!m_sitzung.mappeGeaendert())
        return true;
    return Speicherfrage::stellen(m_sitzung,
                                  oeffnenFrage ? StartMessages::openSaveQuestion()
                                               : StartMessages::saveFolderQuestion(),
                                  [this] {
                                      if (speichern())
                                          return true;
                                      // speichern sets the mark itself only for a cancelled name;
                                      // here a failed write sets it too.
                                      m_sitzung.setAbbruchMarke(true);
                                      return false;
                                  });
}

void Mappenbefehle::neu(const std::function<bool(TKlasse& klasse)>& grundeinstellungen) {
    m_sitzung.setAbbruchMarke(false);
    if (!speichernFragen(false))
        return;
    Bibliotheksbefehle bibliothek(m_sitzung);
    // The old folder's section lists are written before it is replaced.
    bibliothek.fachlistenExportieren();

    TKlasse neu;
    neu.reset();
    // A rejected dialog changes nothing in the open folder, but the template is still read again
    // and the folder shown again below.
    if (grundeinstellungen(neu)) {
        SettingsRecord& settings = m_sitzung.settings();
        settings.setBasicSettingsStartPage(1);
        // Announced before the folder is replaced, and the undo steps of the old folder are
        // dropped after it.
        emit m_sitzung.mappeWirdErsetzt();
        Zeugnismappe& mappe = m_sitzung.mappe();
        mappe.Klasse = neu;
        mappe.DateiName.clear();
        m_sitzung.clearVorlage();
        emit m_sitzung.mappeDateiGeaendert(QString());
        m_sitzung.undo().reset();
        // A folder with an active section is marked as newly made, imports the section lists for
        // its headings and is named at once.
        if (Einrichten::einAbschnittAktiv(mappe.Klasse.Daten)) {
            mappe.Klasse.Daten.NeuAngelegt = 1;
            settings.setPrintOption(PrintOption::TestPrint, true);
            emit m_sitzung.mappeNeuZeigen();
            bibliothek.fachlistenImportieren();
            speichernUnter();
            m_sitzung.setMappeGeaendert(true);
            settings.setBackupCounter(0);
            const QString bibliotheksDatei = m_sitzung.bibliothek().DateiName;
            // The library is written only when its file still exists, so no file is made for an
            // unnamed library.
            if (!bibliotheksDatei.isEmpty() && QFileInfo::exists(bibliotheksDatei))
                bibliothek.schreiben(bibliotheksDatei);
        } else {
            m_sitzung.rueckfrager().show(Einrichten::keineUeberschriften());
            // Without an active section the window has no folder to work on.
            m_sitzung.setHasFolder(false);
        }
    }
    vorlageLesen();
    emit m_sitzung.mappeNeuZeigen();
}

void Mappenbefehle::oeffnen() {
    m_sitzung.setAbbruchMarke(false);
    if (!speichernFragen(true))
        return;
    // The current folder's section lists are written before the dialog, so a cancelled dialog
    // leaves them written but the folder open.
    Bibliotheksbefehle(m_sitzung).fachlistenExportieren();
    const QString pfad = m_sitzung.rueckfrager().openFile(
        mappenDialog(QStringLiteral("Eine Zeugnismappe öffnen..."), verzeichnis()));
    if (pfad.isEmpty())
        return;
    lesen(pfad);
    // Runs after a failed read too and then reads the template of the folder still open.
    vorlageLesen();
}

bool Mappenbefehle::speichern() {
    Zeugnismappe& mappe = m_sitzung.mappe();
    if (mappe.DateiName.isEmpty())
        mappe.DateiName = unbekannterName();
    if (QFileInfo(mappe.DateiName).isFile())
        return schreiben(mappe.DateiName);

    Rueckfrager::FileRequest request = mappenDialog(
        QStringLiteral("Bitte geben Sie dieser Zeugnismappe einen Namen..."), verzeichnis());
    request.proposedName = QFileInfo(mappe.DateiName).fileName();
    request.mustExist = false;
    const QString pfad = m_sitzung.rueckfrager().saveFile(request);
    if (pfad.isEmpty()) {
        // The cancel mark keeps the closing sequence from losing the folder.
        m_sitzung.setAbbruchMarke(true);
        return false;
    }
    return schreiben(pfad);
}

void Mappenbefehle::speichernUnter() {
    emit m_sitzung.anzeigeSichern();
    Rueckfrager::FileRequest request =
        mappenDialog(QStringLiteral("Zeugnismappe unter neuem Namen speichern..."), verzeichnis());
    // The proposal is built from the folder's data, not from the current file name.
    request.proposedName = vorgeschlagenerName(m_sitzung.mappe().Klasse.Daten);
    request.mustExist = false;
    const QString pfad = m_sitzung.rueckfrager().saveFile(request);
    if (pfad.isEmpty())
        return;
    schreiben(pfad);
}

bool Mappenbefehle::schreiben(const QString& pfad) {
    if (pfad.isEmpty())
        return false;
    emit m_sitzung.anzeigeSichern();
    emit m_sitzung.mappeWirdGeschrieben();
    Bibliotheksbefehle(m_sitzung).fachlistenExportieren();

    QString ziel = pfad;
    // "Klasse5a" becomes "Klasse5a.zkd"; a name with a suffix or an existing file is kept.
    if (QFileInfo(ziel).suffix().isEmpty() && !QFileInfo::exists(ziel))
        ziel += QStringLiteral(".") + kSuffix;
    const SettingsRecord& settings = m_sitzung.settings();
    KlasseFile::SchreibOptionen optionen;
    // A password is passed only when protection is switched on and a value is set.
    if (settings.foldersWithPassword() && !settings.passwordValue().isEmpty())
        optionen.passwort = settings.passwordValue();
    optionen.namensFolge = settings.namensFolge();
    Zeugnismappe& mappe = m_sitzung.mappe();
    const KlasseFile::SchreibErgebnis ergebnis =
        KlasseFile::schreiben(mappe.Klasse, ziel, optionen);
    if (ergebnis.message)
        m_sitzung.rueckfrager().show(*ergebnis.message);
    // A failed write keeps the file name, the directory and the changed flag as they were.
    if (ergebnis.status != KlasseFile::Status::Ok)
        return false;

    // Stored as absolute paths, so the remembered file still works from another working directory.
    mappe.DateiName = QFileInfo(ziel).absoluteFilePath();
    mappe.Verzeichnis = QFileInfo(ziel).absolutePath();
    m_sitzung.setMappeGeaendert(false);
    m_sitzung.settings().setLastFolderFile(mappe.DateiName);
    m_sitzung.settings().setLastFolderDir(mappe.Verzeichnis);
    emit m_sitzung.mappeDateiGeaendert(mappe.DateiName);
    return true;
}

bool Mappenbefehle::lesen(const QString& pfad) {
    if (pfad.isEmpty())
        return false;
    Rueckfrager& rueckfrager = m_sitzung.rueckfrager();
    KlasseFile::LeseErgebnis ergebnis =
        KlasseFile::lesen(pfad, m_sitzung.startPassword(), [&rueckfrager](const QString& zeile) {
            return rueckfrager.password(zeile);
        });
    if (ergebnis.message)
        rueckfrager.show(*ergebnis.message);
    // A foreign, protected or damaged file leaves the open folder as it was.
    if (ergebnis.status != KlasseFile::Status::Ok)
        return false;

    // Announced before the folder is replaced; the template and the undo steps of the old folder
    // are dropped.
    emit m_sitzung.mappeWirdErsetzt();
    Zeugnismappe& mappe = m_sitzung.mappe();
    mappe.Klasse = ergebnis.klasse;
    m_sitzung.setMappeGeaendert(false);
    m_sitzung.clearVorlage();
    m_sitzung.undo().reset();
    const QFileInfo info(pfad);
    mappe.DateiName = info.absoluteFilePath();
    mappe.Verzeichnis = info.absolutePath();
    m_sitzung.settings().setLastFolderFile(mappe.DateiName);
    m_sitzung.settings().setLastFolderDir(mappe.Verzeichnis);
    emit m_sitzung.mappeDateiGeaendert(mappe.DateiName);
    emit m_sitzung.mappeNeuZeigen();
    // The section lists travel with the folder's headings.
    Bibliotheksbefehle(m_sitzung).fachlistenImportieren();
    return true;
}

void Mappenbefehle::vorlageLesen() {
    // Cleared first, so a missing or unreadable template leaves none; vorlageGeaendert is emitted
    // in every case.
    m_sitzung.clearVorlage();
    const QString pfad = m_sitzung.mappe().Klasse.Daten.VorlageDatei;
    if (!pfad.isEmpty() && QFileInfo(pfad).isFile()) {
        Rueckfrager& rueckfrager = m_sitzung.rueckfrager();
        const KlasseFile::LeseErgebnis ergebnis = KlasseFile::lesen(
            pfad, m_sitzung.startPassword(),
            [&rueckfrager](const QString& zeile) { return rueckfrager.password(zeile); });
        if (ergebnis.message)
            rueckfrager.show(*ergebnis.message);
        if (ergebnis.status == KlasseFile::Status::Ok)
            m_sitzung.setVorlage(ergebnis.klasse);
    }
    emit m_sitzung.vorlageGeaendert();
}

bool Mappenbefehle::grundeinstellungenUebernehmen(const TKlasse& klasse, const QString& zeichen,
                                                  const AbschnittsFolge& folge) {
    // Pupils may have moved to other slots: the window shows nothing of the
    // old order, and the undo steps (which name slots) are void.
    emit m_sitzung.mappeWirdErsetzt();
    m_sitzung.mappe().Klasse = klasse;
    m_sitzung.settings().setHashKeyCharacter(zeichen);
    // The folder was changed also when no section is left active; without
    // the flag, closing the program would drop the changes without asking.
    m_sitzung.setMappeGeaendert(true);
    m_sitzung.undo().reset();
    if (!Einrichten::einAbschnittAktiv(klasse.Daten))
        return false;

    // The section lists follow their sections to the new positions.
    Reihenfolge::markenUmordnen(m_sitzung.bibliothek().Feld, folge);
    emit m_sitzung.mappeNeuZeigen();
    // speichern may open the naming dialog; its result is not passed on, so true means only that a
    // section is active.
    speichern();
    const QString bibliotheksDatei = m_sitzung.bibliothek().DateiName;
    if (!bibliotheksDatei.isEmpty() && QFileInfo::exists(bibliotheksDatei))
        Bibliotheksbefehle(m_sitzung).schreiben(bibliotheksDatei);
    return true;
}
