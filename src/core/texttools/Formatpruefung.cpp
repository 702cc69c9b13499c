/*
 * Finds and applies the punctuation tidying of a class's section texts. aenderungen goes through
 * the pupils in the order of the sorted class list and, for each active section, records the old
 * text and its NormalizePunctuation result whenever the two differ. formatieren writes those
 * results back and reports which pupils changed. Pupils are matched to list entries by display
 * name.
 */
#include "core/texttools/Formatpruefung.h"

#include "core/textblocks/TextFunctions.h"

namespace Formatpruefung {

QString formatiert(const QString& text) {
    return NormalizePunctuation(text);
}

QList<int> slotsInListenfolge(const TKlasse& klasse, NamensFolge folge) {
    const QList<int> belegt = klasse.schuelerSlots();
    QList<int> reihe;
    for (const QString& eintrag : sortierteKlassenliste(klasse, folge)) {
        // Every pupil of that name; two pupils of the same name are two
        // entries, but each pupil is passed once.
        for (const int slot : belegt) {
            // Without the contains check, two pupils of the same name would each be added twice,
            // once for each of their two equal entries.
            if (!reihe.contains(slot) && anzeigeName(klasse.Kinder[size_t(slot)], folge) == eintrag)
                reihe.append(slot);
        }
    }
    return reihe;
}

QList<Aenderung> aenderungen(const TKlasse& klasse, NamensFolge folge) {
    QList<Aenderung> liste;
    for (const int slot : slotsInListenfolge(klasse, folge)) {
        const TKindMem& kind = klasse.Kinder[size_t(slot)];
        // Sections are numbered from 1; stored arrays are indexed k - 1.
        for (int k = 1; k <= kAbschnitte; ++k) {
            if (!klasse.Daten.AbschnittAktiv[size_t(k - 1)])
                continue;
            const QString& vorher = kind.Abschnitte[size_t(k - 1)].Text;
            const QString nachher = formatiert(vorher);
            if (nachher != vorher)
                liste.append({slot, k, vorher, nachher});
        }
    }
    return liste;
}

// Each changed slot is returned once, in list order, however many of its sections changed.
QList<int> formatieren(TKlasse& klasse, NamensFolge folge) {
    QList<int> geaendert;
    for (const Aenderung& a : aenderungen(klasse, folge)) {
        klasse.Kinder[size_t(a.slot)].Abschnitte[size_t(a.abschnitt - 1)].Text = a.nachher;
        if (!geaendert.contains(a.slot))
            geaendert.append(a.slot);
    }
    return geaendert;
}

} // namespace Formatpruefung
