/*
 * Lays out a complete report page for one child on a Canvas through PrintPage. The school header
 * and child data sit at fixed heights, and the signatures, seal and extra text block are measured
 * from the bottom. Between them the active sections run from top to bottom, each either a fitted
 * text or the grade table with electives. The constructor derives margins, printable width and
 * centre once and fits the extra text; budget() turns the estimated text lines into the gap
 * between sections, which draw() takes. draw() resets m_lowestPrinted, sections report their rows
 * to noteLowest(), and m_dotted keeps dotted subject titles across children.
 */
#include "core/print/CompletePrint.h"

#include "core/common/AsciiCase.h"
#include "core/print/EstimatedLines.h"
#include "core/print/GradeRules.h"
#include "core/print/PrintProgress.h"
#include "core/print/VoidLine.h"
#include "core/textblocks/TextFunctions.h"

#include <cmath>

namespace {

using Anchor = Canvas::TextAnchor;
using Align = PrintPage::Align;

// Windows RGB 0x00BBGGRR, so 0 is black.
constexpr qint32 kBlack = 0;
const QString kLinie = QStringLiteral("/Linie/");

// True for "/Linie/" after trimming, in any letter case; such a heading prints as a rule instead
// of a title.
bool isLinieHeading(const QString& heading) {
    return AsciiCase::equal(heading.trimmed(), kLinie);
}

// "1999-00" prints as "1999/2000": the turn of the century shows the whole
// second year. Other years keep their two digits ("2026/27").
QString schuljahrText(const QString& schuljahr) {
    // Expects the first year at 0..3 and the second year's two digits at 5..6. "2026-27" gives
    // "2026/27" and "1999-00" gives "1999/2000"; a non-numeric first year with "00" falls back to
    // "2000".
    const QString first = schuljahr.left(4);
    QString second = schuljahr.mid(5, 2);
    if (second == QLatin1String("00")) {
        bool ok = false;
        const int year = first.toInt(&ok);
        second = ok ? QString::number(year + 1) : QStringLiteral("2000");
    }
    return first + QLatin1Char('/') + second;
}

QString halbjahrText(const KlassenDaten& daten) {
    return daten.ErstesHalbjahr ? QStringLiteral("1. Halbjahr") : QStringLiteral("2. Halbjahr");
}

// The two printed lines of a title with a backslash: the part before the
// first backslash and the rest (further backslashes print as blanks).
QStringList titleLines(const QString& title) {
    // Example: "A\B\C" gives the lines "A" and "B C"; a title without a backslash stays one line.
    const qsizetype split = title.indexOf(QLatin1Char('\\'));
    if (split < 0)
        return {title};
    QString rest = title.mid(split + 1);
    rest.replace(QLatin1Char('\\'), QLatin1Char(' '));
    return {title.left(split), rest};
}

} // namespace

CompletePrint::CompletePrint(Canvas& canvas, const ReportContext& context)
    : m_page(canvas)
    , m_context(context)
    , m_fitter(canvas, context.font(PrintFont::Text), context.hyphenation()) {
    const SettingsRecord& settings = context.settings;
    // Settings margins are scaled by 10 into canvas units of 0.1 mm. For example, 20 and 15 on a
    // sheet 2100 wide give m_l = 200, m_r = 150, m_p = 1750 and the centre m_m = 200 + 875 = 1075.
    m_l = settings.leftMargin() * 10;
    m_r = settings.rightMargin() * 10;
    m_p = m_page.width() - m_l - m_r;
    m_m = m_l + m_p / 2;
    m_s = settings.lineSpacing();

    // The extra text is fitted once, at a 3 mm em height, to m_p - 41 so it keeps 20 inside each
    // side of the box drawClosingBlock() draws around it. Blank fitted lines are dropped so they
    // do not enlarge the box.
    if (context.option(PrintOption::ExtraText) && !context.zusatztext.trimmed().isEmpty()) {
        TextFitter extraFitter(canvas, CanvasFont::withHeight(context.font(PrintFont::Other), 30),
                               context.hyphenation());
        for (const QString& line :
             extraFitter.fitText(context.zusatztext, m_p - 40 - 1, true).lines) {
            if (!line.trimmed().isEmpty())
                m_extraLines << line;
        }
    }
}

