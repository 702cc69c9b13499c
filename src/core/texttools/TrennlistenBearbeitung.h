#pragma once
// What the dictionary dialog does to the hyphenation list on its page
// "Silbentrennung beim Drucken". The dialog works on a copy of the main
// window's list; the caller takes liste() back only when the dialog was
// accepted. Refusals come back as messages, questions go through a callback.

#include "core/common/Message.h"
#include "core/texttools/TTrennliste.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TrennlistenBearbeitung {
public:
    // Asks a question; true for Yes.
    using Frage = std::function<bool(const Message& frage)>;

    // Takes a copy of the list and, as the dialog opens, reduces entries
    // holding the same word to one. The first word of the sorted list
    // becomes the current entry.
    explicit TrennlistenBearbeitung(const TTrennliste& liste);

    const TTrennliste& liste() const { return m_liste; }

    // The sorted plain words the list box shows.
    QStringList woerter() const { return m_liste.sortierteWoerter(); }
    // "Trennwortliste (N Einträge)".
    QString ueberschrift() const;

    // Selecting a word of the list box makes its entry the current one.
    void waehle(const QString& wort);
    int aktuellerEintrag() const { return m_aktuell; }
    const TTrennEintrag* aktuell() const;

    // The hyphenated form stored for what was typed: a blank after every
    // inner hyphen, runs of blanks collapsed, trimmed.
    static QString trennform(const QString& eingabe);
    // The plain word of what was typed, shown as the teacher types.
    static QString klartext(const QString& eingabe);

    struct Ergebnis {
        bool geaendert = false;
        std::optional<Message> meldung;
    };

    // "Ein&fügen": stores the typed form in a new entry (or in the entry that
    // already holds its word), which becomes the current one.
    Ergebnis einfuegen(const QString& eingabe);
    // "&Ändern": stores the typed form in the current entry.
    Ergebnis aendern(const QString& eingabe);
    // "&Entfernen": after the question, removes every entry holding one of
    // the selected words.
    Ergebnis entfernen(const QStringList& markiert, const Frage& frage);
    // "&Liste löschen": after the question, empties all 999 entries.
    Ergebnis leeren(const Frage& frage);

private:
    void speichere(int nummer, const QString& eingabe);

    TTrennliste m_liste;
    int m_aktuell = 0;
};
