/*
 * Tests for CompletePrint that draw onto a RecordingCanvas and check the recorded calls. Each test
 * takes a class from PrintFixture and changes its settings or the data of pupil 1. It then
 * computes the budget for slot 1, draws, and checks the recorded texts, lines, rectangles and
 * ellipses by position, anchor, pen and font. The print() helper keeps the required order: it
 * computes the budget, requires that it fits, and only then runs beginJob, draw with that same
 * budget, and endJob. Other helpers look up printed strings and filter lines by exact pen, which
 * lets void lines in their own colour be told apart from the black rules.
 */
#include "PrintFixture.h"

#include "core/print/CompletePrint.h"
#include "core/print/RecordingCanvas.h"
#include "core/print/TextFitting.h"

#include <gtest/gtest.h>

namespace {

using Kind = CanvasCall::Kind;

struct Printed {
    RecordingCanvas canvas;
    CompletePrint::Budget budget;
};

// Prints the report of `slot` on one page of a recording canvas.
void print(RecordingCanvas& canvas, const TKlasse& klasse, const SettingsRecord& settings, int slot,
           CompletePrint::Budget* budgetOut = nullptr, const QString& zusatz = {}) {
    // The fourth argument is true only when the folder has a grade section (ZensurenAbschnitt
    // nonzero). The other tests build their contexts with true directly.
    const ReportContext context{klasse, settings, nullptr, klasse.Daten.ZensurenAbschnitt != 0,
                                zusatz};
    CompletePrint print(canvas, context);
    // The budget is computed before any job is open, and draw() is given this same value, so the
    // layout drawn is the layout that was measured.
    const CompletePrint::Budget budget = print.budget(slot);
    if (budgetOut)
        *budgetOut = budget;
    // ASSERT_TRUE inside a void helper returns only from the helper. The calling test goes on, and
    // its later expectations then fail against an empty canvas.
    ASSERT_TRUE(budget.fits());
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Zeugnisse drucken...")));
    print.draw(slot, budget);
    ASSERT_TRUE(canvas.endJob());
}

CanvasCall textCall(const RecordingCanvas& canvas, const QString& text) {
    // If the text is missing, the test records the missing string and returns a default CanvasCall
    // instead of throwing from value(), so the remaining checks still run.
    const std::optional<CanvasCall> call = canvas.findText(text);
    EXPECT_TRUE(call.has_value()) << "not printed: " << text.toStdString();
    return call.value_or(CanvasCall());
}

QList<CanvasCall> linesWithPen(const RecordingCanvas& canvas, const CanvasPen& pen) {
    // Pens must match exactly, so thin rules {1, 0}, thick rules {2, 0}, the /Linie/ rule {3, 0}
    // and kVoidPen land in separate lists.
    QList<CanvasCall> result;
    for (const CanvasCall& call : canvas.lines())
        if (call.pen == pen)
            result << call;
    return result;
}

bool hasTextContaining(const RecordingCanvas& canvas, const QString& part) {
    // Matches on substrings because a grade-table row prints the subject title and its dot padding
    // as one string.
    for (const QString& text : canvas.textStrings())
        if (text.contains(part))
            return true;
    return false;
}

// Void lines in their own colour (not "wie Textfarbe"), so they stand out
// from the black rules.
const CanvasPen kVoidPen{2, 0xFF0000};

void ownColour(SettingsRecord& settings, PrintLine line) {
    // Clearing likeTextColor makes the chosen line kind use its own pen instead of the text
    // colour. Without this, void lines would match the black rule pens.
    LineStyle style = settings.lineStyle(line);
    style.likeTextColor = false;
    settings.setLineStyle(line, style);
}

} // namespace

