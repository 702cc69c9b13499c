/*
 * Estimates how full a pupil's certificate is: maximum is the capacity for the line spacing and
 * position the fill level, both in characters at 90 per line. Lines come from active sections, a
 * text section taking one and the grades section a block sized by its subjects and, with courses
 * on, the pupil's named courses; the characters of all section texts are then added.
 */
#include "core/classfolder/Platzanzeige.h"

#include "core/classfolder/SectionPages.h"

namespace {

// Rows of a grade column: 1.5 per plain entry and 2.5 per entry whose name holds a backslash, each
// kind rounded down. Example: 5 plain and 2 with backslash give 7 + 3 + 2 = 12.
int spalte(int ohne, int mit) {
    return (3 * ohne) / 2 + (3 * mit) / 2 + mit;
}

} // namespace

Platzanzeige platzanzeige(const KlassenDaten& daten, const TKindMem& kind, int zeilenAbstand) {
    Platzanzeige anzeige;
    // A spacing of 0 or less returns the Platzanzeige untouched and avoids the division.
    if (zeilenAbstand <= 0)
        return anzeige;
    // Example: spacing 30 gives 1500 / 30 = 50 lines, maximum 4500.
    anzeige.maximum = (1500 / zeilenAbstand) * 90;

    int a = 0, b = 0, c = 0, d = 0;
    for (int slot = 1; slot <= kFaecher; ++slot) {
        const TFach& fach = daten.Faecher[slot - 1];
        if (!fachDefiniert(fach))
            continue;
        const bool umbruch = fach.FachName.contains(QLatin1Char('\\'));
        // Subjects 1..10 and 11..20 are counted apart, as are compulsory and free courses, because
        // the block takes the taller of its two columns.
        if (slot <= 10)
            (umbruch ? b : a)++;
        else
            (umbruch ? d : c)++;
    }
    int e = 0, f = 0, g = 0, h = 0;
    if (daten.KurseUnterstuetzen) {
        for (const TWFPZensurenMem& kurs : kind.Wahlpflicht) {
            if (!kurs.Kurs.isEmpty())
                (kurs.Kurs.contains(QLatin1Char('\\')) ? f : e)++;
        }
        for (const TWFPZensurenMem& kurs : kind.Wahlfrei) {
            if (!kurs.Kurs.isEmpty())
                (kurs.Kurs.contains(QLatin1Char('\\')) ? h : g)++;
        }
    }

    int zeilen = 0;
    for (int i = 0; i < kAbschnitte; ++i) {
        if (!daten.AbschnittAktiv[i])
            continue;
        if (!istZensurenUeberschrift(daten.Ueberschrift[i])) {
            zeilen += 1;
            continue;
        }
        // Each block adds 2 rows; the course block only appears when the pupil has at least one
        // named course.
        zeilen += qMax(spalte(a, b), spalte(c, d)) + 2;
        if (daten.KurseUnterstuetzen && e + f + g + h > 0)
            zeilen += qMax(spalte(e, f), spalte(g, h)) + 2;
    }
    int zeichen = 0;
    // All eight texts count, those of inactive sections too.
    for (const TBewertungMem& abschnitt : kind.Abschnitte)
        zeichen += int(abschnitt.Text.size());
    anzeige.position = 90 * zeilen + zeichen;
    return anzeige;
}

// Example: 120 and 900 give "120/ 900".
QString zeichenZaehler(int aktiveBox, int summe) {
    return QString::number(aktiveBox) + QStringLiteral("/ ") + QString::number(summe);
}
