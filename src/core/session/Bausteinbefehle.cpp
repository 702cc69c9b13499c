/*
 * Commands on the text block library: storing, changing and deleting blocks, and adding blocks to
 * a section list, removing them or emptying it. Each change runs inside geaendert, so the
 * library's changed flag is reported through the session instead of being left set on the library.
 * nameErfragen repeats the name dialog until it gets a usable, unused name or the user gives up;
 * ablegen and aendern call it only after the too-short check has passed.
 */
#include "core/session/Bausteinbefehle.h"

#include "core/classfolder/SectionPages.h"
#include "core/session/Sitzung.h"
#include "core/textblocks/BausteinRegeln.h"

#include <algorithm>

using BausteinRegeln::Vorgang;

// Example: the flag is false, and the list operation sets it true. The flag is put back to false
// and the session is told true. If the flag was already true, the session is told true even when
// nothing changed.
void Bausteinbefehle::geaendert(const std::function<void()>& aenderung) {
    Bausteinbibliothek& bibliothek = m_sitzung.bibliothek();
    const bool vorher = bibliothek.Geaendert;
    aenderung();
    // The lists mark the library themselves; the session tells the window.
    const bool nachher = bibliothek.Geaendert;
    bibliothek.Geaendert = vorher;
    m_sitzung.setBibliothekGeaendert(nachher);
}

std::optional<QString> Bausteinbefehle::nameErfragen(const QString& vorschlag, int ausser,
                                                     bool aendern, const NamensDialog& dialog) {
    Rueckfrager& rueckfrager = m_sitzung.rueckfrager();
    const TBausteinFeld& feld = m_sitzung.listen().feld();
    const Vorgang vorgang = aendern ? Vorgang::Aendern : Vorgang::Ablegen;
    // Each round ends in a name, a cancel or a repeat; the dialog is shown again only when the
    // user answers Yes or Ok.
    for (;;) {
        // All 999 slots used: nothing to store and nothing said.
        if (!aendern && feld.ersterFreierSlot() == 0)
            return std::nullopt;
        const std::optional<QString> eingabe = dialog(vorschlag);
        if (!eingabe)
            return std::nullopt;
        // The emptiness and clash checks use the cleaned name, and that cleaned name is what gets
        // returned.
        const QString name = BausteinRegeln::bereinigterName(*eingabe);
        if (name.isEmpty()) {
            if (rueckfrager.show(BausteinRegeln::keinNameFrage(vorgang),
                                 Rueckfrager::Button::Yes | Rueckfrager::Button::Cancel) ==
                Rueckfrager::Answer::Yes)
                continue;
            return std::nullopt;
        }
        // `ausser` excludes the block itself, so a changed block may keep its own name; 0 means no
        // other block has the name.
        if (const int traeger = BausteinRegeln::namensTraeger(feld, name, ausser)) {
            if (rueckfrager.show(
                    BausteinRegeln::nameVergebenMeldung(feld.slot(traeger).Text, vorgang),
                    Rueckfrager::Button::Ok | Rueckfrager::Button::Cancel) ==
                Rueckfrager::Answer::Ok)
                continue;
            return std::nullopt;
        }
        return name;
    }
}

