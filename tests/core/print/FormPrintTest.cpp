/*
 * Tests FormPrint, which draws one pupil's report onto a RecordingCanvas at the placements of a
 * TFormularLayout. Each test starts from emptyLayout, switches on the placements it needs through
 * at(), and prints through print(). print derives the remaining placements and wraps draw in a
 * begin and end of job. The checks read back texts, lines, positions, fonts and pens from the
 * canvas. Positions are in tenths of a millimetre, so the 20 mm left margin of emptyLayout is x
 * 200.
 */
#include "PrintFixture.h"

#include "core/layout/FeldCode.h"
#include "core/layout/TFormularLayout.h"
#include "core/print/FormPrint.h"
#include "core/print/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// Builds a placement with its position, alignment and short-form flag; short form is the default,
// so a test wanting the long form passes false.
TFeldPos at(int x, int y, TFeldPos::Ausrichtung align = TFeldPos::Ausrichtung::Links,
            bool shortForm = true) {
    TFeldPos pos;
    pos.X = x;
    pos.Y = y;
    pos.setAusrichtung(align);
    pos.Kurzform = shortForm;
    return pos;
}

// A layout with every placement switched off; tests switch on what they need.
TFormularLayout emptyLayout(const SettingsRecord& settings) {
    // Fields start from the settings' "other" font; Benutzen is then cleared on every code so only
    // what a test sets is printed.
    TFormularLayout layout = TFormularLayout::neu(settings.printFont(PrintFont::Other));
    for (int code : FeldCode::all()) {
        TFeldPos pos = layout.feld(code);
        pos.Benutzen = false;
        layout.setFeld(code, pos);
    }
    // These numbers drive the worked positions below: continuation lines start at x 200, the right
    // edge is 2100 − 250 = 1850, and lines step down by 44.
    layout.setLinkerRand(20);
    layout.setRechterRand(25);
    layout.setZeilenabstand(44);
    return layout;
}

// Slot 1 is the pupil the tests change (Kinder[1]); grades false hides grades and their void
// lines. The ASSERTs end only this helper, so a failed job start also leaves the canvas empty for
// the caller's checks.
void print(RecordingCanvas& canvas, const TKlasse& klasse, const SettingsRecord& settings,
           const TFormularLayout& layout, int slot = 1, bool grades = true) {
    const ReportContext context{klasse, settings, nullptr, grades, {}};
    const TFormularLayout derived = layout.withDerivedPlacements();
    FormPrint print(canvas, context, derived);
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Zeugnisse in Formular drucken...")));
    print.draw(slot);
    ASSERT_TRUE(canvas.endJob());
}

// On a miss it records a non-fatal failure and returns a default call, so the test runs on and its
// position checks fail visibly instead of aborting.
CanvasCall textCall(const RecordingCanvas& canvas, const QString& text) {
    const std::optional<CanvasCall> call = canvas.findText(text);
    EXPECT_TRUE(call.has_value()) << "not printed: " << text.toStdString();
    return call.value_or(CanvasCall());
}

using A = TFeldPos::Ausrichtung;

} // namespace

