#pragma once
// The grade-field autoformat ("Autoformat Zensuren"): places the twenty
// subject grades of a form in two columns of equally spaced lines between
// the first grade of the left column (subjects 1..10) and the last grade of
// the right column (subjects 11..20).
//
// The line step comes from the right column: s = (y2 − y1) / (c − 1) in
// whole tenths of a millimetre (the remainder dropped), c being the number
// of used grade fields among 11..20. The g-th used field of the left column
// gets x1 and y1 + g·s, the h-th used field of the right column x2 and
// y1 + h·s, both with the chosen alignment; unused fields keep their
// placement. The elective grades take the chosen alignment too.
//
// With fewer than two used fields in the right column there is no step to
// compute; the autoformat is refused with a message and nothing changes.

#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"
#include "core/layout/TFeldPos.h"
#include "core/layout/TFormularLayout.h"

#include <QString>

#include <optional>

namespace AutoZensuren {

// Limits of the entries in centimetres: left distances and top distances.
inline constexpr double kMaxLinks = 22.0;
inline constexpr double kMaxOben = 30.0;

// What the print window does before it opens the dialog: every subject in
// use in the class folder gets its grade field switched on (other use flags
// stay as they are).
void aktiveFaecherEinschalten(TFormularLayout& layout, const KlassenDaten& daten);

// The first used grade field among 1..10 (10 when none is used) and the last
// used one among 11..20 (11 when none): the fields the dialog starts from.
int obenLinks(const TFormularLayout& layout);
int untenRechts(const TFormularLayout& layout);

// An entry as the dialog reads it: a comma counts as a decimal point, other
// characters than digits and the first point are dropped, a "-" anywhere
// makes it negative, empty is 0; then held within 0..`max`. The text shown
// afterwards is zweiStellen(value) ("2.50").
double eingabe(const QString& text, double max);
QString zweiStellen(double value);

struct Vorgabe {
    qint32 x1 = 0, y1 = 0; // upper left field, 0.1 mm
    qint32 x2 = 0, y2 = 0; // lower right field
    TFeldPos::Ausrichtung ausrichtung = TFeldPos::Ausrichtung::Links;
};

// The number of used grade fields among 11..20.
int benutzteRechts(const TFormularLayout& layout);
// The step the right column gives, or nothing with fewer than two fields.
std::optional<qint32> schritt(const TFormularLayout& layout, const Vorgabe& vorgabe);

// Places the grade fields; returns the refusal instead when the right
// column has fewer than two used fields.
std::optional<Message> anwenden(TFormularLayout& layout, const Vorgabe& vorgabe);
Message zuWenigeFelder();

} // namespace AutoZensuren
