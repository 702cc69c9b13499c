#pragma once
// Text fitting: breaks a text into lines that fit a width on paper, with
// optional hyphenation from the teacher's hyphenation list.
//
// 1. Every "-" becomes "|", so a real hyphen is neither a break point nor
//    taken for a hyphenation mark ("Lese-Rechtschreib-Schwäche" stays one
//    word and keeps its hyphens).
// 2. With hyphenation, every active entry of the list, in list order, puts
//    its marked form in place of its word ("Schularbeit" becomes
//    "Schul- arbeit": "- " marks a break point).
// 3. The first "/Linie/" is taken out and remembered (the text is tagged: it
//    closes with a void line). In the complete print a text that is just
//    "/Feld in Formular entwerten/" (any case) prints empty and is tagged.
// 4. The text is wrapped at a trial width of 700 screen pixels (TextWrap).
//    While a line of more than one word is too wide on paper (printer width
//    in 0.1 mm above `maxWidth`), the trial width is narrowed and the text
//    wrapped again, and the lines are tested again from the top. (Testing
//    from the top again matters: an earlier line can change with the wrap,
//    and on paper it may then be wider although it is narrower on screen.)
// 5. With hyphenation, every line loses the marks that did not end up at
//    its end ("Schul- arbeit" in the middle of a line prints "Schularbeit";
//    at the end of a line "Schul-" stays). The text is fitted again as in
//    step 4 and the marks are removed twice more.
// 6. "|" prints as "-" again, and every "_" as a blank ("Anna_Berg" is one
//    word, so it is never split, and prints as "Anna Berg").
//
// Narrowing one pixel at a time and rewrapping each time gives the lines
// this class produces, but it does not do that: between two widths at which
// the wrap of the lines up to the first offending one changes, nothing about
// those lines changes, so the trial width jumps straight to the next such
// width (narrowByJumps). A line that is a single word cannot be narrowed: it is
// accepted as it is, wider than the space. So the loop always ends.
//
// Lines in "internal form" still hold "|", "_" and the marks that end lines;
// printedForm() turns them into what is printed.

#include "core/print/CanvasFont.h"
#include "core/print/TextWrap.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class Canvas;
class TTrennliste;

// The trial width the fitting starts from, in screen pixels.
inline constexpr int kStartTrialWidth = 700;

// A narrowing strategy: returns the trial width at which the lines of
// `wrap` fit, starting from kStartTrialWidth; `tooWide` tells whether a
// wrapped line is too wide on paper.
using Narrowing = std::function<int(const TextWrap& wrap,
                                    const std::function<bool(const WrappedLine&)>& tooWide)>;

// The production strategy (see the head of this file).
int narrowByJumps(const TextWrap& wrap, const std::function<bool(const WrappedLine&)>& tooWide);

struct PreparedText {
    QString text;        // steps 1 to 3 done
    bool tagged = false; // "/Linie/" was there (or the complete print's void marker)
};

struct FittedText {
    QStringList lines;   // as printed (step 6 done)
    bool tagged = false; // close with a void line
};

// The line in internal form as it is printed: "|" as "-", "_" as a blank.
QString printedForm(const QString& line);
// Removes every hyphenation mark ("- " after a character that is not a
// blank) inside the line. A mark that ends the line has lost its blank to
// the line break, so it stays.
QString removeInnerMarks(const QString& line);
// The lines joined into a text again: lines of one paragraph with a blank,
// paragraphs with a line break.
QString joinLines(const QList<WrappedLine>& lines);

class TextFitter {
public:
    // `hyphenation` is the list to hyphenate with, or null for no hyphenation.
    // The fitter keeps a reference to `canvas`, which must outlive it; a
    // temporary canvas is refused.
    TextFitter(const Canvas& canvas, const CanvasFont& font, const TTrennliste* hyphenation);
    TextFitter(const Canvas&& canvas, const CanvasFont& font,
               const TTrennliste* hyphenation) = delete;

    const CanvasFont& font() const { return m_font; }
    bool hyphenates() const { return m_hyphenation != nullptr; }

    // Steps 1 to 3.
    PreparedText prepare(const QString& text, bool completePrint) const;
    // Step 2 alone, on a text whose real hyphens are already "|".
    QString applyHyphenation(const QString& text) const;
    // Steps 4 and 5 on a prepared text: lines in internal form, each at most
    // `maxWidth` wide on paper unless it is a single word.
    QList<WrappedLine> fit(const QString& prepared, int maxWidth,
                           const Narrowing& narrowing = narrowByJumps);
    // All steps.
    FittedText fitText(const QString& text, int maxWidth, bool completePrint);

    // The wrap of a prepared text with this fitter's screen widths.
    TextWrap wrapOf(const QString& prepared);
    // Screen width of a word or blank run (printed form), cached.
    int screenWidth(const QString& piece);
    // Printer width in 0.1 mm of a line in internal form, cached.
    int printedWidth(const QString& line);

private:
    QList<WrappedLine> narrowAndWrap(const QString& prepared, int maxWidth,
                                     const Narrowing& narrowing);

    const Canvas& m_canvas;
    CanvasFont m_font;
    const TTrennliste* m_hyphenation;
    QHash<QString, int> m_screenWidths;
    QHash<QString, int> m_printedWidths;
};
