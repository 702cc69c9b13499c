/*
 * Prints the variable data of one pupil's report onto a pre-printed form, each item at the
 * placement the form layout gives it. draw walks the items in a fixed order: name, birth data,
 * class, school year, half-year, place and date, section headings, free fields and lines, section
 * texts or their void lines, subject grades, then elective courses. Each text goes to placed,
 * which aligns it through PrintPage. Section texts go through drawSection, which wraps them with
 * the TextFitter built in the constructor and then asks voidLineAfterText whether a line follows
 * the text. Grades go through drawGrade, and both share voidByAlignment for short void lines.
 */
#include "core/print/FormPrint.h"

#include "core/common/AsciiCase.h"
#include "core/common/Zensurtext.h"
#include "core/layout/FeldCode.h"
#include "core/print/GradeRules.h"
#include "core/print/VoidLine.h"
#include "core/textblocks/TextFunctions.h"

namespace {

using Align = PrintPage::Align;

// Removes only the parenthesis characters, not what they enclose, then trims the result and passes
// it to CollapseSpaces: "Berg (Meier)" becomes "Berg Meier".
QString withoutParentheses(QString name) {
    name.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return CollapseSpaces(name.trimmed());
}

} // namespace

FormPrint::FormPrint(Canvas& canvas, const ReportContext& context, const TFormularLayout& layout)
    : m_page(canvas)
    , m_context(context)
    , m_layout(layout)
    , m_fitter(canvas, context.font(PrintFont::Text), context.hyphenation()) {
    // Layout margins count in millimetres and the page in tenths of a millimetre, hence the factor
    // 10: a page 1900 wide with a right margin of 15 gives a right edge of 1750.
    m_rightEdge = m_page.width() - layout.rechterRand() * 10;
}

// Each set flag prints the text once. A placement with two flags prints it twice at different
// offsets, and one with no flag prints nothing.
void FormPrint::placed(const TFeldPos& pos, int y, const QString& text, const CanvasFont& font) {
    if (pos.Links)
        m_page.alignedText(Align::Left, pos.X, y, text, font);
    if (pos.Zentriert)
        m_page.alignedText(Align::Centre, pos.X, y, text, font);
    if (pos.Rechts)
        m_page.alignedText(Align::Right, pos.X, y, text, font);
}

void FormPrint::placed(const TFeldPos& pos, const QString& text, const CanvasFont& font) {
    placed(pos, pos.Y, text, font);
}

// Prints nothing when the layout does not use the placement of `code`; the caller builds the text
// either way.
void FormPrint::field(int code, const QString& text, const CanvasFont& font) {
    const TFeldPos pos = m_layout.feld(code);
    if (pos.Benutzen)
        placed(pos, text, font);
}