Message CompletePrint::refusal() {
    Message message = Message::error(
        QStringLiteral("Mit der von Ihnen ausgewählten Textschrift passt der Text nicht auf das "
                       "Zeugnis! ") +
        kCR + kCR +
        QStringLiteral("Bitte wählen Sie eine kleinere Schrift oder einen kleineren "
                       "Zeilenabstand für den Text!"));
    message.helpTopic = QStringLiteral("drucken");
    return message;
}

int CompletePrint::extraTextBlockHeight() const {
    // Each extra line takes 30, plus 30 once. Three lines give 120; no lines give 0, so nothing is
    // reserved.
    return m_extraLines.isEmpty() ? 0 : int(m_extraLines.size()) * 30 + 30;
}

int CompletePrint::lowestBaseLine() const {
    // Sits 470 plus the extra text block above the bottom, so the place-and-date rule moves up by
    // exactly the height the extra text box takes.
    return m_page.fromBottom(470 + extraTextBlockHeight());
}

CompletePrint::Budget CompletePrint::budget(int slot) {
    const KlassenDaten& daten = m_context.daten();
    Budget budget;
    bool gradeSection = false;
    // Counts active sections. If courses are supported and one of them is the grade section, the
    // electives count as one more, because drawGradeTable() puts a gap of their own before them.
    for (int k = 0; k < kAbschnitte; ++k) {
        if (daten.AbschnittAktiv.at(size_t(k))) {
            ++budget.sections;
            gradeSection =
                gradeSection || istZensurenUeberschrift(daten.Ueberschrift.at(size_t(k)));
        }
    }
    if (daten.KurseUnterstuetzen && gradeSection)
        ++budget.sections;
    const int n = budget.sections;
    // The space b0 shrinks by 5 per section and by fixed amounts for the grade section, courses,
    // the sections heading and the extra text block.
    budget.b0 = 1680 - 5 * n;
    if (daten.ZensurenAbschnitt)
        budget.b0 -= 20;
    if (daten.KurseUnterstuetzen)
        budget.b0 -= 40;
    if (m_context.settings.sectionsHeadingOn())
        budget.b0 -= 70;
    budget.b0 -= extraTextBlockHeight();
    budget.estimatedLines = estimatedLines(m_context, slot, m_fitter);
    const int maxGap = m_context.settings.maxSectionGap() * 10;
    // Without any section there is nothing to share out: the largest gap.
    budget.gap =
        n == 0 ? maxGap
               : int(std::lround(double(budget.b0 - budget.estimatedLines * m_s) / (n - 0.5)));
    // draw() puts gap/2 before the first section and a full gap after each, so up to the last
    // section n sections use (n - 0.5) gaps of what the estimated lines leave. Example: b0 = 1595,
    // 30 lines at spacing 45 and n = 3 give (1595 - 1350) / 2.5 = 98, which is cut to 80 when the
    // largest gap setting is 8.
    budget.gap = std::min(budget.gap, maxGap);
    return budget;
}

// Header and closing block have fixed places and are drawn first; the sections then fill the space
// between them.
void CompletePrint::draw(int slot, const Budget& budget, PrintProgress* progress) {
    const KlassenDaten& daten = m_context.daten();
    const TKindMem& kind = m_context.klasse.Kinder.at(size_t(slot));
    drawHeader(kind);
    drawClosingBlock();

    if (progress) {
        progress->status(QStringLiteral("Formatiere Text für ") + CleanFirstName(kind.Vorname) +
                         QStringLiteral("s Zeugnis..."));
    }
    const int gap = budget.gap;
    // Sections start below the header rule at 690, and lower when the sections heading at 730 is
    // shown.
    int y = (m_context.settings.sectionsHeadingOn() ? 780 : 710) + gap / 2;
    // Reset on every call, so the lowest row of one child's report never carries over to the next.
    m_lowestPrinted = 0;
    for (int k = 0; k < kAbschnitte; ++k) {
        if (!daten.AbschnittAktiv.at(size_t(k)))
            continue;
        // Progress goes by section index (40 for the first, 50 for the second, ...), not by the
        // count of active sections.
        if (progress)
            progress->progress(30 + 10 * (k + 1));
        // Whether any active section follows; only the last "/Linie/" section is moved down
        // towards the lowest base line.
        bool later = false;
        for (int j = k + 1; j < kAbschnitte; ++j)
            later = later || daten.AbschnittAktiv.at(size_t(j));
        if (istZensurenUeberschrift(daten.Ueberschrift.at(size_t(k))))
            y = drawGradeTable(y, slot, gap);
        else
            y = drawTextSection(k, y, kind, later);
        y += gap;
    }

    // Place and date under a rule at the lowest base line, or just below the
    // text when it reached lower.
    const int ruleY = std::max(lowestBaseLine(), m_lowestPrinted + 10);
    m_page.pen(CanvasPen{2, kBlack});
    m_page.line(m_l, ruleY, m_l + m_p, ruleY);
    const QString ort = daten.Ort.trimmed();
    const QString datum = daten.Datum.trimmed();
    // With neither place nor date, the ", den" text is left out and only the rule is drawn.
    if (!ort.isEmpty() || !datum.isEmpty()) {
        m_page.alignedText(Align::Centre, m_m, ruleY + 5, ort + QStringLiteral(", den ") + datum,
                           m_context.font(PrintFont::Other), Anchor::Top);
    }
}

