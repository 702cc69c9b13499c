// Opening and saving a full class folder (40 pupils, every section 1275
// characters, all grades), from and to a real file, and the same in memory.
#include "FullFolder.h"

#include "core/classfolder/KlasseFile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The file is written once before the timed loop, so the loop measures reading alone. Any failed
// write or read aborts the program rather than timing a fast error path.
void BM_MappeOeffnen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("voll.zkd"));
    if (KlasseFile::schreiben(FullFolder::build(), pfad, {}).status != KlasseFile::Status::Ok)
        std::abort();
    for (auto _ : state) {
        KlasseFile::LeseErgebnis e = KlasseFile::lesen(pfad, QString(), {});
        if (e.status != KlasseFile::Status::Ok)
            std::abort();
        benchmark::DoNotOptimize(e);
    }
}
// Wall-clock time is used because file access can wait without using CPU.
BENCHMARK(BM_MappeOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MappeSpeichern(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("voll.zkd"));
    // The folder is built outside the loop, so only encoding and writing are timed. Every
    // iteration overwrites the same file.
    const TKlasse klasse = FullFolder::build();
    for (auto _ : state) {
        if (KlasseFile::schreiben(klasse, pfad, {}).status != KlasseFile::Status::Ok)
            std::abort();
    }
}
BENCHMARK(BM_MappeSpeichern)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MappeLesenImSpeicher(benchmark::State& state) {
    // Encoded once, so the loop decodes bytes with no file access. The file name is passed only
    // alongside the data.
    const QByteArray daten = KlasseFile::kodieren(FullFolder::build(), {}).daten;
    for (auto _ : state) {
        KlasseFile::LeseErgebnis e =
            KlasseFile::lesenAusDaten(daten, QStringLiteral("voll.zkd"), {}, {});
        benchmark::DoNotOptimize(e);
    }
}
// CPU time is used here, since no file is touched.
BENCHMARK(BM_MappeLesenImSpeicher)->Unit(benchmark::kMillisecond);

void BM_MappeKodierenImSpeicher(benchmark::State& state) {
    const TKlasse klasse = FullFolder::build();
    for (auto _ : state) {
        KlasseFile::Kodiert k = KlasseFile::kodieren(klasse, {});
        benchmark::DoNotOptimize(k);
    }
}
BENCHMARK(BM_MappeKodierenImSpeicher)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
