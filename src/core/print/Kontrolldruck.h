#pragma once
// The check print ("&Kontrolldruck..."): step 4 of measuring a form. It
// prints the name of every field in use at its placement onto the sheet
// that carries the measuring lines, so the teacher sees whether each field
// sits in its box.
//
// - Two vertical lines at the left and the right margin of the form, from
//   3 cm below the top to 3 cm above the bottom edge.
// - Every field of the directory whose placement is in use: its label with
//   a mark of the reference point. Left-aligned, the label starts at x and a
//   10 mm tick runs right along the base line; centred, the label is centred
//   on x and the tick runs from x − 5 mm to x + 5 mm; right-aligned, the
//   label ends at x and the tick runs 10 mm to the left. Every mark also has
//   a 5 mm tick upwards from the base line at x.
// - The void lines of the sections and the free lines, from start to end
//   point.
// All in the chosen colour, pen 2 pixels, labels 3.5 mm high, on the derived
// placements the form print uses (text lines at the margin, continuation
// one line spacing below the first line, "Schuljahr Teil 2" on the base line
// of part 1), relative to the printable area as the form print is.

#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"
#include "core/layout/TFormularLayout.h"
#include "core/print/Canvas.h"

#include <QList>
#include <QString>

#include <optional>

namespace Kontrolldruck {

inline const QString kJobTitle = QStringLiteral("Kontroll-Druck");

// The question before the colour dialog (OK, Cancel).
Message frage();

// The label of a field on the check print; empty for the points of lines.
QString beschriftung(int code, const TFormularLayout& layout, const KlassenDaten& daten);

// Prints the fields of `codes` (the designer's directory) as one job.
// `layout` is the layout as the designer holds it; the derived placements
// are applied here. Returns the canvas's message when the job fails.
std::optional<Message> drucken(Canvas& canvas, const TFormularLayout& layout,
                               const KlassenDaten& daten, const QList<int>& codes, qint32 farbe);

} // namespace Kontrolldruck