void FormPrint::draw(int slot) {
    const KlassenDaten& daten = m_context.daten();
    const TKindMem& kind = m_context.klasse.Kinder.at(size_t(slot));
    const TSchriftMem other = m_context.font(PrintFont::Other);

    // The official name: a nickname in parentheses is left out of the first
    // name, and no parenthesis is printed, in the last name ("Berg (Meier)")
    // as little as in the first.
    const QString vorname = withoutParentheses(CleanFirstName(kind.Vorname));
    const QString nachname = withoutParentheses(kind.Nachname);
    const TFeldPos name = m_layout.feld(FeldCode::Name);
    // A short-form name reads "Anna Berg", the long form "Berg, Anna".
    field(FeldCode::Name,
          name.Kurzform ? vorname + QLatin1Char(' ') + nachname
                        : nachname + QStringLiteral(", ") + vorname,
          m_context.font(PrintFont::Name));

    const QString datum = kind.Geburtsdatum.trimmed();
    // The long form prefixes "geboren am ". The field prints even when the stored date is empty,
    // since only the placement decides.
    field(FeldCode::Geburtsdatum,
          m_layout.feld(FeldCode::Geburtsdatum).Kurzform ? datum
                                                         : QStringLiteral("geboren am ") + datum,
          other);
    // A folder without birth places prints none, whatever the layout says.
    if (daten.GeburtsortVerwenden) {
        const QString ort = kind.Geburtsort.trimmed();
        field(FeldCode::Geburtsort,
              m_layout.feld(FeldCode::Geburtsort).Kurzform ? ort : QStringLiteral("in ") + ort,
              other);
    }
    const QString klasse = daten.Klasse.trimmed();
    // Only the long form cuts the class to its first 17 characters, placed after the "Klasse "
    // prefix.
    field(FeldCode::Klasse,
          m_layout.feld(FeldCode::Klasse).Kurzform ? klasse
                                                   : QStringLiteral("Klasse ") + klasse.left(17),
          other);

    const QString& jahr = daten.Schuljahr;
    const TFeldPos einFeld = m_layout.feld(FeldCode::SchuljahrEinFeld);
    // The one-field placement takes precedence: when it is in use, the two part fields are
    // ignored. For a year stored as "2023/24" the short form prints "2023/24" and the long form
    // "23/24", reading the fixed character positions 0–3, 2–3 and 5–6.
    if (einFeld.Benutzen) {
        placed(einFeld,
               (einFeld.Kurzform ? jahr.mid(0, 4) : jahr.mid(2, 2)) + QLatin1Char('/') +
                   jahr.mid(5, 2),
               other);
    } else {
        const TFeldPos teil1 = m_layout.feld(FeldCode::SchuljahrTeil1);
        if (teil1.Benutzen)
            placed(teil1, teil1.Kurzform ? jahr.mid(0, 4) : jahr.mid(2, 2), other);
        const TFeldPos teil2 = m_layout.feld(FeldCode::SchuljahrTeil2);
        // Part 2 takes its base line from part 1, whether or not part 1 is in use, so both halves
        // sit on one line.
        if (teil2.Benutzen)
            placed(teil2, teil1.Y, jahr.mid(5, 2), other);
    }
    const QString halbjahr = daten.ErstesHalbjahr ? QStringLiteral("1") : QStringLiteral("2");
    // The long form adds a dot: "1." instead of "1".
    field(FeldCode::Halbjahr,
          m_layout.feld(FeldCode::Halbjahr).Kurzform ? halbjahr : halbjahr + QLatin1Char('.'),
          other);

    const QString ort = daten.Ort.trimmed();
    const QString tag = daten.Datum.trimmed();
    // The combined field and the separate place and date fields are independent: each prints when
    // its own placement is in use, e.g. "Berlin, den 01.02.2024".
    field(FeldCode::OrtDatum, ort + QStringLiteral(", den ") + tag, other);
    field(FeldCode::Ort, ort, other);
    field(FeldCode::Datum, tag, other);

    for (int k = 0; k < kAbschnitte; ++k) {
        const TFeldPos pos = m_layout.ueberschrift(k + 1);
        // Headings are numbered from 1 in the layout but indexed from 0 in the folder. An inactive
        // section prints no heading even if it is placed. Backslashes in a heading print as
        // spaces.
        if (pos.Benutzen && daten.AbschnittAktiv.at(size_t(k))) {
            QString heading = daten.Ueberschrift.at(size_t(k));
            heading.replace(QLatin1Char('\\'), QLatin1Char(' '));
            placed(pos, heading, m_context.font(PrintFont::Heading));
        }
    }

    for (int n = 1; n <= TFormularLayout::kFreieFelder; ++n) {
        const TFreiesFeld feld = m_layout.freiesFeld(n);
        if (!feld.Benutzen || !feld.Pos.Benutzen)
            continue;
        // A free line has no text. It is drawn between the start and end placements of its number,
        // with the free-line pen derived from the text font.
        if (feld.istLinie()) {
            const TFeldPos start = m_layout.feld(FeldCode::freieLinieStart(n));
            const TFeldPos end = m_layout.feld(FeldCode::freieLinieEnde(n));
            m_page.pen(m_context.pen(PrintLine::FreeLine, m_context.font(PrintFont::Text)));
            m_page.line(start.X, start.Y, end.X, end.Y);
            continue;
        }
        // ApplyNameAndPronouns fills the pupil's first name and pronouns into free text, using the
        // gender flag. The font is either the "other" font or the field's own.
        placed(feld.Pos, ApplyNameAndPronouns(feld.Text, kind.Vorname, kind.Weiblich != 0),
               feld.WieSonstigeSchrift ? other : feld.Schrift);
    }

    for (int k = 0; k < kAbschnitte; ++k) {
        // Sections whose heading is a grade heading carry no text here; the subject loop below
        // prints their grades.
        if (!daten.AbschnittAktiv.at(size_t(k)) ||
            istZensurenUeberschrift(daten.Ueberschrift.at(size_t(k))))
            continue;
        const QString& text = kind.Abschnitte.at(size_t(k)).Text;
        // A section text that is just the void marker, ignoring ASCII case and surrounding spaces,
        // is replaced by a line from its void start point to its void end point. The line is drawn
        // only when the start placement is in use.
        if (AsciiCase::equal(text.trimmed(), kVoidMarker)) {
            const TFeldPos start = m_layout.feld(FeldCode::entwertungStart(k + 1));
            if (start.Benutzen) {
                const TFeldPos end = m_layout.feld(FeldCode::entwertungEnde(k + 1));
                m_page.pen(
                    m_context.pen(PrintLine::FormSectionVoid, m_context.font(PrintFont::Text)));
                m_page.line(start.X, start.Y, end.X, end.Y);
            }
        } else if (m_layout.feld(FeldCode::ersteZeile(k + 1)).Benutzen) {
            drawSection(k, kind);
        }
    }

    // Grades print only in a run that shows grades, and only for active subjects whose grade
    // placement is in use.
    if (m_context.zensurenGezeigt) {
        for (int n = 0; n < kFaecher; ++n) {
            const TFeldPos pos = m_layout.feld(FeldCode::fachzensur(n + 1));
            if (pos.Benutzen && daten.Faecher.at(size_t(n)).FachAktiv)
                drawGrade(pos, GradeRules::printedGrade(kind.Zensuren.at(size_t(n)), daten));
        }
    }

    if (daten.KurseUnterstuetzen) {
        // Prints one course slot: the name at the name placement and the grade at the grade
        // placement.
        const auto course = [&](int nameCode, int gradeCode, const TWFPZensurenMem& choice) {
            const TFeldPos pos = m_layout.feld(nameCode);
            const QString name = choice.Kurs.trimmed();
            // Only the courses the pupil takes are printed, with their grades.
            if (!pos.Benutzen || choice.Gewaehlt == 0 || name.isEmpty())
                return;
            QString grade = GradeRules::printedGrade(choice.Zensur, daten);
            // A course name that is itself the void-line marker draws a void line instead of the
            // name, offset by the style's gap when left-aligned. It also forces the grade to the
            // marker, so the grade field is voided too.
            if (GradeRules::isVoidLine(name)) {
                const LineStyle style = m_context.settings.lineStyle(PrintLine::CourseVoid);
                m_page.pen(
                    m_context.pen(PrintLine::CourseVoid, m_context.font(PrintFont::Subjects)));
                voidByAlignment(pos, style, style.gap);
                grade = kLinieMarker;
            } else {
                placed(pos, name, m_context.font(PrintFont::Subjects));
            }
            const TFeldPos gradePos = m_layout.feld(gradeCode);
            if (gradePos.Benutzen)
                drawGrade(gradePos, grade);
        };
        // Compulsory electives come first, then free electives, each with kKurseJeSchueler slots.
        for (int n = 0; n < kKurseJeSchueler; ++n)
            course(FeldCode::wahlpflichtKurs(n + 1), FeldCode::wahlpflichtZensur(n + 1),
                   kind.Wahlpflicht.at(size_t(n)));
        for (int n = 0; n < kKurseJeSchueler; ++n)
            course(FeldCode::wahlfreiKurs(n + 1), FeldCode::wahlfreiZensur(n + 1),
                   kind.Wahlfrei.at(size_t(n)));
    }
}

