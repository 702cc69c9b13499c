// Printing a class into a PDF file: layout and text fitting against drawing.
//
// Form print of the full folder (40 pupils, all eight sections with 1275
// characters, twenty grades, eight electives, free fields) and complete print
// of the example class (24 pupils), each twice:
// - the whole print run into a PDF file (fitting, layout, drawing, writing);
// - the same final calls (every text, line and shape the run drew, recorded
//   once beforehand) drawn into a PDF file without any fitting or layout.
// The difference is what layout and fitting cost.
#include "FullFolder.h"

#include "core/classfolder/KlasseJson.h"
#include "core/layout/FeldCode.h"
#include "core/print/PrintRun.h"
#include "core/print/RecordingCanvas.h"
#include "core/settings/SettingsRecord.h"
#include "render/PdfCanvas.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Records the calls of a run while measuring like the real canvas.
class MeasuringRecorder : public RecordingCanvas {
public:
    // Recording alone would answer size queries differently from the PDF canvas, so layout and
    // fitting would break lines elsewhere and the recorded calls would not match a real run. The
    // four measuring methods are therefore forwarded to the real canvas, and only drawing is
    // recorded.
    explicit MeasuringRecorder(const Canvas& real)
        : m_real(real) {}
    QRect printableArea(Orientation o = Orientation::Portrait) const override {
        return m_real.printableArea(o);
    }
    int textWidth(const QString& text, const CanvasFont& font) const override {
        return m_real.textWidth(text, font);
    }
    TextMetrics textMetrics(const CanvasFont& font) const override {
        return m_real.textMetrics(font);
    }
    int screenTextWidth(const QString& text, const CanvasFont& font) const override {
        return m_real.screenTextWidth(text, font);
    }

private:
    // The recorder does not own this canvas. The caller must keep it alive for as long as the
    // recorder is used.
    const Canvas& m_real;
};

// runJob takes Job by value, so every run starts from the same class, settings and layout.
struct Job {
    TKlasse klasse;
    SettingsRecord settings;
    TFormularLayout layout;
};

Job formJob() {
    Job job{FullFolder::build(), SettingsRecord::defaults(QStringLiteral("/tmp")), {}};
    job.klasse.Daten.KurseUnterstuetzen = 1;
    job.klasse.Daten.ZensurenAbschnitt = 1;
    // Turning CompletePrint off selects the form print.
    job.settings.setPrintOption(PrintOption::CompletePrint, false);
    job.settings.setPrintOption(PrintOption::VoidLines, true);
    job.settings.setPrintFont(PrintFont::Text,
                              TSchriftMem::make(QStringLiteral("Times New Roman"), 8));
    // The layout starts from TFormularLayout::neu with the "Other" print font. Margins and line
    // spacing are then set before fields are placed.
    TFormularLayout layout = TFormularLayout::neu(job.settings.printFont(PrintFont::Other));
    layout.setLinkerRand(15);
    layout.setRechterRand(15);
    layout.setZeilenabstand(30);
    // Reads the field's current position, switches it on and changes only X and Y, so every other
    // TFeldPos member keeps the value it had.
    const auto place = [&](int code, int x, int y) {
        TFeldPos pos = layout.feld(code);
        pos.Benutzen = true;
        pos.X = x;
        pos.Y = y;
        layout.setFeld(code, pos);
    };
    place(FeldCode::Name, 1050, 150);
    place(FeldCode::Klasse, 150, 200);
    place(FeldCode::Geburtsdatum, 600, 200);
    place(FeldCode::SchuljahrTeil1, 1400, 200);
    place(FeldCode::SchuljahrTeil2, 1600, 200);
    place(FeldCode::Halbjahr, 1900, 200);
    place(FeldCode::Ort, 150, 2940);
    place(FeldCode::Datum, 900, 2940);
    for (int n = 1; n <= 8; ++n) {
        // The eight section fields are 320 apart: n = 1 sits at y 280 and n = 8 at 280 + 7 × 320 =
        // 2520. Each heading shares its section's y at x 150; headings are built from a fresh
        // TFeldPos rather than through place.
        place(FeldCode::ersteZeile(n), 500, 280 + (n - 1) * 320);
        TFeldPos heading;
        heading.X = 150;
        heading.Y = 280 + (n - 1) * 320;
        layout.setUeberschrift(n, heading);
    }
    for (int n = 1; n <= 20; ++n)
        place(FeldCode::fachzensur(n), 150 + (n - 1) * 95, 2850);
    for (int n = 1; n <= 4; ++n) {
        // Four columns 450 apart (x 150, 600, 1050, 1500), with each grade 350 to the right of its
        // course name.
        place(FeldCode::wahlpflichtKurs(n), 150 + (n - 1) * 450, 2800);
        place(FeldCode::wahlpflichtZensur(n), 500 + (n - 1) * 450, 2800);
        place(FeldCode::wahlfreiKurs(n), 150 + (n - 1) * 450, 2890);
        place(FeldCode::wahlfreiZensur(n), 500 + (n - 1) * 450, 2890);
    }
    TFreiesFeld feld;
    feld.Benutzen = true;
    feld.Text = QStringLiteral("# hat am Förderunterricht teilgenommen.");
    feld.WieSonstigeSchrift = true;
    feld.Pos.Benutzen = true;
    feld.Pos.X = 1200;
    feld.Pos.Y = 2940;
    // Free field 1 sits at y 2940, the same row as Ort and Datum.
    layout.setFreiesFeld(1, feld);
    job.layout = layout;
    return job;
}

