// Cost of recording undo steps for a full pupil record (eight section texts
// of 1275 characters, twenty grades, courses): the steady state of typing,
// where every recording copies one record and every 200th moves 799 steps.
#include "core/texttools/UndoHistory.h"

#include <benchmark/benchmark.h>

namespace {

TKindMem volleSchuelerin() {
    TKindMem kind;
    kind.Belegt = 1;
    kind.Vorname = QStringLiteral("Anna Lena");
    kind.Nachname = QStringLiteral("Bergmann");
    kind.Weiblich = 1;
    for (int i = 0; i < kAbschnitte; ++i)
        kind.Abschnitte[size_t(i)].Text = QString(Breite::Abschnittstext, QChar(u'a' + i));
    for (int i = 0; i < kFaecher; ++i)
        kind.Zensuren[size_t(i)] = QStringLiteral("gut");
    for (int i = 0; i < kKurseJeSchueler; ++i)
        kind.Wahlpflicht[size_t(i)].Kurs = QStringLiteral("Kurs %1").arg(i);
    return kind;
}

// Each recording follows one typed blank: one section text differs from the
// step before, the other seven share their storage with the live record.
void BM_RecordWhileTyping(benchmark::State& state) {
    UndoHistory history;
    TUndoBuf step;
    step.Schueler = 3;
    step.Seite = 1;
    step.Kind = volleSchuelerin();
    qint64 n = 0;
    for (auto _ : state) {
        step.Kind.Abschnitte[0].Text[int(n % Breite::Abschnittstext)] =
            (n / Breite::Abschnittstext) % 2 ? QLatin1Char('x') : QLatin1Char(' ');
        history.record(step);
        ++n;
    }
    state.SetItemsProcessed(n);
}
BENCHMARK(BM_RecordWhileTyping);

// Undo and redo across a full history.
void BM_UndoRedo(benchmark::State& state) {
    UndoHistory history;
    TUndoBuf step;
    step.Kind = volleSchuelerin();
    for (int n = 1; n <= UndoHistory::kSchritte; ++n) {
        step.Schueler = 1 + n % 40;
        step.Kind.Abschnitte[1].Text[n % 100] = QLatin1Char('x');
        history.record(step);
    }
    for (auto _ : state) {
        while (history.canUndo())
            benchmark::DoNotOptimize(history.undo());
        while (history.canRedo())
            benchmark::DoNotOptimize(history.redo());
    }
}
BENCHMARK(BM_UndoRedo);

} // namespace

BENCHMARK_MAIN();
