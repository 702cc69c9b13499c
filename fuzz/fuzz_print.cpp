// Fuzzes the print pipeline: a settings record, a form layout and a class
// folder taken from the input are printed in both modes, complete print and
// form print, onto the recording canvas. Whatever the numbers in the
// records, printing must neither crash nor overflow, and every report of
// the run is either printed or refused.
//
// Input: 2800 bytes of the settings record, 4272 bytes of the form layout,
// 15952 bytes of the class record, then up to two pupil records of 12328
// bytes; missing bytes are zeros. The folder is assembled as a file with an
// unprotected head, so the fuzzer need not find the shifted magic.
#include "core/classfolder/KlasseFile.h"
#include "core/common/Record.h"
#include "core/common/Waiter.h"
#include "core/layout/TFormularLayout.h"
#include "core/print/PrintRun.h"
#include "core/print/RecordingCanvas.h"
#include "core/settings/SettingsRecord.h"
#include "core/texttools/TTrennliste.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kHoechstensSchueler = 2;

QByteArray stueck(QByteArrayView& rest, qsizetype groesse) {
    QByteArray teil = rest.first(qMin(rest.size(), groesse)).toByteArray();
    rest = rest.sliced(teil.size());
    teil.resize(groesse, '\0');
    return teil;
}

QByteArray mappe(QByteArrayView& rest) {
    QByteArray datei(KlasseFile::kKopfGroesse, '\0');
    RecordWriter(datei).setShiftedString(0, 25, QStringLiteral("KBW-Zeugnis V1.0"));
    datei += QByteArray(KlasseFile::kPasswortGroesse, '\0');
    datei += stueck(rest, KlasseFile::kKlassenDatenGroesse);
    for (int i = 0; i < kHoechstensSchueler && !rest.isEmpty(); ++i) {
        datei += QByteArray(KlasseFile::kPasswortGroesse, '\0');
        datei += stueck(rest, KlasseFile::kKindGroesse);
    }
    return datei;
}

void drucke(const TKlasse& gelesen, const SettingsRecord& gelesenSetup,
            const TFormularLayout& layout, const TTrennliste& trennliste, bool komplett) {
    TKlasse klasse = gelesen;
    SettingsRecord settings = gelesenSetup;
    settings.setPrintOption(PrintOption::CompletePrint, komplett);
    settings.setPrintOption(PrintOption::MarkedOnly, false);
    settings.setPrintOption(PrintOption::ReleaseEach, false);

    RecordingCanvas canvas;
    ImmediateWaiter waiter;
    PrintRunCallbacks callbacks;
    callbacks.freigabe = [](const QString&) {
        return FreigabeAntwort::Alle;
    };
    callbacks.warnung = [](const Message&) {
        return true;
    };
    callbacks.meldung = [](const Message&) {
    };
    callbacks.abgebrochen = [] {
        return false;
    };
    PrintRun run(canvas, DruckZiel::PdfDatei, waiter, nullptr, callbacks);
    const NamensFolge folge = settings.namensFolge();
    PrintRunSetup setup{klasse,
                        settings,
                        &trennliste,
                        klasse.Daten.ZensurenAbschnitt != 0,
                        QStringLiteral("Zusatztext der Schule\nzweite Zeile"),
                        layout,
                        folge,
                        klassenlisteMitZaehlern(klasse, folge),
                        {}};
    const PrintRunResult result = run.run(setup);
    if (result.ausgang == PrintRunResult::Ausgang::Fertig &&
        result.gedruckt.size() + result.verweigert.size() > klasse.schuelerSlots().size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArrayView rest(reinterpret_cast<const char*>(data), qsizetype(size));
    const SettingsRecord settings = SettingsRecord::fromBytes(stueck(rest, SettingsRecord::kSize));
    const std::optional<TFormularLayout> layout =
        TFormularLayout::fromBytes(stueck(rest, TFormularLayout::kSize));
    if (!layout)
        std::abort(); // exactly kSize bytes always make a layout
    const QByteArray datei = mappe(rest);
    const KlasseFile::LeseErgebnis gelesen =
        KlasseFile::lesenAusDaten(datei, QStringLiteral("fuzz.zkd"), QString(), {});
    if (gelesen.status != KlasseFile::Status::Ok)
        return 0;

    TTrennliste trennliste;
    trennliste.setze(1, QStringLiteral("Klassengemeinschaft"),
                     QStringLiteral("Klas-sen-ge-mein-schaft"));
    drucke(gelesen.klasse, settings, *layout, trennliste, true);
    drucke(gelesen.klasse, settings, *layout, trennliste, false);
    return 0;
}
