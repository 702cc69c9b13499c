/*
 * Converts between the stored font record and a QFont for the dialogs. toQFont resolves the face
 * to an installed family and applies size and style flags. fromQFont goes the other way, cutting
 * the name and clamping the size to what the record holds.
 */
#include "render/SchriftConversion.h"

#include "render/FontResolver.h"
#include "render/WindowsColor.h"

#include <cmath>

namespace SchriftConversion {

namespace {
constexpr int kStoredNameLength = 31;
}

QFont toQFont(const TSchriftMem& schrift) {
    QFont font(FontResolver::family(schrift.name));
    // A stored size of 0 becomes 10 points; other sizes are used as stored.
    font.setPointSize(schrift.size > 0 ? schrift.size : 10);
    font.setBold(schrift.bold != 0);
    font.setItalic(schrift.italic != 0);
    font.setUnderline(schrift.underline != 0);
    font.setStrikeOut(schrift.strikeOut != 0);
    return font;
}

QColor color(const TSchriftMem& schrift) {
    return WindowsColor::toQColor(schrift.color);
}

TSchriftMem fromQFont(const QFont& font, const QColor& color) {
    // pointSizeF() is −1 for a font sized in pixels; that case falls back to 10 points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    TSchriftMem schrift;
    schrift.name = font.family().left(kStoredNameLength);
    // Example: 10.6 points rounds to 11, and 300 is clamped to 255.
    schrift.size = quint8(std::clamp(int(std::lround(points)), 1, 255));
    schrift.bold = font.bold() ? 1 : 0;
    schrift.italic = font.italic() ? 1 : 0;
    schrift.underline = font.underline() ? 1 : 0;
    schrift.strikeOut = font.strikeOut() ? 1 : 0;
    schrift.color = WindowsColor::fromQColor(color);
    return schrift;
}

} // namespace SchriftConversion
