/*
 * Checks PrinterCanvas against a QPrinter that writes PDF files instead of a real queue. The tests
 * cover three cases: no printer installed, a job that cannot start, and the placement and colour
 * of what a job draws. Each PDF is read back with PdfTools (words and their boxes) or rasterised
 * with PdfRaster, and the results are compared in tenths of a millimetre of the sheet. The last
 * test runs two jobs on one canvas by changing the printer's output file between them, so it
 * depends on the order in which those jobs run.
 */
#include "render/PrinterCanvas.h"
#include "PdfRaster.h"
#include "PdfTools.h"
#include "core/print/Messliniendruck.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {
// One 12-point Arial record shared by the tests that only need some font.
const TSchriftMem kArial = TSchriftMem::make(QStringLiteral("Arial"), 12);
}

// Only meaningful on a machine without printer queues, because a default QPrinter there has
// nowhere to print.
TEST(PrinterCanvas, NoPrinterInstalledIsReported) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer queue";
    // Qt falls back to PDF output without a file and calls that valid.
    QPrinter printer;
    PrinterCanvas canvas(printer);
    // beginJob must detect the missing printer itself and return false, since QPrinter alone would
    // report the PDF fallback as valid.
    EXPECT_FALSE(canvas.beginJob(QStringLiteral("Zeugnisse drucken...")));
    EXPECT_FALSE(canvas.isActive());
    EXPECT_EQ(canvas.failure().kind, Message::Kind::Error);
    EXPECT_TRUE(
        canvas.failure().text.startsWith(QStringLiteral("Es ist kein Drucker eingerichtet.")))
        << canvas.failure().text.toStdString();
    // After a job that never began, endJob also reports failure instead of pretending a job was
    // finished.
    EXPECT_FALSE(canvas.endJob());
}

TEST(PrinterCanvas, PrinterThatCannotStartIsReportedNotPrinted) {
    // A plain file named "datei" is created so that the output path below treats it as a folder;
    // the PDF file can therefore never be created.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(blocker.fileName() + QStringLiteral("/unmöglich.pdf"));
    PrinterCanvas canvas(printer);
    // The failure text quotes the job title, so the title passed here must reappear inside the
    // quotes of the expected message.
    EXPECT_FALSE(canvas.beginJob(QStringLiteral("Zeugnisse drucken...")));
    EXPECT_FALSE(canvas.isActive());
    EXPECT_TRUE(canvas.failure().text.contains(
        QStringLiteral("kann den Druckauftrag \"Zeugnisse drucken...\" nicht beginnen.")))
        << canvas.failure().text.toStdString();
    canvas.drawText(100, 100, QStringLiteral("nichts"), kArial); // ignored
    EXPECT_FALSE(canvas.endJob());
}

// The canvas works in 0.1 mm from the paper corner: A4 is 210 x 297 mm, so its size is 2100 x
// 2970, and landscape swaps the two values.
TEST(PrinterCanvas, PrintsFromThePaperCornerInTenthsOfAMillimetre) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drucker.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrinterCanvas canvas(printer);
    EXPECT_EQ(canvas.pageSize(), QSize(2100, 2970));
    EXPECT_EQ(canvas.pageSize(Canvas::Orientation::Landscape), QSize(2970, 2100));
    const QRect area = canvas.printableArea();
    // The printable area may be smaller than the sheet, because of printer margins, but it must
    // lie inside it.
    EXPECT_TRUE(QRect(0, 0, 2100, 2970).contains(area));

    const QString text = QStringLiteral("Druckertest");
    // The width is measured before the job begins, so the test also checks that measuring without
    // an active job matches what is drawn later.
    const int width = canvas.textWidth(text, kArial);
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Kontroll-Druck")));
    canvas.drawText(500, 800, text, kArial);
    ASSERT_TRUE(canvas.endJob()) << canvas.failure().text.toStdString();

    const QList<PdfTools::Word> words = PdfTools::words(path);
    ASSERT_EQ(words.size(), 1);
    // PdfTools::tenths converts the PDF word box to the canvas unit, and a tolerance of one tenth
    // allows for rounding.
    EXPECT_NEAR(PdfTools::tenths(words[0].xMin), 500, 1.0);
    EXPECT_NEAR(PdfTools::tenths(words[0].xMax - words[0].xMin), width, 1.0);
    // y 800 falls between the word's top and bottom, so the y passed to drawText is not the top
    // edge of the text.
    EXPECT_LT(PdfTools::tenths(words[0].yMin), 800);
    EXPECT_GT(PdfTools::tenths(words[0].yMax), 800);
    // The job title given to beginJob becomes the PDF document title.
    EXPECT_EQ(PdfTools::info(path, QStringLiteral("Title")), QStringLiteral("Kontroll-Druck"));
}