TEST(FormPrint, FieldsStandAtTheirPlacementsInShortAndLongForm) {
    TKlasse klasse = PrintFixture::klasse();
    // The parenthesised part of the first name is dropped in print, so the long form below still
    // reads "Berg, Anna".
    klasse.Kinder[1].Vorname = QStringLiteral("Anna (Änni)");
    const SettingsRecord settings = PrintFixture::settings();
    TFormularLayout layout = emptyLayout(settings);
    layout.setFeld(FeldCode::Name, at(1050, 600, A::Zentriert, false));
    layout.setFeld(FeldCode::Geburtsdatum, at(300, 650, A::Links, false));
    // The folder does not switch on birth places, so this placement prints nothing, as the
    // "Kassel" check shows.
    layout.setFeld(FeldCode::Geburtsort, at(900, 650)); // folder has no birth places
    layout.setFeld(FeldCode::Klasse, at(300, 700, A::Links, false));
    layout.setFeld(FeldCode::SchuljahrTeil1, at(1500, 700, A::Rechts));
    layout.setFeld(FeldCode::SchuljahrTeil2, at(1600, 0));
    layout.setFeld(FeldCode::Halbjahr, at(1800, 700, A::Links, false));
    layout.setFeld(FeldCode::OrtDatum, at(300, 2600));
    RecordingCanvas canvas;
    print(canvas, klasse, settings, layout);

    const CanvasCall name = textCall(canvas, QStringLiteral("Berg, Anna"));
    // Centred alignment puts the text's midpoint on x: 1050 minus half its measured width.
    EXPECT_EQ(name.x, 1050 - canvas.textWidth(name.text, name.font) / 2);
    EXPECT_EQ(name.y, 600);
    EXPECT_EQ(name.font, CanvasFont(settings.printFont(PrintFont::Name)));
    const CanvasCall born = textCall(canvas, QStringLiteral("geboren am 14.03.2018"));
    EXPECT_EQ(born.x, 300);
    EXPECT_EQ(born.y, 650);
    EXPECT_FALSE(canvas.findText(QStringLiteral("Kassel")).has_value());
    EXPECT_EQ(textCall(canvas, QStringLiteral("Klasse 3a")).y, 700);
    const CanvasCall year = textCall(canvas, QStringLiteral("2026"));
    // Right alignment puts the text's right end at x 1500.
    EXPECT_EQ(year.x + canvas.textWidth(year.text, year.font), 1500);
    // Part 2 stands at its own x on the base line of part 1.
    const CanvasCall part2 = textCall(canvas, QStringLiteral("27"));
    EXPECT_EQ(part2.x, 1600);
    EXPECT_EQ(part2.y, 700);
    EXPECT_EQ(textCall(canvas, QStringLiteral("1.")).x, 1800);
    EXPECT_EQ(textCall(canvas, QStringLiteral("Musterstadt, den 29.01.2027")).y, 2600);
    // Seven texts: name, birth date, class, both school-year parts, half-year and place with date;
    // the birth place adds none.
    EXPECT_EQ(canvas.texts().size(), 7);
}

TEST(FormPrint, SchoolYearAsOneFieldAndTheShortForms) {
    TKlasse klasse = PrintFixture::klasse();
    // In the single school-year field this value prints as "1999/00"; setting GeburtsortVerwenden
    // lets the long-form birth place print as "in Kassel".
    klasse.Daten.Schuljahr = QStringLiteral("1999-00");
    klasse.Daten.GeburtsortVerwenden = 1;
    const SettingsRecord settings = PrintFixture::settings();
    TFormularLayout layout = emptyLayout(settings);
    layout.setFeld(FeldCode::Name, at(300, 600));
    layout.setFeld(FeldCode::SchuljahrEinFeld, at(1500, 700));
    layout.setFeld(FeldCode::Geburtsort, at(900, 650, A::Links, false));
    layout.setFeld(FeldCode::Ort, at(300, 2600));
    layout.setFeld(FeldCode::Datum, at(900, 2600));
    RecordingCanvas canvas;
    print(canvas, klasse, settings, layout);
    EXPECT_EQ(textCall(canvas, QStringLiteral("Anna Berg")).x, 300);
    EXPECT_EQ(textCall(canvas, QStringLiteral("1999/00")).x, 1500);
    EXPECT_EQ(textCall(canvas, QStringLiteral("in Kassel")).x, 900);
    EXPECT_EQ(textCall(canvas, QStringLiteral("Musterstadt")).x, 300);
    EXPECT_EQ(textCall(canvas, QStringLiteral("29.01.2027")).x, 900);
}

TEST(FormPrint, SectionTextFitsFirstLineAndContinuationSeparately) {
    TKlasse klasse = PrintFixture::klasse();
    klasse.Kinder[1].Abschnitte[0].Text = PrintFixture::words(20);
    SettingsRecord settings = PrintFixture::settings();
    // Void lines on: the space after the last text line gets a line drawn in it.
    settings.setPrintOption(PrintOption::VoidLines, true);
    TFormularLayout layout = emptyLayout(settings);
    layout.setFeld(FeldCode::ersteZeile(1), at(800, 1000));
    // The continuation follows the left margin (20 mm), whatever x it holds.
    TFeldPos rest = at(999, 0);
    rest.WieLinkerRand = true;
    layout.setFeld(FeldCode::weitererText(1), rest);
    RecordingCanvas canvas;
    print(canvas, klasse, settings, layout);

    const QList<CanvasCall> texts = canvas.texts();
    // Twenty words split 4 + 6 + 6 + 4 into four texts.
    ASSERT_EQ(texts.size(), 4);
    // Right edge 2100 − 250 = 1850: 1050 for the first line (4 words of 9
    // letters, 39 characters of 22). The others have room for 7 words, but
    // the wrap starts at 700 screen pixels, which hold 6 (59 characters of
    // 11 pixels).
    EXPECT_EQ(texts.at(0).text, PrintFixture::words(4));
    EXPECT_EQ(texts.at(0).x, 800);
    EXPECT_EQ(texts.at(0).y, 1000);
    EXPECT_EQ(texts.at(1).text, PrintFixture::words(6));
    EXPECT_EQ(texts.at(1).x, 200);
    EXPECT_EQ(texts.at(1).y, 1044);
    EXPECT_EQ(texts.at(2).y, 1088);
    EXPECT_EQ(texts.at(3).text, PrintFixture::words(4));
    EXPECT_EQ(texts.at(3).y, 1132);

    const QList<CanvasCall> lines = canvas.lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().x, 200 + 39 * 22 + 30);
    EXPECT_EQ(lines.first().x2, 200 + 39 * 22 + 30 + 300);
    EXPECT_EQ(lines.first().y, 1132 - 15);
    // "wie Textfarbe": the colour of the text font.
    EXPECT_EQ(lines.first().pen, (CanvasPen{2, settings.printFont(PrintFont::Text).color}));
}

