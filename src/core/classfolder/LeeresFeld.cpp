/*
 * Walks pupils, then active sections, then defined subjects, and stops at the first gap: a text
 * section yields its page number with zensurSlot 0, the grades section yields kSeiteZensuren and
 * the subject slot. keinLeeresFeldText builds the message for when nothing is found.
 */
#include "core/classfolder/LeeresFeld.h"

#include "core/classfolder/SectionPages.h"

std::optional<LeeresFeld> ersteLeeresFeld(const TKlasse& klasse) {
    const KlassenDaten& daten = klasse.Daten;
    for (int slot : klasse.schuelerSlots()) {
        const TKindMem& kind = klasse.Kinder[slot];
        for (int i = 1; i <= kAbschnitte; ++i) {
            if (!daten.AbschnittAktiv[i - 1])
                continue;
            // Sections whose heading istZensurenUeberschrift accepts are checked subject by
            // subject; any other active section only by its text.
            if (!istZensurenUeberschrift(daten.Ueberschrift[i - 1])) {
                if (kind.Abschnitte[i - 1].Text.trimmed().isEmpty())
                    return LeeresFeld{slot, i, 0};
                continue;
            }
            for (int fach = 1; fach <= kFaecher; ++fach) {
                const TFach& f = daten.Faecher[fach - 1];
                if (!fachDefiniert(f))
                    continue;
                // For a variant subject variantenGruppe is positive, and then an unset choice in
                // Varianten[gruppe - 1] makes the grade count as missing even when it is filled.
                const int gruppe = variantenGruppe(f.FachName);
                const bool fehlt = kind.Zensuren[fach - 1].isEmpty() ||
                                   (gruppe > 0 && kind.Varianten[gruppe - 1].isEmpty());
                if (fehlt)
                    return LeeresFeld{slot, kSeiteZensuren, fach};
            }
        }
    }
    return std::nullopt;
}

QString keinLeeresFeldText(bool kurseUnterstuetzen) {
    const QString grund = QStringLiteral(
        "Eine leere Bewertungstextbox oder ein leeres Zensurenfeld wurde nicht gefunden.");
    if (!kurseUnterstuetzen)
        return grund;
    // Lines are joined with a bare carriage return (character 13).
    const QString cr(QChar(13));
    return grund + cr + cr +
           QStringLiteral(
               "Achtung: Wahlpflichtkurse und wahlfreie Kurse werden nicht durchsucht, ") +
           cr + QStringLiteral("da hier leere Felder erlaubt sind.");
}
