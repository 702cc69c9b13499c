/*
 * Tests ersteLeeresFeld. It walks occupied slots in order and, within a pupil, the active sections
 * in order, returning the first blank text, grade or variant as a LeeresFeld of slot, page and
 * field. keinLeeresFeldText is the message for a search that finds nothing. volleMappe builds a
 * folder in which nothing counts as empty, and each case empties specific fields.
 */
#include "core/classfolder/LeeresFeld.h"
#include "core/classfolder/SectionPages.h"

#include <gtest/gtest.h>

namespace {

// Three pupils in slots 1, 2, 4 (slot 3 unused), two text sections and a
// grade section with subjects 1 ("Deutsch") and 2 ("var1"), all filled.
TKlasse volleMappe() {
    TKlasse k;
    k.reset();
    k.Daten.SchuelerAnzahl = 4;
    // Abschnitte[1] is never filled, yet the folder counts as full, so section 2 is not searched
    // as a text section here.
    k.Daten.AbschnittAktiv = {1, 1, 1, 0, 0, 0, 0, 0};
    k.Daten.Ueberschrift[1] = QStringLiteral("Zensuren");
    k.Daten.Ueberschrift[2] = QStringLiteral("Bemerkungen");
    k.Daten.Faecher[0] = {1, QStringLiteral("Deutsch")};
    k.Daten.Faecher[1] = {1, QStringLiteral("var1")};
    // A subject with flag 0 and no name is skipped, whatever its grades hold.
    k.Daten.Faecher[2] = {0, QString()}; // undefined: never tested
    for (int slot : {1, 2, 4}) {
        TKindMem& kind = k.Kinder[slot];
        kind.Belegt = 1;
        kind.Vorname = QStringLiteral("Kind%1").arg(slot);
        kind.Abschnitte[0].Text = QStringLiteral("Text");
        kind.Abschnitte[2].Text = QStringLiteral("Text");
        kind.Zensuren[0] = QStringLiteral("gut");
        kind.Zensuren[1] = QStringLiteral("2");
        kind.Varianten[0] = QStringLiteral("Mathematik (Kurs: A)");
    }
    return k;
}

} // namespace

TEST(EmptyFieldSearch, FilledFolderHasNoEmptyField) {
    EXPECT_FALSE(ersteLeeresFeld(volleMappe()).has_value());
}

TEST(EmptyFieldSearch, FindsTheFirstEmptyFieldInSlotAndSectionOrder) {
    struct Case {
        const char* name;
        std::function<void(TKlasse&)> change;
        LeeresFeld expected;
    };
    // Text sections report the 1-based section as the page and field 0. Grade gaps report
    // kSeiteZensuren; an empty Zensuren[0] gives field 1 and an empty Varianten[0] gives field 2.
    // Text made only of whitespace and line breaks counts as empty.
    const QList<Case> cases = {
        {"blank text", [](TKlasse& k) { k.Kinder[4].Abschnitte[2].Text = "  \r\n "; }, {4, 3, 0}},
        {"empty grade",
         [](TKlasse& k) { k.Kinder[2].Zensuren[0].clear(); },
         {2, kSeiteZensuren, 1}},
        {"missing variant",
         [](TKlasse& k) { k.Kinder[2].Varianten[0].clear(); },
         {2, kSeiteZensuren, 2}},
        {"section before grades",
         [](TKlasse& k) {
             // Section 1 comes before the grade page, so the text gap wins.
             k.Kinder[2].Zensuren[0].clear();
             k.Kinder[2].Abschnitte[0].Text.clear();
         },
         {2, 1, 0}},
        {"earlier slot wins",
         [](TKlasse& k) {
             // Slot order beats section order, so slot 1 section 3 is found before slot 4 section
             // 1.
             k.Kinder[4].Abschnitte[0].Text.clear();
             k.Kinder[1].Abschnitte[2].Text.clear();
         },
         {1, 3, 0}},
    };
    for (const Case& c : cases) {
        TKlasse k = volleMappe();
        c.change(k);
        const auto found = ersteLeeresFeld(k);
        ASSERT_TRUE(found.has_value()) << c.name;
        EXPECT_EQ(*found, c.expected) << c.name;
    }
}

// Courses, unoccupied slots, inactive sections and undefined subjects are all left out of the
// search.
TEST(EmptyFieldSearch, IgnoresCoursesUnusedSlotsAndInactiveSections) {
    TKlasse k = volleMappe();
    k.Daten.KurseUnterstuetzen = 1;
    k.Kinder[1].Wahlpflicht[0] = TWFPZensurenMem(); // empty course: allowed
    k.Kinder[3].Vorname = QStringLiteral("leer");   // slot 3 not in use
    k.Kinder[1].Abschnitte[5].Text.clear();         // section 6 inactive
    k.Kinder[1].Zensuren[2].clear();                // subject 3 undefined
    EXPECT_FALSE(ersteLeeresFeld(k).has_value());
}

TEST(EmptyFieldSearch, MessageMentionsCoursesOnlyWhenSupported) {
    // The message breaks lines with a lone CR (character 13).
    const QString cr(QChar(13));
    EXPECT_EQ(keinLeeresFeldText(false),
              QStringLiteral("Eine leere Bewertungstextbox oder ein leeres Zensurenfeld wurde "
                             "nicht gefunden."));
    EXPECT_EQ(keinLeeresFeldText(true),
              "Eine leere Bewertungstextbox oder ein leeres Zensurenfeld wurde nicht gefunden." +
                  cr + cr +
                  "Achtung: Wahlpflichtkurse und wahlfreie Kurse werden nicht durchsucht, " + cr +
                  "da hier leere Felder erlaubt sind.");
}
