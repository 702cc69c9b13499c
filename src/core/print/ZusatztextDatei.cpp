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

Gelesen lesen(const QString& path) {
    Gelesen result;
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(path, kHoechstens, Eingabedatei::Ueberlaenge::Abweisen);
    if (gelesen.fehler == Eingabedatei::Fehler::Fehlt) {
        result.message = Message::error(
            QStringLiteral("Die Datei ") + path + QStringLiteral(" existiert nicht...") + kCR +
            kCR + QStringLiteral("Datei umbenannt oder Datenträger nicht verfügbar!"));
        return result;
    }
    if (!gelesen.ok()) {
        result.message = Eingabedatei::meldung(path, gelesen, kHoechstens);
        return result;
    }
    QString text = Cp1252::decode(gelesen.daten);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    result.text = text;
    return result;
}

std::optional<Message> schreiben(const QString& path, const QString& text) {
    QString unencodable;
    QString windows = text;
    windows.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = Cp1252::encode(windows, &unencodable);
    if (!unencodable.isEmpty()) {
        return Message::error(
            QStringLiteral("Diese Zeichen können in der Datei nicht gespeichert werden: ") +
            unencodable + kCR + kCR + QStringLiteral("Bitte ändern Sie den Zusatztext."));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    Ausgabedatei file(path);
    if (!file.oeffnen()) {
        if (file.ursache() == Ausgabedatei::Ursache::KeineGewoehnlicheDatei)
            return file.meldung(path);
        return Message::error(QStringLiteral("Die Datei ") + kQuote + path + kQuote +
                              QStringLiteral(" kann nicht erzeugt werden !") + kCR +
                              QStringLiteral("Kein Datenträger, Datenträger schreibgeschützt oder "
                                             "voll..."));
    }
    if (!file.schreiben(bytes) || !file.abschliessen())
        return file.meldung(path);
    return std::nullopt;
}

} // namespace ZusatztextDatei
