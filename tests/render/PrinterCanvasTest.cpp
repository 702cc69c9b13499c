#include "render/PrinterCanvas.h"
#include "PdfTools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace {
const TSchriftMem kArial = TSchriftMem::make(QStringLiteral("Arial"), 12);
}

TEST(PrinterCanvas, NoPrinterInstalledIsReported) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer queue";
    // Qt falls back to PDF output without a file and calls that valid.
    QPrinter printer;
    PrinterCanvas canvas(printer);
    EXPECT_FALSE(canvas.beginJob(QStringLiteral("Zeugnisse drucken...")));
    EXPECT_FALSE(canvas.isActive());
    EXPECT_EQ(canvas.failure().kind, Message::Kind::Error);
    EXPECT_TRUE(
        canvas.failure().text.startsWith(QStringLiteral("Es ist kein Drucker eingerichtet.")))
        << canvas.failure().text.toStdString();
    EXPECT_FALSE(canvas.endJob());
}

TEST(PrinterCanvas, PrinterThatCannotStartIsReportedNotPrinted) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(blocker.fileName() + QStringLiteral("/unmöglich.pdf"));
    PrinterCanvas canvas(printer);
    EXPECT_FALSE(canvas.beginJob(QStringLiteral("Zeugnisse drucken...")));
    EXPECT_FALSE(canvas.isActive());
    EXPECT_TRUE(canvas.failure().text.contains(
        QStringLiteral("kann den Druckauftrag \"Zeugnisse drucken...\" nicht beginnen.")))
        << canvas.failure().text.toStdString();
    canvas.drawText(100, 100, QStringLiteral("nichts"), kArial); // ignored
    EXPECT_FALSE(canvas.endJob());
}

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
    EXPECT_TRUE(QRect(0, 0, 2100, 2970).contains(area));

    const QString text = QStringLiteral("Druckertest");
    const int width = canvas.textWidth(text, kArial);
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Kontroll-Druck")));
    canvas.drawText(500, 800, text, kArial);
    ASSERT_TRUE(canvas.endJob()) << canvas.failure().text.toStdString();

    const QList<PdfTools::Word> words = PdfTools::words(path);
    ASSERT_EQ(words.size(), 1);
    EXPECT_NEAR(PdfTools::tenths(words[0].xMin), 500, 1.0);
    EXPECT_NEAR(PdfTools::tenths(words[0].xMax - words[0].xMin), width, 1.0);
    EXPECT_LT(PdfTools::tenths(words[0].yMin), 800);
    EXPECT_GT(PdfTools::tenths(words[0].yMax), 800);
    EXPECT_EQ(PdfTools::info(path, QStringLiteral("Title")), QStringLiteral("Kontroll-Druck"));
}
