/*
 * Reads and writes the extra text file. Reading goes through Eingabedatei with the 1 MB limit and
 * rejects longer files, then decodes Windows-1252 and turns every line end into "\n". Writing
 * turns "\n" into CR LF, encodes, refuses characters that cannot be stored, creates the folder and
 * writes through Ausgabedatei. Every failure comes back as a message result rather than an
 * exception.
 */
#include "core/print/ZusatztextDatei.h"

#include "core/common/Ausgabedatei.h"
#include "core/common/Cp1252.h"
#include "core/common/Eingabedatei.h"

#include <QDir>
#include <QFileInfo>

namespace ZusatztextDatei {

namespace {
const QChar kQuote = QLatin1Char('"');
} // namespace

Leseergebnis<QString> lesen(QByteArrayView daten, const QString& /*pfad*/) {
    QString text = Cp1252::decode(daten);
    // CR LF must be replaced before a lone CR, or each CR LF would become two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Leseergebnis<QString>::gelesen(text);
}

Leseergebnis<QString> lesen(const QString& pfad) {
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(pfad, kHoechstens, Eingabedatei::Ueberlaenge::Abweisen);
    // A missing file gets its own message; every other read failure uses Eingabedatei's message.
    if (gelesen.fehler == Eingabedatei::Fehler::Fehlt) {
        return Leseergebnis<QString>::fehler(Message::error(
            QStringLiteral("Die Datei ") + pfad + QStringLiteral(" existiert nicht...") + kCR +
            kCR + QStringLiteral("Datei umbenannt oder Datenträger nicht verfügbar!")));
    }
    if (!gelesen.ok())
        return Leseergebnis<QString>::fehler(Eingabedatei::meldung(pfad, gelesen, kHoechstens));
    return lesen(gelesen.daten, pfad);
}

bool erkennt(QByteArrayView daten) {
    for (const char c : daten) {
        const quint8 b = quint8(c);
        // Bytes from 0x80 up are accepted, since Windows-1252 stores letters there; only C0
        // controls other than tab, LF and CR, and DEL, are rejected.
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F)
            return false;
    }
    return true;
}

QByteArray kodieren(const QString& text, QString* unencodable) {
    QString windows = text;
    windows.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Cp1252::encode(windows, unencodable);
}

Schreibergebnis schreiben(const QString& text, const QString& pfad) {
    QString unencodable;
    const QByteArray bytes = kodieren(text, &unencodable);
    if (!unencodable.isEmpty()) {
        return Schreibergebnis::fehler(Message::error(
            QStringLiteral("Diese Zeichen können in der Datei nicht gespeichert werden: ") +
            unencodable + kCR + kCR + QStringLiteral("Bitte ändern Sie den Zusatztext.")));
    }
    // The result of mkpath is not checked; a folder that could not be made shows up as a failure
    // to open.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    Ausgabedatei file(pfad);
    if (!file.oeffnen()) {
        // A path that is not a regular file gets Ausgabedatei's own message; any other open
        // failure gets the generic one.
        if (file.ursache() == Ausgabedatei::Ursache::KeineGewoehnlicheDatei)
            return Schreibergebnis::fehler(file.meldung(pfad));
        return Schreibergebnis::fehler(
            Message::error(QStringLiteral("Die Datei ") + kQuote + pfad + kQuote +
                           QStringLiteral(" kann nicht erzeugt werden !") + kCR +
                           QStringLiteral("Kein Datenträger, Datenträger schreibgeschützt oder "
                                          "voll...")));
    }
    // The || stops early, so abschliessen is not called after a failed write.
    if (!file.schreiben(bytes) || !file.abschliessen())
        return Schreibergebnis::fehler(file.meldung(pfad));
    return Schreibergebnis::geschrieben();
}

} // namespace ZusatztextDatei
