/*
 * Reads and writes the form-layout file: a head holding a length-prefixed magic string, followed
 * by the raw layout record. lesen(path) loads the bytes through Eingabedatei and passes them to
 * lesen(bytes). That function checks the magic, then the size, and then builds the layout with
 * TFormularLayout::fromBytes. kodieren builds the same byte sequence that schreiben writes through
 * Ausgabedatei. Every failure ends as one of the German messages defined here or as a message from
 * the file classes.
 */
#include "core/layout/KpfFile.h"

#include "core/common/Ausgabedatei.h"
#include "core/common/Eingabedatei.h"
#include "core/common/Record.h"

#include <QDir>
#include <QFileInfo>

namespace KpfFile {

namespace {
constexpr QChar kQuote = u'"';
// kCR twice in a row puts a blank line between the two sentences of the read messages.
const QString kTwoBreaks = QString(kCR) + kCR;
} // namespace

QString magic() {
    return QStringLiteral("KBW-KPFormular V1.0");
}

Message cannotCreate(const QString& path) {
    // Only this message sets the path in quotes; the read messages show it bare.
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

bool erkennt(QByteArrayView kopf) {
    // The magic is a length-prefixed string of the head; a shorter head
    // holds whatever of it is there.
    const RecordReader reader(kopf.first(qMin(kopf.size(), qsizetype(kHeadSize))));
    // The reader covers at most the 26 head bytes, so a longer view never lets the length point
    // past the head.
    if (kopf.isEmpty())
        return false;
    const int length = reader.byte(0);
    // The length byte plus its text must fit both the bytes given and the head. A length byte of
    // 30 is refused even for a complete file.
    if (length + 1 > kopf.size() || length + 1 > kHeadSize)
        return false;
    return reader.string(0, length) == magic();
}

Leseergebnis<TFormularLayout> lesen(QByteArrayView daten, const QString& pfad) {
    // The magic is checked before the size, so a file of another kind is reported as no form file
    // even when its size is also wrong.
    if (!erkennt(daten))
        return Leseergebnis<TFormularLayout>::fehler(notAFormFile(pfad));
    // Any size other than head plus record counts as damaged. This includes the 4299 bytes read
    // from a file that is longer.
    if (daten.size() != kFileSize)
        return Leseergebnis<TFormularLayout>::fehler(cannotOpen(pfad));
    // After the size check, the slice behind the head is exactly the record size that fromBytes
    // demands.
    std::optional<TFormularLayout> layout = TFormularLayout::fromBytes(daten.sliced(kHeadSize));
    if (!layout)
        return Leseergebnis<TFormularLayout>::fehler(cannotOpen(pfad));
    return Leseergebnis<TFormularLayout>::gelesen(std::move(*layout));
}

Leseergebnis<TFormularLayout> lesen(const QString& pfad) {
    using Ergebnis = Leseergebnis<TFormularLayout>;
    // A default result carries neither a layout nor a message, so the caller shows nothing.
    if (pfad.isEmpty())
        return {};
    // One byte more than a layout file holds is enough to see a wrong size.
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(pfad, kFileSize + 1, Eingabedatei::Ueberlaenge::Abschneiden);
    switch (gelesen.fehler) {
    case Eingabedatei::Fehler::Keiner:
        return lesen(gelesen.daten, pfad);
    case Eingabedatei::Fehler::Fehlt:
        return Ergebnis::fehler(doesNotExist(pfad));
    case Eingabedatei::Fehler::KeineGewoehnlicheDatei:
    case Eingabedatei::Fehler::UngueltigerName:
        // These two causes get the wording of the input-file class, which is told the expected
        // size.
        return Ergebnis::fehler(Eingabedatei::meldung(pfad, gelesen, kFileSize));
    case Eingabedatei::Fehler::Ordner:
    case Eingabedatei::Fehler::ZuGross:
    case Eingabedatei::Fehler::NichtLesbar:
        // Folders, oversized and unreadable files fall through to the damaged-file message below.
        break;
    }
    return Ergebnis::fehler(cannotOpen(pfad));
}

QByteArray kodieren(const TFormularLayout& layout) {
    // The head starts as zeros, so the bytes after the magic are written as zeros. The magic goes
    // in with its own length as the prefix.
    QByteArray bytes(kHeadSize, '\0');
    RecordWriter(bytes).setString(0, magic().size(), magic());
    bytes += layout.bytes();
    return bytes;
}

Schreibergebnis schreiben(const TFormularLayout& layout, const QString& pfad) {
    if (pfad.isEmpty())
        return {};
    const QByteArray bytes = kodieren(layout);
    // Missing folders on the way to the file are created before it is opened.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    Ausgabedatei file(pfad);
    // A target that is not a regular file gets the output class's own message; any other open
    // failure is reported as a file that cannot be created.
    if (!file.oeffnen()) {
        return Schreibergebnis::fehler(
            file.ursache() == Ausgabedatei::Ursache::KeineGewoehnlicheDatei ? file.meldung(pfad)
                                                                            : cannotCreate(pfad));
    }
    // Because of the short-circuit, abschliessen is only called after a successful write. Either
    // failure reports the output class's message.
    if (!file.schreiben(bytes) || !file.abschliessen())
        return Schreibergebnis::fehler(file.meldung(pfad));
    return Schreibergebnis::geschrieben();
}

QString proposedFileName(const QString& folder) {
    const QDir dir(folder);
    // Counts upwards from 1 with no bound. With "Formular 1.kpf" and "Formular 2.kpf" present, the
    // result is "Formular 3.kpf" in that folder.
    for (int n = 1;; ++n) {
        const QString candidate = dir.filePath(QStringLiteral("Formular %1.kpf").arg(n));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace KpfFile
