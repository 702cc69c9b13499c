// Speed of find and replace, the format pass and the spelling check on a
// full class folder (40 pupils, eight sections of 1275 characters each) and
// a word list of 50,000 words.
#include "FullFolder.h"

#include "core/session/Schuelerbearbeitung.h"
#include "core/session/Sitzung.h"
#include "core/session/Textsuche.h"
#include "core/texttools/Formatpruefung.h"
#include "core/texttools/Rechtschreibpruefung.h"
#include "core/texttools/Rechtschreibung.h"
#include "core/texttools/WoerterbuchDatei.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Answers every message with OK and asks nothing.
class StillerRueckfrager : public Rueckfrager {
public:
    QString openFile(const FileRequest&) override { return {}; }
    QString saveFile(const FileRequest&) override { return {}; }
    std::optional<QString> password(const QString&) override { return std::nullopt; }

protected:
    Answer showMessage(const Message&, Buttons) override { return Answer::Ok; }
};

// 50,000 words: every word of the full folder and made-up German-looking
// words to fill up.
QStringList woerterliste() {
    const TKlasse klasse = FullFolder::build();
    QSet<QString> woerter;
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        for (const TBewertungMem& a : klasse.Kinder[size_t(slot)].Abschnitte) {
            for (const QString& w : Rechtschreibung::unbekannteWoerter(a.Text, Woerterbuch()))
                woerter.insert(w);
        }
    }
    static const char* silben[] = {
        "ver",   "ge",  "schul", "be",          "arb",  "eit",  "ung", "lich", "keit", "sam",
        "fleiß", "ig",  "lern",  "spiel",       "zeit", "haus", "auf", "ga",   "ben",  "heft",
        "rech",  "nen", "les",   "sch\xc3\xbc", "ler",  "in",   "en",  "ten",  "st",   "au"};
    constexpr int n = int(std::size(silben));
    for (int i = 0; woerter.size() < 50000; ++i) {
        QString w = QString::fromUtf8(silben[i % n]) + QString::fromUtf8(silben[(i / n) % n]) +
                    QString::fromUtf8(silben[(i / (n * n)) % n]) +
                    QString::fromUtf8(silben[(i / (n * n * n)) % n]);
        if (i % 3 == 0)
            w[0] = w[0].toUpper();
        woerter.insert(w);
    }
    return QStringList(woerter.begin(), woerter.end());
}

const Woerterbuch& woerterbuch() {
    static const Woerterbuch w(woerterliste());
    return w;
}

// One search step of the whole-folder scope that finds nothing: it passes
// every section of every pupil and ends with the message.
void BM_SuchschrittZeugnismappe(benchmark::State& state) {
    StillerRueckfrager fragen;
    Sitzung sitzung(fragen);
    sitzung.mappe().Klasse = FullFolder::build();
    sitzung.setHasFolder(true);
    Schuelerbearbeitung bearbeitung(sitzung);
    bearbeitung.zeigen(1);
    sitzung.setSeite(1);
    Textsuche suche(bearbeitung);
    suche.setBereich(SearchScope::Folder);
    const Suche::Optionen optionen{false, state.range(0) != 0};
    for (auto _ : state) {
        const Textsuche::Schritt s =
            suche.suchen(*bearbeitung.gezeigterSchueler(), QStringLiteral("Kaugummi"), optionen);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SuchschrittZeugnismappe)
    ->ArgName("grossKlein")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The whole format pass over a folder whose texts are all untidy.
void BM_FormatpassZeugnismappe(benchmark::State& state) {
    TKlasse vorlage = FullFolder::build();
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        for (TBewertungMem& a : vorlage.Kinder[size_t(slot)].Abschnitte)
            a.Text = a.Text.replace(QStringLiteral(". "), QStringLiteral(".  ")).left(1275);
    }
    for (auto _ : state) {
        TKlasse klasse = vorlage;
        benchmark::DoNotOptimize(Formatpruefung::formatieren(klasse, NamensFolge::NachnameVorname));
    }
}
BENCHMARK(BM_FormatpassZeugnismappe)->Unit(benchmark::kMillisecond);

// The walk to the next unknown word, which stands at the very end of the
// folder, so every word of the folder is looked up first.
void BM_RechtschreibungNaechstesWort(benchmark::State& state) {
    TKlasse klasse = FullFolder::build();
    QString& letzter = klasse.Kinder[kMaxSchueler].Abschnitte[kAbschnitte - 1].Text;
    letzter =
        letzter.left(letzter.lastIndexOf(QLatin1Char(' '), 1264)) + QStringLiteral(" Kaugummi.");
    Rechtschreibpruefung lauf(klasse, woerterbuch());
    for (auto _ : state) {
        const std::optional<Rechtschreibpruefung::Fund> fund = lauf.naechstes();
        if (!fund || fund->wort != QLatin1String("Kaugummi"))
            state.SkipWithError("unerwartetes Ergebnis");
        benchmark::DoNotOptimize(fund);
    }
    state.counters["woerter"] = woerterbuch().anzahl();
}
BENCHMARK(BM_RechtschreibungNaechstesWort)->Unit(benchmark::kMillisecond);

// Reading "Wörterbuch.txt" of 50,000 words from disk.
void BM_WoerterbuchLaden(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pfad = WoerterbuchDatei::pfad(dir.path());
    if (!WoerterbuchDatei::schreiben(woerterbuch(), pfad).ok)
        state.SkipWithError("nicht geschrieben");
    for (auto _ : state) {
        const Leseergebnis<Woerterbuch> r = WoerterbuchDatei::lesen(pfad);
        if (!r.ok() || r.dokument->anzahl() != woerterbuch().anzahl())
            state.SkipWithError("nicht gelesen");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_WoerterbuchLaden)->Unit(benchmark::kMillisecond);

// Writing it (German order), for comparison; not a goal.
void BM_WoerterbuchSchreiben(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WoerterbuchDatei::kodieren(woerterbuch()));
}
BENCHMARK(BM_WoerterbuchSchreiben)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
