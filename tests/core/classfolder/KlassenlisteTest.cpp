/*
 * Tests the class-list logic. ausMappe turns occupied slots into rows and packs the folder so that
 * row n is slot n. The other tests cover the lowest allowed count, Enter navigation, removing a
 * row with its pupil data, padding, date normalisation, duplicate names and the delete question.
 * The helper zeile builds a row of sex, first name, last name, date and an empty fifth field.
 * mappeMit fills slots 1 to n with slot-numbered texts and grades, so moved data can be traced.
 */
#include "core/classfolder/Klassenliste.h"

#include <gtest/gtest.h>

namespace {

// The default last name and date match mappeMit, so rows built from that folder compare equal.
KlassenlistenZeile zeile(const char* sex, const char* vor, const char* nach = "Muster",
                         const char* datum = "01.01.2015") {
    return {QString::fromUtf8(sex), QString::fromUtf8(vor), QString::fromUtf8(nach),
            QString::fromUtf8(datum), QString()};
}

// A folder whose pupil in slot k carries the text "Text k" in section 1 and
// the grade "k" in subject 1.
TKlasse mappeMit(int anzahl) {
    TKlasse k;
    k.reset();
    k.Daten.SchuelerAnzahl = anzahl;
    for (int slot = 1; slot <= anzahl; ++slot) {
        // Kinder is indexed by slot starting at 1, and index 0 is left alone.
        TKindMem& kind = k.Kinder[size_t(slot)];
        kind.Belegt = 1;
        kind.Vorname = QStringLiteral("Kind%1").arg(slot);
        kind.Nachname = QStringLiteral("Muster");
        kind.Geburtsdatum = QStringLiteral("01.01.2015");
        kind.Abschnitte[0].Text = QStringLiteral("Text %1").arg(slot);
        kind.Zensuren[0] = QString::number(slot);
    }
    return k;
}

} // namespace

TEST(Klassenliste, RowsOfTheFolderArePackedIntoTheirSlots) {
    TKlasse k;
    k.reset();
    k.Daten.SchuelerAnzahl = 5;
    k.Kinder[2] = mappeMit(2).Kinder[2];
    k.Kinder[2].Weiblich = 1;
    k.Kinder[5] = mappeMit(5).Kinder[5];
    // Slot 4 holds text but is not occupied, so it must be cleared rather than packed into a row.
    k.Kinder[4].Abschnitte[0].Text = QStringLiteral("verwaist"); // Belegt 0
    // ausMappe also rewrites k: slot 2 becomes slot 1 and slot 5 becomes slot 2. Weiblich 1 maps
    // to "w" and 0 to "m".
    const QList<KlassenlistenZeile> zeilen = Klassenliste::ausMappe(k);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0], zeile("w", "Kind2"));
    EXPECT_EQ(zeilen[1], zeile("m", "Kind5"));
    // Row k is slot k, with the pupil's texts.
    EXPECT_EQ(k.Kinder[1].Abschnitte[0].Text, QStringLiteral("Text 2"));
    EXPECT_EQ(k.Kinder[2].Abschnitte[0].Text, QStringLiteral("Text 5"));
    // Every slot after the packed ones equals a fresh TKindMem, including the orphaned slot 4.
    for (int slot = 3; slot <= kMaxSchueler; ++slot)
        EXPECT_EQ(k.Kinder[size_t(slot)], TKindMem()) << slot;

    TKlasse leer;
    leer.reset();
    // A folder without pupils still yields one empty row.
    EXPECT_EQ(Klassenliste::ausMappe(leer), QList<KlassenlistenZeile>{KlassenlistenZeile()});
}

TEST(Klassenliste, LowestCountIsTheLastNamedRow) {
    QList<KlassenlistenZeile> z = {zeile("w", ""), zeile("m", "Ben"), zeile("w", "  Cara "),
                                   zeile("m", "   ", "Nur Nachname"), zeile("m", "")};
    // The result is the 1-based position of the last row with a non-blank first name. Row 4 has
    // only a last name, so row 3 gives 3. The call also trims first names in place.
    EXPECT_EQ(Klassenliste::niedrigsteAnzahl(z), 3);
    EXPECT_EQ(z[2].vorname, QStringLiteral("Cara")); // trimmed on the way
    EXPECT_EQ(z[3].vorname, QString());
    QList<KlassenlistenZeile> ohne = {zeile("w", ""), zeile("m", ""), zeile("m", "")};
    // With no named row the minimum count is 1.
    EXPECT_EQ(Klassenliste::niedrigsteAnzahl(ohne), 1);
}

