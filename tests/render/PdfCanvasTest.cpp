/*
 * Checks PdfCanvas by printing into a file in a temporary folder and reading it back with the
 * poppler tools from PdfTools.h, comparing the placement, width, page count, title, page size and
 * fonts found there with what the canvas was asked for and what it measured. Positions given to
 * the canvas are in tenths of a millimetre with y running down, and PdfTools::tenths turns the
 * tools' points into the same unit, so each comparison allows about one tenth of a millimetre.
 * Every test needs the order constructor, beginJob, drawing, then endJob or abortJob; the last
 * tests show what a failed or unfinished job leaves on disk.
 */
#include "render/PdfCanvas.h"
#include "PdfTools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A regular and a bold face in two families, so that widths are checked for more than one font.
const TSchriftMem kArial12 = TSchriftMem::make(QStringLiteral("Arial"), 12);
const TSchriftMem kTimes10Bold = TSchriftMem::make(QStringLiteral("Times New Roman"), 10, true);

// Returns the first word whose text equals `text` exactly, or nullopt; pdftotext splits lines at
// spaces, so each test prints single words.
std::optional<PdfTools::Word> findWord(const QList<PdfTools::Word>& words, const QString& text) {
    for (const PdfTools::Word& word : words) {
        if (word.text == text)
            return word;
    }
    return std::nullopt;
}

} // namespace

TEST(PdfCanvas, DrawnTextIsAsWideAsMeasuredAndLandsWhereAsked) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("breite.pdf"));
    PdfCanvas canvas(path);
    struct Case {
        QString text;
        CanvasFont font;
        int x;
        int y;
    };
    // The 30 capital Ws let a small error per letter add up, and withHeight checks a height given
    // directly instead of in points.
    const QList<Case> cases = {
        {QStringLiteral("Zeugnisschreibung"), kArial12, 200, 500},
        {QStringLiteral("Leistungsbeurteilung"), kTimes10Bold, 270, 1200},
        {QStringLiteral("Mitarbeitsverhalten"), CanvasFont::withHeight(kArial12, 35), 1000, 2500},
        {QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), kArial12, 100, 2800},
    };
    // Measured before the job starts: measuring does not need one.
    QList<int> widths;
    for (const Case& c : cases)
        widths << canvas.textWidth(c.text, c.font);

    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Breitentest")));
    for (const Case& c : cases)
        canvas.drawText(c.x, c.y, c.text, c.font);
    ASSERT_TRUE(canvas.endJob()) << canvas.failure().text.toStdString();

    // An empty list means pdftotext is missing or failed; the test stops there rather than failing
    // each case on its own.
    const QList<PdfTools::Word> words = PdfTools::words(path);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext found no text";
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(canvas.textWidth(c.text, c.font), widths[i]); // same inside a job
        const auto word = findWord(words, c.text);
        ASSERT_TRUE(word) << c.text.toStdString();
        // Point differences become tenths of a millimetre: for example, 72 points give 254.
        const double drawnWidth = PdfTools::tenths(word->xMax - word->xMin);
        EXPECT_NEAR(drawnWidth, widths[i], 1.0) << c.text.toStdString();
        EXPECT_NEAR(PdfTools::tenths(word->xMin), c.x, 1.0) << c.text.toStdString();
        // y runs downwards: the base line lies inside the word's box, near its bottom.
        const double top = PdfTools::tenths(word->yMin);
        const double bottom = PdfTools::tenths(word->yMax);
        EXPECT_LT(top, c.y);
        EXPECT_GT(bottom, c.y);
        // The descent is smaller than the ascent, so the base line lies nearer the bottom of the
        // box than the top.
        EXPECT_LT(bottom - c.y, c.y - top);
    }
}

TEST(PdfCanvas, TopAnchorPutsTheBaseLineOneAscentLower) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("oben.pdf"));
    PdfCanvas canvas(path);
    // The rounded ascent, about 38, is used below to place the second word.
    const TextMetrics metrics = canvas.textMetrics(kArial12);
    // Liberation Sans: ascent 0.905 em, descent 0.212 em; 12 pt = 42.3 (0.1 mm).
    EXPECT_NEAR(metrics.ascent, 38, 1);
    EXPECT_NEAR(metrics.descent, 9, 1);
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Oben")));
    canvas.drawText(300, 1000, QStringLiteral("Grundlinie"), kArial12);
    // With the Top anchor, y is the top of the ascent, so 1000 minus the ascent should give the
    // same base line as the first word.
    canvas.drawText(1200, 1000 - metrics.ascent, QStringLiteral("Oberkante"), kArial12,
                    Canvas::TextAnchor::Top);
    ASSERT_TRUE(canvas.endJob());
    const QList<PdfTools::Word> words = PdfTools::words(path);
    const auto base = findWord(words, QStringLiteral("Grundlinie"));
    const auto top = findWord(words, QStringLiteral("Oberkante"));
    ASSERT_TRUE(base && top);
    // Both boxes end at the descent below their base line, so equal yMax values mean the base
    // lines match.
    EXPECT_NEAR(PdfTools::tenths(top->yMax), PdfTools::tenths(base->yMax), 1.0);
}

