#include "core/layout/KpfFile.h"

#include "core/common/Ausgabedatei.h"
#include "core/common/Eingabedatei.h"
#include "core/common/Record.h"

#include <QDir>
#include <QFileInfo>

namespace KpfFile {

namespace {
constexpr QChar kQuote = u'"';
const QString kTwoBreaks = QString(kCR) + kCR;
} // namespace

QString magic() {
    return QStringLiteral("KBW-KPFormular V1.0");
}

Message cannotCreate(const QString& path) {
    return Message::error(QStringLiteral("Die Datei ") + kQuote + path + kQuote +
                          QStringLiteral(" kann nicht erzeugt werden !") + kCR +
                          QStringLiteral("Kein Datenträger, Datenträger schreibgeschützt oder "
                                         "voll..."));
}

Message doesNotExist(const QString& path) {
    return Message::error(QStringLiteral("Die Datei ") + path +
                          QStringLiteral(" existiert nicht...") + kTwoBreaks +
                          QStringLiteral("Datei umbenannt oder Datenträger nicht verfügbar!"));
}

Message cannotOpen(const QString& path) {
    return Message::error(QStringLiteral("Kann die Datei ") + path +
                          QStringLiteral(" nicht öffnen...") + kTwoBreaks +
                          QStringLiteral("Die Datei hat falsches Format oder ist beschädigt!"));
}

Message notAFormFile(const QString& path) {
    return Message::error(QStringLiteral("Kann die Datei ") + path +
                          QStringLiteral(" nicht öffnen...") + kTwoBreaks +
                          QStringLiteral("Diese Datei ist keine Formulardatei des "
                                         "Klassenpiloten!"));
}

bool hasMagic(QByteArrayView head) {
    // The magic is a length-prefixed string of the head; a shorter head
    // holds whatever of it is there.
    const RecordReader reader(head.first(qMin(head.size(), qsizetype(kHeadSize))));
    if (head.isEmpty())
        return false;
    const int length = reader.byte(0);
    if (length + 1 > head.size() || length + 1 > kHeadSize)
        return false;
    return reader.string(0, length) == magic();
}

ReadResult parse(QByteArrayView bytes, const QString& path) {
    ReadResult result;
    if (!hasMagic(bytes)) {
        result.message = notAFormFile(path);
        return result;
    }
    if (bytes.size() != kFileSize) {
        result.message = cannotOpen(path);
        return result;
    }
    result.layout = TFormularLayout::fromBytes(bytes.sliced(kHeadSize));
    return result;
}

ReadResult read(const QString& path) {
    ReadResult result;
    if (path.isEmpty())
        return result;
    // One byte more than a layout file holds is enough to see a wrong size.
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(path, kFileSize + 1, Eingabedatei::Ueberlaenge::Abschneiden);
    switch (gelesen.fehler) {
    case Eingabedatei::Fehler::Keiner:
        return parse(gelesen.daten, path);
    case Eingabedatei::Fehler::Fehlt:
        result.message = doesNotExist(path);
        return result;
    case Eingabedatei::Fehler::KeineGewoehnlicheDatei:
    case Eingabedatei::Fehler::UngueltigerName:
        result.message = Eingabedatei::meldung(path, gelesen, kFileSize);
        return result;
    case Eingabedatei::Fehler::Ordner:
    case Eingabedatei::Fehler::ZuGross:
    case Eingabedatei::Fehler::NichtLesbar:
        break;
    }
    result.message = cannotOpen(path);
    return result;
}

QByteArray serialize(const TFormularLayout& layout) {
    QByteArray bytes(kHeadSize, '\0');
    RecordWriter(bytes).setString(0, magic().size(), magic());
    bytes += layout.bytes();
    return bytes;
}

WriteResult write(const QString& path, const TFormularLayout& layout) {
    WriteResult result;
    if (path.isEmpty())
        return result;
    const QByteArray bytes = serialize(layout);
    QDir().mkpath(QFileInfo(path).absolutePath());
    Ausgabedatei file(path);
    if (!file.oeffnen()) {
        result.message = file.ursache() == Ausgabedatei::Ursache::KeineGewoehnlicheDatei
                             ? file.meldung(path)
                             : cannotCreate(path);
        return result;
    }
    if (!file.schreiben(bytes) || !file.abschliessen()) {
        result.message = file.meldung(path);
        return result;
    }
    result.written = true;
    return result;
}

QString proposedFileName(const QString& folder) {
    const QDir dir(folder);
    for (int n = 1;; ++n) {
        const QString candidate = dir.filePath(QStringLiteral("Formular %1.kpf").arg(n));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace KpfFile
