/*
 * Implements the fitting steps described in the header. prepare turns a raw text into internal
 * form and a tag flag. fit wraps it with TextWrap on screen widths and lets a Narrowing strategy
 * lower the trial width until no line of several words is too wide on paper. With hyphenation it
 * strips inner marks, fits again and strips twice more. fitText turns the result into printed
 * lines. Both width caches are keyed by the internal-form string and live as long as the fitter,
 * so texts fitted with one fitter share their measurements.
 */
#include "core/print/TextFitting.h"

#include "core/common/AsciiCase.h"
#include "core/print/Canvas.h"
#include "core/textblocks/TextFunctions.h"
#include "core/texttools/TTrennliste.h"

#include <algorithm>

namespace {

const QString kLinieTag = QStringLiteral("/Linie/");

} // namespace

namespace {

// The first line of more than one word that is too wide, or -1.
qsizetype firstTooWide(const QList<WrappedLine>& lines,
                       const std::function<bool(const WrappedLine&)>& tooWide) {
    // Single-word lines are skipped: no trial width can make them narrower, so they never count as
    // offending.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).words > 1 && tooWide(lines.at(i)))
            return i;
    }
    return -1;
}

} // namespace

// Worked example: at width 700 the lines are 650 (3 words) and 690 (4 words) screen pixels wide,
// and the second is too wide on paper. The widest multi-word line up to it is 690, so the next
// trial is 689, the first width at which that line must rewrap.
int narrowByJumps(const TextWrap& wrap, const std::function<bool(const WrappedLine&)>& tooWide) {
    int width = kStartTrialWidth;
    QList<WrappedLine> lines = wrap.wrap(width);
    // Stops at kMinWidth even when a line is still too wide, so the loop ends for any input.
    while (width > TextWrap::kMinWidth) {
        const qsizetype bad = firstTooWide(lines, tooWide);
        if (bad < 0)
            break;
        // Lines 0..bad stay as they are for every trial width down to the
        // widest of them that holds more than one word (a line of one word is
        // that word at any width), so for all those widths `bad` stays the
        // first line too wide. One pixel less is the first width at which
        // their wrap changes.
        int widest = 0;
        for (qsizetype j = 0; j <= bad; ++j) {
            if (lines.at(j).words > 1)
                widest = std::max(widest, lines.at(j).screenWidth);
        }
        // The offending line has more than one word, so `widest` is at least its width and the
        // width always drops by at least one pixel; the clamp keeps it at kMinWidth or above.
        width = std::max(widest - 1, TextWrap::kMinWidth);
        lines = wrap.wrap(width);
    }
    return width;
}

QString printedForm(const QString& line) {
    QString printed = line;
    printed.replace(QLatin1Char('|'), QLatin1Char('-'));
    printed.replace(QLatin1Char('_'), QLatin1Char(' '));
    return printed;
}

QString removeInnerMarks(const QString& line) {
    QString result;
    result.reserve(line.size());
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        // Real hyphens are already "|" after prepare, so only the "- " marks from the list match
        // here. The check on the previous character keeps a free-standing " - " and a leading "-"
        // as they are. Example: "Schul- arbeit ist" becomes "Schularbeit ist".
        if (c == QLatin1Char('-') && i > 0 && i + 1 < n && line.at(i + 1) == QLatin1Char(' ') &&
            line.at(i - 1) != QLatin1Char(' ')) {
            ++i; // the blank of the mark goes as well
            continue;
        }
        result.append(c);
    }
    return result;
}

// Paragraph boundaries come back as "\n", so the refit sees the same paragraphs, and empty
// paragraphs survive as empty lines. The blank run at each former break becomes exactly one blank.
QString joinLines(const QList<WrappedLine>& lines) {
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += lines.at(i).paragraph == lines.at(i - 1).paragraph ? QStringLiteral(" ")
                                                                       : QStringLiteral("\n");
        }
        text += lines.at(i).text;
    }
    return text;
}

TextFitter::TextFitter(const Canvas& canvas, const CanvasFont& font, const TTrennliste* hyphenation)
    : m_canvas(canvas)
    , m_font(font)
    , m_hyphenation(hyphenation) {}

