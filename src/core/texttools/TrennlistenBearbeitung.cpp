/*
 * Carries out the dictionary dialog's actions on a private copy of the hyphenation list and tracks
 * the current entry by number, where 0 means none. Each action first checks the typed input or the
 * selection, then normalises the input through trennform() and stores it through speichere().
 * Refusals and questions travel as Message values, and Ergebnis tells the dialog whether the list
 * changed.
 */
#include "core/texttools/TrennlistenBearbeitung.h"

#include "core/textblocks/TextFunctions.h"
#include "core/texttools/TrennText.h"

namespace {

Message leererEintrag() {
    return Message::information(
        QStringLiteral("Sie können keinen leeren Eintrag in die Liste einfügen."));
}

Message keinEintragMarkiert() {
    return Message::information(QStringLiteral("Es ist kein Eintrag zum Bearbeiten markiert..."));
}

} // namespace

TrennlistenBearbeitung::TrennlistenBearbeitung(const TTrennliste& liste)
    : m_liste(liste) {
    // Duplicates go before the first word is chosen, so the current entry is the only one holding
    // that word.
    m_liste.doppelteEntfernen();
    const QStringList alle = woerter();
    if (!alle.isEmpty())
        waehle(alle.first());
}

QString TrennlistenBearbeitung::ueberschrift() const {
    return QStringLiteral("Trennwortliste (") + QString::number(m_liste.anzahlAktiv()) +
           QStringLiteral(" Einträge)");
}

void TrennlistenBearbeitung::waehle(const QString& wort) {
    // A word that is not in the list gives entry 0, which leaves no current entry.
    m_aktuell = m_liste.eintragMitWort(wort);
}

const TTrennEintrag* TrennlistenBearbeitung::aktuell() const {
    // The returned pointer points into m_liste and is only valid while this object lives and holds
    // that entry.
    return m_aktuell ? &m_liste.eintrag(m_aktuell) : nullptr;
}

QString TrennlistenBearbeitung::trennform(const QString& eingabe) {
    // NormalizeHyphens turns "Haus-auf" into "Haus- auf"; blanks typed in runs are then collapsed
    // to one, and the last trim removes any blank left at the ends.
    return CollapseSpaces(NormalizeHyphens(eingabe.trimmed())).trimmed();
}

QString TrennlistenBearbeitung::klartext(const QString& eingabe) {
    // From the stored form, so a form typed without blanks after its hyphens
    // ("Haus-auf-ga-be") still gives the plain word "Hausaufgabe".
    return RemoveHyphens(trennform(eingabe));
}

void TrennlistenBearbeitung::speichere(int nummer, const QString& eingabe) {
    const QString form = trennform(eingabe);
    // The plain word comes from the normalised form, the same way klartext() derives it, so the
    // dialog shows the word that is actually stored.
    const QString wort = RemoveHyphens(form);
    // One entry per word: an older entry of the same word would otherwise
    // win over this one when the dialog next removes duplicates.
    for (int andere = 1; andere <= kTrennEintraege; ++andere) {
        TTrennEintrag& e = m_liste.eintrag(andere);
        if (andere != nummer && e.aktiv() && e.Wort == wort)
            e.reset();
    }
    m_liste.setze(nummer, wort, form);
    m_aktuell = nummer;
}

TrennlistenBearbeitung::Ergebnis TrennlistenBearbeitung::einfuegen(const QString& eingabe) {
    if (trennform(eingabe).isEmpty())
        return {false, leererEintrag()};
    // An entry that already holds the same plain word is overwritten, so typing a new hyphenation
    // of a known word replaces it instead of adding a second entry.
    int nummer = m_liste.eintragMitWort(klartext(eingabe));
    if (nummer == 0)
        nummer = m_liste.ersterFreierEintrag();
    // Entry 0 from both look-ups means no entry holds the word and none is free.
    if (nummer == 0)
        return {false, Message::information(QStringLiteral(
                           "Es sind leider alle Speicherplätze in der Silbentrennung belegt !"))};
    speichere(nummer, eingabe);
    return {true, std::nullopt};
}

TrennlistenBearbeitung::Ergebnis TrennlistenBearbeitung::aendern(const QString& eingabe) {
    // Refuses when there is no current entry or its slot is no longer active.
    if (m_aktuell == 0 || !m_liste.eintrag(m_aktuell).aktiv())
        return {false, keinEintragMarkiert()};
    if (trennform(eingabe).isEmpty())
        return {false, leererEintrag()};
    speichere(m_aktuell, eingabe);
    return {true, std::nullopt};
}

TrennlistenBearbeitung::Ergebnis TrennlistenBearbeitung::entfernen(const QStringList& markiert,
                                                                   const Frage& frage) {
    if (markiert.isEmpty())
        return {false, keinEintragMarkiert()};
    const Message bestaetigung = Message::confirmation(
        markiert.size() > 1
            ? QStringLiteral("Möchten Sie die markierten Einträge wirklich löschen?")
            : QStringLiteral("Möchten Sie den markierten Eintrag wirklich löschen?"));
    // A missing callback counts as No, and so does an answer of No; both return "not changed"
    // without a message.
    if (!frage || !frage(bestaetigung))
        return {};
    bool geaendert = false;
    for (int nummer = 1; nummer <= kTrennEintraege; ++nummer) {
        TTrennEintrag& e = m_liste.eintrag(nummer);
        // Every active entry whose word was selected is cleared, including duplicates of the same
        // word.
        if (e.aktiv() && markiert.contains(e.Wort)) {
            e.reset();
            geaendert = true;
        }
    }
    // The current entry is dropped if it was among the removed ones, so aendern() then reports
    // that nothing is selected.
    if (m_aktuell && !m_liste.eintrag(m_aktuell).aktiv())
        m_aktuell = 0;
    return {geaendert, std::nullopt};
}

TrennlistenBearbeitung::Ergebnis TrennlistenBearbeitung::leeren(const Frage& frage) {
    if (!frage || !frage(Message::warning(
                      QStringLiteral("Möchten Sie wirklich ALLE Einträge in der Liste löschen ?"))))
        return {};
    m_liste.reset();
    m_aktuell = 0;
    return {true, std::nullopt};
}