TEST(CompletePrint, BudgetSharesTheHeightOutAsSectionGap) {
    TKlasse klasse = PrintFixture::klasse();
    // Pupil 1 is the slot that every test prints.
    klasse.Kinder[1].Abschnitte[0].Text = PrintFixture::words(10); // 3 lines at 500 pixels
    klasse.Kinder[1].Abschnitte[1].Text.clear();                   // 0 lines
    SettingsRecord settings = PrintFixture::settings();
    RecordingCanvas canvas;
    const ReportContext context{klasse, settings, nullptr, true, {}};
    CompletePrint print(canvas, context);
    CompletePrint::Budget budget = print.budget(1);
    // The three sections are the two text sections and the grade table, matching the three terms
    // summed below.
    EXPECT_EQ(budget.sections, 3);
    // The usable height for sections is 1575, the figure the gap calculation starts from.
    EXPECT_EQ(budget.b0, 1680 - 15 - 20 - 70);
    // (3 + ruled 1) + (0 + ruled 1) + grade table: 3 subjects × 1.5 = 4, heading 2.
    EXPECT_EQ(budget.estimatedLines, 4 + 1 + 6);
    // The 484 is the 11 estimated lines × 44 (the line spacing used throughout these tests).
    // Dividing by 2.5 shares the rest among the gaps of the three sections.
    EXPECT_EQ(budget.gap, 120); // round((1575 − 484) / 2.5) = 436, at most 12 mm

    settings.setMaxSectionGap(50);
    settings.setLineSpacing(80);
    const ReportContext narrowContext{klasse, settings, nullptr, true, {}};
    CompletePrint narrow(canvas, narrowContext);
    budget = narrow.budget(1);
    // With spacing 80 the lines take 11 × 80 = 880. The share of 278 is returned without the cap
    // because setMaxSectionGap(50) changed that cap.
    EXPECT_EQ(budget.gap, 278); // round((1575 − 880) / 2.5)

    // With void lines an empty text counts one line more.
    settings.setPrintOption(PrintOption::VoidLines, true);
    const ReportContext voidedContext{klasse, settings, nullptr, true, {}};
    CompletePrint voided(canvas, voidedContext);
    // 11 lines plus 1 for the empty second section, which now carries a void line.
    EXPECT_EQ(voided.budget(1).estimatedLines, 12);
}

TEST(CompletePrint, TextThatDoesNotFitIsRefusedWithItsMessage) {
    TKlasse klasse = PrintFixture::klasse();
    klasse.Kinder[1].Abschnitte[0].Text = PrintFixture::words(120); // 30 lines at 500 pixels
    const SettingsRecord settings = PrintFixture::settings();
    RecordingCanvas canvas;
    const ReportContext context{klasse, settings, nullptr, true, {}};
    CompletePrint print(canvas, context);
    const CompletePrint::Budget budget = print.budget(1);
    // Thirty text lines leave a gap under 30, and the budget then reports that it does not fit.
    EXPECT_LT(budget.gap, 30);
    EXPECT_FALSE(budget.fits());
    // refusal() is static and independent of any budget. The \r\r in the expected text gives the
    // blank line between its two sentences.
    const Message refusal = CompletePrint::refusal();
    EXPECT_EQ(refusal.kind, Message::Kind::Error);
    EXPECT_EQ(refusal.text,
              QStringLiteral("Mit der von Ihnen ausgewählten Textschrift passt der Text nicht auf "
                             "das Zeugnis! \r\rBitte wählen Sie eine kleinere Schrift oder einen "
                             "kleineren Zeilenabstand für den Text!"));
    EXPECT_FALSE(refusal.helpTopic.isEmpty());
    // Nothing is drawn by the budget.
    EXPECT_TRUE(canvas.calls().isEmpty());
}

TEST(CompletePrint, AFolderWithoutSectionsIsNotRefused) {
    TKlasse klasse = PrintFixture::klasse();
    // With no active text section and no grade section, the budget still fits and the gap stays at
    // its 120 cap.
    klasse.Daten.AbschnittAktiv.fill(0);
    klasse.Daten.ZensurenAbschnitt = 0;
    RecordingCanvas canvas;
    CompletePrint::Budget budget;
    print(canvas, klasse, PrintFixture::settings(), 1, &budget);
    EXPECT_EQ(budget.gap, 120);
    EXPECT_TRUE(canvas.findText(QStringLiteral("Anna Berg")).has_value());
}

