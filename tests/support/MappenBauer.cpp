/*
 * Implements the fluent test builder for class folders. All steps change one member TKlasse. Pupil
 * steps reach the pupil added last through letztes(), so schueler() must come before geboren(),
 * text(), zensur() and the other pupil steps. Wrong use is reported with non-fatal gtest
 * expectations: the builder carries on and the running test fails. speichern writes either the
 * builder's folder or any given folder through KlasseFile.
 */
#include "support/MappenBauer.h"

#include "core/classfolder/KlasseFile.h"

#include <gtest/gtest.h>

// After reset the pupil count is zeroed, so the first schueler() call puts its pupil in slot 1.
MappenBauer::MappenBauer() {
    m_klasse.reset();
    m_klasse.Daten.SchuelerAnzahl = 0;
}

MappenBauer& MappenBauer::klasse(const QString& name) {
    m_klasse.Daten.Klasse = name;
    return *this;
}

MappenBauer& MappenBauer::schuljahr(const QString& schuljahr, bool erstesHalbjahr) {
    m_klasse.Daten.Schuljahr = schuljahr;
    m_klasse.Daten.ErstesHalbjahr = erstesHalbjahr ? 1 : 0;
    return *this;
}

MappenBauer& MappenBauer::ortUndDatum(const QString& ort, const QString& datum) {
    m_klasse.Daten.Ort = ort;
    m_klasse.Daten.Datum = datum;
    return *this;
}

MappenBauer& MappenBauer::abschnitte(const QStringList& ueberschriften) {
    // A failed expectation fails the test but does not stop it; headings beyond kAbschnitte are
    // simply not read.
    EXPECT_LE(ueberschriften.size(), kAbschnitte);
    for (int k = 0; k < kAbschnitte; ++k) {
        // Sections past the end of the list get an empty heading and become inactive, so values
        // left from reset() cannot remain.
        const QString u = k < ueberschriften.size() ? ueberschriften.at(k) : QString();
        m_klasse.Daten.Ueberschrift[size_t(k)] = u;
        m_klasse.Daten.AbschnittAktiv[size_t(k)] = u.isEmpty() ? 0 : 1;
    }
    return *this;
}

MappenBauer& MappenBauer::inaktiv(int abschnitt) {
    m_klasse.Daten.AbschnittAktiv.at(size_t(abschnitt)) = 0;
    return *this;
}

MappenBauer& MappenBauer::zensurenAbschnitt(bool an) {
    m_klasse.Daten.ZensurenAbschnitt = an ? 1 : 0;
    return *this;
}

MappenBauer& MappenBauer::fach(int index, const QString& name, bool aktiv) {
    // The whole subject entry is replaced by its active flag and name.
    m_klasse.Daten.Faecher.at(size_t(index)) = {quint8(aktiv ? 1 : 0), name};
    return *this;
}

MappenBauer& MappenBauer::faecher(const QStringList& namen) {
    for (int i = 0; i < namen.size(); ++i)
        fach(i, namen.at(i));
    return *this;
}

MappenBauer& MappenBauer::geburtsortVerwenden(bool an) {
    m_klasse.Daten.GeburtsortVerwenden = an ? 1 : 0;
    return *this;
}

MappenBauer& MappenBauer::kurseUnterstuetzen(bool an) {
    m_klasse.Daten.KurseUnterstuetzen = an ? 1 : 0;
    return *this;
}

MappenBauer& MappenBauer::daten(const std::function<void(KlassenDaten&)>& aendern) {
    aendern(m_klasse.Daten);
    return *this;
}

MappenBauer& MappenBauer::schueler(const QString& vorname, const QString& nachname,
                                   Geschlecht geschlecht) {
    // A reference, so that the increment below raises the folder's own pupil count.
    qint32& anzahl = m_klasse.Daten.SchuelerAnzahl;
    EXPECT_LT(anzahl, kMaxSchueler) << "mehr als 40 Schüler";
    ++anzahl;
    // The count is raised before indexing, so slots count from 1: the first pupil goes into
    // Kinder[1] and the second into Kinder[2].
    TKindMem& k = m_klasse.Kinder.at(size_t(anzahl));
    // Clears whatever the slot held, so a pupil carries only what the later steps set.
    k.reset();
    k.Belegt = 1;
    k.Vorname = vorname;
    k.Nachname = nachname;
    k.Weiblich = geschlecht == Geschlecht::w ? 1 : 0;
    return *this;
}

TKindMem& MappenBauer::letztes() {
    EXPECT_GT(m_klasse.Daten.SchuelerAnzahl, 0) << "erst schueler(), dann die Angaben";
    // With no pupil yet, the expectation fails and qMax keeps the index at slot 1 instead of slot
    // 0.
    return m_klasse.Kinder.at(size_t(qMax(1, m_klasse.Daten.SchuelerAnzahl)));
}

MappenBauer& MappenBauer::geboren(const QString& datum, const QString& ort) {
    letztes().Geburtsdatum = datum;
    letztes().Geburtsort = ort;
    return *this;
}

MappenBauer& MappenBauer::text(int abschnitt, const QString& text) {
    letztes().Abschnitte.at(size_t(abschnitt)).Text = text;
    return *this;
}

MappenBauer& MappenBauer::zensur(int fach, const QString& zensur) {
    letztes().Zensuren.at(size_t(fach)) = zensur;
    return *this;
}

MappenBauer& MappenBauer::zensuren(const QStringList& zensuren) {
    for (int i = 0; i < zensuren.size(); ++i)
        zensur(i, zensuren.at(i));
    return *this;
}

MappenBauer& MappenBauer::variante(int gruppe, const QString& name) {
    letztes().Varianten.at(size_t(gruppe)) = name;
    return *this;
}

MappenBauer& MappenBauer::wahlpflicht(int nummer, const QString& kurs, const QString& zensur) {
    // The chosen flag follows the course name: an empty name leaves the choice unchosen even when
    // a grade is given.
    letztes().Wahlpflicht.at(size_t(nummer)) = {quint8(kurs.isEmpty() ? 0 : 1), kurs, zensur};
    return *this;
}

MappenBauer& MappenBauer::wahlfrei(int nummer, const QString& kurs, const QString& zensur) {
    letztes().Wahlfrei.at(size_t(nummer)) = {quint8(kurs.isEmpty() ? 0 : 1), kurs, zensur};
    return *this;
}

MappenBauer& MappenBauer::kind(const std::function<void(TKindMem&)>& aendern) {
    aendern(letztes());
    return *this;
}

QString MappenBauer::speichern(const QString& pfad, const std::optional<QString>& passwort) const {
    return speichern(m_klasse, pfad, passwort);
}

QString MappenBauer::speichern(const TKlasse& klasse, const QString& pfad,
                               const std::optional<QString>& passwort) {
    // Only the password is set in the write options; every other option keeps its default.
    KlasseFile::SchreibOptionen optionen;
    optionen.passwort = passwort;
    const KlasseFile::SchreibErgebnis ergebnis = KlasseFile::schreiben(klasse, pfad, optionen);
    // A failed write fails the test with the path and, when present, the message from KlasseFile;
    // the path is returned either way.
    EXPECT_EQ(ergebnis.status, KlasseFile::Status::Ok)
        << pfad.toStdString() << ": "
        << (ergebnis.message ? ergebnis.message->text.toStdString() : std::string());
    return pfad;
}
