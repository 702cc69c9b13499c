/*
 * Tests how BausteinListen builds the sorted name and text lists of each page from a shared
 * Bausteinbibliothek, and how it changes that library's blocks. Marks for the regular pages are
 * stored in the blocks. Marks for the grades and courses pages are held by BausteinListen alone
 * for the run and never reach the library. The fixture's setze fills a slot directly, bypassing
 * BausteinListen, and listen is bound to bib, so every call acts on the same library.
 */
#include "core/textblocks/BausteinListen.h"
#include "core/classfolder/SectionPages.h"

#include <gtest/gtest.h>

namespace {

// The grades page "Zensuren" and the courses page "Wahlkurse".
constexpr int kZensuren = 9;
constexpr int kWahlkurse = 10;

class BausteinListenTest : public testing::Test {
protected:
    void setze(int slot, const QString& name, const QString& text,
               std::initializer_list<int> marken = {}) {
        TBausteinMem& mem = bib.Feld.slot(slot);
        mem.Belegt = 1;
        mem.Name = name;
        mem.Text = text;
        for (int k : marken)
            mem.setzeMarke(k, true);
    }

    Bausteinbibliothek bib;
    // Declared after bib, so the library exists when the lists are bound to it.
    BausteinListen listen{bib};
};

TEST_F(BausteinListenTest, ListsAreSortedEachOnItsOwn) {
    setze(1, QStringLiteral("Zahlen"), QStringLiteral("# rechnet sicher."), {2});
    setze(2, QStringLiteral("Ähnlich"), QStringLiteral("Beim Lesen ..."), {2, 3});
    setze(4, QStringLiteral("Basteln"), QStringLiteral("Auch # bastelt."));
    bib.Feld.slot(3).Name = QStringLiteral("frei"); // a free slot is never listed

    // Ä sorts beside A, ahead of Basteln, not after Z as plain code-point order would put it.
    EXPECT_EQ(listen.alleNamen(), (QStringList{QStringLiteral("Ähnlich"), QStringLiteral("Basteln"),
                                               QStringLiteral("Zahlen")}));
    EXPECT_EQ(listen.listenNamen(2),
              (QStringList{QStringLiteral("Ähnlich"), QStringLiteral("Zahlen")}));
    // The texts sort by themselves, so the two lists do not run in parallel.
    EXPECT_EQ(listen.listenTexte(2),
              (QStringList{QStringLiteral("# rechnet sicher."), QStringLiteral("Beim Lesen ...")}));
    EXPECT_EQ(listen.listenNamen(3), QStringList{QStringLiteral("Ähnlich")});
    EXPECT_TRUE(listen.listenNamen(1).isEmpty());
    // The name lookup is exact: a lower-case first letter finds no slot and gives 0.
    EXPECT_EQ(listen.bausteinZu(QStringLiteral("Basteln")), 4);
    EXPECT_EQ(listen.bausteinZu(QStringLiteral("basteln")), 0);
}

TEST_F(BausteinListenTest, MarksOfTheGradesAndCoursesPagesAreNeverInTheLibrary) {
    setze(1, QStringLiteral("Fleiß"), QStringLiteral("# ist fleißig."));
    const TBausteinFeld vorher = bib.Feld;
    listen.inListe({QStringLiteral("Fleiß")}, kZensuren);
    listen.inListe({QStringLiteral("Fleiß")}, kWahlkurse);
    EXPECT_EQ(listen.listenNamen(kZensuren), QStringList{QStringLiteral("Fleiß")});
    EXPECT_EQ(listen.listenNamen(kWahlkurse), QStringList{QStringLiteral("Fleiß")});
    // Run-time marks change neither the blocks nor the modified flag.
    EXPECT_EQ(bib.Feld, vorher);
    EXPECT_FALSE(bib.Geaendert);

    listen.laufzeitMarkenVergessen();
    EXPECT_TRUE(listen.listenNamen(kZensuren).isEmpty());
    // Pages outside 1..10 and slots outside 1..999 hold nothing.
    listen.setzeMarke(1, 11, true);
    listen.setzeMarke(1000, 9, true);
    EXPECT_FALSE(listen.hatMarke(1, 11));
    EXPECT_FALSE(listen.hatMarke(1000, 9));
    EXPECT_EQ(bib.Feld, vorher);
}

TEST_F(BausteinListenTest, StoringTakesTheFirstFreeSlot) {
    setze(1, QStringLiteral("A"), QStringLiteral("aaaa"));
    setze(3, QStringLiteral("C"), QStringLiteral("cccc"));
    // Slot 2 is the first gap between 1 and 3; storing sets the modified flag and, with true, the
    // mark of page 4.
    EXPECT_EQ(listen.ablegen(QStringLiteral("B"), QStringLiteral("bbbb"), 4, true), 2);
    EXPECT_TRUE(bib.Geaendert);
    EXPECT_TRUE(bib.Feld.slot(2).hatMarke(4));
    EXPECT_EQ(listen.ablegen(QStringLiteral("D"), QStringLiteral("dddd"), 4, false), 4);
    EXPECT_FALSE(bib.Feld.slot(4).hatMarke(4));
    // Stored for the grades page, the block enters that page's run-time list.
    EXPECT_EQ(listen.ablegen(QStringLiteral("E"), QStringLiteral("eeee"), kZensuren, true), 5);
    EXPECT_EQ(listen.listenNamen(kZensuren), QStringList{QStringLiteral("E")});

    for (int slot = 1; slot <= kBausteinSlots; ++slot)
        bib.Feld.slot(slot).Belegt = 1;
    bib.Geaendert = false;
    const TBausteinFeld voll = bib.Feld;
    // With all slots used, storing returns 0 and changes neither the blocks nor the flag.
    EXPECT_EQ(listen.ablegen(QStringLiteral("X"), QStringLiteral("xxxx"), 1, true), 0);
    EXPECT_EQ(bib.Feld, voll);
    EXPECT_FALSE(bib.Geaendert);
}

TEST_F(BausteinListenTest, DeletingClearsEveryBlockOfTheNameWithItsMarks) {
    setze(1, QStringLiteral("Fleiß"), QStringLiteral("eins"), {1, 5});
    setze(6, QStringLiteral("Fleiß"), QStringLiteral("zwei"), {1});
    setze(7, QStringLiteral("Ordnung"), QStringLiteral("drei"), {1});
    listen.inListe({QStringLiteral("Fleiß")}, kZensuren);

    // Both blocks named Fleiß go, and their texts come back in slot order.
    EXPECT_EQ(listen.loeschen({QStringLiteral("Fleiß")}),
              (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    EXPECT_TRUE(bib.Geaendert);
    EXPECT_EQ(bib.Feld.slot(1), TBausteinMem());
    EXPECT_EQ(bib.Feld.slot(6), TBausteinMem());
    EXPECT_EQ(listen.listenNamen(1), QStringList{QStringLiteral("Ordnung")});
    // The run-time mark of slot 1 goes with the block.
    EXPECT_TRUE(listen.listenNamen(kZensuren).isEmpty());

    // A new block in the freed slot does not inherit the old run-time mark.
    listen.loeschen({}); // nothing named: nothing cleared
    EXPECT_EQ(listen.ablegen(QStringLiteral("Neu"), QStringLiteral("neu!"), 1, false), 1);
    EXPECT_FALSE(listen.hatMarke(1, kZensuren));
}

TEST_F(BausteinListenTest, OnlyRemovingFromAListMarksTheLibraryModified) {
    setze(1, QStringLiteral("Fleiß"), QStringLiteral("eins"));
    setze(2, QStringLiteral("Ordnung"), QStringLiteral("zwei"), {3});
    // An unknown name is skipped; adding to a page list marks the block but not the library.
    listen.inListe({QStringLiteral("Fleiß"), QStringLiteral("fehlt")}, 3);
    EXPECT_TRUE(bib.Feld.slot(1).hatMarke(3));
    EXPECT_FALSE(bib.Geaendert);

    // Clearing the whole list also leaves the flag unset.
    listen.listeLeeren(3);
    EXPECT_TRUE(listen.listenNamen(3).isEmpty());
    EXPECT_FALSE(bib.Geaendert);

    listen.inListe({QStringLiteral("Fleiß"), QStringLiteral("Ordnung")}, 3);
    // Removing named entries is the step that sets the flag.
    listen.ausListe({QStringLiteral("Ordnung")}, 3);
    EXPECT_EQ(listen.listenNamen(3), QStringList{QStringLiteral("Fleiß")});
    EXPECT_TRUE(bib.Geaendert);
}

TEST_F(BausteinListenTest, ChangingKeepsTheSlotAndListsTheBlockForTheShownPage) {
    setze(4, QStringLiteral("Alt"), QStringLiteral("alter Text"), {6});
    // Changing keeps slot 4 and adds the mark of page 2, the page passed in.
    listen.aendern(4, QStringLiteral("Neu"), QStringLiteral("neuer Text"), 2);
    EXPECT_EQ(bib.Feld.slot(4).Name, QStringLiteral("Neu"));
    EXPECT_EQ(bib.Feld.slot(4).Text, QStringLiteral("neuer Text"));
    EXPECT_TRUE(bib.Feld.slot(4).hatMarke(2));
    EXPECT_TRUE(bib.Feld.slot(4).hatMarke(6)); // other lists untouched
    EXPECT_EQ(listen.listenNamen(2), QStringList{QStringLiteral("Neu")});
    EXPECT_TRUE(bib.Geaendert);

    // Changed on the grades page, it joins that page's list of the run.
    listen.aendern(4, QStringLiteral("Neu"), QStringLiteral("neuer Text"), kSeiteZensuren);
    EXPECT_EQ(listen.listenNamen(kSeiteZensuren), QStringList{QStringLiteral("Neu")});

    bib.Geaendert = false;
    // A change to a free slot does not fill it, and the flag stays clear.
    listen.aendern(5, QStringLiteral("frei"), QStringLiteral("nichts"), 2); // free slot
    EXPECT_FALSE(bib.Feld.slot(5).belegt());
    EXPECT_FALSE(bib.Geaendert);
}

} // namespace
