// Speed of the text functions over a full class folder: 40 pupils with eight
// section texts of 1275 characters each, written as Textbausteine with "#",
// "#s" and pronouns of both sexes, as after many insertions.
#include "core/classfolder/TKlasse.h"
#include "core/textblocks/TextFunctions.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

const QStringList& sentences() {
    static const QStringList list = {
        QStringLiteral("# arbeitet im Unterricht aufmerksam mit, und seine Beiträge sind oft "
                       "eine Bereicherung für die ganze Klasse."),
        QStringLiteral("Sie erledigt ihre Hausaufgaben sorgfältig; ihr Heft ist sauber und "
                       "vollständig geführt."),
        QStringLiteral("#s Arbeitstempo ist angemessen, er lässt sich aber noch leicht "
                       "ablenken."),
        QStringLiteral("Im Umgang mit seinen Mitschülerinnen und Mitschülern ist er "
                       "hilfsbereit, freundlich und rücksichtsvoll."),
        QStringLiteral("Beim Lesen zeigt # große Fortschritte: Sie liest flüssig und "
                       "betont (auch längere Texte)."),
        QStringLiteral("Ihm fällt das Rechnen im Zahlenraum bis 1000 leicht, ihn interessieren "
                       "besonders Sachaufgaben."),
        QStringLiteral("Seine Schrift ist gut lesbar. Er gestaltet seine Texte "
                       "abwechslungsreich und mit viel Fantasie!"),
        QStringLiteral("Ihrerseits bringt sie eigene Ideen ein, und ihretwegen kam manches "
                       "Gespräch in Gang."),
        QStringLiteral("Im Sport ist # mit Freude dabei; er hält sich an Regeln, auch wenn es "
                       "ihm schwerfällt zu verlieren."),
        QStringLiteral("Ihre Aufgaben im Klassendienst erfüllt sie zuverlässig, und ihr "
                       "Ordnungssinn ist vorbildlich."),
    };
    return list;
}

// A section text of exactly 1275 characters made from the sentences above,
// starting at a different sentence for every section and pupil.
QString sectionText(int seed) {
    const QStringList& list = sentences();
    QString text;
    for (int i = seed; text.size() < Breite::Abschnittstext; ++i) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += list[i % list.size()];
    }
    return text.left(Breite::Abschnittstext);
}

TKlasse fullFolder() {
    static const QStringList names = {QStringLiteral("Anna"),       QStringLiteral("Klaus"),
                                      QStringLiteral("Max (Maxi)"), QStringLiteral("Lena"),
                                      QStringLiteral("Jonas"),      QStringLiteral("Anna Lena"),
                                      QStringLiteral("Paul"),       QStringLiteral("Sophie")};
    TKlasse klasse;
    klasse.Daten.SchuelerAnzahl = kMaxSchueler;
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        TKindMem& kind = klasse.Kinder[slot];
        kind.Belegt = 1;
        kind.Vorname = names[slot % names.size()];
        kind.Nachname = QStringLiteral("Muster");
        kind.Weiblich = slot % 2;
        for (int k = 0; k < kAbschnitte; ++k)
            kind.Abschnitte[k].Text = sectionText(slot * 3 + k);
    }
    return klasse;
}

// One pass of ApplyNameAndPronouns over all 320 texts of the folder, as the
// script editor and printing do.
void BM_ApplyNameAndPronounsFullFolder(benchmark::State& state) {
    const TKlasse klasse = fullFolder();
    qsizetype characters = 0;
    for (auto _ : state) {
        characters = 0;
        for (int slot = 1; slot <= kMaxSchueler; ++slot) {
            const TKindMem& kind = klasse.Kinder[slot];
            for (const TBewertungMem& abschnitt : kind.Abschnitte) {
                const QString result =
                    ApplyNameAndPronouns(abschnitt.Text, kind.Vorname, kind.Weiblich != 0);
                characters += result.size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
    state.counters["texts"] = kMaxSchueler * kAbschnitte;
    state.counters["chars"] = double(characters);
}
BENCHMARK(BM_ApplyNameAndPronounsFullFolder)->Unit(benchmark::kMillisecond);

// The same pass over texts that were already written for their pupils, as
// when printing or the script editor passes a finished folder once more.
void BM_ApplyNameAndPronounsFinishedFolder(benchmark::State& state) {
    TKlasse klasse = fullFolder();
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        TKindMem& kind = klasse.Kinder[slot];
        for (TBewertungMem& abschnitt : kind.Abschnitte)
            abschnitt.Text = ApplyNameAndPronouns(abschnitt.Text, kind.Vorname, kind.Weiblich != 0);
    }
    for (auto _ : state) {
        qsizetype characters = 0;
        for (int slot = 1; slot <= kMaxSchueler; ++slot) {
            const TKindMem& kind = klasse.Kinder[slot];
            for (const TBewertungMem& abschnitt : kind.Abschnitte) {
                characters +=
                    ApplyNameAndPronouns(abschnitt.Text, kind.Vorname, kind.Weiblich != 0).size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_ApplyNameAndPronounsFinishedFolder)->Unit(benchmark::kMillisecond);

// NormalizePunctuation over the same texts, as the format check does.
void BM_NormalizePunctuationFullFolder(benchmark::State& state) {
    const TKlasse klasse = fullFolder();
    for (auto _ : state) {
        qsizetype characters = 0;
        for (int slot = 1; slot <= kMaxSchueler; ++slot) {
            for (const TBewertungMem& abschnitt : klasse.Kinder[slot].Abschnitte)
                characters += NormalizePunctuation(abschnitt.Text).size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_NormalizePunctuationFullFolder)->Unit(benchmark::kMillisecond);

// ReplaceAll on one text where every replacement shares a blank with the
// next occurrence, so the general (rescanning) path runs.
void BM_ReplaceAllSharedBlanks(benchmark::State& state) {
    QString text;
    while (text.size() < Breite::Abschnittstext)
        text += QStringLiteral(" er");
    text += QLatin1Char(' ');
    for (auto _ : state)
        benchmark::DoNotOptimize(ReplaceAll(text, QStringLiteral(" er "), QStringLiteral(" sie ")));
}
BENCHMARK(BM_ReplaceAllSharedBlanks)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
