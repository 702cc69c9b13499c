#include "core/texttools/LocalStrFile.h"

#include "core/common/Ausgabedatei.h"
#include "core/common/Eingabedatei.h"
#include "core/common/Record.h"

#include <QDir>
#include <QFileInfo>

namespace LocalStrFile {
namespace {

constexpr int kWort = 0;
constexpr int kTrennung = 51;

} // namespace

QString pfad(const QString& settingsDir) {
    return QDir(settingsDir).filePath(kDateiName);
}

ReadResult parse(QByteArrayView data, const QString& path) {
    ReadResult result;
    result.ok = true;
    const qsizetype saetze = qMin(data.size() / kSatzGroesse, qsizetype(kTrennEintraege));
    for (qsizetype i = 0; i < saetze; ++i) {
        const RecordReader satz(data.sliced(i * kSatzGroesse, kSatzGroesse));
        result.liste.setze(int(i) + 1, satz.string(kWort, kBreite),
                           satz.string(kTrennung, kBreite));
    }
    if (saetze < kTrennEintraege && data.size() % kSatzGroesse != 0) {
        result.message = Message::warning(
            QStringLiteral("Die Datei \"") + path + QStringLiteral("\" ist am Ende beschädigt.") +
            kCR + QStringLiteral("Die Silbentrennung enthält die ") + QString::number(saetze) +
            QStringLiteral(" vollständig gelesenen Einträge."));
    }
    return result;
}

ReadResult read(const QString& path) {
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(path, kLeseGrenze, Eingabedatei::Ueberlaenge::Abschneiden);
    if (gelesen.ok())
        return parse(gelesen.daten, path);
    ReadResult result;
    if (gelesen.fehler == Eingabedatei::Fehler::Fehlt) {
        result.ok = true;
        return result;
    }
    result.message = Message::error(
        QStringLiteral("Kann die Datei \"") + path + QStringLiteral("\" nicht lesen.") + kCR +
        Eingabedatei::grund(gelesen.fehler, kLeseGrenze) + kCR +
        QStringLiteral("Die Silbentrennung bleibt leer; die Datei wird nicht überschrieben."));
    return result;
}

QByteArray serialize(const TTrennliste& liste, QString* unencodable) {
    QByteArray data;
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

WriteResult write(const TTrennliste& liste, const QString& path) {
    WriteResult result;
    QString fehlend;
    const QByteArray data = serialize(liste, &fehlend);
    if (!fehlend.isEmpty()) {
        result.message = Message::error(
            QStringLiteral("Die Silbentrennung wurde nicht gespeichert.") + kCR +
            QStringLiteral("Diese Zeichen können in der Datei \"") + path +
            QStringLiteral("\" nicht gespeichert werden: ") + fehlend + kCR +
            QStringLiteral("Bitte ändern Sie die Einträge mit diesen Zeichen im Wörterbuch."));
        return result;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    Ausgabedatei file(path);
    if (!file.oeffnen() || !file.schreiben(data) || !file.abschliessen()) {
        result.message = file.meldung(path);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace LocalStrFile
