#include "core/print/ZusatztextDatei.h"

#include "core/common/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ZusatztextDatei {

namespace {
const QChar kQuote = QLatin1Char('"');
// A text file far beyond any extra text is not read into the window.
constexpr qint64 kHoechstens = 1024 * 1024;
} // namespace

Gelesen lesen(const QString& path) {
    Gelesen result;
    if (!QFileInfo::exists(path)) {
        result.message = Message::error(
            QStringLiteral("Die Datei ") + path + QStringLiteral(" existiert nicht...") + kCR +
            kCR + QStringLiteral("Datei umbenannt oder Datenträger nicht verfügbar!"));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kHoechstens) {
        result.message = Message::error(QStringLiteral("Kann die Datei ") + path +
                                        QStringLiteral(" nicht öffnen...") + kCR + kCR +
                                        QStringLiteral("Die Datei ist keine Textdatei, zu groß "
                                                       "oder nicht lesbar!"));
        return result;
    }
    QString text = Cp1252::decode(file.readAll());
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return Message::error(QStringLiteral("Die Datei ") + kQuote + path + kQuote +
                              QStringLiteral(" kann nicht erzeugt werden !") + kCR +
                              QStringLiteral("Kein Datenträger, Datenträger schreibgeschützt oder "
                                             "voll..."));
    }
    return std::nullopt;
}

} // namespace ZusatztextDatei
