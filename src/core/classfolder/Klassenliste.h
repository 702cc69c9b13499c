#pragma once
// The class list of the basic-settings dialog: one row per pupil with sex,
// first name, last name, date and place of birth. Row k belongs to pupil
// slot k of the folder, so that a pupil's texts and grades stay with the
// row when the list is edited. Rows and columns count from 1 as the grid
// shows them: column 1 sex, 2 first name, 3 last name, 4 date of birth,
// 5 place of birth (only while the place of birth is used).

#include "core/classfolder/TKlasse.h"

#include <QList>
#include <QString>

#include <optional>

struct KlassenlistenZeile {
    QString geschlecht; // "w" or "m" (anything else counts as "m")
    QString vorname;
    QString nachname;
    QString geburtsdatum;
    QString geburtsort;

    bool operator==(const KlassenlistenZeile&) const = default;
};

namespace Klassenliste {

inline constexpr int kSpalteGeschlecht = 1;
inline constexpr int kSpalteVorname = 2;
inline constexpr int kSpalteNachname = 3;
inline constexpr int kSpalteGeburtsdatum = 4;
inline constexpr int kSpalteGeburtsort = 5;

// Number of columns the teacher walks through (4, or 5 with the place of birth).
constexpr int spalten(bool mitGeburtsort) {
    return mitGeburtsort ? kSpalteGeburtsort : kSpalteGeburtsdatum;
}

// The cell `spalte` (1..5) of a row.
QString& zelle(KlassenlistenZeile& zeile, int spalte);
const QString& zelle(const KlassenlistenZeile& zeile, int spalte);

// The rows of the folder's pupils. The pupils (slots 1..40 with Belegt set)
// are first moved up into slots 1, 2, 3 ... in slot order, so that row k
// and slot k hold the same pupil; the slots behind them are emptied.
// Returns one row per pupil, at least one (empty) row.
QList<KlassenlistenZeile> ausMappe(TKlasse& klasse);

// The lowest count the list may be set to: the last of rows 2..count whose
// first name is not empty, or 1 when none is. The first names of rows
// 2..count are trimmed on the way.
int niedrigsteAnzahl(QList<KlassenlistenZeile>& zeilen);

// `zeilen` made exactly `anzahl` rows long: missing rows are added empty,
// rows behind are dropped.
void aufAnzahl(QList<KlassenlistenZeile>& zeilen, int anzahl);

struct Zelle {
    int spalte = 1;
    int zeile = 1;
    bool operator==(const Zelle&) const = default;
};

// Where Enter in `aktuell` leads: the next column; from the last column to
// the first of the next row; from the last column of the last row to row 1
// when the list is full (40), else to a new row, raising the count.
struct EnterSchritt {
    Zelle ziel;
    int anzahl = 1; // the count after the step
    bool operator==(const EnterSchritt&) const = default;
};
EnterSchritt nachEnter(Zelle aktuell, int anzahl, bool mitGeburtsort);

// Removes the pupil of row `zeile` (1..anzahl): the rows below move up by
// one and each takes its pupil slot with it (texts, grades and courses
// travel with their pupil); the last slot gets a fresh pupil. Returns the
// new count: the old one less 2, but never below the last named row nor 1.
// `zeilen` ends that long.
int entfernen(QList<KlassenlistenZeile>& zeilen, TKlasse& klasse, int zeile);

// Two rows that name the same pupil twice: equal first and last name
// (trimmed, compared exactly), both not empty. Rows count from 1.
struct GleicheNamen {
    int ersteZeile = 0;
    int zweiteZeile = 0;
    bool operator==(const GleicheNamen&) const = default;
};
// The first such pair in row order (by its second row), or nullopt.
std::optional<GleicheNamen> gleicheNamen(const QList<KlassenlistenZeile>& zeilen);

// Normalises the dates of birth of all rows (month written out or not).
void datenNormalisieren(QList<KlassenlistenZeile>& zeilen, bool monatAusschreiben);

// The question before row `zeile` is removed.
QString entfernenFrage(const QString& vorname);
// The message when no row is selected for removal.
QString keineZeileMeldung();

} // namespace Klassenliste