Job completeJob() {
    // Loads the example class from the program's resources and prints it with default settings,
    // apart from VoidLines, on a fresh layout.
    QFile file(QStringLiteral(":/example/Beispiel Klasse 3.json"));
    file.open(QIODevice::ReadOnly);
    Job job{KlasseJson::fromText(file.readAll()).klasse,
            SettingsRecord::defaults(QStringLiteral("/tmp")),
            {}};
    job.settings.setPrintOption(PrintOption::VoidLines, true);
    job.layout = TFormularLayout::neu(job.settings.printFont(PrintFont::Other));
    return job;
}

// One whole print run of every pupil into `canvas`; returns the pages printed.
int runJob(Canvas& canvas, Job job) {
    ImmediateWaiter waiter;
    PrintRun run(canvas, DruckZiel::PdfDatei, waiter, nullptr, {});
    // Every pupil must print, not only marked ones, or the page count checked by the callers would
    // fall short.
    job.settings.setPrintOption(PrintOption::MarkedOnly, false);
    const NamensFolge folge = job.settings.namensFolge();
    PrintRunSetup setup{
        job.klasse, job.settings, nullptr, true,
        {},         job.layout,   folge,   klassenlisteMitZaehlern(job.klasse, folge),
        {}};
    // The run's result lists the pupils printed, and its size is what the callers compare with the
    // expected page count.
    return int(run.run(setup).gedruckt.size());
}

// Each line, rectangle and ellipse call carries its own pen, so the pen is set again before each
// one. The results of the job calls are ignored because the recording run already went through
// them.
void replay(Canvas& canvas, const QList<CanvasCall>& calls) {
    for (const CanvasCall& call : calls) {
        switch (call.kind) {
        case CanvasCall::Kind::BeginJob:
            (void)canvas.beginJob(call.text, call.orientation);
            break;
        case CanvasCall::Kind::NewPage:
            (void)canvas.newPage();
            break;
        case CanvasCall::Kind::EndJob:
            (void)canvas.endJob();
            break;
        case CanvasCall::Kind::AbortJob:
            canvas.abortJob();
            break;
        case CanvasCall::Kind::Text:
            canvas.drawText(call.x, call.y, call.text, call.font, call.anchor);
            break;
        case CanvasCall::Kind::Line:
            canvas.setPen(call.pen);
            canvas.drawLine(call.x, call.y, call.x2, call.y2);
            break;
        case CanvasCall::Kind::Rect:
            canvas.setPen(call.pen);
            canvas.drawRect(call.rect);
            break;
        case CanvasCall::Kind::Ellipse:
            canvas.setPen(call.pen);
            canvas.drawEllipse(call.rect);
            break;
        }
    }
}

// Times the whole run, including fitting, layout, drawing and writing, into a fresh canvas on the
// same file each iteration.
void runBenchmark(benchmark::State& state, const Job& job, int expectedPages) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pdf"));
    for (auto _ : state) {
        PdfCanvas canvas(path);
        if (runJob(canvas, job) != expectedPages)
            state.SkipWithError("not every report was printed");
    }
}

void drawBenchmark(benchmark::State& state, const Job& job, int expectedPages) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pdf"));
    // This canvas only answers the recorder's measuring calls; all drawing goes into the
    // recording.
    PdfCanvas measure(path);
    MeasuringRecorder recorder(measure);
    if (runJob(recorder, job) != expectedPages)
        state.SkipWithError("not every report was printed");
    // The calls are recorded once before the loop, so the loop times only drawing them into a new
    // PDF canvas.
    const QList<CanvasCall> calls = recorder.calls();
    for (auto _ : state) {
        PdfCanvas canvas(path);
        replay(canvas, calls);
    }
}

void BM_FormPrintFullFolder(benchmark::State& state) {
    // One page per pupil: 40 for the full folder.
    runBenchmark(state, formJob(), 40);
}
BENCHMARK(BM_FormPrintFullFolder)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FormPrintFullFolder_DrawOnly(benchmark::State& state) {
    drawBenchmark(state, formJob(), 40);
}
BENCHMARK(BM_FormPrintFullFolder_DrawOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_CompletePrintExampleClass(benchmark::State& state) {
    // The example class has 24 pupils, so 24 pages are expected.
    runBenchmark(state, completeJob(), 24);
}
BENCHMARK(BM_CompletePrintExampleClass)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_CompletePrintExampleClass_DrawOnly(benchmark::State& state) {
    drawBenchmark(state, completeJob(), 24);
}
BENCHMARK(BM_CompletePrintExampleClass_DrawOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

#include "GuiBenchmarkMain.h"
