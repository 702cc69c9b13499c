/*
 * Reads and writes the spelling word file. lesen(path) loads the bytes with a size limit, and
 * lesen(daten) decodes them and splits them into trimmed lines for Woerterbuch. schreiben()
 * encodes the list through kodieren() and refuses to write when any character would be lost, so a
 * stored word never comes back changed.
 */
#include "core/texttools/WoerterbuchDatei.h"

#include "core/common/Ausgabedatei.h"
#include "core/common/Cp1252.h"
#include "core/common/Eingabedatei.h"

#include <QDir>
#include <QFileInfo>

namespace WoerterbuchDatei {
QString pfad(const QString& settingsDir) {
    return QDir(settingsDir).filePath(kDateiName);
}

bool erkennt(QByteArrayView daten) {
    for (const char c : daten) {
        const quint8 b = quint8(c);
        // Only bytes below 0x20 are checked, so every byte from 0x20 to 0xFF passes.
        if (b < 0x20 && b != 9 && b != 10 && b != 13)
            return false;
    }
    return true;
}

Leseergebnis<Woerterbuch> lesen(QByteArrayView daten, const QString&) {
    const QString text = Cp1252::decode(daten);
    QStringList woerter;
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    // Running to i == n ends the last line even when the file has no line end after it. With CR
    // LF, the LF makes an empty line that the length check below skips.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text[i] != QChar(10) && text[i] != QChar(13))
            continue;
        qsizetype a = anfang;
        qsizetype e = i;
        while (a < e && text[a] == QLatin1Char(' '))
            ++a;
        while (e > a && text[e - 1] == QLatin1Char(' '))
            --e;
        if (e > a)
            woerter.append(text.sliced(a, e - a));
        anfang = i + 1;
    }
    return Leseergebnis<Woerterbuch>::gelesen(Woerterbuch(woerter));
}

Leseergebnis<Woerterbuch> lesen(const QString& path) {
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(path, kLeseGrenze, Eingabedatei::Ueberlaenge::Abweisen);
    if (gelesen.ok())
        return lesen(gelesen.daten, path);
    // A missing file is the normal first start, so it gives an empty list and no error.
    if (gelesen.fehler == Eingabedatei::Fehler::Fehlt)
        return Leseergebnis<Woerterbuch>::gelesen(Woerterbuch());
    return Leseergebnis<Woerterbuch>::fehler(Message::error(
        QStringLiteral("Kann die Datei \"") + path + QStringLiteral("\" nicht lesen.") + kCR +
        Eingabedatei::grund(gelesen.fehler, kLeseGrenze) + kCR +
        QStringLiteral("Das Wörterbuch bleibt leer; die Datei wird nicht überschrieben.")));
}

QByteArray kodieren(const Woerterbuch& woerterbuch, QString* unencodable) {
    QString text;
    for (const QString& wort : woerterbuch.woerter()) {
        text += wort;
        text += QStringLiteral("\r\n");
    }
    return Cp1252::encode(text, unencodable);
}

Schreibergebnis schreiben(const Woerterbuch& woerterbuch, const QString& path) {
    QString fehlend;
    const QByteArray data = kodieren(woerterbuch, &fehlend);
    // The whole write is refused when any character cannot be stored, so no word is saved in a
    // changed form.
    if (!fehlend.isEmpty()) {
        return Schreibergebnis::fehler(
            Message::error(QStringLiteral("Das Wörterbuch wurde nicht gespeichert.") + kCR +
                           QStringLiteral("Diese Zeichen können in der Datei \"") + path +
                           QStringLiteral("\" nicht gespeichert werden: ") + fehlend));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    Ausgabedatei file(path);
    // Each step runs only when the previous one succeeded; file.meldung() gives the reason for the
    // first failure.
    if (!file.oeffnen() || !file.schreiben(data) || !file.abschliessen())
        return Schreibergebnis::fehler(file.meldung(path));
    return Schreibergebnis::geschrieben();
}

} // namespace WoerterbuchDatei
