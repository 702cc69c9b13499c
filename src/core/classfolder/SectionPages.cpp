/*
 * Builds the main window's tab list from the folder's active flags and headings. It also tells
 * which grade subjects stand for variant groups and which names each group offers. Section pages
 * carry their section number 1..8, not their tab position.
 */
#include "core/classfolder/SectionPages.h"

#include "core/classfolder/ShortHeading.h"
#include "core/common/AsciiCase.h"

QList<SeitenEintrag> sichtbareSeiten(const KlassenDaten& daten) {
    QList<SeitenEintrag> seiten;
    bool zensurenGesetzt = false;
    for (int i = 1; i <= kAbschnitte; ++i) {
        if (!daten.AbschnittAktiv[i - 1])
            continue;
        const QString& ueberschrift = daten.Ueberschrift[i - 1];
        // Only the first active section headed Zensuren becomes page 9, followed by page 10 when
        // courses are supported; that section never gets a text page of its own.
        if (istZensurenUeberschrift(ueberschrift)) {
            // A second "Zensuren" section shows no page of its own either.
            if (zensurenGesetzt)
                continue;
            zensurenGesetzt = true;
            seiten.append({kSeiteZensuren, QStringLiteral("Zensuren"), {}});
            if (daten.KurseUnterstuetzen)
                seiten.append({kSeiteWahlkurse, QStringLiteral("Wahlkurse"), {}});
            continue;
        }
        seiten.append({i, ShortHeading(ueberschrift), ueberschrift});
    }
    return seiten;
}

int variantenGruppe(const QString& fachName) {
    // The whole name must match, so "var12" or "var1a" give 0.
    for (int gruppe = 1; gruppe <= kVariableGruppen; ++gruppe) {
        if (AsciiCase::equal(fachName, QStringLiteral("var%1").arg(gruppe)))
            return gruppe;
    }
    return 0;
}

bool varianteVerwendet(const KlassenDaten& daten, int gruppe) {
    for (const TFach& fach : daten.Faecher) {
        if (fachDefiniert(fach) && variantenGruppe(fach.FachName) == gruppe)
            return true;
    }
    return false;
}

QStringList variantenNamen(const KlassenDaten& daten, int gruppe) {
    QStringList namen;
    if (gruppe < 1 || gruppe > kVariableGruppen)
        return namen;
    // Empty names are dropped, so the list closes the gaps: names at positions 1 and 3 come back
    // as two entries.
    for (const TVariablesFach& fach : daten.VariableFaecher[gruppe - 1]) {
        if (!fach.Name.isEmpty())
            namen << fach.Name;
    }
    return namen;
}
