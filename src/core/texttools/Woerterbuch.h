#pragma once
// The teacher's own spelling word list ("Wörterbuch"): every word the
// teacher accepted, case-sensitive, duplicates allowed until the list is
// tidied. A word is known exactly when it is in the list character for
// character.
//
// In memory the words are kept in plain code-point order, so a look-up is
// a binary search with cheap comparisons (a spelling walk looks up every
// word of a class folder). The teacher sees the list, and the file holds
// it, in German dictionary order (woerter()).

#include "core/common/Message.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

class Woerterbuch {
public:
    Woerterbuch() = default;
    // The list of `woerter` in any order; every word is kept as it is given,
    // duplicates too.
    explicit Woerterbuch(const QStringList& woerter);

    // The word is in the list (exact, case-sensitive comparison).
    bool enthaelt(QStringView wort) const;
    int anzahl() const { return int(m_woerter.size()); }
    bool leer() const { return m_woerter.empty(); }

    // Why `wort` cannot go into the list: empty (after trimming blanks), a
    // line break in it, or a character Windows-1252 cannot store. Nothing
    // when it can.
    static std::optional<Message> ablehnung(const QString& wort);
    // Adds `wort` trimmed of blanks, also when it is already there. A word
    // that cannot be stored is refused with the reason and not added.
    std::optional<Message> aufnehmen(const QString& wort);
    // "Ein&fügen" of the word-list page: like aufnehmen(), but a word that is
    // already in the list (exact comparison) is not added a second time.
    std::optional<Message> einfuegen(const QString& wort);
    // "&Ändern": one entry `alt` becomes `neu` (trimmed of blanks); refused
    // like aufnehmen(), and nothing changes when `alt` is not in the list.
    std::optional<Message> aendern(const QString& alt, const QString& neu);
    // Removes every entry equal to `wort`; how many were removed.
    int entfernen(const QString& wort);
    void leeren() { m_woerter.clear(); }
    // Equal words are reduced to one.
    void doppelteEntfernen();

    // The words in German dictionary order (the order of the file and of the
    // list the teacher reads), duplicates included.
    QStringList woerter() const;

    bool operator==(const Woerterbuch&) const = default;

private:
    std::vector<QString> m_woerter; // code-point order
};
