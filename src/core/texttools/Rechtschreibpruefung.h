#pragma once
// One run of the spelling check over a complete copy of the class folder
// or of the text-block library, as the check dialogs show it: find the
// next unknown word, take it into the word list, ignore it for this run,
// replace it everywhere, stop. The copy and the word list change as the
// teacher answers; when the run ends (however it ends) the caller takes
// the copy back in place of its document and writes the word list.
//
// Each search starts again at the beginning of the document; words taken
// in or ignored are in the word list by then and are passed over.
//
// Class folder: slots 1..40 in use, sections 1..8 in use whose heading is
// not "Zensuren". Library: blocks 1..999 in use, each block's text tidied by
// NormalizePunctuation whenever the search passes it.

#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"
#include "core/textblocks/TBausteinFeld.h"
#include "core/texttools/Woerterbuch.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class Rechtschreibpruefung {
public:
    // Where the unknown word was found.
    struct Fund {
        int slot = 0;        // class folder: pupil slot 1..40
        int abschnitt = 0;   // class folder: section 1..8
        int baustein = 0;    // library: block 1..999
        QString titel;       // library: the block's name (Label4)
        QString text;        // the text holding the word (Memo1)
        QString wort;        // the unknown word (Label2, Edit1)
        qsizetype start = 0; // the word's first character in `text`
        bool operator==(const Fund&) const = default;
    };

    Rechtschreibpruefung(const TKlasse& mappe, const Woerterbuch& woerterbuch);
    Rechtschreibpruefung(const TBausteinFeld& bibliothek, const Woerterbuch& woerterbuch);

    // Searches from the beginning of the document for the next word the
    // word list does not know; it becomes the current word. Nothing when
    // the whole document was passed without one.
    std::optional<Fund> naechstes();
    const std::optional<Fund>& aktuell() const { return m_aktuell; }

    // "In &Wörterbuch aufnehmen": the current word goes into the word list.
    void aufnehmen();
    // "&Ignorieren": the current word goes into the word list for this run
    // (it is taken out again at the end) .
    void ignorieren();
    // "&Ersetzen": `ersatz` trimmed; empty does nothing (false). Else the
    // current word followed by a delimiter is replaced in every text of the
    // document and the replacement goes into the word list. A replacement
    // that the word list cannot hold is refused with the reason and nothing
    // is replaced.
    bool ersetzen(const QString& ersatz, std::optional<Message>* ablehnung = nullptr);
    // The closing clean-up: duplicates are reduced to one, and the ignored
    // words are taken out of the word list again.
    void abschliessen();

    // The information when no (further) unknown word was found.
    static Message keinWeiteresWort();

    const Woerterbuch& woerterbuch() const { return m_woerterbuch; }
    const QStringList& ignoriert() const { return m_ignoriert; }
    // The document copy as the run left it.
    bool istMappe() const { return std::holds_alternative<TKlasse>(m_dokument); }
    const TKlasse& mappe() const { return std::get<TKlasse>(m_dokument); }
    const TBausteinFeld& bibliothek() const { return std::get<TBausteinFeld>(m_dokument); }
    // Slots (class folder) or blocks (library) whose text a replacement
    // changed, each once.
    const QList<int>& geaendert() const { return m_geaendert; }

private:
    // Calls `f(text, fund)` for every text of the document in order, with
    // `fund` filled with the text's place; stops when `f` returns false.
    template <typename F> void jederText(F&& f);

    std::variant<TKlasse, TBausteinFeld> m_dokument;
    Woerterbuch m_woerterbuch;
    QStringList m_ignoriert;
    std::optional<Fund> m_aktuell;
    QList<int> m_geaendert;
};
