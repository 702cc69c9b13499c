#pragma once
// Find and replace in the section texts of the open class folder, in one of
// three scopes kept with the settings: the text box of the open page, all
// texts of the shown pupil, or all texts of the folder.
//
// The search remembers where it stands (the section and the position after
// the last match), so "Suche wiederholen" (F3) goes on from there, also
// after the teacher changed pupil or page by hand: it then searches on in
// whatever box the scope designates. A walk through the folder visits the
// pupils in slot order and ends by showing again the pupil that was shown
// when the search began. The end of each scope is told with its
// information message, which also ends a replacement run.
//
// Only the texts of sections in use are searched; a section headed
// "Zensuren" is the grade page and has no text to search. Every operation
// is handed the shown pupil as the editor's controls hold it and stores it
// first.

#include "core/texttools/Suche.h"

#include <QList>

#include <functional>
#include <optional>

class Schuelerbearbeitung;
class Sitzung;
struct TKindMem;

class Textsuche {
public:
    // What the search shows: the pupil, the page and the selection in its
    // text box (start 0-based; length 0: only the caret at start).
    struct Auswahl {
        int slot = 0;
        int seite = 0;
        int start = 0;
        int laenge = 0;
        bool operator==(const Auswahl&) const = default;
    };
    struct Schritt {
        enum class Ausgang {
            Gefunden, // `auswahl` is the match
            Ende,     // the scope was run through; the message was shown
            Nichts,   // nothing to search (no pupil, no section page, no text)
        };
        Ausgang ausgang = Ausgang::Nichts;
        // Gefunden: the match. Ende: the pupil and page shown now; in the
        // text box scope the caret after the box's first character.
        Auswahl auswahl;
        bool operator==(const Schritt&) const = default;
    };

    // The answers of the confirmation window "Ersetzen".
    enum class Antwort { Ja, Nein, Abbruch, Alle };
    // Asked for every match until "Alle" is answered; the match has been
    // shown (pupil and page) before.
    using Bestaetigung = std::function<Antwort(const Auswahl& treffer)>;

    struct Ersetzung {
        int anzahl = 0;           // replacements made
        QList<int> schueler;      // slots whose texts changed, in order
        bool abgebrochen = false; // "Abbruch" (or the window closed)
        bool operator==(const Ersetzung&) const = default;
    };

    explicit Textsuche(Schuelerbearbeitung& bearbeitung);

    // The scope, from the settings; changing it starts the next search at
    // the beginning of the box.
    SearchScope bereich() const;
    void setBereich(SearchScope bereich);

    // "S&uchen..." and "&Ersetzen...": the next search starts at the
    // beginning of the box and is not finished.
    void neuBeginnen();

    // Find next in the find dialog: takes the text and options and runs a
    // search step; in the folder scope from the first pupil on.
    Schritt suchen(const TKindMem& ausFeldern, const QString& text, Suche::Optionen optionen);
    // "Suche &wiederholen" (F3): one more search step with the text used.
    Schritt weitersuchen(const TKindMem& ausFeldern);
    // Replace (or replace all) in the replace dialog: every match is shown
    // and `frage` answers it; "Ja" and "Alle" replace it, "Alle" also every
    // later one without asking. The search goes on behind the inserted
    // replacement, so a replacement that contains the search text is not
    // found again. Each pupil changed gets an undo step before its first
    // replacement and one after its last.
    Ersetzung ersetzen(const TKindMem& ausFeldern, const QString& text, const QString& ersatz,
                       Suche::Optionen optionen, const Bestaetigung& frage);

    // The search state, for the window and for tests.
    const QString& suchtext() const { return m_suchtext; }
    int position() const { return int(m_position) + 1; } // 1-based
    int abschnitt() const { return m_abschnitt; }
    int gemerkterSchueler() const { return m_gemerkt; }
    bool fertig() const { return m_fertig; }

private:
    bool beginnen(const TKindMem& ausFeldern, const QString& text, const QString& ersatz,
                  Suche::Optionen optionen);
    Schritt schritt();
    bool durchsuchbar(int abschnitt) const;
    Schritt ende(const Auswahl& auswahl);
    void aufzeichnen(int slot, int seite);

    Schuelerbearbeitung& m_bearbeitung;
    Sitzung& m_sitzung;
    QString m_suchtext;
    QString m_ersatz;
    bool m_grossKlein = false;
    qsizetype m_position = 0; // 0-based start of the next search in the box
    int m_abschnitt = 1;
    int m_gemerkt = 0;
    bool m_fertig = false;
};