TEST(FormPrint, AnEmptyTextGetsItsVoidLineOnlyWhenItFits) {
    TKlasse klasse = PrintFixture::klasse();
    // "/Linie/" prints no text, only a void line at the continuation's x plus the gap, raised 15
    // above the first line's y 1000.
    klasse.Kinder[1].Abschnitte[0].Text = QStringLiteral("/Linie/");
    const SettingsRecord settings = PrintFixture::settings();
    TFormularLayout layout = emptyLayout(settings);
    layout.setFeld(FeldCode::ersteZeile(1), at(300, 1000));
    layout.setFeld(FeldCode::weitererText(1), at(250, 0));
    RecordingCanvas canvas;
    print(canvas, klasse, settings, layout);
    ASSERT_EQ(canvas.lines().size(), 1);
    EXPECT_EQ(canvas.lines().first().x, 250 + 30);
    EXPECT_EQ(canvas.lines().first().y, 1000 - 15);
    EXPECT_TRUE(canvas.texts().isEmpty());

    // From x 1700 the line would run from 1730 to 2030, past the right edge 1850, so it is not
    // drawn at all.
    layout.setFeld(FeldCode::weitererText(1), at(1700, 0));
    RecordingCanvas tight;
    print(tight, klasse, settings, layout);
    EXPECT_TRUE(tight.lines().isEmpty());
}

TEST(FormPrint, VoidedSectionGetsALineFromStartToEndPoint) {
    TKlasse klasse = PrintFixture::klasse();
    // Index 3 is section 4: it is activated here so its placements are used.
    klasse.Daten.AbschnittAktiv[3] = 1;
    klasse.Daten.Ueberschrift[3] = QStringLiteral("Lernentwicklung");
    klasse.Kinder[1].Abschnitte[3].Text = QStringLiteral("/Feld in Formular entwerten/");
    const SettingsRecord settings = PrintFixture::settings();
    TFormularLayout layout = emptyLayout(settings);
    layout.setFeld(FeldCode::ersteZeile(4), at(300, 1500));
    TFeldPos start = at(300, 1500);
    layout.setFeld(FeldCode::entwertungStart(4), start);
    // The voiding line runs straight from the start point to the end point and may slant, here
    // from y 1500 up to 1400.
    layout.setFeld(FeldCode::entwertungEnde(4), at(1800, 1400));
    RecordingCanvas canvas;
    print(canvas, klasse, settings, layout);
    EXPECT_TRUE(canvas.texts().isEmpty());
    const QList<CanvasCall> lines = canvas.lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().x, 300);
    EXPECT_EQ(lines.first().y, 1500);
    EXPECT_EQ(lines.first().x2, 1800);
    EXPECT_EQ(lines.first().y2, 1400);
    EXPECT_EQ(lines.first().pen, (CanvasPen{2, settings.printFont(PrintFont::Text).color}));
}