TEST(CompletePrint, HeaderPlacesSchoolPupilAndClassData) {
    TKlasse klasse = PrintFixture::klasse();
    klasse.Daten.Schuljahr = QStringLiteral("1999-00");
    klasse.Kinder[1].Vorname = QStringLiteral("Anna (Änni)");
    RecordingCanvas canvas;
    print(canvas, klasse, PrintFixture::settings(), 1);

    const CanvasCall school = textCall(canvas, QStringLiteral("Riroruzuzere Radadorizi"));
    EXPECT_EQ(school.y, 180);
    EXPECT_EQ(school.anchor, Canvas::TextAnchor::Baseline);
    // The school name is centred on M = 1060, which is 270 + 1580 / 2, the middle between the
    // margins.
    EXPECT_EQ(school.x, 1060 - canvas.textWidth(school.text, school.font) / 2);
    const CanvasCall title = textCall(canvas, QStringLiteral("Zeugnis"));
    EXPECT_EQ(title.y, 300);
    EXPECT_EQ(title.anchor, Canvas::TextAnchor::Top);
    // Title at 300 and "für" at 410 use top anchors, unlike the school line, which uses its base
    // line.
    EXPECT_EQ(textCall(canvas, QStringLiteral("für")).y, 410);
    // The official name, without the nickname.
    const CanvasCall name = textCall(canvas, QStringLiteral("Anna Berg"));
    EXPECT_EQ(name.y, 480);
    EXPECT_EQ(name.anchor, Canvas::TextAnchor::Top);

    const CanvasCall born = textCall(canvas, QStringLiteral("geboren am 14.03.2018"));
    // Birth date, class and school year share the data line at 683. The date starts at the left
    // margin 270.
    EXPECT_EQ(born.x, 270);
    EXPECT_EQ(born.y, 683);
    const CanvasCall klasseCall = textCall(canvas, QStringLiteral("Klasse 3a"));
    EXPECT_EQ(klasseCall.y, 683);
    // The turn of the century prints the whole second year.
    const CanvasCall year = textCall(canvas, QStringLiteral("Schuljahr 1999/2000  1. Halbjahr"));
    EXPECT_EQ(year.y, 683);
    // The school year line is right-aligned to the right margin, 270 + 1580 = 1850.
    EXPECT_EQ(year.x + canvas.textWidth(year.text, year.font), 270 + 1580);
    // With the fixture's data no birthplace is printed; the next test turns it on.
    EXPECT_FALSE(canvas.findText(QStringLiteral("in Kassel")).has_value());

    const QList<CanvasCall> rules = canvas.lines();
    // A thin rule 500 wide, centred on M, sits at 270 between the school name and the title.
    EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [](const CanvasCall& c) {
        return c.x == 1060 - 250 && c.x2 == 1060 + 250 && c.y == 270 && c.pen.width == 1;
    }));
    // A thick full-width rule at 690 runs 7 units below the data line.
    EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [](const CanvasCall& c) {
        return c.x == 270 && c.x2 == 1850 && c.y == 690 && c.pen.width == 2;
    }));
    EXPECT_EQ(textCall(canvas, QStringLiteral("Leistungen")).y, 730);
}

