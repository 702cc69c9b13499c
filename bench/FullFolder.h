/*
 * build() starts from a reset TKlasse and writes the class data and pupil slots 1 to kMaxSchueler
 * directly, with text() supplying each section text. Every value comes from the slot, section,
 * subject or course index, so each call returns the same folder. That lets the benchmarks that
 * build it once and then time reading, writing, printing or searching compare across runs.
 */
#pragma once
// A class folder filled to every limit, for the benchmarks: 40 pupils, all
// eight sections active with texts of 1275 characters, all twenty subjects
// with grades, every variant and course taken.

#include "core/classfolder/TKlasse.h"

#include <QString>

namespace FullFolder {

// A text of exactly `laenge` characters in ordinary German sentences.
inline QString text(int laenge, int variante) {
    static const QString saetze[] = {
        QStringLiteral("Sie arbeitet im Unterricht aufmerksam und zielstrebig mit. "),
        QStringLiteral("Seine Aufgaben erledigt er zügig, sorgfältig und meist fehlerfrei. "),
        QStringLiteral("Im Sachunterricht zeigt sie großes Interesse an Tieren und Pflanzen. "),
        QStringLiteral("Beim Schreiben eigener Texte achtet er auf die Rechtschreibung. "),
    };
    QString t;
    // Starts at sentence `variante` modulo 4 and appends whole sentences until the text reaches at
    // least `laenge`; left() then cuts it to the exact length. For example, variante 3 begins with
    // the fourth sentence and wraps to the first. A length of 0 skips the loop and gives an empty
    // string.
    for (int i = variante; t.size() < laenge; ++i)
        t += saetze[i % 4];
    return t.left(laenge);
}

inline TKlasse build() {
    TKlasse klasse;
    klasse.reset();
    KlassenDaten& d = klasse.Daten;
    d.Klasse = QStringLiteral("3a");
    d.Schuljahr = QStringLiteral("2026-27");
    d.SchuelerAnzahl = kMaxSchueler;
    d.Ort = QStringLiteral("Musterstadt");
    d.Datum = QStringLiteral("29.01.2027");
    for (int k = 0; k < kAbschnitte; ++k) {
        d.AbschnittAktiv[k] = 1;
        d.Ueberschrift[k] = QStringLiteral("Abschnitt %1").arg(k + 1);
    }
    for (int f = 0; f < kFaecher; ++f)
        d.Faecher[f] = {1, QStringLiteral("Fach %1").arg(f + 1)};
    // Slots are counted from 1 up to and including kMaxSchueler; index 0 of Kinder is not filled
    // here.
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        TKindMem& kind = klasse.Kinder[slot];
        kind.Belegt = 1;
        kind.Vorname = QStringLiteral("Vorname%1").arg(slot);
        // Counts down and pads to two digits: slot 1 gets "Nachname40" and slot 40 gets
        // "Nachname01". Sorting by last name therefore reverses slot order, so a name sort has
        // real work to do.
        kind.Nachname = QStringLiteral("Nachname%1").arg(41 - slot, 2, 10, QLatin1Char('0'));
        // Odd slots are marked female and even slots are not.
        kind.Weiblich = quint8(slot % 2);
        kind.Geburtsdatum = QStringLiteral("01.02.2018");
        kind.Geburtsort = QStringLiteral("Lüneburg");
        for (int k = 0; k < kAbschnitte; ++k)
            kind.Abschnitte[k].Text = text(1275, slot + k);
        for (int f = 0; f < kFaecher; ++f)
            kind.Zensuren[f] = QString::number(1 + (slot + f) % 6);
        for (int v = 0; v < kVariableGruppen; ++v)
            kind.Varianten[v] = QStringLiteral("Variante %1").arg(v + 1);
        for (int n = 0; n < kKurseJeSchueler; ++n) {
            kind.Wahlpflicht[n] = {1, QStringLiteral("Pflichtkurs %1").arg(n + 1),
                                   QStringLiteral("2")};
            kind.Wahlfrei[n] = {1, QStringLiteral("freier Kurs %1").arg(n + 1),
                                QStringLiteral("1")};
        }
    }
    return klasse;
}

} // namespace FullFolder
