/*
 * Decides the checks of the block-list commands and builds the messages they show. Each message is
 * a Message value that mitHilfe tags with a help topic before it is returned. The length checks
 * return an optional refusal, which is empty when the text may pass. The name checks trim a typed
 * name and look for a clash in a TBausteinFeld. Nothing here keeps state: the window shows the
 * returned message, reads the answer and calls the next rule.
 */
#include "core/textblocks/BausteinRegeln.h"

#include "core/textblocks/TextCommands.h"
#include "core/textblocks/TextFunctions.h"

namespace BausteinRegeln {
namespace {

// Takes the message by value and returns the tagged copy, so every builder below can wrap its
// Message::information or Message::confirmation call in one expression.
Message mitHilfe(Message message, const char* topic) {
    message.helpTopic = QString::fromLatin1(topic);
    return message;
}

} // namespace

std::optional<Message> zuKurzZumAblegen(const QString& memoText) {
    // The length is measured after trimming: "  ab  " has six characters but trims to two, which
    // is below kMindestLaenge of 4, so it is refused.
    if (memoText.trimmed().size() >= kMindestLaenge)
        return std::nullopt;
    return mitHilfe(Message::information(
                        QStringLiteral("Sie können keine leeren Textbausteine ablegen.") + kCR +
                        QStringLiteral("Bitte geben Sie in der mittleren Textbox einen Text ein.")),
                    "312");
}

std::optional<Message> zuKurzZumAendern(const QString& memoText) {
    // Unlike the storing check, this length is taken untrimmed, so "  ab  " passes with its six
    // characters.
    if (memoText.size() >= kMindestLaenge)
        return std::nullopt;
    return mitHilfe(
        Message::information(QStringLiteral("Der geänderte Textbausstein ist leer.") + kCR + kCR +
                             QStringLiteral("Sie können keine leeren Textbausteine in die rechte "
                                            "Liste einfügen.")),
        "313");
}

QString bereinigterName(const QString& eingabe) {
    return eingabe.trimmed();
}

Message keinNameFrage(Vorgang vorgang) {
    const QString anfang = QStringLiteral("Sie haben keinen Namen eingegeben.") + kCR + kCR;
    if (vorgang == Vorgang::Ablegen) {
        return mitHilfe(
            Message::confirmation(
                anfang +
                QStringLiteral("Wenn Sie den Textbaustein in die Liste einfügen möchten,") + kCR +
                QStringLiteral("müssen Sie einen Namen eingeben.") + kCR + kCR +
                QStringLiteral("Möchten Sie den Textbaustein in die Liste einfügen ?")),
            "313");
    }
    return mitHilfe(
        Message::confirmation(
            anfang + QStringLiteral("Wenn Sie den Textbaustein in der Liste ändern möchten,") +
            kCR + QStringLiteral("müssen Sie den alten Namen oder einen neuen Namen eingeben.") +
            kCR + kCR + QStringLiteral("Möchten Sie den Textbaustein in der Liste ändern ?")),
        "310");
}

int namensTraeger(const TBausteinFeld& feld, const QString& name, int ausser) {
    int traeger = 0;
    // The loop does not stop at a match, so with the name in slots 3 and 7 the result is 7. The
    // default ausser of 0 excludes no slot, because numbering starts at 1.
    for (int nummer = 1; nummer <= kBausteinSlots; ++nummer) {
        const TBausteinMem& mem = feld.slot(nummer);
        if (nummer != ausser && mem.belegt() && mem.Name == name)
            traeger = nummer;
    }
    return traeger;
}

Message nameVergebenMeldung(const QString& textDesTraegers, Vorgang vorgang) {
    // The help topic follows the command: 313 for storing and 310 for changing, as in
    // keinNameFrage.
    return mitHilfe(Message::information(QStringLiteral("Dieser Name wurde schon für den "
                                                        "Bausteintext \"") +
                                         textDesTraegers + QStringLiteral("\" verwendet.") + kCR +
                                         kCR +
                                         QStringLiteral("Bitte wählen Sie einen anderen Namen.")),
                    vorgang == Vorgang::Ablegen ? "313" : "310");
}

QString mitSatzende(const QString& text, bool satzendePruefen) {
    // Without the option the text is returned untouched, not even trimmed.
    return satzendePruefen ? EnsureSentenceEnd(text) : text;
}

QString mitPlatzhalter(const QString& text, const QString& vorname) {
    // A first name of blanks alone would turn every blank into "#".
    if (CleanFirstName(vorname).trimmed().isEmpty())
        return text;
    // Reached only with a name that is not blanks alone. AsTextbaustein repeats the same check and
    // then replaces every occurrence of the cleaned name with "#".
    return AsTextbaustein(text, vorname);
}

Message ungespeicherterBausteinFrage(bool blockliste) {
    const QString frage =
        blockliste ? QStringLiteral("Möchten Sie den neu angelegten Textbaustein in die rechte "
                                    "Liste aufnehmen (speichern) ?")
                   : QStringLiteral("Möchten Sie den neu angelegten Textbaustein in die rechte "
                                    "Liste aufnehmen ?");
    return mitHilfe(Message::confirmation(QStringLiteral("Sie haben einen neuen Textbaustein "
                                                         "erstellt und Text eingegeben.") +
                                          kCR + kCR + frage),
                    "313");
}

Message loeschenFrage() {
    return mitHilfe(Message::confirmation(QStringLiteral("Möchten Sie den oder die markierten "
                                                         "Textbausteine wirklich löschen ?")),
                    "311");
}

} // namespace BausteinRegeln