void CompletePrint::drawHeader(const TKindMem& kind) {
    const SettingsRecord& settings = m_context.settings;
    const KlassenDaten& daten = m_context.daten();
    const TSchriftMem other = m_context.font(PrintFont::Other);

    m_page.alignedText(Align::Centre, m_m, 180, settings.headerText(HeaderItem::SchoolName),
                       settings.headerFont(HeaderItem::SchoolName));
    m_page.alignedText(Align::Centre, m_m, 210, settings.headerText(HeaderItem::SchoolType),
                       settings.headerFont(HeaderItem::SchoolType), Anchor::Top);
    m_page.pen(CanvasPen{1, kBlack});
    m_page.line(m_m - 250, 270, m_m + 250, 270);
    m_page.alignedText(Align::Centre, m_m, 300, settings.headerText(HeaderItem::Title),
                       settings.headerFont(HeaderItem::Title), Anchor::Top);
    m_page.alignedText(Align::Centre, m_m, 410, QStringLiteral("für"), other, Anchor::Top);
    // The official name: a nickname in parentheses is left out.
    m_page.alignedText(Align::Centre, m_m, 480,
                       CleanFirstName(kind.Vorname) + QLatin1Char(' ') + kind.Nachname.trimmed(),
                       m_context.font(PrintFont::Name), Anchor::Top);

    const int base = 683;
    // With the place of birth, date of birth and school year rise one text height so each pair
    // stacks into two lines; without it everything sits on base.
    const int higher = base - m_page.metrics(other).height();
    const bool ort = daten.GeburtsortVerwenden != 0;
    m_page.text(m_l, ort ? higher : base,
                QStringLiteral("geboren am ") + kind.Geburtsdatum.trimmed(), other);
    if (ort)
        m_page.text(m_l, base, QStringLiteral("in ") + kind.Geburtsort.trimmed(), other);
    m_page.alignedText(Align::Centre, m_m, base, QStringLiteral("Klasse ") + daten.Klasse.trimmed(),
                       other);
    const QString schuljahr = QStringLiteral("Schuljahr ") + schuljahrText(daten.Schuljahr);
    if (ort) {
        m_page.alignedText(Align::Right, m_l + m_p, higher, schuljahr, other);
        m_page.alignedText(Align::Right, m_l + m_p, base, halbjahrText(daten), other);
    } else {
        // One line, with school year and half-year two blanks apart.
        m_page.alignedText(Align::Right, m_l + m_p, base,
                           schuljahr + QStringLiteral("  ") + halbjahrText(daten), other);
    }
    m_page.pen(CanvasPen{2, kBlack});
    m_page.line(m_l, 690, m_l + m_p, 690);
    if (settings.sectionsHeadingOn()) {
        m_page.alignedText(Align::Centre, m_m, 730,
                           settings.headerText(HeaderItem::SectionsHeading),
                           settings.headerFont(HeaderItem::SectionsHeading), Anchor::Top);
    }
}

