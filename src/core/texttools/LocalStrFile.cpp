/*
 * Reads and writes the hyphenation list as a headless run of fixed 102-byte records, one per
 * active entry. erkennt recognises the file by checking the two length-prefixed fields of every
 * whole record. lesen turns the records into entries 1, 2, 3 … and warns about a cut-off tail, and
 * kodieren packs the active entries back in entry order. schreiben encodes the whole list first
 * and touches the disk only when every character could be stored.
 */
#include "core/texttools/LocalStrFile.h"

#include "core/common/Ausgabedatei.h"
#include "core/common/Eingabedatei.h"
#include "core/common/Record.h"

#include <QDir>
#include <QFileInfo>

namespace LocalStrFile {
namespace {

// Field offsets in a record: the word's length byte is at 0 with its characters in bytes 1..50,
// and the hyphenated form's length byte is at 51 with its characters in bytes 52..101.
constexpr int kWort = 0;
constexpr int kTrennung = 51;

} // namespace

QString pfad(const QString& settingsDir) {
    return QDir(settingsDir).filePath(kDateiName);
}

bool erkennt(QByteArrayView daten) {
    // The file has no head: it is known by its records. Every record that
    // the bytes hold whole has a word and its hyphenated form, each 1 to 50
    // characters without control characters, which no head of the other
    // formats gives.
    const qsizetype saetze = qMin(daten.size() / kSatzGroesse, qsizetype(kTrennEintraege));
    if (saetze == 0)
        return false;
    for (qsizetype i = 0; i < saetze; ++i) {
        for (const int feld : {kWort, kTrennung}) {
            const qsizetype at = i * kSatzGroesse + feld;
            const int laenge = quint8(daten[at]);
            // An empty field is refused as well as one longer than 50, so with at most 50
            // characters the scan below stays inside its own record.
            if (laenge == 0 || laenge > kBreite)
                return false;
            for (qsizetype c = at + 1; c <= at + laenge; ++c) {
                if (quint8(daten[c]) < 0x20 || quint8(daten[c]) == 0x7F)
                    return false;
            }
        }
    }
    return true;
}

Leseergebnis<TTrennliste> lesen(QByteArrayView data, const QString& path) {
    Leseergebnis<TTrennliste> result;
    TTrennliste liste;
    // Only whole records are read, at most 999: 250 bytes give 2 records with 46 bytes left over.
    const qsizetype saetze = qMin(data.size() / kSatzGroesse, qsizetype(kTrennEintraege));
    for (qsizetype i = 0; i < saetze; ++i) {
        const RecordReader satz(data.sliced(i * kSatzGroesse, kSatzGroesse));
        liste.setze(int(i) + 1, satz.string(kWort, kBreite), satz.string(kTrennung, kBreite));
    }
    result.dokument = std::move(liste);
    // The warning comes only when the 999-record cap was not reached and bytes are left over; for
    // 250 bytes, 250 % 102 = 46, so two entries and the warning are returned. Bytes beyond the
    // 999th record are dropped without a message.
    if (saetze < kTrennEintraege && data.size() % kSatzGroesse != 0) {
        result.meldung = Message::warning(
            QStringLiteral("Die Datei \"") + path + QStringLiteral("\" ist am Ende beschädigt.") +
            kCR + QStringLiteral("Die Silbentrennung enthält die ") + QString::number(saetze) +
            QStringLiteral(" vollständig gelesenen Einträge."));
    }
    return result;
}

Leseergebnis<TTrennliste> lesen(const QString& path) {
    // Reading stops at kLeseGrenze (102 × 999 = 101898 bytes); a longer file is cut there rather
    // than refused.
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(path, kLeseGrenze, Eingabedatei::Ueberlaenge::Abschneiden);
    if (gelesen.ok())
        return lesen(gelesen.daten, path);
    // A missing file is not an error: it yields an empty list and no message.
    if (gelesen.fehler == Eingabedatei::Fehler::Fehlt)
        return Leseergebnis<TTrennliste>::gelesen(TTrennliste());
    return Leseergebnis<TTrennliste>::fehler(Message::error(
        QStringLiteral("Kann die Datei \"") + path + QStringLiteral("\" nicht lesen.") + kCR +
        Eingabedatei::grund(gelesen.fehler, kLeseGrenze) + kCR +
        QStringLiteral("Die Silbentrennung bleibt leer; die Datei wird nicht überschrieben.")));
}

QByteArray kodieren(const TTrennliste& liste, QString* unencodable) {
    QByteArray data;
    // Only active entries are written and gaps are not kept: with entries 3 and 7 active the file
    // holds two records, which lesen gives back as entries 1 and 2.
    data.reserve(qsizetype(kSatzGroesse) * liste.anzahlAktiv());
    for (int nummer = 1; nummer <= kTrennEintraege; ++nummer) {
        const TTrennEintrag& e = liste.eintrag(nummer);
        if (!e.aktiv())
            continue;
        QByteArray satz(kSatzGroesse, '\0');
        RecordWriter writer(satz);
        writer.setString(kWort, kBreite, e.Wort, unencodable);
        writer.setString(kTrennung, kBreite, e.Trennung, unencodable);
        data += satz;
    }
    return data;
}

Schreibergebnis schreiben(const TTrennliste& liste, const QString& path) {
    QString fehlend;
    const QByteArray data = kodieren(liste, &fehlend);
    // Any character that could not be encoded stops the write before the folder or the file is
    // touched.
    if (!fehlend.isEmpty()) {
        return Schreibergebnis::fehler(Message::error(
            QStringLiteral("Die Silbentrennung wurde nicht gespeichert.") + kCR +
            QStringLiteral("Diese Zeichen können in der Datei \"") + path +
            QStringLiteral("\" nicht gespeichert werden: ") + fehlend + kCR +
            QStringLiteral("Bitte ändern Sie die Einträge mit diesen Zeichen im Wörterbuch.")));
    }
    // The settings folder may not exist yet; mkpath creates it together with its parents.
    QDir().mkpath(QFileInfo(path).absolutePath());
    Ausgabedatei file(path);
    if (!file.oeffnen() || !file.schreiben(data) || !file.abschliessen())
        return Schreibergebnis::fehler(file.meldung(path));
    return Schreibergebnis::geschrieben();
}

} // namespace LocalStrFile
