/*
 * Holds the session's documents and state, and its setters for the folder flag, modified flags,
 * shown slot and page emit their signal only on a real change, so repeated sets do not wake
 * listeners.
 */
#include "core/session/Sitzung.h"

#include <QFileInfo>

Sitzung::Sitzung(Rueckfrager& rueckfrager, QObject* parent)
    : QObject(parent)
    , m_rueckfrager(rueckfrager) {
    // A fresh session starts with a reset class and the settings defaults for an empty string,
    // before any folder is opened.
    m_mappe.Klasse.reset();
    m_settings = SettingsRecord::defaults(QString());
}

void Sitzung::setVorlage(const TKlasse& vorlage) {
    m_vorlage = vorlage;
    m_hasVorlage = true;
}

void Sitzung::clearVorlage() {
    m_vorlage = TKlasse();
    m_hasVorlage = false;
}

bool Sitzung::vorlageVerfuegbar() const {
    // Both are needed: a loaded template and its file, named in the open folder's data, still
    // present on disk.
    return m_hasVorlage && QFileInfo::exists(m_mappe.Klasse.Daten.VorlageDatei);
}

void Sitzung::setHasFolder(bool hasFolder) {
    if (m_hasFolder == hasFolder)
        return;
    m_hasFolder = hasFolder;
    emit hasFolderChanged(hasFolder);
}

void Sitzung::setMappeGeaendert(bool geaendert) {
    if (m_mappe.Geaendert == geaendert)
        return;
    m_mappe.Geaendert = geaendert;
    emit mappeGeaendertChanged(geaendert);
}

void Sitzung::setBibliothekGeaendert(bool geaendert) {
    if (m_bibliothek.Geaendert == geaendert)
        return;
    m_bibliothek.Geaendert = geaendert;
    emit bibliothekGeaendertChanged(geaendert);
}

void Sitzung::setGezeigterSlot(int slot) {
    // Values outside 0..kMaxSchueler fall back to 0, so for example 41 leaves no pupil shown.
    if (slot < 0 || slot > kMaxSchueler)
        slot = 0;
    if (m_gezeigterSlot == slot)
        return;
    m_gezeigterSlot = slot;
    emit gezeigterSlotChanged(slot);
}

void Sitzung::setSeite(int seite) {
    if (m_seite == seite)
        return;
    m_seite = seite;
    emit seiteChanged(seite);
}

void Sitzung::druckErgebnisUebernehmen(const TKlasse& klasse, const SettingsRecord& settings) {
    m_settings = settings;
    m_mappe.Klasse = klasse;
    // Settings and class are taken before the flag is set, so a mappeGeaendertChanged listener
    // already sees the new data.
    setMappeGeaendert(true);
}
