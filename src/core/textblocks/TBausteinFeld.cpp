/*
 * Implements the mark helpers of a single block and the walks over the whole library, which go
 * through all slots in order.
 */
#include "core/textblocks/TBausteinFeld.h"

bool TBausteinMem::hatMarke(int abschnitt) const {
    // Numbers outside 1..8 read as unmarked instead of indexing past the array.
    return abschnitt >= 1 && abschnitt <= kBausteinMarken && Marken[size_t(abschnitt - 1)] != 0;
}

void TBausteinMem::setzeMarke(int abschnitt, bool an) {
    // Numbers out of range are ignored, which markeLoeschen relies on for any abschnitt it is
    // given.
    if (abschnitt >= 1 && abschnitt <= kBausteinMarken)
        Marken[size_t(abschnitt - 1)] = an ? 1 : 0;
}

void TBausteinFeld::reset() {
    for (TBausteinMem& mem : m_slots)
        mem.reset();
}

void TBausteinFeld::markenLoeschen() {
    for (TBausteinMem& mem : m_slots)
        mem.Marken.fill(0);
}

void TBausteinFeld::markeLoeschen(int abschnitt) {
    for (TBausteinMem& mem : m_slots)
        mem.setzeMarke(abschnitt, false);
}

int TBausteinFeld::ersterFreierSlot() const {
    for (int nummer = 1; nummer <= kBausteinSlots; ++nummer) {
        if (!slot(nummer).belegt())
            return nummer;
    }
    return 0;
}

int TBausteinFeld::anzahlBelegt() const {
    return anzahlBelegt(0);
}

int TBausteinFeld::anzahlBelegt(int abschnitt) const {
    int anzahl = 0;
    for (const TBausteinMem& mem : m_slots) {
        // Abschnitt 0 counts every used block; a number outside 1..8 counts none, since hatMarke
        // is then false.
        if (mem.belegt() && (abschnitt == 0 || mem.hatMarke(abschnitt)))
            ++anzahl;
    }
    return anzahl;
}

int TBausteinFeld::slotMitNamen(const QString& name) const {
    for (int nummer = 1; nummer <= kBausteinSlots; ++nummer) {
        if (slot(nummer).belegt() && slot(nummer).Name == name)
            return nummer;
    }
    return 0;
}
