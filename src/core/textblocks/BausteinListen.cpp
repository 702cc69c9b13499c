/*
 * Implements the page lists by routing every mark through hatMarke and setzeMarke: pages 9 and 10
 * go to the run-only bitsets, and all other pages go to the library slot's own marks. The list
 * builders scan every used slot, filter by that mark and sort with GermanOrder. The editing
 * commands change slots through feld() and set Geaendert where their declarations say. Both mark
 * accessors ignore invalid slot numbers, including the 0 that bausteinZu returns for an unknown
 * name.
 */
#include "core/textblocks/BausteinListen.h"

#include "core/common/GermanOrder.h"

namespace {

bool istLaufzeitSeite(int seite) {
    // Pages 9 and 10 map to bitset rows 0 and 1 through seite - kBausteinMarken - 1.
    return seite > kBausteinMarken && seite <= kBausteinSeiten;
}

bool gueltigerSlot(int slot) {
    return slot >= 1 && slot <= kBausteinSlots;
}

} // namespace

bool BausteinListen::hatMarke(int slot, int seite) const {
    if (!gueltigerSlot(slot))
        return false;
    if (istLaufzeitSeite(seite))
        return m_laufzeit[size_t(seite - kBausteinMarken - 1)].test(size_t(slot - 1));
    return m_bib.Feld.slot(slot).hatMarke(seite);
}

void BausteinListen::setzeMarke(int slot, int seite, bool an) {
    if (!gueltigerSlot(slot))
        return;
    if (istLaufzeitSeite(seite))
        m_laufzeit[size_t(seite - kBausteinMarken - 1)].set(size_t(slot - 1), an);
    else
        m_bib.Feld.slot(slot).setzeMarke(seite, an);
}

void BausteinListen::laufzeitMarkenVergessen() {
    for (auto& marken : m_laufzeit)
        marken.reset();
}

QStringList BausteinListen::alleNamen() const {
    QStringList namen;
    for (int slot = 1; slot <= kBausteinSlots; ++slot) {
        if (feld().slot(slot).belegt())
            namen.append(feld().slot(slot).Name);
    }
    GermanOrder::sort(namen);
    return namen;
}

QStringList BausteinListen::listenNamen(int seite) const {
    QStringList namen;
    for (int slot = 1; slot <= kBausteinSlots; ++slot) {
        // Names and texts are filtered alike but sorted separately, so the i-th name and the i-th
        // text need not belong to the same block.
        if (feld().slot(slot).belegt() && hatMarke(slot, seite))
            namen.append(feld().slot(slot).Name);
    }
    GermanOrder::sort(namen);
    return namen;
}

QStringList BausteinListen::listenTexte(int seite) const {
    QStringList texte;
    for (int slot = 1; slot <= kBausteinSlots; ++slot) {
        if (feld().slot(slot).belegt() && hatMarke(slot, seite))
            texte.append(feld().slot(slot).Text);
    }
    GermanOrder::sort(texte);
    return texte;
}

int BausteinListen::ablegen(const QString& name, const QString& text, int seite, bool inFachliste) {
    // ersterFreierSlot yields 0 when every slot is used; nothing is changed then.
    const int slot = feld().ersterFreierSlot();
    if (slot == 0)
        return 0;
    TBausteinMem& mem = feld().slot(slot);
    // reset empties the reused slot before its fields are filled.
    mem.reset();
    mem.Belegt = 1;
    mem.Name = name;
    mem.Text = text;
    // A slot freed during the run may still carry a mark of page 9 or 10.
    for (int s = kBausteinMarken + 1; s <= kBausteinSeiten; ++s)
        setzeMarke(slot, s, false);
    // With inFachliste false, the block is not listed for seite.
    setzeMarke(slot, seite, inFachliste);
    m_bib.Geaendert = true;
    return slot;
}

void BausteinListen::aendern(int slot, const QString& name, const QString& text, int seite) {
    if (!gueltigerSlot(slot) || !feld().slot(slot).belegt())
        return;
    TBausteinMem& mem = feld().slot(slot);
    mem.Name = name;
    mem.Text = text;
    setzeMarke(slot, seite, true);
    m_bib.Geaendert = true;
}

QStringList BausteinListen::loeschen(const QStringList& namen) {
    QStringList texte;
    // Every used slot with a matching name is cleared, so duplicate names are all removed. The
    // texts come back in the order of namen, then in slot order.
    for (const QString& name : namen) {
        for (int slot = 1; slot <= kBausteinSlots; ++slot) {
            TBausteinMem& mem = feld().slot(slot);
            if (!mem.belegt() || mem.Name != name)
                continue;
            texte.append(mem.Text);
            mem.reset();
            for (int s = kBausteinMarken + 1; s <= kBausteinSeiten; ++s)
                setzeMarke(slot, s, false);
        }
    }
    // Geaendert is set even when no name matched.
    m_bib.Geaendert = true;
    return texte;
}

void BausteinListen::inListe(const QStringList& namen, int seite) {
    // A name with no block gives slot 0, which setzeMarke ignores.
    for (const QString& name : namen)
        setzeMarke(bausteinZu(name), seite, true);
}

void BausteinListen::ausListe(const QStringList& namen, int seite) {
    m_bib.Geaendert = true;
    for (const QString& name : namen)
        setzeMarke(bausteinZu(name), seite, false);
}

void BausteinListen::listeLeeren(int seite) {
    // Every slot is visited, used or free, so stale marks on free slots are cleared as well.
    for (int slot = 1; slot <= kBausteinSlots; ++slot)
        setzeMarke(slot, seite, false);
}