void CompletePrint::drawClosingBlock() {
    const SettingsRecord& settings = m_context.settings;
    const TSchriftMem other = m_context.font(PrintFont::Other);
    const CanvasFont small = CanvasFont::withHeight(other, 30);
    // All closing heights are distances from the bottom edge, turned into y by fromBottom().
    const auto top = [this](int height) {
        return m_page.fromBottom(height);
    };

    if (m_context.zensurenGezeigt) {
        m_page.alignedText(Align::Centre, m_page.width() / 2, top(40),
                           QStringLiteral("Notenstufen: 1 = sehr gut, 2 = gut, 3 = befriedigend, "
                                          "4 = ausreichend, 5 = mangelhaft, 6 = ungenügend."),
                           small, Anchor::Top);
    }
    // Signatures, seal and parent line move up by the box height, so the box fits between them and
    // the grade scale note at 40.
    const int block = extraTextBlockHeight();
    if (block > 0) {
        // Each line sits 30 lower than the one before. With three lines (block 120) they sit 160,
        // 130 and 100 above the bottom, inside the box that reaches from 170 down to 50.
        for (qsizetype i = 0; i < m_extraLines.size(); ++i)
            m_page.text(m_l + 20, top(40 + block - 30 * int(i)), m_extraLines.at(i), small,
                        Anchor::Top);
        m_page.pen(CanvasPen{1, kBlack});
        m_page.rect(QRect(m_l, top(50 + block), m_p, block));
    }

    m_page.pen(CanvasPen{2, kBlack});
    // Two signature rules 500 long, each 50 in from its margin; their titles are centred under
    // them at 300 from each margin.
    m_page.line(m_l + 50, top(230 + block), m_l + 550, top(230 + block));
    m_page.line(m_l + m_p - 550, top(230 + block), m_l + m_p - 50, top(230 + block));
    m_page.alignedText(Align::Centre, m_l + 300, top(220 + block),
                       settings.teacherFemale() ? QStringLiteral("Klassenlehrerin")
                                                : QStringLiteral("Klassenlehrer"),
                       other, Anchor::Top);
    m_page.alignedText(Align::Centre, m_l + m_p - 300, top(220 + block),
                       settings.headFemale() ? QStringLiteral("Schulleiterin")
                                             : QStringLiteral("Schulleiter"),
                       other, Anchor::Top);
    // The circle is 200 across, centred on m_m at 270 plus the block above the bottom. "Siegel"
    // starts 20 above that centre, inside the circle.
    if (m_context.option(PrintOption::SealCircle)) {
        m_page.alignedText(Align::Centre, m_m, top(290 + block), QStringLiteral("Siegel"),
                           CanvasFont::withHeight(other, 35), Anchor::Top);
        m_page.pen(CanvasPen{1, kBlack});
        m_page.ellipse(QRect(m_m - 100, top(270 + block) - 100, 200, 200));
    }
    if (settings.parentSignatureLine()) {
        m_page.text(m_l + 10, top(110 + block),
                    QStringLiteral("Unterschrift eines Erziehungsberechtigten (gesehen): "
                                   "_________________________"),
                    other, Anchor::Top);
    }
}