TEST(Klassenliste, EnterWalksTheCellsAndAddsARow) {
    using Klassenliste::EnterSchritt;
    using Klassenliste::nachEnter;
    // A cell is {column, row}. The last column is 4, or 5 when the third argument is true, and
    // Enter in the last column jumps to column 1 of the next row.
    EXPECT_EQ(nachEnter({1, 3}, 12, false), (EnterSchritt{{2, 3}, 12}));
    EXPECT_EQ(nachEnter({4, 3}, 12, false), (EnterSchritt{{1, 4}, 12}));
    EXPECT_EQ(nachEnter({4, 3}, 12, true), (EnterSchritt{{5, 3}, 12}));
    EXPECT_EQ(nachEnter({5, 3}, 12, true), (EnterSchritt{{1, 4}, 12}));
    // Last cell of row 12 of 12 adds row 13; of row 40 goes back to row 1.
    EXPECT_EQ(nachEnter({4, 12}, 12, false), (EnterSchritt{{1, 13}, 13}));
    EXPECT_EQ(nachEnter({5, 12}, 12, true), (EnterSchritt{{1, 13}, 13}));
    EXPECT_EQ(nachEnter({4, 40}, 40, false), (EnterSchritt{{1, 1}, 40}));
}

TEST(Klassenliste, RemovingAPupilMovesTheRowsBelowWithTheirTexts) {
    TKlasse k = mappeMit(5);
    QList<KlassenlistenZeile> z = Klassenliste::ausMappe(k);
    // entfernen takes a 1-based row and returns the new count. Removing row 2 of 5 gives 4, and
    // slots 3 to 5 move up one with their texts and grades.
    const int anzahl = Klassenliste::entfernen(z, k, 2);
    EXPECT_EQ(anzahl, 4);
    ASSERT_EQ(z.size(), 4);
    EXPECT_EQ(z[0].vorname, QStringLiteral("Kind1"));
    EXPECT_EQ(z[1].vorname, QStringLiteral("Kind3"));
    EXPECT_EQ(z[3].vorname, QStringLiteral("Kind5"));
    EXPECT_EQ(k.Kinder[2].Vorname, QStringLiteral("Kind3"));
    EXPECT_EQ(k.Kinder[2].Abschnitte[0].Text, QStringLiteral("Text 3"));
    EXPECT_EQ(k.Kinder[2].Zensuren[0], QStringLiteral("3"));
    EXPECT_EQ(k.Kinder[4].Abschnitte[0].Text, QStringLiteral("Text 5"));
    EXPECT_EQ(k.Kinder[5], TKindMem()); // the last moved-from slot is fresh
}

TEST(Klassenliste, RemovingDropsTwoButKeepsEveryNamedRow) {
    // Seven rows, five named: removing row 1 leaves four named rows; the count
    // goes to 7 - 2 = 5.
    TKlasse k = mappeMit(5);
    QList<KlassenlistenZeile> z = Klassenliste::ausMappe(k);
    // aufAnzahl pads the list to 7 rows, adding two empty rows at the end.
    Klassenliste::aufAnzahl(z, 7);
    // Removing row 1 leaves 4 named rows out of 6. One trailing empty row is also dropped, which
    // gives 5.
    EXPECT_EQ(Klassenliste::entfernen(z, k, 1), 5);
    EXPECT_EQ(z[0].vorname, QStringLiteral("Kind2"));
    EXPECT_EQ(k.Kinder[1].Abschnitte[0].Text, QStringLiteral("Text 2"));

    // The last row of a list of one: the list keeps one empty row.
    TKlasse eins = mappeMit(1);
    QList<KlassenlistenZeile> e = Klassenliste::ausMappe(eins);
    // Removing the only row keeps the count at 1 and clears slot 1.
    EXPECT_EQ(Klassenliste::entfernen(e, eins, 1), 1);
    EXPECT_EQ(e, QList<KlassenlistenZeile>{KlassenlistenZeile()});
    EXPECT_EQ(eins.Kinder[1], TKindMem());

    // The last row itself.
    TKlasse drei = mappeMit(3);
    QList<KlassenlistenZeile> d = Klassenliste::ausMappe(drei);
    EXPECT_EQ(Klassenliste::entfernen(d, drei, 3), 2);
    EXPECT_EQ(drei.Kinder[2].Abschnitte[0].Text, QStringLiteral("Text 2"));
    EXPECT_EQ(drei.Kinder[3], TKindMem());

    // A row outside the list changes nothing.
    TKlasse vorher = mappeMit(3);
    TKlasse nachher = vorher;
    QList<KlassenlistenZeile> n = Klassenliste::ausMappe(nachher);
    const QList<KlassenlistenZeile> nVorher = n;
    // Rows 4 and 0 lie outside 1 to 3, so the count of 3 is returned and nothing changes.
    EXPECT_EQ(Klassenliste::entfernen(n, nachher, 4), 3);
    EXPECT_EQ(Klassenliste::entfernen(n, nachher, 0), 3);
    EXPECT_EQ(n, nVorher);
    EXPECT_EQ(nachher, vorher);
}

