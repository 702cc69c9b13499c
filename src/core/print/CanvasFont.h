#pragma once
// A font to draw with on a Canvas: a stored font (TSchriftMem: face, size in
// points, bold, italic, underline, strike-out, colour) and, for the prints
// whose type sizes are given as lengths ("font height 3.5 mm"), an em
// height in tenths of a millimetre that takes the place of the point size.
// An angle turns the text counter-clockwise about its anchor point (the
// slanted column heads of the grade table).
//
// A TSchriftMem converts implicitly, so drawing in a stored font reads
// canvas.drawText(x, y, text, settings.textFont()).

#include "core/common/TSchriftMem.h"

struct CanvasFont {
    TSchriftMem schrift;
    // Em height in 0.1 mm; 0 = the point size of `schrift`.
    int hoehe = 0;
    // Degrees, counter-clockwise; 0 = horizontal text.
    double winkel = 0;

    CanvasFont() = default;
    CanvasFont(const TSchriftMem& font) // NOLINT: implicit on purpose
        : schrift(font) {}

    // `font` at an em height of `tenthsOfMm` (35 = 3.5 mm) instead of its size.
    static CanvasFont withHeight(const TSchriftMem& font, int tenthsOfMm) {
        CanvasFont f(font);
        f.hoehe = tenthsOfMm;
        return f;
    }
    CanvasFont rotated(double degrees) const {
        CanvasFont f = *this;
        f.winkel = degrees;
        return f;
    }

    // The point size; a font stored without a size (a damaged record) draws
    // at 10 points rather than not at all.
    int points() const { return schrift.size > 0 ? schrift.size : 10; }
    // The em height in 0.1 mm: `hoehe`, or the point size (1 pt = 25.4/72 mm).
    double emHeight() const { return hoehe > 0 ? double(hoehe) : points() * 254.0 / 72.0; }

    bool operator==(const CanvasFont&) const = default;
};