Bausteinbefehle::Ergebnis Bausteinbefehle::ablegen(const QString& memo, int seite,
                                                   const std::optional<QString>& vorname,
                                                   const NamensDialog& dialog) {
    Ergebnis ergebnis;
    const QString getrimmt = memo.trimmed();
    // Storing checks the trimmed memo, while aendern checks and stores the memo as given.
    if (const std::optional<Message> ablehnung = BausteinRegeln::zuKurzZumAblegen(getrimmt)) {
        m_sitzung.rueckfrager().show(*ablehnung);
        ergebnis.status = Ergebnis::Status::ZuKurz;
        return ergebnis;
    }
    // A new block starts with an empty proposal and excludes no slot.
    const std::optional<QString> name = nameErfragen(QString(), 0, false, dialog);
    // On cancel the result keeps its default status and carries no name or text.
    if (!name)
        return ergebnis;

    const SettingsRecord& settings = m_sitzung.settings();
    ergebnis.name = *name;
    ergebnis.text = BausteinRegeln::mitSatzende(getrimmt, settings.checkSentenceEnd());
    // The placeholder is applied after the sentence end is added.
    if (vorname)
        ergebnis.text = BausteinRegeln::mitPlatzhalter(ergebnis.text, *vorname);
    // Only a positive page counts as a section to put a new block into.
    ergebnis.inFachliste = settings.newBlocksIntoSectionList() && seite > 0;
    int slot = 0;
    geaendert([&] {
        slot =
            m_sitzung.listen().ablegen(ergebnis.name, ergebnis.text, seite, ergebnis.inFachliste);
    });
    // A slot of 0 means the lists did not store the block, so the status stays at its default.
    if (slot > 0)
        ergebnis.status = Ergebnis::Status::Gespeichert;
    return ergebnis;
}

Bausteinbefehle::Ergebnis Bausteinbefehle::aendern(int slot, const QString& memo, int seite,
                                                   const NamensDialog& dialog) {
    Ergebnis ergebnis;
    if (const std::optional<Message> ablehnung = BausteinRegeln::zuKurzZumAendern(memo)) {
        m_sitzung.rueckfrager().show(*ablehnung);
        ergebnis.status = Ergebnis::Status::ZuKurz;
        return ergebnis;
    }
    // This comes after the too-short check, so a short memo is reported even when no block is
    // chosen.
    if (slot == 0)
        return ergebnis;
    BausteinListen& listen = m_sitzung.listen();
    // The old name is read before the change; it is used both as the dialog's proposal and to find
    // the block's old section list.
    const QString alterName = listen.feld().slot(slot).Name;
    const std::optional<QString> name = nameErfragen(alterName, slot, true, dialog);
    if (!name)
        return ergebnis;

    ergebnis.name = *name;
    ergebnis.text = BausteinRegeln::mitSatzende(memo, m_sitzung.settings().checkSentenceEnd());
    // The changed block is shown in the section list when it was there
    // before, else in the list of all blocks.
    ergebnis.inFachliste =
        istAbschnittsSeite(seite) && listen.listenNamen(seite).contains(alterName);
    geaendert([&] { listen.aendern(slot, ergebnis.name, ergebnis.text, seite); });
    // The status is set without a result from the lists.
    ergebnis.status = Ergebnis::Status::Gespeichert;
    return ergebnis;
}

bool Bausteinbefehle::loeschen(const QStringList& namen) {
    if (m_sitzung.rueckfrager().show(BausteinRegeln::loeschenFrage(),
                                     Rueckfrager::Button::Yes | Rueckfrager::Button::No) !=
        Rueckfrager::Answer::Yes)
        return false;
    // The names are passed to the lists in reverse of the order given.
    QStringList rueckwaerts = namen;
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    geaendert([&] { m_sitzung.listen().loeschen(rueckwaerts); });
    return true;
}

void Bausteinbefehle::inListe(const QStringList& namen, int seite) {
    // Page 0 has no section list, and an empty selection has nothing to add; in both cases
    // geaendert is not run.
    if (seite == 0 || namen.isEmpty())
        return;
    geaendert([&] { m_sitzung.listen().inListe(namen, seite); });
}

void Bausteinbefehle::ausListe(const QStringList& namen, int seite) {
    // Unlike inListe, empty names are not checked here, so the change still runs through
    // geaendert.
    if (seite == 0)
        return;
    QStringList rueckwaerts = namen;
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    geaendert([&] { m_sitzung.listen().ausListe(rueckwaerts, seite); });
}

void Bausteinbefehle::listeLeeren(int seite) {
    if (seite == 0)
        return;
    geaendert([&] { m_sitzung.listen().listeLeeren(seite); });
}
