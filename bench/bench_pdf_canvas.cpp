// Drawing speed of the PDF canvas: 40 report pages of text, rules and a
// circle, as the headless export of a full class draws them. Measures the
// canvas alone (no layout, no text fitting).
#include "render/ImageCanvas.h"
#include "render/PdfCanvas.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// The fonts are built once at namespace scope and shared by every page drawn.
const TSchriftMem kName = TSchriftMem::make(QStringLiteral("Times New Roman"), 16, true);
const TSchriftMem kText = TSchriftMem::make(QStringLiteral("Arial"), 11);
const TSchriftMem kHeading = TSchriftMem::make(QStringLiteral("Arial"), 12, true);

const QStringList& lines() {
    // Built on the first call only. The 48 entries are prefixes of one sentence, with lengths
    // running 60 to 79 (60 + i % 20) and then repeating.
    static const QStringList list = [] {
        QStringList l;
        const QString sentence = QStringLiteral(
            "Anna arbeitet im Unterricht aufmerksam mit und beteiligt sich mit guten Beiträgen. ");
        for (int i = 0; i < 48; ++i)
            l << sentence.left(60 + i % 20);
        return l;
    }();
    return list;
}

// Draws the same elements for every pupil; only the name line changes with `pupil`.
void drawPage(Canvas& canvas, int pupil) {
    canvas.drawText(1050 - 300, 180, QStringLiteral("Riroruzuzere Radadorizi"), kHeading);
    canvas.drawText(900, 480, QStringLiteral("Schüler %1 Mustermann").arg(pupil), kName,
                    Canvas::TextAnchor::Top);
    // The pen is set once, and it also applies to the ellipse and the two lines drawn at the end.
    canvas.setPen({2, 0});
    canvas.drawLine(270, 690, 1850, 690);
    int y = 800;
    for (int i = 0; i < lines().size(); ++i) {
        if (i % 12 == 0) {
            canvas.drawText(270, y, QStringLiteral("Arbeitsverhalten"), kHeading);
            y += 44;
        }
        canvas.drawText(270, y, lines()[i], kText);
        y += 40;
    }
    canvas.drawEllipse(QRect(950, 2600, 200, 200));
    canvas.drawLine(320, 2740, 820, 2740);
    canvas.drawLine(1330, 2740, 1830, 2740);
}

void BM_PdfCanvas40Pages(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pdf"));
    for (auto _ : state) {
        // A new canvas for each iteration means every timed run includes opening and finishing the
        // PDF file.
        PdfCanvas canvas(path);
        if (!canvas.beginJob(QStringLiteral("Zeugnisse drucken...")))
            state.SkipWithError("beginJob");
        for (int pupil = 1; pupil <= 40; ++pupil) {
            // The first page comes with beginJob, so newPage is called only from the second pupil
            // on, giving 40 pages.
            if (pupil > 1 && !canvas.newPage())
                state.SkipWithError("newPage");
            drawPage(canvas, pupil);
        }
        if (!canvas.endJob())
            state.SkipWithError("endJob");
    }
}
BENCHMARK(BM_PdfCanvas40Pages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PreviewPage(benchmark::State& state) {
    for (auto _ : state) {
        // The preview canvas draws a single page, so this measures one page against the forty
        // above.
        ImageCanvas canvas;
        if (!canvas.beginJob(QStringLiteral("Vorschau")))
            state.SkipWithError("beginJob");
        drawPage(canvas, 1);
        if (!canvas.endJob())
            state.SkipWithError("endJob");
    }
}
BENCHMARK(BM_PreviewPage)->Unit(benchmark::kMillisecond);

void BM_TextWidth(benchmark::State& state) {
    // No job is begun on this canvas; it is used only to measure text widths.
    PdfCanvas canvas(QStringLiteral("/dev/null"));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.textWidth(lines()[i++ % lines().size()], kText));
}
BENCHMARK(BM_TextWidth);

} // namespace

#include "GuiBenchmarkMain.h"
