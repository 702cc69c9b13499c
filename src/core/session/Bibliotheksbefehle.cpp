/*
 * Carries out the library file commands on the session's Bausteinbibliothek and moves the section
 * lists between the library and the open folder's section list files. neu and oeffnen first pass
 * speichernFragen, whose saving step is speichern; speichern and speichernUnter get a name through
 * dateinameErfragen when needed and end in schreiben. lesen and schreiben wrap the BausteinFile
 * reader and writer so the changed flag reaches the session through its setter, and they report
 * messages through the Rueckfrager and results through the session's signals. speichern exports
 * the section list files before each write.
 */
#include "core/session/Bibliotheksbefehle.h"

#include "core/session/Sitzung.h"
#include "core/session/Speicherfrage.h"
#include "core/settings/SettingsDirectory.h"
#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/Fachlisten.h"

#include <QFileInfo>

namespace {

const QString kFilter = QStringLiteral("Textbausteine|*.zbs|Alle|*.*");
const QString kSuffix = QStringLiteral("zbs");

} // namespace

// The library's own folder comes first, then the remembered one, then the settings directory: with
// no open library and nothing remembered, the dialog starts in the settings directory.
QString Bibliotheksbefehle::verzeichnis() const {
    const Bausteinbibliothek& bibliothek = m_sitzung.bibliothek();
    if (!bibliothek.Verzeichnis.isEmpty())
        return bibliothek.Verzeichnis;
    if (!m_sitzung.settings().lastBausteinDir().isEmpty())
        return m_sitzung.settings().lastBausteinDir();
    return SettingsDirectory::path();
}

bool Bibliotheksbefehle::lesen(const QString& pfad) {
    // An empty path reads nothing: only bausteineGeaendert is emitted so the lists are drawn
    // again, and the result is false.
    if (pfad.isEmpty()) {
        emit m_sitzung.bausteineGeaendert();
        return false;
    }
    const bool vorher = m_sitzung.bibliothekGeaendert();
    const BausteinFile::WriteResult result = BausteinFile::open(m_sitzung.bibliothek(), pfad);
    // The reader sets the flag itself; the session announces the change.
    const bool nachher = m_sitzung.bibliothek().Geaendert;
    // The field is put back to its old value, and the value the reader left goes to the session
    // through setBibliothekGeaendert rather than only sitting in the field.
    m_sitzung.bibliothek().Geaendert = vorher;
    m_sitzung.setBibliothekGeaendert(nachher);
    // A message is shown whether the read worked or not.
    if (result.message)
        m_sitzung.rueckfrager().show(*result.message);
    if (result.ok) {
        // The slots hold other blocks now.
        m_sitzung.listen().laufzeitMarkenVergessen();
        emit m_sitzung.bibliotheksDateiGeaendert(m_sitzung.bibliothek().DateiName);
    }
    // Also emitted after a failed read, since the reader may have changed the library.
    emit m_sitzung.bibliothekErsetzt();
    return result.ok;
}

bool Bibliotheksbefehle::schreiben(const QString& pfad) {
    Bausteinbibliothek& bibliothek = m_sitzung.bibliothek();
    const bool vorher = bibliothek.Geaendert;
    const BausteinFile::WriteResult result = BausteinFile::save(bibliothek, pfad, 0, true);
    const bool nachher = bibliothek.Geaendert;
    bibliothek.Geaendert = vorher;
    // Whatever the writer left in Geaendert becomes the session's flag, in the same way as in
    // lesen.
    m_sitzung.setBibliothekGeaendert(nachher);
    if (result.message)
        m_sitzung.rueckfrager().show(*result.message);
    // DateiName and Verzeichnis are remembered as they stand after the write, and only when it
    // worked.
    if (result.ok) {
        emit m_sitzung.bibliotheksDateiGeaendert(bibliothek.DateiName);
        m_sitzung.settings().setLastBausteinFile(bibliothek.DateiName);
        m_sitzung.settings().setLastBausteinDir(bibliothek.Verzeichnis);
    }
    return result.ok;
}

QString Bibliotheksbefehle::dateinameErfragen(const QString& titel) {
    Rueckfrager::FileRequest request;
    request.title = titel;
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    request.startDirectory = verzeichnis();
    request.proposedName = BausteinFile::vorgeschlagenerName(request.startDirectory);
    request.mustExist = false;
    request.askOverwrite = true;
    QString pfad = m_sitzung.rueckfrager().saveFile(request);
    // ".zbs" is added only when the chosen name has no suffix and no file of exactly that name
    // exists: "Deutsch" becomes "Deutsch.zbs", while "Deutsch.txt" or an existing file "Deutsch"
    // is kept as chosen.
    if (!pfad.isEmpty() && QFileInfo(pfad).suffix().isEmpty() && !QFileInfo::exists(pfad))
        pfad += QStringLiteral(".") + kSuffix;
    return pfad;
}