// A void line of `style.length` placed by the alignment of `pos`: from x
// (plus `gapFromStart`) to the right, centred on x, or ending at x.
void FormPrint::voidByAlignment(const TFeldPos& pos, const LineStyle& style, int gapFromStart) {
    // raise lifts the line above the base line. When centred, the length is split into integer
    // halves, so a length of 101 runs from x − 50 to x + 50. A placement with several flags gets
    // one line per flag.
    const int y = pos.Y - style.raise;
    if (pos.Links)
        m_page.line(pos.X + gapFromStart, y, pos.X + gapFromStart + style.length, y);
    if (pos.Zentriert)
        m_page.line(pos.X - style.length / 2, y, pos.X + style.length / 2, y);
    if (pos.Rechts)
        m_page.line(pos.X - style.length, y, pos.X, y);
}

// The no-print marker leaves the field empty, and the void marker draws a short line with no gap
// from x. Any other grade prints in the font GradeRules picks for it.
void FormPrint::drawGrade(const TFeldPos& pos, const QString& grade) {
    if (GradeRules::isNoPrint(grade))
        return;
    if (GradeRules::isVoidLine(grade)) {
        m_page.pen(m_context.pen(PrintLine::GradeVoid, m_context.font(PrintFont::Grades)));
        voidByAlignment(pos, m_context.settings.lineStyle(PrintLine::GradeVoid), 0);
        return;
    }
    placed(pos, grade, GradeRules::gradeFont(grade, m_context.daten(), m_context.settings));
}