TEST(FormPrint, GradesAndHeadings) {
    TKlasse klasse = PrintFixture::klasse();
    // The lower-case marker still voids subject 2's grade; subject 3's grade "9" yields neither
    // text nor line in this run.
    klasse.Kinder[1].Zensuren[1] = QStringLiteral("/linie/");
    klasse.Kinder[1].Zensuren[2] = QStringLiteral("9");
    const SettingsRecord settings = PrintFixture::settings();
    TFormularLayout layout = emptyLayout(settings);
    layout.setFeld(FeldCode::fachzensur(1), at(1000, 2000, A::Zentriert));
    layout.setFeld(FeldCode::fachzensur(2), at(1500, 2100, A::Rechts));
    layout.setFeld(FeldCode::fachzensur(3), at(1500, 2200));
    layout.setFeld(FeldCode::fachzensur(4), at(1500, 2300)); // subject not in use
    TFeldPos heading = at(300, 900);
    layout.setUeberschrift(2, heading);
    RecordingCanvas canvas;
    print(canvas, klasse, settings, layout);
    const CanvasCall gut = textCall(canvas, QStringLiteral("gut"));
    EXPECT_EQ(gut.x, 1000 - canvas.textWidth(QStringLiteral("gut"), gut.font) / 2);
    EXPECT_EQ(gut.font, CanvasFont(settings.printFont(PrintFont::Grades)));
    EXPECT_EQ(textCall(canvas, QStringLiteral("Sozialverhalten")).y, 900);
    // Only subject 1's "gut" and heading 2 are texts.
    EXPECT_EQ(canvas.texts().size(), 2);
    const QList<CanvasCall> lines = canvas.lines();
    ASSERT_EQ(lines.size(), 1);
    // Right-aligned at 1500, the grade void line ends there and starts 50 before it.
    EXPECT_EQ(lines.first().x, 1450);
    EXPECT_EQ(lines.first().x2, 1500);
    EXPECT_EQ(lines.first().y, 2100 - 15);

    RecordingCanvas hidden;
    print(hidden, klasse, settings, layout, 1, false);
    // Without grades only the heading is left, and no grade void line is drawn.
    EXPECT_EQ(hidden.texts().size(), 1);
    EXPECT_TRUE(hidden.lines().isEmpty());
}

TEST(FormPrint, FreeFieldsGetNameAndPronounsOrDrawALine) {
    const TKlasse klasse = PrintFixture::klasse();
    const SettingsRecord settings = PrintFixture::settings();
    TFormularLayout layout = emptyLayout(settings);
    TFreiesFeld text;
    text.Benutzen = true;
    // "#" becomes the first name and "Er" becomes "Sie" for this pupil; WieSonstigeSchrift picks
    // the "other" font.
    text.Text = QStringLiteral("# war da. Er half gern.");
    text.WieSonstigeSchrift = true;
    text.Pos = at(400, 2500);
    layout.setFreiesFeld(1, text);
    TFreiesFeld line;
    line.Benutzen = true;
    // Spaces and capitals around the marker still make this field a line, drawn between the
    // free-line start and end points.
    line.Text = QStringLiteral(" /LINIE/ ");
    line.Pos = at(100, 2700);
    layout.setFreiesFeld(2, line);
    layout.setFeld(FeldCode::freieLinieStart(2), at(100, 2700));
    layout.setFeld(FeldCode::freieLinieEnde(2), at(2000, 2700));
    TFreiesFeld unused = text;
    unused.Benutzen = false;
    unused.Pos = at(400, 2800);
    // A switched-off free field prints nothing, whatever its text.
    layout.setFreiesFeld(3, unused);
    RecordingCanvas canvas;
    print(canvas, klasse, settings, layout);
    const CanvasCall free = textCall(canvas, QStringLiteral("Anna war da. Sie half gern."));
    EXPECT_EQ(free.x, 400);
    EXPECT_EQ(free.font, CanvasFont(settings.printFont(PrintFont::Other)));
    EXPECT_EQ(canvas.texts().size(), 1);
    ASSERT_EQ(canvas.lines().size(), 1);
    EXPECT_EQ(canvas.lines().first().x2, 2000);
}

TEST(FormPrint, ElectivesWithVoidedCourse) {
    TKlasse klasse = PrintFixture::klasse();
    klasse.Daten.KurseUnterstuetzen = 1;
    // The course name is trimmed when printed; its grade "2" prints as "gut".
    klasse.Kinder[1].Wahlpflicht[0] = {1, QStringLiteral(" Pflichtkurs 1 "), QStringLiteral("2")};
    // A "/Linie/" course name draws a line instead of text, and its grade becomes a grade void
    // line.
    klasse.Kinder[1].Wahlfrei[0] = {1, QStringLiteral("/Linie/"), QStringLiteral("1")};
    // Gewaehlt 0: this slot prints neither text nor line.
    klasse.Kinder[1].Wahlfrei[1] = {0, QString(), QStringLiteral("3")}; // not taken
    const SettingsRecord settings = PrintFixture::settings();
    TFormularLayout layout = emptyLayout(settings);
    layout.setFeld(FeldCode::wahlpflichtKurs(1), at(300, 2300));
    layout.setFeld(FeldCode::wahlpflichtZensur(1), at(1000, 2300));
    layout.setFeld(FeldCode::wahlfreiKurs(1), at(300, 2400));
    layout.setFeld(FeldCode::wahlfreiZensur(1), at(1000, 2400));
    layout.setFeld(FeldCode::wahlfreiKurs(2), at(300, 2500));
    layout.setFeld(FeldCode::wahlfreiZensur(2), at(1000, 2500));
    RecordingCanvas canvas;
    print(canvas, klasse, settings, layout);
    const CanvasCall course = textCall(canvas, QStringLiteral("Pflichtkurs 1"));
    EXPECT_EQ(course.font, CanvasFont(settings.printFont(PrintFont::Subjects)));
    EXPECT_EQ(textCall(canvas, QStringLiteral("gut")).x, 1000);
    EXPECT_EQ(canvas.texts().size(), 2);
    const QList<CanvasCall> lines = canvas.lines();
    ASSERT_EQ(lines.size(), 2);
    // The course: 15 mm from the text start + 2 mm; its grade a grade void line.
    EXPECT_EQ(lines.at(0).x, 320);
    EXPECT_EQ(lines.at(0).x2, 470);
    EXPECT_EQ(lines.at(0).y, 2400 - 15);
    EXPECT_EQ(lines.at(1).x, 1000);
    // The grade void line is 50 long from the left-aligned grade's x.
    EXPECT_EQ(lines.at(1).x2, 1050);
}

