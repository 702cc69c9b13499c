#pragma once
// The void line after a section text (both print modes): a short line that
// closes the text so that nothing can be added by hand.
//
// It is drawn when void lines are on and the text (trimmed) does not end in
// "-" or "/", or when the text was tagged with "/Linie/". It starts `gap`
// after the end of the last printed line and is `length` long; when that
// would reach the right text edge it goes onto the next line instead, `gap`
// after the line start. An empty text gets it on its first line at the line
// start + gap: the complete print shortens it to end at the right edge, the
// form print leaves it out when it does not fit. The line is raised by
// `raise` above the base line.

#include "core/settings/SettingsRecord.h"

#include <QString>

#include <optional>

struct VoidLineInput {
    QString text; // the section text as stored
    bool tagged = false;
    bool voidLinesOn = false;
    bool completePrint = true;
    int lines = 0;     // printed lines
    int firstY = 0;    // base line of the first line
    int lastX = 0;     // x of the last printed line
    int lastY = 0;     // its base line
    int lastWidth = 0; // its printed width
    int lineStart = 0; // x where further lines start
    int rightEdge = 0; // right text edge
    int spacing = 0;   // line spacing
    LineStyle style;   // length, raise, gap
};

struct VoidLinePlacement {
    int x1 = 0;
    int x2 = 0;
    int y = 0;
    bool onNextLine = false;
    bool operator==(const VoidLinePlacement&) const = default;
};

std::optional<VoidLinePlacement> voidLineAfterText(const VoidLineInput& input);
