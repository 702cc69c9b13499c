/*
 * Tests the control print, which draws on a recording canvas, in one colour, a label and two
 * position marks for each field the layout uses, plus the form's margin lines. It also tests the
 * label text chosen for each field code. Each test builds the designer class and layout, switches
 * every listed field off, and switches on only the fields it places. It then calls
 * Kontrolldruck::drucken with the code list and checks the recorded texts and lines by their exact
 * coordinates. A falsy return value means the print went through.
 */
#include "core/print/Kontrolldruck.h"

#include "core/layout/DesignerFixture.h"
#include "core/layout/FeldCode.h"
#include "core/layout/FeldVerzeichnis.h"
#include "core/print/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// Returns a changed copy, so the caller must write it back with setFeld. Clearing WieLinkerRand
// makes the given X the one that is printed; a field that follows the margin ignores its own X, as
// the second test shows with 999 printed at 200.
TFeldPos at(TFeldPos pos, qint32 x, qint32 y, TFeldPos::Ausrichtung a) {
    pos.Benutzen = true;
    pos.X = x;
    pos.Y = y;
    pos.WieLinkerRand = false;
    pos.setAusrichtung(a);
    return pos;
}

// Matches endpoints in the recorded order, so a line recorded from its other end does not count as
// found.
bool hasLine(const RecordingCanvas& c, int x1, int y1, int x2, int y2) {
    for (const CanvasCall& l : c.lines()) {
        if (l.x == x1 && l.y == y1 && l.x2 == x2 && l.y2 == y2)
            return true;
    }
    return false;
}

} // namespace

TEST(Kontrolldruck, LabelsWithTheirMarksByAlignment) {
    TKlasse klasse = designerKlasse();
    TFormularLayout layout = designerLayout();
    // The same code list is used to switch fields off and is passed to drucken as the set of
    // fields to draw.
    QList<int> codes = FeldVerzeichnis::codes(FeldVerzeichnis::aufbauen(layout, klasse));
    using A = TFeldPos::Ausrichtung;
    // Only four fields in use.
    for (int code : codes) {
        // Every field is switched off first, so the text count of 4 and the line count of 10 below
        // depend only on the four fields switched on afterwards.
        TFeldPos pos = layout.feld(code);
        pos.Benutzen = false;
        layout.setFeld(code, pos);
    }
    // For a centred field, the label is centred on X and the horizontal mark runs 50 to each side
    // (950..1050). Left alignment starts both at X (300..400), and right alignment ends them at X
    // (1700..1800). The vertical mark always stands at X and rises 50 above Y.
    layout.setFeld(FeldCode::Name, at(layout.feld(FeldCode::Name), 1000, 500, A::Zentriert));
    layout.setFeld(FeldCode::Klasse, at(layout.feld(FeldCode::Klasse), 300, 700, A::Links));
    layout.setFeld(FeldCode::fachzensur(13),
                   at(layout.feld(FeldCode::fachzensur(13)), 1800, 1500, A::Rechts));
    // With Kurzform off the label reads "Hj." with a dot. LabelTexts expects "Hj" from the
    // unchanged layout.
    TFeldPos hj = at(layout.feld(FeldCode::Halbjahr), 1700, 700, A::Links);
    hj.Kurzform = false;
    layout.setFeld(FeldCode::Halbjahr, hj);

    RecordingCanvas canvas;
    // The one colour reaches both the pen of every line and the font of every label.
    const qint32 gruen = 0x008000;
    ASSERT_FALSE(Kontrolldruck::drucken(canvas, layout, klasse.Daten, codes, gruen));
    EXPECT_EQ(canvas.calls().first().text, QStringLiteral("Kontroll-Druck"));
    // Labels come in code-list order, and fachzensur(13) takes its subject name "Sport" from the
    // designer class.
    EXPECT_EQ(canvas.textStrings(), (QStringList{"Name", "Klasse", "Hj.", "Sport"}));

    // RecordingCanvas: characters × em / 2, em = 35 for 3.5 mm labels.
    const auto width = [](int characters) {
        // Integer division: "Name" is 4*35/2 = 70 wide, so it starts at 1000 - 35 = 965. "Sport"
        // is 175/2 = 87 wide, so it ends at 1800 and starts at 1713.
        return characters * 35 / 2;
    };
    const auto name = *canvas.findText("Name");
    EXPECT_EQ(name.x, 1000 - width(4) / 2);
    EXPECT_EQ(name.y, 500);
    EXPECT_EQ(name.font.hoehe, 35);
    EXPECT_EQ(name.font.schrift.color, gruen);
    EXPECT_TRUE(hasLine(canvas, 950, 500, 1050, 500));
    EXPECT_TRUE(hasLine(canvas, 1000, 450, 1000, 500));
    const auto klasseText = *canvas.findText("Klasse");
    EXPECT_EQ(klasseText.x, 300);
    EXPECT_TRUE(hasLine(canvas, 300, 700, 400, 700));
    EXPECT_TRUE(hasLine(canvas, 300, 650, 300, 700));
    const auto sport = *canvas.findText("Sport");
    EXPECT_EQ(sport.x, 1800 - width(5));
    EXPECT_TRUE(hasLine(canvas, 1700, 1500, 1800, 1500));
    EXPECT_TRUE(hasLine(canvas, 1800, 1450, 1800, 1500));
    // Margin lines of the form: 27 mm and 25 mm, 3 cm from top and bottom.
    EXPECT_TRUE(hasLine(canvas, 270, 300, 270, 2670));
    EXPECT_TRUE(hasLine(canvas, 2100 - 250, 300, 2100 - 250, 2670));
    // Two margin lines plus two marks for each of the four fields. The Halbjahr marks are counted
    // here but not located.
    EXPECT_EQ(canvas.lines().size(), 2 + 4 * 2);
    for (const CanvasCall& l : canvas.lines())
        EXPECT_EQ(l.pen, (CanvasPen{2, gruen}));
}

