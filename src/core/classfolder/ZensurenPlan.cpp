/*
 * Turns the window's measures into grade-page placement: which defined subjects go into which
 * column and row, and how tall the rows and the scroll area are.
 */
#include "core/classfolder/ZensurenPlan.h"

#include "core/classfolder/SectionPages.h"

bool kompaktesLayout(bool zensurenAlsText, int seitenBreite, bool untereinander) {
    return !zensurenAlsText && seitenBreite > 400 && !untereinander;
}

int zeilenHoehe(int feldHoehe, int zeilen, int seitenHoehe, bool kompakt) {
    if (!kompakt)
        return feldHoehe + 5;
    int hoehe = feldHoehe + 2;
    // For field height 20, 10 rows and page height 400: +20 gives 15 + 400 = 415, which is too
    // tall; +15 gives 365, which fits, so rows are 35. When nothing fits, the loop ends on +2.
    for (int zuschlag : {20, 15, 10, 5, 2}) {
        hoehe = feldHoehe + zuschlag;
        if (kErsteZeile + zeilen * hoehe <= seitenHoehe)
            break;
    }
    return hoehe;
}

ZensurenPlan zensurenPlan(const KlassenDaten& daten, bool kompakt) {
    ZensurenPlan plan;
    int links = 0;
    int rechts = 0;
    for (int slot = 1; slot <= kFaecher; ++slot) {
        if (!fachDefiniert(daten.Faecher[slot - 1]))
            continue;
        // Inactive subjects take no row, so rows stay packed: with 1, 2 and 12 defined, the left
        // column gets rows 0 and 1, the right column row 0, and there are two rows in all.
        if (kompakt && slot > 10)
            plan.plaetze.append({slot, 1, rechts++});
        else
            plan.plaetze.append({slot, 0, links++});
    }
    plan.zeilen = qMax(links, rechts);
    return plan;
}

ZensurenGeometrie zensurenGeometrie(int seitenBreite, int seitenHoehe, int feldHoehe,
                                    int linieBreite, bool kompakt, int zeilen) {
    ZensurenGeometrie g;
    g.zeilenHoehe = zeilenHoehe(feldHoehe, zeilen, seitenHoehe, kompakt);
    if (kompakt) {
        g.feldBreite = linieBreite + 5;
        g.labelEndeLinks = seitenBreite / 2 - g.feldBreite;
        g.labelEndeRechts = seitenBreite - g.feldBreite - 27;
    } else {
        g.feldBreite = 150;
        g.labelEndeLinks = seitenBreite / 2;
        g.labelEndeRechts = seitenBreite / 2;
    }
    // For example 10 rows of 35 give 350 + 15 - 8 = 357.
    g.scrollHoehe = zeilen * g.zeilenHoehe + kErsteZeile - 8;
    return g;
}
