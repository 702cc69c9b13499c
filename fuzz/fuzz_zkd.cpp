// Feeds arbitrary bytes to the class-folder reader and to the template
// reader. A folder they accept is written again: the class record must come
// back unchanged and every pupil must come back in class-list order.
#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/KlasseJson.h"
#include "core/common/Record.h"

#include <cstdint>
#include <cstdlib>

namespace {

void pruefeNeuGeschrieben(const KlasseFile::LeseErgebnis& ergebnis) {
    if (ergebnis.status == KlasseFile::Status::Damaged && !ergebnis.message)
        std::abort();
    if (ergebnis.status != KlasseFile::Status::Ok)
        return;
    const TKlasse& klasse = ergebnis.klasse;
    KlasseJson::toJson(klasse, ergebnis.passwort);

    KlasseFile::SchreibOptionen optionen;
    if (ergebnis.passwort.Flag != 0)
        optionen.passwort = ergebnis.passwort.Text;
    const KlasseFile::Kodiert kodiert = KlasseFile::kodieren(klasse, optionen);
    // Every text read from a file can be stored again.
    if (!kodiert.nichtSpeicherbar.isEmpty() ||
        kodiert.daten.size() != KlasseFile::dateiGroesse(kodiert.schueler))
        std::abort();

    const KlasseFile::LeseErgebnis wieder = KlasseFile::lesenAusDaten(
        kodiert.daten, QStringLiteral("fuzz.zkd"), optionen.passwort.value_or(QString()), {});
    if (wieder.status != KlasseFile::Status::Ok || !(wieder.klasse.Daten == klasse.Daten))
        std::abort();
    const QList<int> folge = KlasseFile::slotsInListenfolge(klasse, NamensFolge::NachnameVorname);
    for (int i = 0; i < folge.size(); ++i) {
        if (!(wieder.klasse.Kinder[i + 1] == klasse.Kinder[folge[i]]))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Open protected folders too: the start password is the stored one.
    const QString gespeichert = RecordReader(bytes.first(qMin<qsizetype>(bytes.size(), 48)))
                                    .string(KlasseFile::kKopfGroesse, 20);
    const KlasseFile::PasswortAbfrage abfrage = [](const QString&) {
        return std::optional<QString>(QStringLiteral("Lehrer"));
    };
    pruefeNeuGeschrieben(
        KlasseFile::lesenAusDaten(bytes, QStringLiteral("fuzz.zkd"), gespeichert, abfrage));
    pruefeNeuGeschrieben(KlasseFile::vorlageAusDaten(bytes, QStringLiteral("fuzz.zkd"), abfrage));
    return 0;
}
