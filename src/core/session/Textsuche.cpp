/*
 * Finds and replaces in the folder's section texts by keeping a cursor between calls: the section
 * m_abschnitt, the 0-based m_position after the last match, the pupil shown at the start
 * (m_gemerkt) and m_fertig. suchen and ersetzen go through beginnen, which stores the controls and
 * resets the cursor, then call schritt to advance it over the texts held by Sitzung. weitersuchen
 * calls schritt again with the kept text. ende shows the scope's message and sets m_fertig, which
 * stops the loop in ersetzen.
 */
#include "core/session/Textsuche.h"

#include "core/classfolder/SectionPages.h"
#include "core/session/Schuelerbearbeitung.h"
#include "core/session/Sitzung.h"

Textsuche::Textsuche(Schuelerbearbeitung& bearbeitung)
    : m_bearbeitung(bearbeitung)
    , m_sitzung(bearbeitung.sitzung()) {}

SearchScope Textsuche::bereich() const {
    return m_sitzung.settings().searchScope();
}

void Textsuche::setBereich(SearchScope bereich) {
    m_sitzung.settings().setSearchScope(bereich);
    m_position = 0;
}

void Textsuche::neuBeginnen() {
    m_position = 0;
    m_fertig = false;
}

// Sections are numbered 1..8 against 0-based arrays. istAbschnittsSeite is tested first, so a page
// that is not a section page never indexes AbschnittAktiv or Ueberschrift.
bool Textsuche::durchsuchbar(int abschnitt) const {
    const KlassenDaten& daten = m_sitzung.mappe().Klasse.Daten;
    return istAbschnittsSeite(abschnitt) && daten.AbschnittAktiv[size_t(abschnitt - 1)] &&
           !istZensurenUeberschrift(daten.Ueberschrift[size_t(abschnitt - 1)]);
}

bool Textsuche::beginnen(const TKindMem& ausFeldern, const QString& text, const QString& ersatz,
                         Suche::Optionen optionen) {
    if (std::optional<Message> nein = Suche::ablehnung(text)) {
        m_sitzung.rueckfrager().show(*nein, Rueckfrager::Button::Ok);
        return false;
    }
    if (!m_sitzung.hasFolder() || !m_bearbeitung.gezeigterSchueler())
        return false;
    // Storing first puts unsaved edits of the controls into the folder data that the search reads.
    m_bearbeitung.speichern(ausFeldern);
    m_suchtext = Suche::alsSuchtext(text, optionen.ganzesWort);
    m_ersatz = Suche::alsSuchtext(ersatz, optionen.ganzesWort);
    m_grossKlein = optionen.grossKlein;
    m_abschnitt = 1;
    m_position = 0;
    m_fertig = false;
    // In the folder scope the walk starts at the first slot of schuelerSlots(), and the slot shown
    // now is remembered so it can be shown again at the end.
    if (bereich() == SearchScope::Folder) {
        m_gemerkt = m_sitzung.gezeigterSlot();
        const QList<int> belegt = m_sitzung.mappe().Klasse.schuelerSlots();
        if (!belegt.isEmpty())
            m_bearbeitung.zeigen(belegt.first());
    }
    return true;
}

Textsuche::Schritt Textsuche::ende(const Auswahl& auswahl) {
    m_fertig = true;
    m_sitzung.rueckfrager().show(Suche::endeMeldung(bereich()), Rueckfrager::Button::Ok);
    return {Schritt::Ausgang::Ende, auswahl};
}

