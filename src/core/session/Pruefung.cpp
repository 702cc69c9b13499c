/*
 * Runs the format pass and the spelling walks for a Schuelerbearbeitung and its Sitzung. The
 * format pass stores the shown pupil, tidies the class in place and asks the editor to reload.
 * Each spelling walk reads the word list and builds a Rechtschreibpruefung over the class or the
 * library field. It hands this to the shared loop laufen, which asks the caller's Frage at each
 * find. Afterwards the walk's document is copied back, and the matching modified flag set, only
 * when it differs from the open one.
 */
#include "core/session/Pruefung.h"

#include "core/session/Schuelerbearbeitung.h"
#include "core/session/Sitzung.h"
#include "core/texttools/Formatpruefung.h"
#include "core/texttools/WoerterbuchDatei.h"

namespace {

// The word list to start with, and whether the file may be written at the end.
std::pair<Woerterbuch, bool> woerterbuchLesen(const QString& pfad, Rueckfrager& rueckfrager) {
    // A failed read gives an empty list and false, so laufen later leaves the file on disk
    // untouched instead of writing the empty list plus the words taken during the walk.
    const Leseergebnis<Woerterbuch> gelesen = WoerterbuchDatei::lesen(pfad);
    if (gelesen.ok())
        return {*gelesen.dokument, true};
    if (gelesen.meldung)
        rueckfrager.show(*gelesen.meldung);
    return {Woerterbuch(), false};
}

} // namespace

Pruefung::Pruefung(Schuelerbearbeitung& bearbeitung)
    : m_bearbeitung(bearbeitung)
    , m_sitzung(bearbeitung.sitzung()) {}

QList<int> Pruefung::formatieren(const TKindMem& ausFeldern) {
    // Without an open folder nothing is stored or tidied, and the empty list tells the caller that
    // no slot changed.
    if (!m_sitzung.hasFolder())
        return {};
    // The controls are written in first, so the pass also tidies what was just typed and nothing
    // typed is lost when the editor reloads.
    m_bearbeitung.speichern(ausFeldern);
    const QList<int> geaendert =
        Formatpruefung::formatieren(m_sitzung.mappe().Klasse, m_sitzung.settings().namensFolge());
    if (!geaendert.isEmpty()) {
        m_sitzung.setMappeGeaendert(true);
        // Slot 0 asks the editor to show its current pupil again, since any pupil may have
        // changed.
        m_bearbeitung.meldeAenderung(0);
    }
    return geaendert;
}

Pruefung::Ergebnis Pruefung::laufen(Rechtschreibpruefung& lauf, bool lesbar, const QString& pfad,
                                    const Frage& frage) {
    Ergebnis ergebnis;
    // naechstes gives nothing when no unknown word is left; every find counts in gefunden,
    // including the one at which the teacher cancels.
    while (const std::optional<Rechtschreibpruefung::Fund> fund = lauf.naechstes()) {
        ++ergebnis.gefunden;
        const Antwort antwort = frage(*fund);
        // Cancel leaves the loop at once, which skips the no-more-words message, but abschliessen
        // and writing the list below still happen.
        if (antwort.art == Antwort::Art::Abbrechen) {
            ergebnis.abgebrochen = true;
            break;
        }
        switch (antwort.art) {
        case Antwort::Art::Aufnehmen:
            lauf.aufnehmen();
            break;
        case Antwort::Art::Ignorieren:
            lauf.ignorieren();
            break;
        case Antwort::Art::Ersetzen: {
            std::optional<Message> ablehnung;
            // A refused replacement shows its reason when the walk gives one; a refusal without a
            // message passes silently.
            if (!lauf.ersetzen(antwort.ersatz, &ablehnung) && ablehnung)
                m_sitzung.rueckfrager().show(*ablehnung);
            break;
        }
        case Antwort::Art::Abbrechen:
            break;
        }
    }
    if (!ergebnis.abgebrochen)
        m_sitzung.rueckfrager().show(Rechtschreibpruefung::keinWeiteresWort());
    // abschliessen runs however the loop ended, and before the word list is taken for writing.
    lauf.abschliessen();
    if (lesbar) {
        // A write failure is both shown here and kept in meldung for the caller.
        const Schreibergebnis geschrieben = WoerterbuchDatei::schreiben(lauf.woerterbuch(), pfad);
        if (!geschrieben.ok && geschrieben.meldung) {
            ergebnis.meldung = geschrieben.meldung;
            m_sitzung.rueckfrager().show(*geschrieben.meldung);
        }
    }
    return ergebnis;
}

Pruefung::Ergebnis Pruefung::mappePruefen(const QString& woerterbuchPfad, const Frage& frage) {
    auto [woerterbuch, lesbar] = woerterbuchLesen(woerterbuchPfad, m_sitzung.rueckfrager());
    Rechtschreibpruefung lauf(m_sitzung.mappe().Klasse, woerterbuch);
    Ergebnis ergebnis = laufen(lauf, lesbar, woerterbuchPfad, frage);
    // For an unreadable list laufen left meldung empty, so the file is read again to hand the
    // caller the reason, which woerterbuchLesen already showed once.
    if (!lesbar && !ergebnis.meldung)
        ergebnis.meldung = WoerterbuchDatei::lesen(woerterbuchPfad).meldung;
    // The class is replaced and flagged only when the walk changed it, so a walk that only ignored
    // or took words leaves the modified flag as it was.
    if (!(lauf.mappe() == m_sitzung.mappe().Klasse)) {
        m_sitzung.mappe().Klasse = lauf.mappe();
        m_sitzung.setMappeGeaendert(true);
        m_bearbeitung.meldeAenderung(0);
    }
    return ergebnis;
}

Pruefung::Ergebnis Pruefung::bibliothekPruefen(const QString& woerterbuchPfad, const Frage& frage) {
    auto [woerterbuch, lesbar] = woerterbuchLesen(woerterbuchPfad, m_sitzung.rueckfrager());
    Rechtschreibpruefung lauf(m_sitzung.bibliothek().Feld, woerterbuch);
    Ergebnis ergebnis = laufen(lauf, lesbar, woerterbuchPfad, frage);
    if (!lesbar && !ergebnis.meldung)
        ergebnis.meldung = WoerterbuchDatei::lesen(woerterbuchPfad).meldung;
    // The library change goes to the library flag, and no pupil reload is announced.
    if (!(lauf.bibliothek() == m_sitzung.bibliothek().Feld)) {
        m_sitzung.bibliothek().Feld = lauf.bibliothek();
        m_sitzung.setBibliothekGeaendert(true);
    }
    return ergebnis;
}
