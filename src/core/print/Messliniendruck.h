#pragma once
// The measuring-line print ("&Messliniendruck..."): step 2 of measuring a
// form. It prints reference lines onto a spare form, from which the teacher
// reads off every field position with a ruler:
//
// - the top and the right edge of the printable area,
// - vertical lines 0, 10 and 20 cm from the left edge (0 cm is the left
//   edge) and horizontal lines 10 and 20 cm below the top edge,
// - the labels "0 cm", "10 cm", "20 cm": right of each vertical line just
//   below the top edge, and below each horizontal line at the left edge
//   (the top edge shares "0 cm" in the corner with the left edge); a label
//   that would cross the right edge stands left of its line,
// - "Linker Rand" and "Rechter Rand" 3 cm below the top at the left and the
//   right edge.
//
// All in one colour chosen by the teacher, lines with a 2-pixel pen, text
// 4 mm high. Positions are those of the form print: relative to the
// printable area (PrintPage), so a field measured from these lines prints
// where it was measured.

#include "core/common/Message.h"
#include "core/print/Canvas.h"

#include <QString>

#include <optional>

namespace Messliniendruck {

inline const QString kJobTitle = QStringLiteral("Orientierungslinien drucken...");

// The question before the colour dialog (OK, Cancel).
Message frage();

// Prints the page as one job; the canvas's message when the job fails.
std::optional<Message> drucken(Canvas& canvas, qint32 farbe);

} // namespace Messliniendruck
