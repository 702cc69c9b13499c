#pragma once
// Builds class folders for tests: a new folder (the defaults of a new
// Zeugnismappe, but no pupil yet), changed step by step, and written as a
// .zkd file when a test needs one on disk.
//
//     const TKlasse klasse = MappenBauer()
//         .klasse("3a").schuljahr("2026-27", true)
//         .abschnitte({"Arbeitsverhalten", "Sozialverhalten", "Zensuren"}).zensurenAbschnitt()
//         .faecher({"Deutsch", "Mathematik"})
//         .schueler("Anna", "Berg", Geschlecht::w).geboren("14.03.2018", "Kassel")
//             .text(0, "Anna arbeitet gern.").zensuren({"2", "1"})
//         .schueler("Jonas", "Albrecht").text(0, "Jonas rechnet sicher.")
//         .bauen();
//
// Indexes count from 0 as in the model (section 0 is the first page,
// subject 10 is Faecher[10]). The pupil steps (geboren, text, zensur, ...)
// change the pupil added last; each schueler() takes the next slot and
// raises SchuelerAnzahl.

#include "core/classfolder/TKlasse.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

enum class Geschlecht { m, w };

class MappenBauer {
public:
    MappenBauer();

    // ---- class data
    MappenBauer& klasse(const QString& name);
    MappenBauer& schuljahr(const QString& schuljahr, bool erstesHalbjahr);
    MappenBauer& ortUndDatum(const QString& ort, const QString& datum);
    // Headings of the sections from the first on; a section is active when
    // its heading is not empty. The other sections get empty headings.
    MappenBauer& abschnitte(const QStringList& ueberschriften);
    // Keeps the heading of section `abschnitt` but switches the section off.
    MappenBauer& inaktiv(int abschnitt);
    // Marks that an active section is headed "Zensuren".
    MappenBauer& zensurenAbschnitt(bool an = true);
    // Subject `index` with its name, active unless said otherwise.
    MappenBauer& fach(int index, const QString& name, bool aktiv = true);
    // Active subjects from Faecher[0] on.
    MappenBauer& faecher(const QStringList& namen);
    MappenBauer& geburtsortVerwenden(bool an = true);
    MappenBauer& kurseUnterstuetzen(bool an = true);
    // Any other change of the class data.
    MappenBauer& daten(const std::function<void(KlassenDaten&)>& aendern);

    // ---- pupils
    // A new pupil in the next free slot.
    MappenBauer& schueler(const QString& vorname, const QString& nachname,
                          Geschlecht geschlecht = Geschlecht::m);
    MappenBauer& geboren(const QString& datum, const QString& ort = QString());
    MappenBauer& text(int abschnitt, const QString& text);
    MappenBauer& zensur(int fach, const QString& zensur);
    // Grades from Faecher[0] on.
    MappenBauer& zensuren(const QStringList& zensuren);
    MappenBauer& variante(int gruppe, const QString& name);
    // A course choice; chosen exactly when the course has a name.
    MappenBauer& wahlpflicht(int nummer, const QString& kurs, const QString& zensur = QString());
    MappenBauer& wahlfrei(int nummer, const QString& kurs, const QString& zensur = QString());
    // Any other change of the pupil added last.
    MappenBauer& kind(const std::function<void(TKindMem&)>& aendern);

    TKlasse bauen() const { return m_klasse; }
    operator TKlasse() const { return m_klasse; }

    // Writes the folder as a .zkd file (missing folders are created); with a
    // password value (its hash) the file is protected. Returns `pfad`; a
    // failed write fails the running test.
    QString speichern(const QString& pfad,
                      const std::optional<QString>& passwort = std::nullopt) const;
    static QString speichern(const TKlasse& klasse, const QString& pfad,
                             const std::optional<QString>& passwort = std::nullopt);

private:
    TKindMem& letztes();

    TKlasse m_klasse;
};
