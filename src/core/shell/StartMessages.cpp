/*
 * Builds the start-up and closing texts as fresh Message values on each call, joining lines with
 * kCR. Only the screen warning depends on input, the measured screen size; the save questions are
 * confirmations and the rest are warnings. Nothing here keeps state, and showing the messages is
 * left to the caller.
 */
#include "core/shell/StartMessages.h"

namespace StartMessages {

Message screenWarning(const QSize& screen) {
    // kCR is wrapped in a QString once, so every concatenation below yields a QString.
    const QString cr(kCR);
    return Message::warning(
        QStringLiteral("Die Systemvoraussetzungen werden nicht erfüllt !") + cr + cr +
        QStringLiteral("Um mit dem Klassenpiloten normal arbeiten zu können, benötigen") + cr +
        QStringLiteral("Sie mindestens eine Bildschirmauflösung von 800 x 600 Bildpunkten.") + cr +
        QStringLiteral("Die eingestellte Bildschirmauflösung beträgt jedoch nur ") +
        QString::number(screen.width()) + QStringLiteral(" x ") + QString::number(screen.height()) +
        QStringLiteral(".") + cr + cr +
        QStringLiteral(
            "In dieser Auflösung ist nur ein eingeschränktes Arbeiten und Drucken möglich.") +
        cr + QStringLiteral("Möchten Sie den Klassenpiloten trotzdem starten ?"));
}

// Unlike the other functions this returns bare text rather than a Message, for the caller to place
// in its own dialog.
QString passwordLine() {
    return QStringLiteral("Dieses Programm ist durch ein Passwort geschützt! ");
}

Message wrongPassword() {
    return Message::warning(
        QStringLiteral("Falsches Passwort: Bitte wiederholen Sie die Eingabe..."));
}

Message accessDenied() {
    const QString cr(kCR);
    return Message::warning(
        QStringLiteral("Sie haben wiederholt ein falsches Passwort eingegeben.") + cr + cr +
        QStringLiteral("Der Zugang muss Ihnen daher leider verweigert werden..."));
}

Message closeWithLock() {
    const QString cr(kCR);
    Message message = Message::warning(
        QStringLiteral("Die Zugangsbeschränkung durch ein Passwort ist aktiv !") + cr + cr +
        QStringLiteral("Bitte beachten Sie, dass der Klassenpilot nur mit") + cr +
        QStringLiteral("dem gültigen Passwort wieder gestartet werden kann !") + cr + cr +
        QStringLiteral("Möchten Sie das Programm jetzt beenden ?"));
    // The help topic is set on the built message; among these messages only this one carries a
    // help topic.
    message.helpTopic = QStringLiteral("316");
    return message;
}

Message closeQuestion() {
    return Message::confirmation(
        QStringLiteral("Möchten Sie den Klassenpiloten wirklich beenden ?"));
}

Message saveFolderQuestion() {
    return Message::confirmation(QStringLiteral("Die Änderungen in der Zeugnismappe speichern ?"));
}

Message openSaveQuestion() {
    // The question before opening another folder reads "im" where the others say "in".
    return Message::confirmation(QStringLiteral("Die Änderungen im der Zeugnismappe speichern ?"));
}

} // namespace StartMessages
