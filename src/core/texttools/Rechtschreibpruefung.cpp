/*
 * Drives one spelling-check run over its own copy of a class folder or of the block library held
 * in a variant. jederText walks every searchable text of the copy in order and hands it to a
 * callback by reference. naechstes uses this walk to stop at the first unknown word, and ersetzen
 * uses it to rewrite every text. The current word set by naechstes is what aufnehmen, ignorieren
 * and ersetzen act on. Blocks and slots whose text changed collect in m_geaendert, and
 * abschliessen tidies the word list at the end.
 */
#include "core/texttools/Rechtschreibpruefung.h"

#include "core/textblocks/TextFunctions.h"
#include "core/texttools/Rechtschreibung.h"

// Both constructors copy the document into the variant, so the caller's document stays as it was
// while the run changes the copy.
Rechtschreibpruefung::Rechtschreibpruefung(const TKlasse& mappe, const Woerterbuch& woerterbuch)
    : m_dokument(mappe)
    , m_woerterbuch(woerterbuch) {}

Rechtschreibpruefung::Rechtschreibpruefung(const TBausteinFeld& bibliothek,
                                           const Woerterbuch& woerterbuch)
    : m_dokument(bibliothek)
    , m_woerterbuch(woerterbuch) {}

template <typename F> void Rechtschreibpruefung::jederText(F&& f) {
    if (TKlasse* klasse = std::get_if<TKlasse>(&m_dokument)) {
        for (const int slot : klasse->schuelerSlots()) {
            TKindMem& kind = klasse->Kinder[size_t(slot)];
            for (int k = 1; k <= kAbschnitte; ++k) {
                // Sections that are switched off, or whose heading marks them as grades, are
                // neither searched nor changed for any pupil.
                if (!klasse->Daten.AbschnittAktiv[size_t(k - 1)] ||
                    istZensurenUeberschrift(klasse->Daten.Ueberschrift[size_t(k - 1)]))
                    continue;
                Fund ort;
                ort.slot = slot;
                ort.abschnitt = k;
                // The text is passed by reference, so a callback that assigns to it changes the
                // document copy itself.
                if (!f(kind.Abschnitte[size_t(k - 1)].Text, ort))
                    return;
            }
        }
        return;
    }
    // Without a class folder the variant holds the library; blocks not in use are passed over.
    TBausteinFeld& feld = std::get<TBausteinFeld>(m_dokument);
    for (int nummer = 1; nummer <= kBausteinSlots; ++nummer) {
        TBausteinMem& block = feld.slot(nummer);
        if (!block.belegt())
            continue;
        Fund ort;
        ort.baustein = nummer;
        ort.titel = block.Name;
        if (!f(block.Text, ort))
            return;
    }
}

std::optional<Rechtschreibpruefung::Fund> Rechtschreibpruefung::naechstes() {
    // The current word is cleared first, so a search that finds nothing leaves no current word,
    // and aufnehmen and ignorieren then do nothing while ersetzen returns false.
    m_aktuell.reset();
    const bool bibliothek = !istMappe();
    jederText([&](QString& text, Fund& ort) {
        if (bibliothek) {
            // The library's blocks are tidied as the search passes them.
            QString tidy = NormalizePunctuation(text);
            if (tidy != text) {
                text = std::move(tidy);
                // Each block number is recorded only once, however often its text is tidied.
                if (!m_geaendert.contains(ort.baustein))
                    m_geaendert.append(ort.baustein);
            }
        }
        const std::optional<Rechtschreibung::Wortstelle> stelle =
            Rechtschreibung::erstesUnbekanntesWort(text, m_woerterbuch);
        if (!stelle)
            return true;
        // The text is copied after tidying, so start points into the text as it now stands in the
        // copy.
        ort.text = text;
        ort.wort = stelle->wort;
        ort.start = stelle->start;
        m_aktuell = ort;
        return false;
    });
    return m_aktuell;
}

void Rechtschreibpruefung::aufnehmen() {
    if (m_aktuell)
        m_woerterbuch.aufnehmen(m_aktuell->wort);
}

void Rechtschreibpruefung::ignorieren() {
    if (!m_aktuell)
        return;
    // Taking the word in keeps later searches of this run from stopping at it; m_ignoriert
    // remembers it so abschliessen can take it out again.
    m_woerterbuch.aufnehmen(m_aktuell->wort);
    m_ignoriert.append(m_aktuell->wort);
}

bool Rechtschreibpruefung::ersetzen(const QString& ersatz, std::optional<Message>* ablehnung) {
    const QString neu = ersatz.trimmed();
    if (!m_aktuell || neu.isEmpty())
        return false;
    // A refused replacement returns before any text is touched; the reason reaches the caller only
    // when a place for it was passed.
    if (std::optional<Message> nein = Woerterbuch::ablehnung(neu)) {
        if (ablehnung)
            *ablehnung = std::move(nein);
        return false;
    }
    const QString alt = m_aktuell->wort;
    jederText([&](QString& text, Fund& ort) {
        QString ersetzt = Rechtschreibung::wortErsetzen(text, alt, neu);
        if (ersetzt != text) {
            text = std::move(ersetzt);
            // In the class folder baustein stays 0, so the pupil slot is recorded; several changed
            // sections of one pupil record the slot once.
            const int nummer = ort.baustein ? ort.baustein : ort.slot;
            if (!m_geaendert.contains(nummer))
                m_geaendert.append(nummer);
        }
        return true;
    });
    // m_aktuell is left as it was; the next call to naechstes clears it and searches from the
    // start.
    m_woerterbuch.aufnehmen(neu);
    return true;
}

void Rechtschreibpruefung::abschliessen() {
    m_woerterbuch.doppelteEntfernen();
    for (const QString& wort : m_ignoriert)
        m_woerterbuch.entfernen(wort);
    m_aktuell.reset();
}

Message Rechtschreibpruefung::keinWeiteresWort() {
    return Message::information(
        QStringLiteral("Es wurde kein (weiteres) unbekanntes Wort gefunden."));
}