TEST(Kontrolldruck, DerivedPlacementsLinesAndSectionLabels) {
    TKlasse klasse = designerKlasse();
    TFormularLayout layout = designerLayout();
    QList<int> codes = FeldVerzeichnis::codes(FeldVerzeichnis::aufbauen(layout, klasse));
    for (int code : codes) {
        TFeldPos pos = layout.feld(code);
        pos.Benutzen = false;
        layout.setFeld(code, pos);
    }
    using A = TFeldPos::Ausrichtung;
    // A margin of 20 prints at x 200, and a line spacing of 50 puts the continuation text at 1200
    // + 50 = 1250.
    layout.setLinkerRand(20);
    layout.setZeilenabstand(50);
    TFeldPos first = layout.feld(FeldCode::ersteZeile(4));
    first.Benutzen = true;
    first.Y = 1200;
    first.X = 999; // follows the margin: printed at 200
    layout.setFeld(FeldCode::ersteZeile(4), first);
    // Only switched on, with no position of its own: its place is derived from the first line, at
    // the margin x and one line spacing lower.
    TFeldPos cont = layout.feld(FeldCode::weitererText(4));
    cont.Benutzen = true;
    layout.setFeld(FeldCode::weitererText(4), cont);
    layout.setFeld(FeldCode::SchuljahrTeil1,
                   at(layout.feld(FeldCode::SchuljahrTeil1), 1500, 800, A::Rechts));
    // Y 0 is not used: Sj2 is expected at Sj1's y of 800 and its own x of 1600.
    layout.setFeld(FeldCode::SchuljahrTeil2,
                   at(layout.feld(FeldCode::SchuljahrTeil2), 1600, 0, A::Links));
    // The start and end of the void are joined by one line from (400, 1000) to (1800, 1100).
    layout.setFeld(FeldCode::entwertungStart(1),
                   at(layout.feld(FeldCode::entwertungStart(1)), 400, 1000, A::Links));
    layout.setFeld(FeldCode::entwertungEnde(1),
                   at(layout.feld(FeldCode::entwertungEnde(1)), 1800, 1100, A::Links));

    RecordingCanvas canvas;
    ASSERT_FALSE(Kontrolldruck::drucken(canvas, layout, klasse.Daten, codes, 0));
    const auto erste = *canvas.findText("1. Zeile (Sozialverhalten)");
    EXPECT_EQ(erste.x, 200);
    EXPECT_EQ(erste.y, 1200);
    const auto text = *canvas.findText("Text (Sozialverhalten)");
    EXPECT_EQ(text.x, 200);
    EXPECT_EQ(text.y, 1250);
    EXPECT_EQ(canvas.findText("Sj2")->y, 800);
    EXPECT_EQ(canvas.findText("Sj2")->x, 1600);
    EXPECT_TRUE(hasLine(canvas, 400, 1000, 1800, 1100));
    // The void line has no label.
    EXPECT_EQ(canvas.texts().size(), 4);
}

TEST(Kontrolldruck, LabelTexts) {
    TKlasse klasse = designerKlasse();
    TFormularLayout layout = designerLayout();
    // A free field's label is its own Text, so changing it here changes what beschriftung returns
    // for freiesFeld(2).
    TFreiesFeld frei = layout.freiesFeld(2);
    frei.Text = QStringLiteral("Versetzt");
    layout.setFreiesFeld(2, frei);
    const auto& d = klasse.Daten;
    using namespace FeldCode;
    EXPECT_EQ(Kontrolldruck::beschriftung(Geburtsort, layout, d), QStringLiteral("Geburstsort"));
    EXPECT_EQ(Kontrolldruck::beschriftung(SchuljahrEinFeld, layout, d),
              QStringLiteral("Schuljahr"));
    EXPECT_EQ(Kontrolldruck::beschriftung(SchuljahrTeil1, layout, d), QStringLiteral("Sj1"));
    EXPECT_EQ(Kontrolldruck::beschriftung(Halbjahr, layout, d), QStringLiteral("Hj"));
    EXPECT_EQ(Kontrolldruck::beschriftung(OrtDatum, layout, d), QStringLiteral("Ort und Datum"));
    // Section rows carry the section name from the class data in parentheses.
    EXPECT_EQ(Kontrolldruck::beschriftung(ersteZeile(1), layout, d),
              QStringLiteral("1. Zeile (Arbeitsverhalten)"));
    EXPECT_EQ(Kontrolldruck::beschriftung(fachzensur(2), layout, d), QStringLiteral("Mathematik"));
    EXPECT_EQ(Kontrolldruck::beschriftung(freiesFeld(2), layout, d), QStringLiteral("Versetzt"));
    // Elective codes are labelled with their number and the part they stand for.
    EXPECT_EQ(Kontrolldruck::beschriftung(wahlpflichtKurs(3), layout, d),
              QStringLiteral("W-Pflicht 3: Kurs"));
    EXPECT_EQ(Kontrolldruck::beschriftung(wahlfreiZensur(4), layout, d),
              QStringLiteral("W-Frei 4: Zensur"));
    // A void line's start has an empty label, which is why the derived-placement test counts no
    // text for it.
    EXPECT_TRUE(Kontrolldruck::beschriftung(entwertungStart(1), layout, d).isEmpty());
}
