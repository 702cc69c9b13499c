#pragma once
// A stored font (TSchriftMem) as a QFont and back, for the font buttons and
// font dialogs of the windows. The face is resolved to an installed family
// (FontResolver); the colour travels separately (WindowsColor).
// Drawing on a Canvas does not go through here: QtCanvas sizes its fonts
// for the device itself.

#include "core/common/TSchriftMem.h"

#include <QColor>
#include <QFont>

namespace SchriftConversion {

// The font at its point size (a stored size of 0 counts as 10 points).
QFont toQFont(const TSchriftMem& schrift);
QColor color(const TSchriftMem& schrift);

// The font chosen in a font dialog, with its colour, as it is stored: the
// face name cut to 31 characters, the size rounded to whole points (1..255).
TSchriftMem fromQFont(const QFont& font, const QColor& color);

} // namespace SchriftConversion