TEST(CompletePrint, BirthPlaceMovesDateAndSchoolYearOneLineUp) {
    TKlasse klasse = PrintFixture::klasse();
    klasse.Daten.GeburtsortVerwenden = 1;
    // For the second half-year the year and "2. Halbjahr" are printed as separate strings on two
    // lines.
    klasse.Daten.ErstesHalbjahr = 0;
    RecordingCanvas canvas;
    print(canvas, klasse, PrintFixture::settings(), 1);
    // Turning on the birthplace lifts the date one 40-unit line so "in Kassel" can take 683.
    EXPECT_EQ(textCall(canvas, QStringLiteral("geboren am 14.03.2018")).y, 683 - 40);
    EXPECT_EQ(textCall(canvas, QStringLiteral("in Kassel")).y, 683);
    EXPECT_EQ(textCall(canvas, QStringLiteral("Schuljahr 2026/27")).y, 683 - 40);
    const CanvasCall half = textCall(canvas, QStringLiteral("2. Halbjahr"));
    EXPECT_EQ(half.y, 683);
    // "2. Halbjahr" keeps the right alignment to 1850 on the lower line.
    EXPECT_EQ(half.x + canvas.textWidth(half.text, half.font), 1850);
}

TEST(CompletePrint, SectionsFollowEachOtherWithTheGap) {
    const TKlasse klasse = PrintFixture::klasse();
    RecordingCanvas canvas;
    CompletePrint::Budget budget;
    print(canvas, klasse, PrintFixture::settings(), 1, &budget);
    ASSERT_EQ(budget.gap, 120);
    // First heading at 78 mm + G/2; the text one line spacing + 0.5 mm lower.
    const CanvasCall heading1 = textCall(canvas, QStringLiteral("Arbeitsverhalten"));
    EXPECT_EQ(heading1.x, 270);
    // 840 = 780 + 120 / 2.
    EXPECT_EQ(heading1.y, 840);
    const CanvasCall text1 = textCall(canvas, QStringLiteral("Anna arbeitet gern."));
    EXPECT_EQ(text1.x, 270);
    // 889 = 840 + 44 + 5.
    EXPECT_EQ(text1.y, 889);
    // One text line and one more ruled line, then one line spacing and G.
    EXPECT_EQ(textCall(canvas, QStringLiteral("Sozialverhalten")).y, 889 + 44 + 44 + 120);
    const QList<CanvasCall> ruled = linesWithPen(canvas, CanvasPen{1, 0});
    EXPECT_TRUE(std::any_of(ruled.begin(), ruled.end(), [](const CanvasCall& c) {
        // Each ruled line lies 5 below its text line's top: 889 + 5 = 894, then 44 lower at 938.
        return c.y == 894 && c.y2 == 894 && c.x == 270 && c.x2 == 1850;
    }));
    EXPECT_TRUE(std::any_of(ruled.begin(), ruled.end(),
                            [](const CanvasCall& c) { return c.y == 938 && c.y2 == 938; }));

    // Place and date under the rule at the lowest base line.
    const int lowest = 2970 - 470;
    const QList<CanvasCall> thick = linesWithPen(canvas, CanvasPen{2, 0});
    EXPECT_TRUE(std::any_of(thick.begin(), thick.end(), [&](const CanvasCall& c) {
        return c.y == lowest && c.x == 270 && c.x2 == 1850;
    }));
    const CanvasCall place = textCall(canvas, QStringLiteral("Musterstadt, den 29.01.2027"));
    // Place and date hang 5 below the thick closing rule, anchored at their top.
    EXPECT_EQ(place.y, lowest + 5);
    EXPECT_EQ(place.anchor, Canvas::TextAnchor::Top);
}

