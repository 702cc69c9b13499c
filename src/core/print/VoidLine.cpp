/*
 * Computes where the void line goes from the layout of the printed text, without drawing anything;
 * nullopt means no line.
 */
#include "core/print/VoidLine.h"

#include <algorithm>

std::optional<VoidLinePlacement> voidLineAfterText(const VoidLineInput& in) {
    const QString trimmed = in.text.trimmed();
    const bool openEnd = trimmed.endsWith(QLatin1Char('-')) || trimmed.endsWith(QLatin1Char('/'));
    // A tag forces the line even when void lines are off or the text ends in "-" or "/".
    if (!in.tagged && !(in.voidLinesOn && !openEnd))
        return std::nullopt;
    const LineStyle& s = in.style;
    if (in.lines <= 0) {
        VoidLinePlacement p{in.lineStart + s.gap, in.lineStart + s.gap + s.length,
                            in.firstY - s.raise, false};
        if (p.x2 > in.rightEdge) {
            if (!in.completePrint)
                return std::nullopt;
            // Using std::max keeps x2 at x1 or beyond, so an edge left of x1 gives a line of zero
            // length.
            p.x2 = std::max(p.x1, in.rightEdge);
        }
        return p;
    }
    const int xEnd = in.lastX + in.lastWidth + s.gap;
    // The comparison is strict: with lastX 100, width 500, gap 20 and length 300, the end at 920
    // is not below an edge at 900, so the line moves to the next line.
    if (xEnd + s.length < in.rightEdge)
        return VoidLinePlacement{xEnd, xEnd + s.length, in.lastY - s.raise, false};
    return VoidLinePlacement{in.lineStart + s.gap, in.lineStart + s.gap + s.length,
                             in.lastY + in.spacing - s.raise, true};
}
