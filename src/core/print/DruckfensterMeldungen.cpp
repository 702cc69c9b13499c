/*
 * Builds the print window's questions and warnings as `Message` values, joining their lines with
 * `kCR` so that the window only shows them. Each builder returns a fresh message of a fixed kind:
 * confirmation, warning or error. `ausserhalbDesBlatts` checks a typed field position against the
 * A4 portrait size of the canvas. It lists each coordinate that lies beyond the sheet, converted
 * to cm, and returns nothing when none does.
 */
#include "core/print/DruckfensterMeldungen.h"

#include "core/classfolder/TKlasse.h"
#include "core/layout/Laengeneingabe.h"
#include "core/print/Canvas.h"

#include <QStringList>

namespace DruckfensterMeldungen {

Message layoutGeaendert() {
    return Message::confirmation(
        QStringLiteral("Die Positionen von Formularfeldern, bzw. Einstellungen die hierauf ") +
        kCR + QStringLiteral("Einfluß haben, wurden verändert.") + kCR + kCR +
        QStringLiteral("Möchten Sie diese Änderungen speichern ?"));
}

Message altesFormularSpeichern() {
    return Message::confirmation(QStringLiteral("Änderungen in altem Formular speichern ?"));
}

Message zusatztextGeaendert() {
    return Message::confirmation(
        QStringLiteral("Sie haben Änderungen im Zusatztext vorgenommen und diese nicht "
                       "gespeichert.") +
        kCR + kCR + QStringLiteral("Möchten Sie den Text jetzt speichern ?"));
}

Message nurA4() {
    const QChar q = QLatin1Char('"');
    // `q` puts straight quotes around the name of the printer-setup dialog.
    return Message::warning(QStringLiteral("Sie können mit dem Klassenpiloten ausschließlich") +
                            kCR + QStringLiteral("die Papiergröße Din A4 Hochformat verarbeiten.") +
                            kCR + kCR + QStringLiteral("Bitte wählen Sie im Dialog ") + q +
                            QStringLiteral("Drucker einrichten") + q + QStringLiteral(" die") +
                            kCR + QStringLiteral("Papiergröße Din A4 Hochformat."));
}

Message pfadZuLang() {
    // The limit in the text is taken from `Breite::Pfad`, so the message follows that constant.
    return Message::error(QStringLiteral("Der Pfad der Datei ist länger als ") +
                          QString::number(Breite::Pfad) +
                          QStringLiteral(" Zeichen und kann nicht gespeichert werden.") + kCR +
                          kCR + QStringLiteral("Bitte wählen Sie einen kürzeren Pfad."));
}

// Both tests are strict, so a value equal to the sheet width or height counts as on the sheet.
// Only the upper bounds are checked here.
std::optional<Message> ausserhalbDesBlatts(const QString& feld, qint32 x, qint32 y) {
    const qint32 kBreite = Canvas::kA4Portrait.width();
    const qint32 kHoehe = Canvas::kA4Portrait.height();
    const QChar q = QLatin1Char('"');
    QStringList zeilen;
    // Each coordinate adds its own line, so a position beyond the sheet in both directions lists
    // both lines in the warning.
    if (x > kBreite)
        zeilen << QStringLiteral("linker Rand ") + Laengeneingabe::zehntelmmZuCm(x) +
                      QStringLiteral(" cm (das Blatt ist ") +
                      Laengeneingabe::zehntelmmZuCm(kBreite) + QStringLiteral(" cm breit)");
    if (y > kHoehe)
        zeilen << QStringLiteral("oberer Rand ") + Laengeneingabe::zehntelmmZuCm(y) +
                      QStringLiteral(" cm (das Blatt ist ") +
                      Laengeneingabe::zehntelmmZuCm(kHoehe) + QStringLiteral(" cm hoch)");
    // When neither coordinate is beyond the sheet, no message is returned and the caller takes the
    // value.
    if (zeilen.isEmpty())
        return std::nullopt;
    return Message::warning(QStringLiteral("Die Position des Feldes ") + q + feld + q +
                            QStringLiteral(" liegt außerhalb des Din A4-Blattes:") + kCR +
                            zeilen.join(kCR) + kCR + kCR +
                            QStringLiteral("Dieser Wert wurde nicht übernommen. Bitte geben Sie "
                                           "die Position in cm vom linken und oberen Blattrand "
                                           "ein."));
}

} // namespace DruckfensterMeldungen
