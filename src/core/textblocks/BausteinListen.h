#pragma once
// The block lists of the main window over the open library: the list of all
// blocks, and for the shown page its section list ("Fachliste"), with the
// commands that change them.
//
// Pages are numbered as the window counts them: 1..8 the assessment-section
// pages, 9 the grades page "Zensuren", 10 the courses page "Wahlkurse".
// Marks for pages 1..8 are the library's section marks and are saved with
// it; marks for pages 9 and 10 are held here only for the run and never
// written.
//
// Lists are in German dictionary order; finding a block by a list entry
// compares its name exactly.

#include "core/textblocks/TBausteinFeld.h"

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>

// Pages a block can be listed for; marks of pages beyond kBausteinMarken
// live only during the run.
inline constexpr int kBausteinSeiten = 10;

class BausteinListen {
public:
    explicit BausteinListen(Bausteinbibliothek& bibliothek)
        : m_bib(bibliothek) {}

    Bausteinbibliothek& bibliothek() { return m_bib; }
    const Bausteinbibliothek& bibliothek() const { return m_bib; }
    TBausteinFeld& feld() { return m_bib.Feld; }
    const TBausteinFeld& feld() const { return m_bib.Feld; }

    bool hatMarke(int slot, int seite) const;
    void setzeMarke(int slot, int seite, bool an);
    // Forgets the marks of pages 9 and 10 (another library was read or the
    // library was reset: its slots hold other blocks now).
    void laufzeitMarkenVergessen();

    // The names of all used blocks (ListBox1).
    QStringList alleNamen() const;
    // The names and the texts of the used blocks listed for `seite`
    // (ListBox3 and ListBox4), each list sorted on its own.
    QStringList listenNamen(int seite) const;
    QStringList listenTexte(int seite) const;

    // The block a list entry stands for: the first used slot, in slot
    // order, whose name equals `eintrag`; 0 when none does.
    int bausteinZu(const QString& eintrag) const { return m_bib.Feld.slotMitNamen(eintrag); }

    // "In &Liste": stores a new block in the first free slot, listed for
    // `seite` when `inFachliste`. Returns the slot, 0 when all 999 are used
    // (then nothing changes). Marks the library modified.
    int ablegen(const QString& name, const QString& text, int seite, bool inFachliste);

    // "&Ändern": gives block `slot` a new name and text and lists it for
    // the shown page `seite` (its other lists stay). Marks the library
    // modified.
    void aendern(int slot, const QString& name, const QString& text, int seite);

    // "Ent&fernen": clears every used block named like one of `namen`
    // (all marks included). Returns the texts of the cleared blocks.
    // Marks the library modified.
    QStringList loeschen(const QStringList& namen);

    // "&Kopie in Liste": the first block of each name gets the mark of
    // `seite`. Does not mark the library modified.
    void inListe(const QStringList& namen, int seite);
    // SB_AusFachListe: the first block of each name loses the mark of
    // `seite`. Marks the library modified.
    void ausListe(const QStringList& namen, int seite);
    // "Sichtbare Fachliste &entleeren": every block loses the mark of
    // `seite`. Does not mark the library modified.
    void listeLeeren(int seite);

private:
    Bausteinbibliothek& m_bib;
    // Marks of pages 9 and 10, by slot.
    std::array<std::bitset<kBausteinSlots>, kBausteinSeiten - kBausteinMarken> m_laufzeit{};
};
