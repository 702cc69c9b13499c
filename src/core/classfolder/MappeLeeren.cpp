/*
 * The clearing commands overwrite entries in place across slots 1 to 40, occupied or not; slot 0
 * is left alone. The question texts share one template that puts the named kind of entry between
 * the undo warning and the line about all pupils of the folder.
 */
#include "core/classfolder/MappeLeeren.h"

#include "core/common/Message.h"

namespace MappeLeeren {

void alleBewertungen(TKlasse& klasse) {
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        // Each section is replaced by a default-constructed TBewertungMem.
        for (TBewertungMem& abschnitt : klasse.Kinder[slot].Abschnitte)
            abschnitt = TBewertungMem();
    }
}

void abschnitt(TKlasse& klasse, int k) {
    // A section number outside 1..8 does nothing.
    if (k < 1 || k > kAbschnitte)
        return;
    for (int slot = 1; slot <= kMaxSchueler; ++slot)
        klasse.Kinder[slot].Abschnitte[k - 1] = TBewertungMem();
}

void alleFachzensuren(TKlasse& klasse, bool varianten) {
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        TKindMem& kind = klasse.Kinder[slot];
        for (QString& zensur : kind.Zensuren)
            zensur.clear();
        // Without `varianten` the pupils' variant choices stay as they were.
        if (varianten) {
            for (QString& variante : kind.Varianten)
                variante.clear();
        }
    }
}

void alleWahlZensuren(TKlasse& klasse) {
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        TKindMem& kind = klasse.Kinder[slot];
        // One loop over pointers to both course lists resets every entry of each to default.
        for (auto* kurse : {&kind.Wahlpflicht, &kind.Wahlfrei}) {
            for (TWFPZensurenMem& kurs : *kurse)
                kurs = TWFPZensurenMem();
        }
    }
}

namespace {

QString frage(const QString& was) {
    // kCR separates the lines; the doubled break leaves a blank line after the warning.
    const QString cr(kCR);
    return QStringLiteral("Achtung: Diese Aktion kann nicht mit Undo rückgängig gemacht werden !") +
           cr + cr + QStringLiteral("Möchten Sie wirklich ") + was + cr +
           QStringLiteral("bei ALLEN Schülerinnen/Schülern in dieser Zeugnismappe löschen ?");
}

} // namespace

QString frageAlleBewertungen() {
    return frage(QStringLiteral("ALLE Bewertungstexte"));
}

QString frageAbschnitt() {
    return frage(QStringLiteral("den aufgeschlagenen Bewertungsabschnitt"));
}

QString frageAlleFachzensuren() {
    return frage(QStringLiteral("ALLE Fachzensuren"));
}

QString frageAlleWahlZensuren() {
    return frage(QStringLiteral("ALLE Wahl-Zensuren"));
}

} // namespace MappeLeeren