Textsuche::Schritt Textsuche::schritt() {
    if (m_suchtext.isEmpty() || !m_bearbeitung.gezeigterSchueler())
        return {};
    const TKlasse& klasse = m_sitzung.mappe().Klasse;

    // The text box scope searches only the open page's text and ignores m_abschnitt. For example,
    // "er" found at 5 gives start 5 and length 2, and the next search begins at 7.
    if (bereich() == SearchScope::TextBox) {
        const int seite = m_sitzung.seite();
        if (!istAbschnittsSeite(seite))
            return {};
        const int slot = m_sitzung.gezeigterSlot();
        const QString& text = klasse.Kinder[size_t(slot)].Abschnitte[size_t(seite - 1)].Text;
        const qsizetype p = Suche::finden(text, m_suchtext, m_position, m_grossKlein);
        if (p >= 0) {
            m_position = p + m_suchtext.size();
            return {Schritt::Ausgang::Gefunden, {slot, seite, int(p), int(m_suchtext.size())}};
        }
        // With no further match the position returns to 0, so the next F3 starts the box again.
        // The caret goes after the first character, or to 0 in an empty box.
        m_position = 0;
        return ende({slot, seite, text.isEmpty() ? 0 : 1, 0});
    }

    // Each pass returns, moves on to the next section, or shows a pupil with a larger slot, so the
    // loop ends. The slot is read anew each pass because zeigen changes the shown pupil.
    while (true) {
        const int slot = m_sitzung.gezeigterSlot();
        const int k = m_abschnitt;
        if (durchsuchbar(k)) {
            // Each searchable section is made the open page before it is searched, so the page
            // follows the search even where nothing is found.
            m_sitzung.setSeite(k);
            const QString& text = klasse.Kinder[size_t(slot)].Abschnitte[size_t(k - 1)].Text;
            const qsizetype p = Suche::finden(text, m_suchtext, m_position, m_grossKlein);
            if (p >= 0) {
                m_position = p + m_suchtext.size();
                return {Schritt::Ausgang::Gefunden, {slot, k, int(p), int(m_suchtext.size())}};
            }
        }
        m_position = 0;
        if (k < kAbschnitte) {
            m_abschnitt = k + 1;
            continue;
        }
        // After the last section the walk wraps to section 1. schritt does not look at m_fertig,
        // so a later F3 begins again with the pupil shown then.
        m_abschnitt = 1;
        if (bereich() == SearchScope::Pupil)
            return ende({slot, m_sitzung.seite(), 0, 0});
        // The next pupil in slot order, or back to the one shown at the start.
        int naechster = 0;
        // This takes the first slot in schuelerSlots() above the shown one. A value of 0 is no
        // slot and means the walk has passed the last pupil.
        for (const int s : klasse.schuelerSlots()) {
            if (s > slot) {
                naechster = s;
                break;
            }
        }
        if (naechster == 0) {
            if (m_gemerkt >= 1 && m_gemerkt <= kMaxSchueler)
                m_bearbeitung.zeigen(m_gemerkt);
            return ende({m_sitzung.gezeigterSlot(), m_sitzung.seite(), 0, 0});
        }
        m_bearbeitung.zeigen(naechster);
    }
}

Textsuche::Schritt Textsuche::suchen(const TKindMem& ausFeldern, const QString& text,
                                     Suche::Optionen optionen) {
    if (!beginnen(ausFeldern, text, QString(), optionen))
        return {};
    return schritt();
}

Textsuche::Schritt Textsuche::weitersuchen(const TKindMem& ausFeldern) {
    if (m_suchtext.isEmpty()) {
        m_sitzung.rueckfrager().show(*Suche::ablehnung(QString()), Rueckfrager::Button::Ok);
        return {};
    }
    if (!m_bearbeitung.gezeigterSchueler())
        return {};
    m_bearbeitung.speichern(ausFeldern);
    return schritt();
}

// Records a copy of the pupil's whole data as it stands now, with its slot and page. Called before
// a pupil's first replacement and after its last, it holds the before and after states.
void Textsuche::aufzeichnen(int slot, int seite) {
    TUndoBuf step;
    step.Schueler = slot;
    step.Seite = seite;
    step.Kind = m_sitzung.mappe().Klasse.Kinder[size_t(slot)];
    m_sitzung.undo().record(step);
    emit m_bearbeitung.undoGeaendert();
}

Textsuche::Ersetzung Textsuche::ersetzen(const TKindMem& ausFeldern, const QString& text,
                                         const QString& ersatz, Suche::Optionen optionen,
                                         const Bestaetigung& frage) {
    Ersetzung ergebnis;
    if (!beginnen(ausFeldern, text, ersatz, optionen))
        return ergebnis;
    bool alle = false;
    // The pupil whose replacements are being made and the page of its last
    // one: its step after is recorded when the run moves on or ends.
    int offen = 0;
    int offeneSeite = 0;
    Schritt s = schritt();
    while (!m_fertig && s.ausgang == Schritt::Ausgang::Gefunden) {
        const Antwort antwort = alle ? Antwort::Alle : frage(s.auswahl);
        if (antwort == Antwort::Abbruch) {
            ergebnis.abgebrochen = true;
            break;
        }
        if (antwort == Antwort::Nein) {
            s = schritt();
            continue;
        }
        alle = antwort == Antwort::Alle;
        const Auswahl& t = s.auswahl;
        // A match in another pupil first closes the previous pupil with its after step. It then
        // records the new pupil's before step and adds the slot to ergebnis.schueler.
        if (t.slot != offen) {
            if (offen)
                aufzeichnen(offen, offeneSeite);
            aufzeichnen(t.slot, t.seite);
            offen = t.slot;
            ergebnis.schueler.append(t.slot);
        }
        offeneSeite = t.seite;
        QString& box =
            m_sitzung.mappe().Klasse.Kinder[size_t(t.slot)].Abschnitte[size_t(t.seite - 1)].Text;
        box.replace(t.start, t.laenge, m_ersatz);
        // schritt set the position from the search text's length, so it is reset to just behind
        // the replacement. For example, "Schüler" (7) at 10 replaced by "Kind" (4) continues from
        // 14, not 17.
        m_position = t.start + m_ersatz.size();
        ++ergebnis.anzahl;
        m_sitzung.setMappeGeaendert(true);
        m_bearbeitung.meldeAenderung(t.slot);
        s = schritt();
    }
    // This is also reached after Abbruch, so the last changed pupil always gets its after step.
    if (offen)
        aufzeichnen(offen, offeneSeite);
    return ergebnis;
}
