/*
 * Holds the text-level rules of find and replace. alsSuchtext turns the entered text into what is
 * searched, and finden looks for it in one text from a start index. ablehnung and endeMeldung
 * build the messages, each carrying the find-and-replace help topic.
 */
#include "core/texttools/Suche.h"

#include "core/classfolder/TKlasse.h"
#include "core/common/AsciiCase.h"

namespace Suche {

QString alsSuchtext(const QString& text, bool ganzesWort) {
    // With whole word, "Mathe" becomes " Mathe ", so "Mathe." and a text that starts with "Mathe"
    // are not found.
    return ganzesWort ? QLatin1Char(' ') + text + QLatin1Char(' ') : text;
}

qsizetype finden(QStringView text, QStringView suchtext, qsizetype ab, bool grossKlein) {
    // An empty search text or a start outside 0..text.size() gives -1 at once; a start equal to
    // the text's length is accepted.
    if (suchtext.isEmpty() || ab < 0 || ab > text.size())
        return -1;
    if (grossKlein)
        return text.indexOf(suchtext, ab, Qt::CaseSensitive);
    return AsciiCase::indexOf(text, suchtext, ab);
}

std::optional<Message> ablehnung(const QString& suchtext) {
    if (suchtext.isEmpty()) {
        Message m = Message::information(QStringLiteral("Bitte geben Sie einen Suchbegriff ein."));
        m.helpTopic = kHilfethema;
        return m;
    }
    // A search text longer than Breite::Abschnittstext could never occur in a section text, so it
    // is refused instead of searched for.
    if (suchtext.size() > Breite::Abschnittstext) {
        Message m = Message::information(
            QStringLiteral("Der Suchbegriff ist länger als ein Bewertungstext (höchstens %1 "
                           "Zeichen) und kann nicht gefunden werden.")
                .arg(Breite::Abschnittstext));
        m.helpTopic = kHilfethema;
        return m;
    }
    return std::nullopt;
}

Message endeMeldung(SearchScope bereich) {
    // Every end message starts with this line; the \r separates it from the scope's own sentence.
    const QString nicht = QStringLiteral("Der Suchbegriff wurde nicht gefunden.\r");
    QString text;
    switch (bereich) {
    case SearchScope::TextBox:
        text = nicht + QStringLiteral("Die Suche in der sichtbaren Textbox ist abgeschlossen !");
        break;
    case SearchScope::Pupil:
        text = nicht + QStringLiteral("Die Suche im Bewertungstext der Schülerin/des Schülers "
                                      "ist abgeschlossen !");
        break;
    case SearchScope::Folder:
        text = nicht + QStringLiteral("Die Suche in der Zeugnismappe ist abgeschlossen !");
        break;
    }
    Message m = Message::information(text);
    m.helpTopic = kHilfethema;
    return m;
}

} // namespace Suche