// A course name left in a slot the pupil does not take (Gewaehlt 0) prints
// neither the name nor the grade at its placements.
TEST(FormPrint, OnlyCoursesThePupilTakesArePrinted) {
    TKlasse klasse = PrintFixture::klasse();
    klasse.Daten.KurseUnterstuetzen = 1;
    klasse.Kinder[1].Wahlpflicht[0] = {1, QStringLiteral("Französisch"), QStringLiteral("2")};
    klasse.Kinder[1].Wahlpflicht[1] = {0, QStringLiteral("Latein"), QStringLiteral("5")};
    klasse.Kinder[1].Wahlfrei[0] = {0, QStringLiteral("/Linie/"), QStringLiteral("6")};
    const SettingsRecord settings = PrintFixture::settings();
    TFormularLayout layout = emptyLayout(settings);
    layout.setFeld(FeldCode::wahlpflichtKurs(1), at(300, 2300));
    layout.setFeld(FeldCode::wahlpflichtZensur(1), at(1000, 2300));
    layout.setFeld(FeldCode::wahlpflichtKurs(2), at(300, 2400));
    layout.setFeld(FeldCode::wahlpflichtZensur(2), at(1000, 2400));
    layout.setFeld(FeldCode::wahlfreiKurs(1), at(300, 2500));
    layout.setFeld(FeldCode::wahlfreiZensur(1), at(1000, 2500));
    RecordingCanvas canvas;
    print(canvas, klasse, settings, layout);
    // Latein and the untaken "/Linie/" slot add nothing: there is no text for them and not even a
    // void line.
    EXPECT_EQ(canvas.textStrings(),
              (QStringList{QStringLiteral("Französisch"), QStringLiteral("gut")}));
    EXPECT_TRUE(canvas.lines().isEmpty());
}

// The printed name carries no parentheses, whether they stand in the first
// or the last name, in the short and the long form.
TEST(FormPrint, NameIsPrintedWithoutParentheses) {
    struct Case {
        QString vorname, nachname;
        bool kurzform;
        QString printed;
    };
    // In these cases the first name's parenthesised part is dropped, while a last name loses only
    // the brackets and keeps their words; stray brackets vanish. Short form is first name then
    // last name, long form "last, first".
    const QList<Case> cases{
        {QStringLiteral("Jonas"), QStringLiteral("Berg (Meier)"), true,
         QStringLiteral("Jonas Berg Meier")},
        {QStringLiteral("Jonas"), QStringLiteral("Berg (Meier)"), false,
         QStringLiteral("Berg Meier, Jonas")},
        {QStringLiteral("Anna (Änni)"), QStringLiteral("(von) Berg"), true,
         QStringLiteral("Anna von Berg")},
        {QStringLiteral("Lea"), QStringLiteral("Berg)("), false, QStringLiteral("Berg, Lea")},
    };
    for (const Case& c : cases) {
        TKlasse klasse = PrintFixture::klasse();
        klasse.Kinder[1].Vorname = c.vorname;
        klasse.Kinder[1].Nachname = c.nachname;
        const SettingsRecord settings = PrintFixture::settings();
        TFormularLayout layout = emptyLayout(settings);
        layout.setFeld(FeldCode::Name, at(300, 600, A::Links, c.kurzform));
        RecordingCanvas canvas;
        print(canvas, klasse, settings, layout);
        EXPECT_EQ(canvas.textStrings(), QStringList{c.printed}) << c.nachname.toStdString();
    }
}
