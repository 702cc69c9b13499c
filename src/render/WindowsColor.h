#pragma once
// Colours as the settings and layouts store them: Windows RGB values
// 0x00BBGGRR (red in the low byte, blue = 0xFF0000). Values with a high byte
// other than 0 are not plain colours (system colours such as "window text",
// palette indices): 0x02 (palette-relative RGB) keeps its low three bytes,
// every other one prints black.

#include <QColor>

namespace WindowsColor {

QColor toQColor(qint32 windowsRgb);
qint32 fromQColor(const QColor& color);

} // namespace WindowsColor
