/*
 * Tests a canvas that draws nothing: it computes text metrics by fixed rules per font and records
 * each drawing call of a print job as a CanvasCall, together with its page, pen and arguments.
 * Calls count only between a successful beginJob and either endJob or abortJob. The tests read the
 * calls back through calls(), findText, lines, texts and pageCount, and also check the simulated
 * begin failure and the page geometry in each orientation.
 */
#include "core/print/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {
// This bare TSchriftMem converts to a CanvasFont, and the recorded font's schrift field compares
// equal to it.
const TSchriftMem kArial10 = TSchriftMem::make(QStringLiteral("Arial"), 10);
}

TEST(RecordingCanvas, MetricsCanBeComputedByHand) {
    RecordingCanvas canvas;
    const TSchriftMem arial12 = TSchriftMem::make(QStringLiteral("Arial"), 12, true);
    struct Case {
        CanvasFont font;
        QString text;
        int width;
        int ascent;
        int descent;
        int screen;
    };
    // For plain fonts the numbers follow the size. "Anna" at 10 points is 4 × 20 = 80 printer and
    // 4 × 10 = 40 screen units, with ascent 30 and descent 10. At 12 points, "Anna Berg" gives 9 ×
    // 24 = 216 and 9 × 12 = 108. A height of 35 gives ascent 26 and descent 8, and rotating that
    // font by 45 degrees leaves both unchanged. Empty text has zero widths but keeps the font's
    // metrics.
    const Case cases[] = {
        {kArial10, QStringLiteral("Anna"), 80, 30, 10, 40},
        {arial12, QStringLiteral("Anna Berg"), 216, 36, 12, 108},
        {CanvasFont::withHeight(kArial10, 35), QStringLiteral("Siegel"), 105, 26, 8, 52},
        {CanvasFont::withHeight(kArial10, 35).rotated(45), QStringLiteral("ä"), 17, 26, 8, 8},
        {kArial10, QString(), 0, 30, 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canvas.textWidth(c.text, c.font), c.width) << c.text.toStdString();
        EXPECT_EQ(canvas.textMetrics(c.font), (TextMetrics{c.ascent, c.descent}));
        EXPECT_EQ(canvas.screenTextWidth(c.text, c.font), c.screen) << c.text.toStdString();
    }
    // height() is ascent plus descent: 30 + 10 = 40.
    EXPECT_EQ(canvas.textMetrics(kArial10).height(), 40);
}

TEST(RecordingCanvas, RecordsJobsPagesAndDrawingWithTheirArguments) {
    RecordingCanvas canvas;
    // With no job open, drawing is discarded and adds nothing to calls().
    canvas.drawText(1, 1, QStringLiteral("vor dem Auftrag"), kArial10); // dropped
    ASSERT_TRUE(
        canvas.beginJob(QStringLiteral("Zeugnisse drucken..."), Canvas::Orientation::Landscape));
    EXPECT_TRUE(canvas.isActive());
    canvas.drawText(270, 180, QStringLiteral("Schule"), kArial10, Canvas::TextAnchor::Top);
    // setPen records no call of its own; later drawing calls carry the stored pen.
    canvas.setPen({3, 0xFF0000});
    canvas.drawLine(270, 690, 1850, 690);
    ASSERT_TRUE(canvas.newPage());
    canvas.drawEllipse(QRect(950, 2600, 200, 200));
    canvas.drawRect(QRect(270, 2500, 1580, 120));
    ASSERT_TRUE(canvas.endJob());
    EXPECT_FALSE(canvas.isActive());
    canvas.drawLine(0, 0, 1, 1); // dropped

    // The seven calls are BeginJob, the text, the line, NewPage, the ellipse, the rectangle and
    // EndJob.
    ASSERT_EQ(canvas.calls().size(), 7);
    const CanvasCall& begin = canvas.calls()[0];
    EXPECT_EQ(begin.kind, CanvasCall::Kind::BeginJob);
    EXPECT_EQ(begin.text, QStringLiteral("Zeugnisse drucken..."));
    EXPECT_EQ(begin.orientation, Canvas::Orientation::Landscape);

    const auto schule = canvas.findText(QStringLiteral("Schule"));
    ASSERT_TRUE(schule);
    EXPECT_EQ(schule->x, 270);
    EXPECT_EQ(schule->y, 180);
    EXPECT_EQ(schule->anchor, Canvas::TextAnchor::Top);
    EXPECT_EQ(schule->font.schrift, kArial10);
    // Pages count from 1, and beginJob opens the first one.
    EXPECT_EQ(schule->page, 1);

    const QList<CanvasCall> lines = canvas.lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].x2, 1850);
    EXPECT_EQ(lines[0].y2, 690);
    EXPECT_EQ(lines[0].pen, (CanvasPen{3, 0xFF0000}));

    // Indices 3 to 5 are NewPage, Ellipse and Rect; the two drawings are tagged with page 2.
    const QList<CanvasCall> page2 = canvas.calls().mid(3, 3);
    EXPECT_EQ(page2[0].kind, CanvasCall::Kind::NewPage);
    EXPECT_EQ(page2[1].kind, CanvasCall::Kind::Ellipse);
    EXPECT_EQ(page2[1].rect, QRect(950, 2600, 200, 200));
    EXPECT_EQ(page2[1].pen.width, 3); // the pen stays across pages
    EXPECT_EQ(page2[2].page, 2);
    EXPECT_TRUE(canvas.texts(2).isEmpty());
    EXPECT_EQ(canvas.textStrings(1), QStringList{QStringLiteral("Schule")});
    EXPECT_EQ(canvas.pageCount(), 2);
}