void FormPrint::drawSection(int k, const TKindMem& kind) {
    const QString& text = kind.Abschnitte.at(size_t(k)).Text;
    const TFeldPos first = m_layout.feld(FeldCode::ersteZeile(k + 1));
    const TFeldPos rest = m_layout.feld(FeldCode::weitererText(k + 1));
    const int spacing = m_layout.zeilenabstand();
    const CanvasFont font = m_fitter.font();

    // The first line fits the room right of the first line's x, the others
    // the room right of the continuation x.
    const PreparedText prepared = m_fitter.prepare(text, false);
    // The first line is fitted to the width right of its own x. The rest is rejoined, hyphenated
    // again and refitted to the continuation width, because the two placements can start at
    // different x. With first.X 300 and a right edge of 1750, the first line has 1450 units.
    QList<WrappedLine> lines = m_fitter.fit(prepared.text, m_rightEdge - first.X);
    QStringList printed;
    if (!lines.isEmpty()) {
        printed << printedForm(lines.first().text);
        lines.removeFirst();
        const QString remaining = m_fitter.applyHyphenation(joinLines(lines));
        for (const WrappedLine& line : m_fitter.fit(remaining, m_rightEdge - rest.X))
            printed << printedForm(line.text);
    }
    // Line i sits i line spacings below the first: with first.Y 1200 and a spacing of 50, the
    // third line lands at 1300.
    for (qsizetype i = 0; i < printed.size(); ++i)
        m_page.text(i == 0 ? first.X : rest.X, first.Y + int(i) * spacing, printed.at(i), font);

    // Describes where the text ended, so that voidLineAfterText can decide whether and where a
    // void line follows it. An empty text gives no lines and a last width of 0.
    VoidLineInput in;
    in.text = text;
    in.tagged = prepared.tagged;
    in.voidLinesOn = m_context.option(PrintOption::VoidLines);
    in.completePrint = false;
    in.lines = int(printed.size());
    in.firstY = first.Y;
    // The last line starts at the continuation x once there is more than one line.
    in.lastX = printed.size() > 1 ? rest.X : first.X;
    in.lastY = first.Y + (int(printed.size()) - 1) * spacing;
    in.lastWidth = printed.isEmpty() ? 0 : m_page.textWidth(printed.last(), font);
    in.lineStart = rest.X;
    in.rightEdge = m_rightEdge;
    in.spacing = spacing;
    in.style = m_context.settings.lineStyle(PrintLine::VoidAfterText);
    if (const std::optional<VoidLinePlacement> v = voidLineAfterText(in)) {
        m_page.pen(m_context.pen(PrintLine::VoidAfterText, m_context.font(PrintFont::Text)));
        m_page.line(v->x1, v->y, v->x2, v->y);
    }
}