namespace {
// Pixels of `image` inside `rect` (in 0.1 mm of the sheet) that `test` accepts.
template <typename Test> int pixelsIn(const QImage& image, const QRect& rect, int dpi, Test test) {
    // Converts 0.1 mm to pixels: there are 254 tenths per inch, so 300 tenths at 50 dpi give
    // int(59.05) = 59 px.
    const auto px = [dpi](int tenths) {
        return int(tenths * dpi / 254.0);
    };
    int count = 0;
    // QRect::bottom() and right() are inclusive, so the last row and column of the rectangle are
    // visited; both loops also stop at the image edge.
    for (int y = px(rect.top()); y <= px(rect.bottom()) && y < image.height(); ++y) {
        for (int x = px(rect.left()); x <= px(rect.right()) && x < image.width(); ++x) {
            if (test(image.pixelColor(x, y)))
                ++count;
        }
    }
    return count;
}

// Red beats the stronger of green and blue by more than 60; for example (200, 100, 50) counts
// because 200 - 100 = 100.
bool reddish(const QColor& c) {
    return c.red() - std::max(c.green(), c.blue()) > 60;
}
bool bluish(const QColor& c) {
    return c.blue() - std::max(c.red(), c.green()) > 60;
}
// All three channels must stay below 90, so anti-aliased grey edges and coloured text do not count
// as dark.
bool dark(const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()}) < 90;
}
} // namespace

// A coloured measuring-line print leaves its colour in the printer's paint
// engine; the report printed next on the same printer must still draw its
// black texts and lines black and its coloured ones in their own colour.
TEST(PrinterCanvas, EveryJobDrawsInItsOwnColoursWhateverTheJobBeforeLeft) {
    // A single printer and a single canvas serve both jobs below, which is what lets state from
    // the first job reach the second.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrinterCanvas canvas(printer);
    // Colours are in the stored form, where the low byte is red: kRot is pure red and kBlau is
    // pure blue.
    constexpr qint32 kRot = 0x0000FF;
    constexpr qint32 kBlau = 0xFF0000;

    printer.setOutputFileName(dir.filePath(QStringLiteral("messlinien.pdf")));
    // drucken returns an empty optional when the measuring-line print succeeded; this job leaves
    // red behind in the printer.
    ASSERT_EQ(Messliniendruck::drucken(canvas, kRot), std::nullopt);

    const QString report = dir.filePath(QStringLiteral("zeugnis.pdf"));
    printer.setOutputFileName(report);
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Zeugnisse drucken...")));
    // The black record keeps the colour that make() gives it; the assertions below expect it to
    // render dark.
    TSchriftMem schwarz = TSchriftMem::make(QStringLiteral("Arial"), 40);
    schwarz.bold = 1;
    TSchriftMem blau = schwarz;
    blau.color = kBlau;
    canvas.drawText(300, 500, QStringLiteral("Anna Berg"), schwarz);
    canvas.drawText(300, 1000, QStringLiteral("Klasse 3a"), blau);
    canvas.drawText(300, 1500, QStringLiteral("Musterstadt"), schwarz);
    // The pen is set explicitly before the line, and that line must still come out dark after the
    // red job.
    canvas.setPen(CanvasPen{20, 0});
    canvas.drawLine(300, 1800, 1800, 1800);
    ASSERT_TRUE(canvas.endJob()) << canvas.failure().text.toStdString();

    // At 50 dpi the A4 page is only about 413 x 584 px, which is enough for counting pixels.
    constexpr int kDpi = 50;
    const QImage page = PdfRaster::firstPage(report, kDpi);
    ASSERT_FALSE(page.isNull());
    const QRect sheet(0, 0, 2100, 2970);
    // Not a single red pixel on the whole sheet, so none of the earlier job's colour reached this
    // report.
    EXPECT_EQ(pixelsIn(page, sheet, kDpi, reddish), 0);
    // Each band starts 200 tenths above the y given to its drawText, so the glyphs of the 40-point
    // text fall inside it.
    const QRect name(300, 300, 1500, 250);
    const QRect klasse(300, 800, 1500, 250);
    const QRect ort(300, 1300, 1500, 250);
    const QRect linie(300, 1750, 1500, 100);
    EXPECT_GT(pixelsIn(page, name, kDpi, dark), 20);
    EXPECT_GT(pixelsIn(page, klasse, kDpi, bluish), 20);
    // The blue line of text must contain no dark pixels at all, which rules out it being drawn in
    // black.
    EXPECT_EQ(pixelsIn(page, klasse, kDpi, dark), 0);
    EXPECT_GT(pixelsIn(page, ort, kDpi, dark), 20);
    EXPECT_GT(pixelsIn(page, linie, kDpi, dark), 20);
}