// The pen does not carry over from one job to the next: a new job draws with the default
// CanvasPen.
TEST(RecordingCanvas, NewJobStartsWithTheDefaultPen) {
    RecordingCanvas canvas;
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("eins")));
    canvas.setPen({5, 255});
    ASSERT_TRUE(canvas.endJob());
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("zwei")));
    canvas.drawLine(0, 0, 10, 0);
    EXPECT_EQ(canvas.lines().last().pen, CanvasPen());
}

TEST(RecordingCanvas, FailingBeginIsReportedAndDrawsNothing) {
    RecordingCanvas canvas;
    // The failure applies to one beginJob only, which consumes it.
    canvas.failNextBegin(Message::error(QStringLiteral("Der Drucker antwortet nicht.")));
    EXPECT_FALSE(canvas.beginJob(QStringLiteral("Zeugnisse drucken...")));
    EXPECT_FALSE(canvas.isActive());
    EXPECT_EQ(canvas.failure().text, QStringLiteral("Der Drucker antwortet nicht."));
    canvas.drawText(0, 0, QStringLiteral("x"), kArial10);
    // With no active job, newPage and endJob return false and record nothing.
    EXPECT_FALSE(canvas.newPage());
    EXPECT_FALSE(canvas.endJob());
    EXPECT_TRUE(canvas.calls().isEmpty());
    // Only the next job fails.
    EXPECT_TRUE(canvas.beginJob(QStringLiteral("Zeugnisse drucken...")));
}

// abortJob closes the job and records an AbortJob call, so a later endJob finds no job and returns
// false.
TEST(RecordingCanvas, AbortEndsTheJob) {
    RecordingCanvas canvas;
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("x")));
    canvas.abortJob();
    EXPECT_FALSE(canvas.isActive());
    EXPECT_EQ(canvas.calls().last().kind, CanvasCall::Kind::AbortJob);
    EXPECT_FALSE(canvas.endJob());
}

TEST(RecordingCanvas, PageSizeAndPrintableAreaPerOrientation) {
    RecordingCanvas canvas;
    // Without an argument, sizes are in portrait; landscape swaps width and height. Until it is
    // set, the printable area is the whole page.
    EXPECT_EQ(canvas.pageSize(), QSize(2100, 2970));
    EXPECT_EQ(canvas.pageSize(Canvas::Orientation::Landscape), QSize(2970, 2100));
    EXPECT_EQ(canvas.printableArea(), QRect(0, 0, 2100, 2970));
    // Margins left 40, top 50, right 30, bottom 60.
    canvas.setPrintableArea(QRect(40, 50, 2030, 2860));
    // Asked for landscape, the portrait margins (left 40, top 50, right 30, bottom 60) are
    // rotated, giving x 50, y 30, width 2860 and height 2030.
    EXPECT_EQ(canvas.printableArea(), QRect(40, 50, 2030, 2860));
    // Turned to the left: top margin to the left, right margin to the top.
    EXPECT_EQ(canvas.printableArea(Canvas::Orientation::Landscape), QRect(50, 30, 2860, 2030));
}
