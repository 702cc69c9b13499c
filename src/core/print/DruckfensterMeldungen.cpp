#include "core/print/DruckfensterMeldungen.h"

#include "core/classfolder/TKlasse.h"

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
    return Message::warning(QStringLiteral("Sie können mit dem Klassenpiloten ausschließlich") +
                            kCR + QStringLiteral("die Papiergröße Din A4 Hochformat verarbeiten.") +
                            kCR + kCR + QStringLiteral("Bitte wählen Sie im Dialog ") + q +
                            QStringLiteral("Drucker einrichten") + q + QStringLiteral(" die") +
                            kCR + QStringLiteral("Papiergröße Din A4 Hochformat."));
}

Message pfadZuLang() {
    return Message::error(QStringLiteral("Der Pfad der Datei ist länger als ") +
                          QString::number(Breite::Pfad) +
                          QStringLiteral(" Zeichen und kann nicht gespeichert werden.") + kCR +
                          kCR + QStringLiteral("Bitte wählen Sie einen kürzeren Pfad."));
}

} // namespace DruckfensterMeldungen