int CompletePrint::drawTextSection(int k, int y, const TKindMem& kind, bool laterSection) {
    const KlassenDaten& daten = m_context.daten();
    const QString& heading = daten.Ueberschrift.at(size_t(k));
    const QString& text = kind.Abschnitte.at(size_t(k)).Text;
    const TSchriftMem textFont = m_context.font(PrintFont::Text);
    // Uses the same fitter that budget() passes to estimatedLines().
    const FittedText fitted = m_fitter.fitText(text, m_p - 1, true);
    const int n = int(fitted.lines.size());
    const bool linie = isLinieHeading(heading);

    if (linie) {
        // The last section sits just above the lowest base line.
        if (!laterSection)
            y = std::max(y, lowestBaseLine() - (n + 1) * m_s);
        m_page.pen(m_context.pen(PrintLine::HeadingRule, textFont));
        m_page.line(m_l, y, m_l + m_p, y);
    } else {
        const QStringList lines = titleLines(heading);
        m_page.text(m_l, y, lines.first(), m_context.font(PrintFont::Heading));
        if (lines.size() > 1) {
            y += m_s;
            m_page.text(m_l, y, lines.at(1), m_context.font(PrintFont::Heading));
        }
    }
    noteLowest(y);

    // The first text line is one spacing plus 5 below the heading's base line, or below the second
    // title line.
    const int firstY = y + m_s + 5;
    for (int i = 0; i < n; ++i)
        m_page.text(m_l, firstY + i * m_s, fitted.lines.at(i), textFont);
    // An empty text still takes one row, so ruled lines and the returned position count it.
    int rows = std::max(n, 1);

    VoidLineInput in;
    in.text = text;
    in.tagged = fitted.tagged;
    in.voidLinesOn = m_context.option(PrintOption::VoidLines);
    in.completePrint = true;
    in.lines = n;
    in.firstY = firstY;
    in.lastX = m_l;
    in.lastY = firstY + (n - 1) * m_s;
    in.lastWidth = n > 0 ? m_page.textWidth(fitted.lines.last(), textFont) : 0;
    in.lineStart = m_l;
    in.rightEdge = m_l + m_p;
    in.spacing = m_s;
    in.style = m_context.settings.lineStyle(PrintLine::VoidAfterText);
    if (const std::optional<VoidLinePlacement> v = voidLineAfterText(in)) {
        m_page.pen(m_context.pen(PrintLine::VoidAfterText, textFont));
        m_page.line(v->x1, v->y, v->x2, v->y);
        // A void line placed on the next line adds a row, which moves the following section down.
        if (v->onNextLine)
            rows = n + 1;
    }

    if (m_context.settings.printTextLines()) {
        // Ruled lines cover every row plus one spare row, except under a "/Linie/" heading. Each
        // rule lies 5 below its base line.
        rows = std::max(rows, std::max(n, 1) + (linie ? 0 : 1));
        m_page.pen(CanvasPen{1, kBlack});
        for (int i = 0; i < rows; ++i)
            m_page.line(m_l, firstY + i * m_s + 5, m_l + m_p, firstY + i * m_s + 5);
    }
    // Example: firstY 850, spacing 45 and three rows give rows at 850, 895 and 940, so this
    // returns 985.
    const int last = firstY + (rows - 1) * m_s;
    noteLowest(last);
    return last + m_s;
}

QString CompletePrint::dotted(const QString& title) {
    auto it = m_dotted.constFind(title);
    if (it != m_dotted.constEnd())
        return it.value();
    // Dots are added until the title is wider than 399 (about 4 cm). Widths
    // grow with every dot, so the count can be estimated from the width of
    // one dot and then settled by measuring.
    const CanvasFont font = m_context.font(PrintFont::Subjects);
    const QString base = title + QLatin1Char(' ');
    const auto width = [&](int dots) {
        return m_page.textWidth(base + QString(dots, QLatin1Char('.')), font);
    };
    const int dot = std::max(1, m_page.textWidth(QStringLiteral("."), font));
    // Example: a bare width of 200 and a dot 15 wide give an estimate of 13. If 13 dots measure
    // 395, the first loop steps to 14 (410) and stops. The result is the fewest dots that make the
    // width exceed 399: none when the title already does, and at most 1000.
    int dots = std::max(0, (400 - width(0)) / dot);
    while (dots < 1000 && width(dots) <= 399)
        ++dots;
    while (dots > 0 && width(dots - 1) > 399)
        --dots;
    const QString result = base + QString(dots, QLatin1Char('.'));
    // Keyed by the title alone, because the font comes from the same context for every child.
    m_dotted.insert(title, result);
    return result;
}

void CompletePrint::drawGrade(int x, int y, const QString& grade) {
    const KlassenDaten& daten = m_context.daten();
    // A void-line grade prints as a rule, style.length long and style.raise above the base line,
    // in the grades' pen instead of text.
    if (GradeRules::isVoidLine(grade)) {
        const LineStyle style = m_context.settings.lineStyle(PrintLine::GradeVoid);
        m_page.pen(m_context.pen(PrintLine::GradeVoid, m_context.font(PrintFont::Grades)));
        m_page.line(x, y - style.raise, x + style.length, y - style.raise);
        return;
    }
    // The font is chosen per grade by GradeRules::gradeFont() from the grade, class data and
    // settings.
    m_page.text(x, y, grade, GradeRules::gradeFont(grade, daten, m_context.settings));
}

