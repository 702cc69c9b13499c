#pragma once
// The text-block library in memory: 999 slots of named, reusable assessment
// sentences (Textbausteine). A slot is free when its Belegt flag is 0; there is
// no count, every walk goes over slots 1..999 in order.
//
// Names and texts are unbounded here; the file (BausteinFile) cuts them to 45
// and 255 characters when it writes.

#include <QString>

#include <array>

inline constexpr int kBausteinSlots = 999;
inline constexpr int kBausteinMarken = 8;

namespace BausteinBreite {
inline constexpr int Name = 45;
inline constexpr int Text = 255;
} // namespace BausteinBreite

struct TBausteinMem {
    quint8 Belegt = 0;
    // Marken[k-1] = 1: the block is in the list (Fachliste) of section k.
    std::array<quint8, kBausteinMarken> Marken{};
    QString Name;
    QString Text;
    // The 13 spare bytes at the end of a file record, carried through.
    std::array<quint8, 13> spare311{};

    bool belegt() const { return Belegt != 0; }
    bool hatMarke(int abschnitt) const;
    void setzeMarke(int abschnitt, bool an);
    void reset() { *this = TBausteinMem(); }

    bool operator==(const TBausteinMem&) const = default;
};

class TBausteinFeld {
public:
    // Slots are numbered 1..999.
    TBausteinMem& slot(int nummer) { return m_slots[size_t(nummer - 1)]; }
    const TBausteinMem& slot(int nummer) const { return m_slots[size_t(nummer - 1)]; }

    // Every slot free, with empty name and text and no marks.
    void reset();
    // Marks 1..8 of all slots become 0 (a new or opened class folder).
    void markenLoeschen();
    // Mark k of all slots becomes 0.
    void markeLoeschen(int abschnitt);

    // The lowest free slot, or 0 when all 999 are used.
    int ersterFreierSlot() const;
    int anzahlBelegt() const;
    // Used blocks, with mark k set when abschnitt is 1..8 (0: all used blocks).
    int anzahlBelegt(int abschnitt) const;
    // The first used slot whose name equals `name` exactly, or 0.
    int slotMitNamen(const QString& name) const;

    bool operator==(const TBausteinFeld&) const = default;

private:
    std::array<TBausteinMem, kBausteinSlots> m_slots{};
};

// The main window's library: the slots plus its file, the directory of the
// last library operation and the modified flag.
struct Bausteinbibliothek {
    TBausteinFeld Feld;
    QString DateiName;
    QString Verzeichnis;
    bool Geaendert = false;
};