TEST(Klassenliste, DatesNormalisedWithAndWithoutMonthWords) {
    // Day and month are padded to two digits. Year 90 becomes 1990, a missing year becomes 2000,
    // and 5 becomes 2005. An unreadable date such as "?" is kept as is.
    QList<KlassenlistenZeile> z = {zeile("w", "A", "B", "1.2.90"), zeile("w", "A", "B", "1.2."),
                                   zeile("w", "A", "B", "1.2.5"), zeile("w", "A", "B", "?")};
    Klassenliste::datenNormalisieren(z, false);
    EXPECT_EQ(z[0].geburtsdatum, QStringLiteral("01.02.1990"));
    EXPECT_EQ(z[1].geburtsdatum, QStringLiteral("01.02.2000"));
    EXPECT_EQ(z[2].geburtsdatum, QStringLiteral("01.02.2005"));
    EXPECT_EQ(z[3].geburtsdatum, QStringLiteral("?"));
    // true writes the month as a word, and false turns it back into digits.
    Klassenliste::datenNormalisieren(z, true);
    EXPECT_EQ(z[0].geburtsdatum, QStringLiteral("01. Februar 1990"));
    EXPECT_EQ(z[2].geburtsdatum, QStringLiteral("01. Februar 2005"));
    Klassenliste::datenNormalisieren(z, false);
    EXPECT_EQ(z[0].geburtsdatum, QStringLiteral("01.02.1990"));
}

TEST(Klassenliste, QuestionTexts) {
    EXPECT_EQ(Klassenliste::entfernenFrage(QStringLiteral("Anna")),
              QStringLiteral("Soll \"Anna\" wirklich aus der Liste gelöscht werden?"));
}

// gleicheNamen returns the 1-based rows of the first pair sharing first and last name. Names are
// compared after trimming and with letter case, and empty rows are skipped.
TEST(Klassenliste, RowsWithTheSameFirstAndLastNameAreFound) {
    const auto z = [](const char* vor, const char* nach) {
        return KlassenlistenZeile{QStringLiteral("w"),
                                  QString::fromUtf8(vor),
                                  QString::fromUtf8(nach),
                                  QStringLiteral("1.1.15"),
                                  {}};
    };
    using Gleiche = std::optional<Klassenliste::GleicheNamen>;
    EXPECT_EQ(Klassenliste::gleicheNamen({z("Anna", "Berg"), z("Ben", "Berg"), z("Anna", "Acar")}),
              Gleiche());
    // Rows 2 and 4 match once the surrounding spaces are trimmed away.
    EXPECT_EQ(Klassenliste::gleicheNamen(
                  {z("Ben", "Acar"), z("Anna", "Berg"), z("Cem", "Uz"), z("Anna ", " Berg")}),
              Gleiche(Klassenliste::GleicheNamen{2, 4}));
    // Empty rows are no pupils; letter case counts.
    EXPECT_EQ(
        Klassenliste::gleicheNamen({z("", ""), z("", ""), z("Anna", "Berg"), z("anna", "Berg")}),
        Gleiche());
}
