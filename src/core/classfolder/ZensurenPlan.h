#pragma once
// Where the grade fields of the grades page and the course rows of the
// courses page stand. The window measures its controls and fonts; these
// functions decide columns, rows and row heights from those measures.

#include "core/classfolder/TKlasse.h"

#include <QList>

// The compact two-column layout: grades shown as digits, a page wider than
// 400 pixels and the option "Zensuren untereinander zeigen" off.
bool kompaktesLayout(bool zensurenAlsText, int seitenBreite, bool untereinander);

// Row height: field height + 5, or in the compact layout the first of field
// height + 20, + 15, + 10, + 5, + 2 at which `zeilen` rows starting 15 pixels
// from the top fit into `seitenHoehe` (the last step when none fits).
int zeilenHoehe(int feldHoehe, int zeilen, int seitenHoehe, bool kompakt);

inline constexpr int kErsteZeile = 15; // first row, pixels from the top

struct ZensurPlatz {
    int slot = 0;   // grade slot 1..20
    int spalte = 0; // 0 left, 1 right (compact layout only)
    int zeile = 0;  // 0-based row in its column
    bool operator==(const ZensurPlatz&) const = default;
};

struct ZensurenPlan {
    QList<ZensurPlatz> plaetze; // defined slots in slot order
    int zeilen = 0;             // rows of the longer column (all rows when not compact)
};

// Slots 1..10 form the left column; in the compact layout 11..20 restart at
// the top of the right column, otherwise all rows continue downwards.
ZensurenPlan zensurenPlan(const KlassenDaten& daten, bool kompakt);

struct ZensurenGeometrie {
    int feldBreite = 150;
    int labelEndeLinks = 0;  // right edge of the left column's labels
    int labelEndeRechts = 0; // right edge of the right column's labels
    int zeilenHoehe = 0;
    int scrollHoehe = 0; // rows x row height + 15 - 8
};

// Column edges and row height of the grades page: field width 150 and labels
// ending at half the page; compact: field width = width of "/Linie/" + 5,
// labels ending at half the page minus the field width (left) and at the
// page width minus field width minus 27 (right).
ZensurenGeometrie zensurenGeometrie(int seitenBreite, int seitenHoehe, int feldHoehe,
                                    int linieBreite, bool kompakt, int zeilen);