bool Bibliotheksbefehle::speichernFragen(bool mitHilfe) {
    // An unchanged library needs no question and lets the command go on.
    if (!m_sitzung.bibliothekGeaendert())
        return true;
    // A library that could not be saved is not thrown away.
    return Speicherfrage::stellen(m_sitzung, BausteinFile::aenderungenSpeichernFrage(mitHilfe),
                                  [this] { return speichern(); });
}

void Bibliotheksbefehle::neu() {
    // Cleared first, so a cancel left from an earlier command does not count.
    m_sitzung.setAbbruchMarke(false);
    if (!speichernFragen(true))
        return;
    Bausteinbibliothek& bibliothek = m_sitzung.bibliothek();
    bibliothek.Feld.reset();
    // The slots are empty now, so the marks kept while the program runs no longer fit.
    m_sitzung.listen().laufzeitMarkenVergessen();
    // The new library has no file yet: a later save must not write it over
    // the file of the old one.
    bibliothek.DateiName.clear();
    m_sitzung.setBibliothekGeaendert(false);
    emit m_sitzung.bibliotheksDateiGeaendert(QString());
    emit m_sitzung.bibliothekErsetzt();
    // The new library is named at once; cancelling leaves it without a file and with the flag
    // cleared.
    speichernUnter();
}

void Bibliotheksbefehle::oeffnen() {
    m_sitzung.setAbbruchMarke(false);
    if (!speichernFragen(false))
        return;
    Rueckfrager::FileRequest request;
    request.title = BausteinFile::kTitelOeffnen;
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    request.startDirectory = verzeichnis();
    request.mustExist = true;
    const QString pfad = m_sitzung.rueckfrager().openFile(request);
    // A cancelled dialog keeps the current library, which the save question may already have
    // written.
    if (pfad.isEmpty())
        return;
    lesen(pfad);
}

bool Bibliotheksbefehle::speichern() {
    // The section list files are written before the library, so both on disk match.
    fachlistenExportieren();
    const QString datei = m_sitzung.bibliothek().DateiName;
    if (!datei.isEmpty() && QFileInfo(datei).isFile())
        return schreiben(datei);
    const QString pfad = dateinameErfragen(BausteinFile::kTitelOhneNamen);
    if (pfad.isEmpty()) {
        // The cancel mark tells the closing sequence that nothing was written.
        m_sitzung.setAbbruchMarke(true);
        return false;
    }
    return schreiben(pfad);
}

void Bibliotheksbefehle::speichernUnter() {
    const QString pfad = dateinameErfragen(BausteinFile::kTitelSpeichernUnter);
    // Unlike speichern, a cancelled dialog here sets no cancel mark.
    if (pfad.isEmpty())
        return;
    schreiben(pfad);
}

bool Bibliotheksbefehle::schliessenFragen() {
    return speichernFragen(false);
}

void Bibliotheksbefehle::fachlistenExportieren() {
    // Without an open folder there are no headings to write lists for.
    if (!m_sitzung.hasFolder())
        return;
    const QList<Message> fehler = Fachlisten::exportieren(
        m_sitzung.bibliothek().Feld, m_sitzung.mappe().Klasse.Daten, SettingsDirectory::path());
    for (const Message& message : fehler)
        m_sitzung.rueckfrager().show(message);
}

void Bibliotheksbefehle::fachlistenImportieren() {
    TBausteinFeld& feld = m_sitzung.bibliothek().Feld;
    // Old marks are dropped first, so afterwards only what the files list is marked.
    feld.markenLoeschen();
    const Fachlisten::ImportErgebnis ergebnis = Fachlisten::importieren(
        feld, m_sitzung.mappe().Klasse.Daten, SettingsDirectory::path(),
        [this](const Message& frage) {
            return m_sitzung.rueckfrager().show(frage, Rueckfrager::Button::Yes |
                                                           Rueckfrager::Button::No) ==
                   Rueckfrager::Answer::Yes;
        });
    // The flag is only set, never cleared, so an earlier change still counts.
    if (ergebnis.geaendert)
        m_sitzung.setBibliothekGeaendert(true);
    // Emitted even when nothing was imported.
    emit m_sitzung.bausteineGeaendert();
}