TEST(PdfCanvas, PagesOrientationTitleAndEmbeddedFonts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seiten.pdf"));
    PdfCanvas canvas(path);
    // A4 in tenths of a millimetre, with the whole sheet printable and width and height swapped
    // for landscape.
    EXPECT_EQ(canvas.printableArea(), QRect(0, 0, 2100, 2970));
    EXPECT_EQ(canvas.printableArea(Canvas::Orientation::Landscape), QRect(0, 0, 2970, 2100));
    ASSERT_TRUE(
        canvas.beginJob(QStringLiteral("Zensuren drucken..."), Canvas::Orientation::Landscape));
    canvas.drawText(100, 200, QStringLiteral("Seite1"), kArial12);
    ASSERT_TRUE(canvas.newPage());
    canvas.drawText(100, 200, QStringLiteral("Seite2"), kTimes10Bold);
    ASSERT_TRUE(canvas.newPage());
    canvas.setPen({3, 0xFF0000});
    canvas.drawLine(100, 100, 2000, 100);
    canvas.drawRect(QRect(100, 300, 500, 200));
    canvas.drawEllipse(QRect(800, 300, 200, 200));
    ASSERT_TRUE(canvas.endJob());

    // beginJob opens page 1 and each newPage adds one, giving 3.
    EXPECT_EQ(PdfTools::info(path, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(PdfTools::info(path, QStringLiteral("Title")), QStringLiteral("Zensuren drucken..."));
    // A landscape A4 page is about 842 by 595 points.
    EXPECT_TRUE(
        PdfTools::info(path, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")))
        << PdfTools::info(path, QStringLiteral("Page size")).toStdString();

    const QList<PdfTools::Word> words = PdfTools::words(path);
    const auto second = findWord(words, QStringLiteral("Seite2"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 2);

    const QString fonts = PdfTools::run(QStringLiteral("pdffonts"), {path});
    // mid(2) skips the heading line and the dashed line of the pdffonts table.
    const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // Only pages 1 and 2 hold text, in Arial and Times bold, so exactly two fonts are expected;
    // page 3 has only shapes.
    ASSERT_EQ(lines.size(), 2) << fonts.toStdString();
    for (const QString& line : lines) {
        // name type encoding emb sub uni object ID
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        // Counted from the end, because font names and types may hold spaces: the object ID takes
        // two columns, then come uni, sub and emb, so emb is fifth from the end.
        EXPECT_EQ(columns.at(columns.size() - 5), QStringLiteral("yes")) << line.toStdString();
    }
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans")) ||
                fonts.contains(QStringLiteral("Arial")));
}

TEST(PdfCanvas, UnknownFaceFallsBackAndPrints) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ersatz.pdf"));
    PdfCanvas canvas(path);
    const TSchriftMem unbekannt = TSchriftMem::make(QStringLiteral("Schulschrift XYZ"), 11);
    EXPECT_EQ(canvas.deviceFont(unbekannt).family(), QStringLiteral("DejaVu Sans"));
    // Arial prints with a face of the same widths.
    const TSchriftMem liberation = TSchriftMem::make(QStringLiteral("Liberation Sans"), 12);
    // Text measured in Arial has the same width as text measured in Liberation Sans.
    EXPECT_EQ(canvas.textWidth(QStringLiteral("Klassenpilot"), kArial12),
              canvas.textWidth(QStringLiteral("Klassenpilot"), liberation));
    ASSERT_TRUE(canvas.beginJob(QStringLiteral("Ersatz")));
    canvas.drawText(200, 300, QStringLiteral("Ersatzschrift"), unbekannt);
    ASSERT_TRUE(canvas.endJob());
    EXPECT_TRUE(findWord(PdfTools::words(path), QStringLiteral("Ersatzschrift")));
}

TEST(PdfCanvas, FileThatCannotBeCreatedIsReported) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("keinOrdner")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The parent of this path is an ordinary file, so the PDF cannot be created there.
    const QString path = blocker.fileName() + QStringLiteral("/z.pdf");
    PdfCanvas canvas(path);
    EXPECT_FALSE(canvas.beginJob(QStringLiteral("x")));
    EXPECT_FALSE(canvas.isActive());
    EXPECT_EQ(canvas.failure().kind, Message::Kind::Error);
    EXPECT_EQ(canvas.failure().text, QStringLiteral("Die Datei \"") + path +
                                         QStringLiteral("\" kann nicht erzeugt werden !") + kCR +
                                         QStringLiteral("Kein Datenträger, Datenträger "
                                                        "schreibgeschützt oder voll..."));
    // Drawing after a failed beginJob does nothing, and endJob still reports failure.
    canvas.drawText(0, 100, QStringLiteral("nichts"), kArial12); // ignored, no crash
    EXPECT_FALSE(canvas.endJob());
}

TEST(PdfCanvas, AbortedJobKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alt.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alter Inhalt");
    }
    {
        PdfCanvas canvas(path);
        ASSERT_TRUE(canvas.beginJob(QStringLiteral("x")));
        canvas.drawText(0, 100, QStringLiteral("neu"), kArial12);
        canvas.abortJob();
        EXPECT_FALSE(canvas.isActive());
        // A second canvas opens a job on the same path and is destroyed with that job still open.
        PdfCanvas unfinished(path);
        ASSERT_TRUE(unfinished.beginJob(QStringLiteral("y")));
        // destroyed with the job open: also no output
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alter Inhalt"));
    // No temporary file is left next to the old file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.pdf")});
}
