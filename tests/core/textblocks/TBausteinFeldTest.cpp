/*
 * Tests the slot bookkeeping of TBausteinFeld and the mark range of TBausteinMem. The helper
 * gefuellt() occupies slots 1, 2, 4 and 999, giving each mark slot % 8 + 1 and mark 8.
 */
#include "core/textblocks/TBausteinFeld.h"

#include <gtest/gtest.h>

namespace {

TBausteinFeld gefuellt() {
    TBausteinFeld feld;
    // Marks per slot: 1 gets 2, 2 gets 3, 4 gets 5, and 999 gets 999 % 8 + 1 = 8.
    for (int slot : {1, 2, 4, 999}) {
        feld.slot(slot).Belegt = 1;
        feld.slot(slot).Name = QStringLiteral("B%1").arg(slot);
        feld.slot(slot).Text = QStringLiteral("Text");
        feld.slot(slot).setzeMarke(slot % 8 + 1, true);
        feld.slot(slot).setzeMarke(8, true);
    }
    return feld;
}

TEST(TBausteinFeld, ResetFreesEverySlot) {
    TBausteinFeld feld = gefuellt();
    feld.reset();
    EXPECT_EQ(feld, TBausteinFeld());
    EXPECT_EQ(feld.anzahlBelegt(), 0);
    EXPECT_EQ(feld.ersterFreierSlot(), 1);
}

TEST(TBausteinFeld, ClearingMarksKeepsTheBlocks) {
    TBausteinFeld feld = gefuellt();
    feld.markeLoeschen(8);
    EXPECT_EQ(feld.anzahlBelegt(8), 0);
    // Mark slot % 8 + 1: section 3 holds slot 2, section 5 slot 4, section 8 slot 999 too.
    EXPECT_EQ(feld.anzahlBelegt(3), 1);
    EXPECT_EQ(feld.anzahlBelegt(5), 1);
    feld.markenLoeschen();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(feld.anzahlBelegt(k), 0);
    EXPECT_EQ(feld.anzahlBelegt(), 4);
    EXPECT_EQ(feld.slot(999).Name, QStringLiteral("B999"));
}

TEST(TBausteinFeld, FreeSlotsAndNames) {
    TBausteinFeld feld = gefuellt();
    // Slots 1 and 2 are occupied, so 3 is the first free one.
    EXPECT_EQ(feld.ersterFreierSlot(), 3);
    EXPECT_EQ(feld.slotMitNamen(QStringLiteral("B4")), 4);
    // Names are compared case-sensitively, and a freed slot is no longer found by name.
    EXPECT_EQ(feld.slotMitNamen(QStringLiteral("b4")), 0);
    feld.slot(4).Belegt = 0;
    EXPECT_EQ(feld.slotMitNamen(QStringLiteral("B4")), 0);
    for (int slot = 1; slot <= kBausteinSlots; ++slot)
        feld.slot(slot).Belegt = 1;
    // With no slot free the result is 0.
    EXPECT_EQ(feld.ersterFreierSlot(), 0);
}

TEST(TBausteinMem, MarksOutsideOneToEightAreIgnored) {
    TBausteinMem mem;
    // Only marks 1 to 8 exist; 0 and 9 leave the array unchanged and read as unset.
    mem.setzeMarke(0, true);
    mem.setzeMarke(9, true);
    EXPECT_EQ(mem.Marken, (std::array<quint8, 8>{}));
    EXPECT_FALSE(mem.hatMarke(0));
    EXPECT_FALSE(mem.hatMarke(9));
}

} // namespace