TEST(CompletePrint, GradeTableLeavesOutNoPrintSubjectsWithoutAGap) {
    TKlasse klasse = PrintFixture::klasse();
    RecordingCanvas full;
    print(full, klasse, PrintFixture::settings(), 1);
    const auto rowOf = [](const RecordingCanvas& canvas, const QString& subject) {
        // Rows are found by the subject title followed by a space, since the title is padded in
        // the same string.
        for (const CanvasCall& call : canvas.texts())
            if (call.text.startsWith(subject + QLatin1Char(' ')))
                return call;
        ADD_FAILURE() << "no row for " << subject.toStdString();
        return CanvasCall();
    };
    const CanvasCall deutsch = rowOf(full, QStringLiteral("Deutsch"));
    const CanvasCall mathe = rowOf(full, QStringLiteral("Mathematik"));
    // 66 = 1.5 × 44.
    EXPECT_EQ(mathe.y, deutsch.y + 66); // 1.5 line spacings
    EXPECT_EQ(deutsch.x, 290);
    // Dots until the title is wider than 399.
    EXPECT_GT(full.textWidth(deutsch.text, deutsch.font), 399);
    EXPECT_LE(full.textWidth(deutsch.text.chopped(1), deutsch.font), 399);
    EXPECT_TRUE(deutsch.text.endsWith(QLatin1Char('.')));
    const CanvasCall gut = textCall(full, QStringLiteral("gut"));
    // The grade column starts 420 to the right of the title column at 290.
    EXPECT_EQ(gut.x, 290 + 420);
    EXPECT_EQ(gut.y, deutsch.y);

    // "[KEIN DRUCK]" drops the Mathematik row entirely.
    klasse.Kinder[1].Zensuren[1] = QStringLiteral("[KEIN DRUCK]");
    RecordingCanvas skipped;
    print(skipped, klasse, PrintFixture::settings(), 1);
    EXPECT_FALSE(hasTextContaining(skipped, QStringLiteral("Mathematik")));
    // Sachunterricht moves up into the freed slot, 66 below Deutsch, so no blank row is left.
    EXPECT_EQ(rowOf(skipped, QStringLiteral("Sachunterricht")).y, deutsch.y + 66);
}

TEST(CompletePrint, GradesAsDigitsVoidGradesAndVariantTitles) {
    TKlasse klasse = PrintFixture::klasse();
    klasse.Daten.ZensurenAlsText = 0;
    // Subject 10 is marked as a variant, and the pupil's Varianten entry supplies its printed
    // title "Religion".
    klasse.Daten.Faecher[10] = {1, QStringLiteral("var2")};
    klasse.Kinder[1].Varianten[1] = QStringLiteral("Religion");
    klasse.Kinder[1].Zensuren[10] = QStringLiteral("1");
    klasse.Kinder[1].Zensuren[2] = QStringLiteral("8"); // void line
    klasse.Kinder[1].Zensuren[1] = QStringLiteral("0"); // " n. e.": text font
    RecordingCanvas canvas;
    SettingsRecord settings = PrintFixture::settings();
    ownColour(settings, PrintLine::GradeVoid);
    print(canvas, klasse, settings, 1);
    // Digits move the columns right: 7.5 mm left, 6.5 mm right.
    const CanvasCall digit = textCall(canvas, QStringLiteral("2"));
    // Left column with digits: margin 270 + 20 + 75 + 420 = 785.
    EXPECT_EQ(digit.x, 270 + 20 + 75 + 420);
    EXPECT_EQ(digit.font, CanvasFont(settings.printFont(PrintFont::Grades)));
    // " n. e." is looked up trimmed and printed in the text font, not the grade font.
    EXPECT_EQ(textCall(canvas, QStringLiteral("n. e.")).font,
              CanvasFont(settings.printFont(PrintFont::Text)));
    const CanvasCall religion = textCall(canvas, QStringLiteral("1"));
    // Right column: M + 30 + 65 + 420 = 1575.
    EXPECT_EQ(religion.x, 1060 + 30 + 65 + 420);
    EXPECT_TRUE(hasTextContaining(canvas, QStringLiteral("Religion ..")));
    const QList<CanvasCall> voids = linesWithPen(canvas, kVoidPen);
    // Only grade "8" gives a void line. It starts where a digit would and is 50 long.
    ASSERT_EQ(voids.size(), 1);
    EXPECT_EQ(voids.first().x, 270 + 20 + 75 + 420);
    EXPECT_EQ(voids.first().x2, voids.first().x + 50);
}

