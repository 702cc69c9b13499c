#include "render/ImageCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const TSchriftMem kArial = TSchriftMem::make(QStringLiteral("Arial"), 20);

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 160;
}

// The first and last rows (or columns) that hold a dark pixel.
std::pair<int, int> darkRows(const QImage& image, int x, int yFrom = 0, int yTo = 999) {
    int first = -1, last = -1;
    for (int y = yFrom; y <= yTo && y < image.height(); ++y) {
        if (dark(image, x, y)) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

std::pair<int, int> darkColumns(const QImage& image, int yFrom, int yTo) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = yFrom; y <= yTo; ++y) {
            if (dark(image, x, y)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The smallest rectangle that holds every dark pixel.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (dark(image, x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

int px(double tenths) {
    return int(std::lround(tenths * ImageCanvas::kPixelsPerTenthMm));
}

} // namespace

TEST(ImageCanvas, PreviewPagesAreSevenHundredByAThousandPixels) {
    ImageCanvas canvas;
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Vorschau")));
    ASSERT_TRUE(canvas.newPage());
    ASSERT_TRUE(canvas.endJob());
    ASSERT_EQ(canvas.pages().size(), 2);
    EXPECT_EQ(canvas.pages()[0].size(), QSize(700, 1000));
    EXPECT_EQ(canvas.pages()[0].pixel(350, 500), qRgb(255, 255, 255));
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("quer"), Canvas::Orientation::Landscape));
    ASSERT_TRUE(canvas.endJob());
    ASSERT_EQ(canvas.pages().size(), 1);
    EXPECT_EQ(canvas.pages()[0].size(), QSize(1000, 700));
}

TEST(ImageCanvas, YRunsDownwardsFromTheTopEdge) {
    ImageCanvas canvas;
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("y")));
    canvas.setPen({30, 0});                // 30/600 inch: about four preview pixels
    canvas.drawLine(1000, 310, 1550, 310); // 31 mm from the top: pixel row 100
    canvas.drawLine(620, 2790, 620, 2170); // vertical, 2 cm left, from 279 mm up to 217 mm
    ASSERT_TRUE(canvas.endJob());
    const QImage& page = canvas.pages().first();

    const auto [top, bottom] = darkRows(page, 400);
    EXPECT_LE(top, 100);
    EXPECT_GE(bottom, 100);
    EXPECT_LE(bottom - top, 5);
    EXPECT_GE(bottom - top, 2); // thicker than one pixel
    const auto [first, last] = darkColumns(page, 95, 105);
    EXPECT_NEAR(first, px(1000), 1);
    EXPECT_NEAR(last, 500, 1);

    const auto [lineTop, lineBottom] = darkRows(page, 200);
    EXPECT_NEAR(lineTop, px(2170), 1);
    EXPECT_NEAR(lineBottom, px(2790), 1);
}

TEST(ImageCanvas, DrawnTextMatchesTheMeasuredWidth) {
    ImageCanvas canvas;
    const QString one = QStringLiteral("H");
    const QString many = QStringLiteral("HHHHHHHHHHHHHHHHHHHH");
    const TextMetrics metrics = canvas.textMetrics(kArial);
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Text")));
    canvas.drawText(400, 1000, one, kArial);
    canvas.drawText(400, 1500, many, kArial);
    ASSERT_TRUE(canvas.endJob());
    const QImage& page = canvas.pages().first();
    const auto [oneFirst, oneLast] = darkColumns(page, px(1000 - metrics.ascent), px(1000));
    const auto [manyFirst, manyLast] = darkColumns(page, px(1500 - metrics.ascent), px(1500));
    // The side bearings of "H" are the same in both: the ink grows by the
    // measured width of the 19 letters more.
    EXPECT_EQ(oneFirst, manyFirst);
    EXPECT_NEAR(manyLast - oneLast,
                px(canvas.textWidth(many, kArial) - canvas.textWidth(one, kArial)), 1);
    EXPECT_NEAR(oneFirst, px(400), 2);
    // Capitals stand on the base line.
    const auto [top, bottom] = darkRows(page, oneFirst + 1, 0, px(1250));
    EXPECT_NEAR(bottom, px(1000), 1);
    EXPECT_LT(top, px(1000 - metrics.ascent / 2));
}

TEST(ImageCanvas, NothingIsDrawnOutsideAJob) {
    ImageCanvas canvas;
    canvas.drawText(100, 100, QStringLiteral("x"), kArial);
    canvas.drawLine(0, 0, 100, 100);
    EXPECT_FALSE(canvas.newPage());
    EXPECT_FALSE(canvas.endJob());
    EXPECT_TRUE(canvas.pages().isEmpty());
}

TEST(ImageCanvas, TurnedTextRisesFromItsAnchor) {
    ImageCanvas canvas;
    const QString text = QStringLiteral("Mathematik");
    const int width = canvas.textWidth(text, kArial);
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("schräg")));
    // Turned a quarter to the left: the text runs upwards from its anchor.
    canvas.drawText(1000, 2000, text, CanvasFont(kArial).rotated(90));
    ASSERT_TRUE(canvas.endJob());
    const QRect ink = inkBox(canvas.pages().first());
    // The letters stand left of the anchor, their base line through it.
    EXPECT_NEAR(ink.right(), px(1000), 1);
    EXPECT_LT(ink.width(), px(canvas.textMetrics(kArial).height()) + 2);
    // The text runs from the anchor upwards, less the side bearings.
    EXPECT_NEAR(ink.bottom(), px(2000), 3);
    EXPECT_NEAR(ink.height(), px(width), 5);
}

TEST(ImageCanvas, ScreenWidthIsTheWidthAtNinetySixDotsPerInch) {
    ImageCanvas canvas;
    const TSchriftMem text = TSchriftMem::make(QStringLiteral("Arial"), 10);
    const QString line = QStringLiteral("Anna arbeitet im Unterricht aufmerksam mit.");
    const double printed = canvas.textWidth(line, text) * 96.0 / 254.0;
    const int screen = canvas.screenTextWidth(line, text);
    // Whole-pixel glyph advances of a 13-pixel font differ a little from print.
    EXPECT_NEAR(screen, printed, printed * 0.08);
    EXPECT_EQ(canvas.screenTextWidth(QString(), text), 0);
    EXPECT_EQ(canvas.screenTextWidth(line, text), screen); // cached: same answer
}
