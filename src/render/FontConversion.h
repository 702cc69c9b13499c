#pragma once
// Stored fonts (TSchriftMem) and colours as Qt fonts and colours. Colours are
// stored as Windows RGB values (0x00BBGGRR).

#include "core/common/TSchriftMem.h"

#include <QColor>
#include <QFont>

namespace FontConversion {

QFont toQFont(const TSchriftMem& schrift);
// The font as stored, with `color`; sizes are whole points (1..255).
TSchriftMem fromQFont(const QFont& font, qint32 color);

QColor toQColor(qint32 windowsRgb);
qint32 fromQColor(const QColor& color);

} // namespace FontConversion
