/*
 * Translates between the stored font and colour records and Qt's QFont and QColor. Stored colours
 * keep red in the low byte, and a font's name, size and style flags are filled in with defaults
 * where they are missing.
 */
#include "render/FontConversion.h"

#include <cmath>

namespace FontConversion {

QFont toQFont(const TSchriftMem& schrift) {
    // An empty name becomes Arial and a size of 0 or less becomes 10 points.
    QFont font(schrift.name.isEmpty() ? QStringLiteral("Arial") : schrift.name);
    font.setPointSize(schrift.size > 0 ? schrift.size : 10);
    font.setBold(schrift.bold != 0);
    font.setItalic(schrift.italic != 0);
    font.setUnderline(schrift.underline != 0);
    font.setStrikeOut(schrift.strikeOut != 0);
    return font;
}

TSchriftMem fromQFont(const QFont& font, qint32 color) {
    // pointSizeF() is -1 for a font sized in pixels, so such a font is stored at 10 points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    // Sizes round to the nearest whole point and are clamped: 10.5 gives 11 and 300 gives 255.
    TSchriftMem schrift = TSchriftMem::make(font.family(), qBound(1, int(std::lround(points)), 255),
                                            font.bold(), font.italic(), color);
    schrift.underline = font.underline() ? 1 : 0;
    schrift.strikeOut = font.strikeOut() ? 1 : 0;
    return schrift;
}

QColor toQColor(qint32 windowsRgb) {
    const quint32 v = quint32(windowsRgb);
    // 0x00336699 gives red 0x99, green 0x66 and blue 0x33; the top byte is ignored.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 fromQColor(const QColor& color) {
    // Alpha is not kept.
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) |
                  (quint32(color.blue()) << 16));
}

} // namespace FontConversion
