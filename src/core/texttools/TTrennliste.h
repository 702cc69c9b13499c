#pragma once
// The hyphenation list: up to 999 words with their break points, filled by
// the teacher and used to break long words at line ends when printing.
// An entry counts only while its Aktiv flag is set; inactive entries hold
// empty strings. Entry numbers mean nothing beyond allocation (lowest free
// first).

#include <QString>
#include <QStringList>

#include <array>

inline constexpr int kTrennEintraege = 999;

struct TTrennEintrag {
    quint8 Aktiv = 0;
    QString Wort;     // the plain word ("Hausaufgabe")
    QString Trennung; // the hyphenated form ("Haus- auf- ga- be")

    bool aktiv() const { return Aktiv != 0; }
    void reset() { *this = TTrennEintrag(); }
    bool operator==(const TTrennEintrag&) const = default;
};

// What taking a word from a text did.
struct WortAufnahme {
    int eintrag = 0; // the entry that now holds the word; 0 when none was free
    QString ersatz;  // what replaces the selection in the text
};

class TTrennliste {
public:
    // Entries are numbered 1..999.
    TTrennEintrag& eintrag(int nummer) { return m_eintraege[size_t(nummer - 1)]; }
    const TTrennEintrag& eintrag(int nummer) const { return m_eintraege[size_t(nummer - 1)]; }

    void reset();
    int anzahlAktiv() const;
    // The lowest inactive entry, or 0 when all 999 are active.
    int ersterFreierEintrag() const;
    // The lowest active entry whose plain word equals `wort` exactly, or 0.
    int eintragMitWort(const QString& wort) const;

    // Makes entry `nummer` active with the given plain word and form.
    void setze(int nummer, const QString& wort, const QString& trennung);

    // The plain words of the active entries, in German dictionary order.
    QStringList sortierteWoerter() const;

    // Where several active entries hold the same plain word, all but the
    // highest-numbered one are made inactive. Returns how many were removed.
    int doppelteEntfernen();

    // Takes a word the teacher wrote with hyphens at its break points and
    // selected in a text ("Haus-auf-ga-be,"): the entry that already holds the
    // plain word gets the new form, else the lowest free entry. The selection
    // is then replaced by the word without its hyphens, its punctuation kept
    // ("Hausaufgabe,"). With all 999 entries holding other words nothing is
    // stored.
    WortAufnahme wortAufnehmen(const QString& auswahl);

    // `text` with every occurrence of each active entry's plain word, in entry
    // order, replaced by its hyphenated form (also inside longer words): the
    // preview of the break points in a section text.
    QString vorschau(const QString& text) const;

    // The position in `text` that stands where `vorschauPosition` stands in
    // vorschau(text): the longest start of `text` whose preview is not longer
    // than that position. A caret or selection in the preview keeps its place
    // in the real text when the preview ends.
    int textPosition(const QString& text, int vorschauPosition) const;

    bool operator==(const TTrennliste&) const = default;

private:
    std::array<TTrennEintrag, kTrennEintraege> m_eintraege{};
};
