#pragma once
// How full the complete-print report of the shown pupil is, estimated at 90
// characters per line.

#include "core/classfolder/TKlasse.h"

struct Platzanzeige {
    int maximum = 0;  // (1500 div P) x 90; 0 when the line spacing is unusable
    int position = 0; // 90 x lines of headings and grade tables + text characters
    bool operator==(const Platzanzeige&) const = default;
};

// `kind` is the shown pupil as the window holds it (texts and courses);
// `zeilenAbstand` the complete-print line spacing P in 0.1 mm.
Platzanzeige platzanzeige(const KlassenDaten& daten, const TKindMem& kind, int zeilenAbstand);

// The character counter of a section page: "120/ 830".
QString zeichenZaehler(int aktiveBox, int summe);