// Entries are read from index 1 to kTrennEintraege in order. Inactive entries and entries with an
// empty word are skipped. A later entry works on the output of the earlier ones.
QString TextFitter::applyHyphenation(const QString& text) const {
    if (!m_hyphenation)
        return text;
    QString result = text;
    for (int n = 1; n <= kTrennEintraege; ++n) {
        const TTrennEintrag& entry = m_hyphenation->eintrag(n);
        if (entry.aktiv() && !entry.Wort.isEmpty())
            result = ReplaceAll(result, entry.Wort, entry.Trennung);
    }
    return result;
}

PreparedText TextFitter::prepare(const QString& text, bool completePrint) const {
    PreparedText prepared;
    // Only the complete print knows the void marker. The prepared text stays empty, so fit gives
    // no lines and the result is just the tag.
    if (completePrint && AsciiCase::equal(text.trimmed(), kVoidMarker)) {
        prepared.tagged = true;
        return prepared;
    }
    QString t = text.trimmed();
    // The tag is taken out before the hyphenation list is applied, so a list
    // word such as "Linie" cannot break it apart.
    const qsizetype tag = t.indexOf(kLinieTag);
    if (tag >= 0) {
        // Only the first "/Linie/" is removed; any further ones stay in the text.
        t.remove(tag, kLinieTag.size());
        prepared.tagged = true;
    }
    // This runs before the list is applied, so the marks the list inserts stay "-" and are the
    // only "-" that removeInnerMarks sees.
    t.replace(QLatin1Char('-'), QLatin1Char('|'));
    // The text is trimmed again because removing the tag can leave blanks at an end: "Text
    // /Linie/" becomes "Text " and then "Text".
    prepared.text = applyHyphenation(t).trimmed();
    return prepared;
}

// The key is the internal form, but the measurement uses the printed form, so "|" counts as the
// width of "-".
int TextFitter::screenWidth(const QString& piece) {
    auto it = m_screenWidths.constFind(piece);
    if (it != m_screenWidths.constEnd())
        return it.value();
    const int width = m_canvas.screenTextWidth(printedForm(piece), m_font);
    m_screenWidths.insert(piece, width);
    return width;
}

// This is measured with the canvas's printer metrics, unlike screenWidth, and it is what
// `maxWidth` is compared against.
int TextFitter::printedWidth(const QString& line) {
    auto it = m_printedWidths.constFind(line);
    if (it != m_printedWidths.constEnd())
        return it.value();
    const int width = m_canvas.textWidth(printedForm(line), m_font);
    m_printedWidths.insert(line, width);
    return width;
}

TextWrap TextFitter::wrapOf(const QString& prepared) {
    // TextWrap calls `measure` only inside its constructor, so the captured `this` is used only
    // while this call runs.
    return TextWrap(prepared, [this](const QString& piece) { return screenWidth(piece); });
}

QList<WrappedLine> TextFitter::narrowAndWrap(const QString& prepared, int maxWidth,
                                             const Narrowing& narrowing) {
    const TextWrap wrap = wrapOf(prepared);
    // An empty prepared text yields no lines and the narrowing strategy is never called.
    if (wrap.isEmpty())
        return {};
    const auto tooWide = [this, maxWidth](const WrappedLine& line) {
        return printedWidth(line.text) > maxWidth;
    };
    return wrap.wrap(narrowing(wrap, tooWide));
}

QList<WrappedLine> TextFitter::fit(const QString& prepared, int maxWidth,
                                   const Narrowing& narrowing) {
    // The first fit breaks the text using the hyphenation marks as break points.
    QList<WrappedLine> lines = narrowAndWrap(prepared, maxWidth, narrowing);
    if (!hyphenates())
        return lines;
    for (WrappedLine& line : lines)
        line.text = removeInnerMarks(line.text);
    // Removing marks changes word widths and break points, so the joined text is wrapped from
    // scratch at a new narrowed width.
    lines = narrowAndWrap(joinLines(lines), maxWidth, narrowing);
    // After these passes no further wrap follows, so the lines keep the breaks of the second fit.
    for (int round = 0; round < 2; ++round) {
        for (WrappedLine& line : lines)
            line.text = removeInnerMarks(line.text);
    }
    return lines;
}

// Uses the default narrowByJumps strategy; a tagged text with no lines still reports `tagged`.
FittedText TextFitter::fitText(const QString& text, int maxWidth, bool completePrint) {
    const PreparedText prepared = prepare(text, completePrint);
    FittedText fitted;
    fitted.tagged = prepared.tagged;
    for (const WrappedLine& line : fit(prepared.text, maxWidth))
        fitted.lines << printedForm(line.text);
    return fitted;
}