TEST(CompletePrint, VoidLinesAfterTexts) {
    TKlasse klasse = PrintFixture::klasse();
    SettingsRecord settings = PrintFixture::settings();
    ownColour(settings, PrintLine::VoidAfterText);
    const int textY = 889;
    const CanvasFont textFont = settings.printFont(PrintFont::Text);
    struct Case {
        QString text;
        bool voidLinesOn;
        bool expectLine;
        bool nextLine;
    };
    // The 70 x characters leave no room after them on the line.
    const QString full = QString(70, QLatin1Char('x')); // 1540 wide: no room after it
    // Each case is text, option on, line expected, line on the next line. A /Linie/ suffix forces
    // a line even with the option off and is not printed. A trailing " -" or " /" suppresses the
    // line. Empty text or a /Feld in Formular entwerten/ marker puts it at the start.
    const Case cases[] = {
        {QStringLiteral("Anna arbeitet gern."), true, true, false},
        {QStringLiteral("Anna arbeitet gern."), false, false, false},
        {QStringLiteral("Anna arbeitet gern. /Linie/"), false, true, false},
        {QStringLiteral("Anna arbeitet gern -"), true, false, false},
        {QStringLiteral("siehe Anlage /"), true, false, false},
        {full, true, true, true},
        {QString(), true, true, false},
        {QStringLiteral("/Feld in Formular entwerten/"), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        klasse.Kinder[1].Abschnitte[0].Text = c.text;
        settings.setPrintOption(PrintOption::VoidLines, c.voidLinesOn);
        RecordingCanvas canvas;
        print(canvas, klasse, settings, 1);
        QList<CanvasCall> voids;
        // Keeping y < 1000 limits the check to the first section; the next heading starts at 1097.
        for (const CanvasCall& line : linesWithPen(canvas, kVoidPen))
            if (line.y < 1000)
                voids << line;
        ASSERT_EQ(voids.size(), c.expectLine ? 1 : 0);
        if (!c.expectLine)
            continue;
        const CanvasCall& v = voids.first();
        // The printed text is the part before " /Linie/", which is used to compute where the line
        // begins.
        const QString printed = c.text.section(QStringLiteral(" /Linie/"), 0, 0);
        if (c.text.isEmpty() || c.text.startsWith(QLatin1Char('/'))) {
            // A line with no text before it starts 30 past the margin, 15 above the text line's
            // top.
            EXPECT_EQ(v.x, 270 + 30);
            EXPECT_EQ(v.y, textY - 15);
        } else if (c.nextLine) {
            EXPECT_EQ(v.x, 270 + 30);
            // A full line pushes the void line one spacing (44) lower, back to the margin.
            EXPECT_EQ(v.y, textY + 44 - 15);
        } else {
            // Otherwise the line starts 30 after the end of the printed text.
            EXPECT_EQ(v.x, 270 + canvas.textWidth(printed, textFont) + 30);
            EXPECT_EQ(v.y, textY - 15);
        }
        // In every case that draws a line it is 300 long.
        EXPECT_EQ(v.x2 - v.x, 300);
    }
}

TEST(CompletePrint, LinieHeadingAndTwoLineHeading) {
    TKlasse klasse = PrintFixture::klasse();
    // The "\\" splits the heading into two printed lines, 44 apart.
    klasse.Daten.Ueberschrift[0] = QStringLiteral("Arbeits-\\verhalten");
    klasse.Daten.AbschnittAktiv[3] = 1;
    klasse.Daten.Ueberschrift[3] = QStringLiteral("/Linie/");
    klasse.Kinder[1].Abschnitte[3].Text = QStringLiteral("Bemerkung.");
    const SettingsRecord settings = PrintFixture::settings();
    RecordingCanvas canvas;
    print(canvas, klasse, settings, 1);
    const CanvasCall first = textCall(canvas, QStringLiteral("Arbeits-"));
    const CanvasCall second = textCall(canvas, QStringLiteral("verhalten"));
    EXPECT_EQ(second.y, first.y + 44);
    // The text keeps its usual 44 + 5 offset below the second heading line.
    EXPECT_EQ(textCall(canvas, QStringLiteral("Anna arbeitet gern.")).y, second.y + 49);
    // A /Linie/ heading is drawn as a rule with pen width 3 and is never printed as text.
    EXPECT_FALSE(canvas.findText(QStringLiteral("/Linie/")).has_value());

    // The "/Linie/" section is the last one: it ends just above the lowest
    // base line, its rule (n + 1) line spacings above it.
    const int lowest = 2970 - 470;
    const QList<CanvasCall> rules = linesWithPen(canvas, CanvasPen{3, 0});
    ASSERT_EQ(rules.size(), 1);
    // With one text line, n + 1 = 2 spacings put the rule at lowest − 88.
    EXPECT_EQ(rules.first().y, lowest - 2 * 44);
    EXPECT_EQ(rules.first().x, 270);
    EXPECT_EQ(rules.first().x2, 1850);
    // The text sits 49 below the rule, as it would below a heading.
    EXPECT_EQ(textCall(canvas, QStringLiteral("Bemerkung.")).y, lowest - 2 * 44 + 49);
}

TEST(CompletePrint, ClosingBlockWithExtraTextSealAndParentLine) {
    TKlasse klasse = PrintFixture::klasse();
    SettingsRecord settings = PrintFixture::settings();
    settings.setPrintOption(PrintOption::SealCircle, true);
    settings.setPrintOption(PrintOption::ExtraText, true);
    RecordingCanvas canvas;
    print(canvas, klasse, settings, 1, nullptr, QStringLiteral("Zeile eins\r\n\r\nZeile zwei"));
    const int h = 2970;
    // Two printed lines × 30 + 30 = 90. The empty middle line of the extra text is dropped.
    const int block = 2 * 30 + 30; // two lines: the empty one is dropped
    const CanvasCall first = textCall(canvas, QStringLiteral("Zeile eins"));
    EXPECT_EQ(first.x, 290);
    EXPECT_EQ(first.y, h - (40 + block));
    EXPECT_EQ(textCall(canvas, QStringLiteral("Zeile zwei")).y, h - (40 + block - 30));
    const QList<CanvasCall> frames = canvas.callsOf(Kind::Rect);
    ASSERT_EQ(frames.size(), 1);
    // The frame spans the full 1580 width and is exactly block high, its top at h − 50 − block.
    EXPECT_EQ(frames.first().rect, QRect(270, h - 50 - block, 1580, block));

    EXPECT_EQ(textCall(canvas, QStringLiteral("Notenstufen: 1 = sehr gut, 2 = gut, 3 = "
                                              "befriedigend, 4 = ausreichend, 5 = mangelhaft, "
                                              "6 = ungenügend."))
                  .y,
              h - 40);
    const CanvasCall teacher = textCall(canvas, QStringLiteral("Klassenlehrerin"));
    EXPECT_EQ(teacher.y, h - 220 - block);
    // The teacher label is centred on 570, a quarter of the width from the left margin.
    EXPECT_EQ(teacher.x + canvas.textWidth(teacher.text, teacher.font) / 2, 270 + 300);
    EXPECT_TRUE(canvas.findText(QStringLiteral("Schulleiter")).has_value());
    const QList<CanvasCall> signatures = linesWithPen(canvas, CanvasPen{2, 0});
    EXPECT_TRUE(std::any_of(signatures.begin(), signatures.end(), [&](const CanvasCall& c) {
        // Its signature line spans 570 ± 250, 10 above the label.
        return c.y == h - 230 - block && c.x == 320 && c.x2 == 820;
    }));
    const QList<CanvasCall> seals = canvas.callsOf(Kind::Ellipse);
    ASSERT_EQ(seals.size(), 1);
    // The 200 × 200 seal circle is centred on M = 1060.
    EXPECT_EQ(seals.first().rect, QRect(960, h - 270 - block - 100, 200, 200));
    EXPECT_EQ(textCall(canvas, QStringLiteral("Siegel")).font.hoehe, 35);
    const CanvasCall parent =
        textCall(canvas, QStringLiteral("Unterschrift eines Erziehungsberechtigten (gesehen): "
                                        "_________________________"));
    EXPECT_EQ(parent.x, 280);
    // The parent's signature line starts at 280, 110 above the page end, shifted by the block.
    EXPECT_EQ(parent.y, h - 110 - block);
    // Place and date move up with the block.
    EXPECT_EQ(textCall(canvas, QStringLiteral("Musterstadt, den 29.01.2027")).y,
              h - 470 - block + 5);
}

TEST(CompletePrint, PrintableAreaShiftsTheWholePage) {
    const TKlasse klasse = PrintFixture::klasse();
    RecordingCanvas canvas;
    // The printable area is offset to (42, 51), so every coordinate gains that offset.
    canvas.setPrintableArea(QRect(42, 51, 2016, 2868));
    print(canvas, klasse, PrintFixture::settings(), 1);
    // W = 2010, H = 2860 (whole millimetres): P = 1490, M = 270 + 745.
    const CanvasCall heading = textCall(canvas, QStringLiteral("Arbeitsverhalten"));
    EXPECT_EQ(heading.x, 42 + 270);
    const CanvasCall place = textCall(canvas, QStringLiteral("Musterstadt, den 29.01.2027"));
    // The lowest base line follows H = 2860: 51 + 2860 − 470, plus the usual 5.
    EXPECT_EQ(place.y, 51 + 2860 - 470 + 5);
    // Place and date are centred on the shifted middle, 42 + 1015.
    EXPECT_EQ(place.x + canvas.textWidth(place.text, place.font) / 2, 42 + 1015);
}

// A course name left in a slot the pupil does not take (Gewaehlt 0) is not
// printed, nor its grade; the courses taken are.
TEST(CompletePrint, OnlyCoursesThePupilTakesArePrinted) {
    TKlasse klasse = PrintFixture::klasse();
    // Courses are printed only when KurseUnterstuetzen is set. Each course entry holds Gewaehlt,
    // name and grade.
    klasse.Daten.KurseUnterstuetzen = 1;
    klasse.Daten.TitelWahlpflicht = QStringLiteral("Wahlpflichtkurse");
    klasse.Daten.TitelWahlfrei = QStringLiteral("Wahlfreie Kurse");
    TKindMem& anna = klasse.Kinder[1];
    anna.Wahlpflicht[0] = {1, QStringLiteral("Französisch"), QStringLiteral("2")};
    anna.Wahlpflicht[1] = {0, QStringLiteral("Latein"), QStringLiteral("5")};
    anna.Wahlfrei[0] = {0, QStringLiteral("Theater"), QStringLiteral("6")};
    RecordingCanvas canvas;
    print(canvas, klasse, PrintFixture::settings(), 1);
    EXPECT_TRUE(hasTextContaining(canvas, QStringLiteral("Französisch ..")));
    EXPECT_FALSE(hasTextContaining(canvas, QStringLiteral("Latein")));
    EXPECT_FALSE(hasTextContaining(canvas, QStringLiteral("Theater")));
    EXPECT_FALSE(hasTextContaining(canvas, QStringLiteral("Wahlfreie Kurse")));
    // findText matches whole strings, so "mangelhaft" in the grade legend does not count as a
    // course grade.
    EXPECT_TRUE(canvas.findText(QStringLiteral("gut")).has_value());
    EXPECT_FALSE(canvas.findText(QStringLiteral("mangelhaft")).has_value());
    EXPECT_FALSE(canvas.findText(QStringLiteral("ungenügend")).has_value());

    // Without any course taken, the elective block is left out altogether.
    anna.Wahlpflicht[0].Gewaehlt = 0;
    RecordingCanvas none;
    print(none, klasse, PrintFixture::settings(), 1);
    EXPECT_FALSE(hasTextContaining(none, QStringLiteral("Wahlpflichtkurse")));
    EXPECT_FALSE(hasTextContaining(none, QStringLiteral("Französisch")));
}
