#pragma once
// The print correction ("Korrektur aller Felder"): moves the fields marked
// in the designer's field directory together by one distance, for a new
// delivery of forms or a printer that feeds the paper a little differently.
//
// The marked byte of a placement records whether its directory entry was
// marked when the correction was opened; placements without an entry keep
// theirs. Only marked placements move; their use flags, alignments and all
// other bytes stay. A marked field that is not in use moves as well.
//
// The side margins of the form are the x of the text lines and the bound of
// their width. When the text lines are among the marked fields (a marked
// placement follows the left margin), a horizontal correction moves both
// margins with them, rounded to whole millimetres as the margins are stored:
// the left margin grows and the right one shrinks by the shift to the right.
// Both stay within 1..100 mm, the range the designer offers.

#include "core/layout/TFormularLayout.h"

#include <QList>

namespace Korrektur {

enum class Richtung { Oben, Rechts, Links, Unten };

// Marks the placements of the directory codes in `markiert` and unmarks the
// other codes of `verzeichnis`.
void markierungenSetzen(TFormularLayout& layout, const QList<int>& verzeichnis,
                        const QList<int>& markiert);

// Moves every marked placement by `abstand` (0.1 mm, not negative) in
// `richtung`; y grows downwards.
void verschieben(TFormularLayout& layout, qint32 abstand, Richtung richtung);

} // namespace Korrektur