// One row of the grade table or the electives: the title padded with dots
// and the grade 42 mm right of the title; returns the y of the next row.
int CompletePrint::drawDottedEntry(int x, int y, const QString& title, const QString& grade) {
    const CanvasFont subjects = m_context.font(PrintFont::Subjects);
    const QStringList lines = titleLines(title);
    // A two-line title puts its first part on a row of its own; the dots and the grade follow the
    // second part.
    if (lines.size() > 1) {
        m_page.text(x, y, lines.first(), subjects);
        y += m_s;
    }
    m_page.text(x, y, dotted(lines.last()), subjects);
    drawGrade(x + 420, y, grade);
    noteLowest(y);
    // Rows are 1.5 spacings apart; with spacing 45, integer division gives 67.
    return y + m_s * 3 / 2;
}

int CompletePrint::drawGradeTable(int y, int slot, int gap) {
    const KlassenDaten& daten = m_context.daten();
    const SettingsRecord& settings = m_context.settings;
    const TKindMem& kind = m_context.klasse.Kinder.at(size_t(slot));
    if (settings.gradesHeadingOn()) {
        m_page.alignedText(Align::Centre, m_m, y, settings.headerText(HeaderItem::GradesHeading),
                           settings.headerFont(HeaderItem::GradesHeading));
        y += 2 * m_s;
    }
    // Digit grades shift both columns right, by 75 on the left and 65 on the right.
    const bool digits = daten.ZensurenAlsText == 0;
    const int leftX = m_l + 20 + (digits ? 75 : 0);
    const int rightX = m_m + 30 + (digits ? 65 : 0);
    // The centre rule starts at the top of the first row's letters.
    const int ruleTop = y - m_page.metrics(m_context.font(PrintFont::Subjects)).ascent;

    const GradeColumns columns = printedSubjects(m_context, slot);
    int leftY = y;
    for (int n : columns.left) {
        leftY = drawDottedEntry(leftX, leftY, GradeRules::subjectTitle(daten, kind, n),
                                GradeRules::printedGrade(kind.Zensuren.at(size_t(n)), daten));
    }
    int rightY = y;
    for (int n : columns.right) {
        rightY = drawDottedEntry(rightX, rightY, GradeRules::subjectTitle(daten, kind, n),
                                 GradeRules::printedGrade(kind.Zensuren.at(size_t(n)), daten));
    }
    // The rule runs down to the lower of the two columns' next-row positions.
    int end = std::max(leftY, rightY);
    m_page.pen(CanvasPen{1, kBlack});
    m_page.line(m_m, ruleTop, m_m, end);
    y = end + 20;

    const ElectiveColumns electives = printedElectives(m_context, slot);
    // Without course support or printed electives, the table ends 20 below the lower column.
    if (!daten.KurseUnterstuetzen || electives.isEmpty())
        return y;
    y += gap;
    const CanvasFont heading = m_context.font(PrintFont::Heading);
    const int electivesTop = y - m_page.metrics(heading).ascent;
    const auto column = [&](int x, const QString& title, const QList<int>& courses,
                            const std::array<TWFPZensurenMem, kKurseJeSchueler>& choices) {
        m_page.text(x, y, title, heading);
        int rowY = y + m_s * 3 / 2;
        for (int n : courses) {
            const TWFPZensurenMem& course = choices.at(size_t(n));
            rowY = drawDottedEntry(x, rowY, course.Kurs.trimmed(),
                                   GradeRules::printedGrade(course.Zensur, daten));
        }
        return rowY;
    };
    // With no required electives the free ones take the left column; otherwise the required ones
    // go left and the free ones right.
    if (electives.wahlpflicht.isEmpty()) {
        end = column(leftX, daten.TitelWahlfrei, electives.wahlfrei, kind.Wahlfrei);
    } else {
        end = column(leftX, daten.TitelWahlpflicht, electives.wahlpflicht, kind.Wahlpflicht);
        if (!electives.wahlfrei.isEmpty())
            end = std::max(end,
                           column(rightX, daten.TitelWahlfrei, electives.wahlfrei, kind.Wahlfrei));
    }
    m_page.pen(CanvasPen{1, kBlack});
    m_page.line(m_m, electivesTop, m_m, end);
    return end + 40;
}
