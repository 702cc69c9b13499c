/*
 * FeldVerzeichnis::aufbauen lists the fields a class folder can print, in report order, as entries
 * of text and code. Empty entries with code 0 separate the groups. As a side effect it switches
 * off, in the layout it is given, fields the folder cannot print, and it tidies free-field texts.
 * zeile gives the row of a code or -1, text gives its entry text, and codes gives the codes
 * without separators. Lookups go by code, so sections with equal headings stay apart.
 */
#include "core/layout/FeldVerzeichnis.h"

#include "core/layout/DesignerFixture.h"
#include "core/layout/FeldCode.h"

#include <gtest/gtest.h>

namespace {

// Collects only the texts, so whole lists can be compared in one check.
QStringList texts(const QList<FeldEintrag>& entries) {
    QStringList list;
    for (const FeldEintrag& e : entries)
        list << e.text;
    return list;
}

} // namespace

TEST(FeldVerzeichnis, EntriesInReportOrderWithTheirCodes) {
    TKlasse klasse = designerKlasse();
    // With courses supported, four compulsory and four optional electives each get a course and a
    // grade entry.
    klasse.Daten.KurseUnterstuetzen = 1;
    TFormularLayout layout = designerLayout();
    // A used free field is listed as "Feld n:" with its text.
    TFreiesFeld text = layout.freiesFeld(2);
    text.Benutzen = true;
    text.Text = QStringLiteral("Versetzt in Klasse 4");
    layout.setFreiesFeld(2, text);

    const QList<FeldEintrag> dir = FeldVerzeichnis::aufbauen(layout, klasse);
    // The inactive second section is missing, and the grade group lists only active subjects.
    const QStringList expected = {"Name",
                                  "Geburtsdatum",
                                  "Geburtsort",
                                  "Klasse",
                                  "Schuljahr als ein Feld",
                                  "Schuljahr Teil 1",
                                  "Schuljahr Teil 2",
                                  "Halbjahr",
                                  "",
                                  "1.Zeile von Arbeitsverhalten",
                                  "Weiterer Text Arbeitsverhalten",
                                  "Entwertungslinie Start Arbeitsverhalten",
                                  "Entwertungslinie Ende Arbeitsverhalten",
                                  "",
                                  "- Fachzensur: Deutsch",
                                  "- Fachzensur: Mathematik",
                                  "- Fachzensur: Sport",
                                  "",
                                  "- W-Pflicht 1: Kurs",
                                  "- W-Pflicht 1: Zensur",
                                  "- W-Pflicht 2: Kurs",
                                  "- W-Pflicht 2: Zensur",
                                  "- W-Pflicht 3: Kurs",
                                  "- W-Pflicht 3: Zensur",
                                  "- W-Pflicht 4: Kurs",
                                  "- W-Pflicht 4: Zensur",
                                  "- W-Frei 1: Kurs",
                                  "- W-Frei 1: Zensur",
                                  "- W-Frei 2: Kurs",
                                  "- W-Frei 2: Zensur",
                                  "- W-Frei 3: Kurs",
                                  "- W-Frei 3: Zensur",
                                  "- W-Frei 4: Kurs",
                                  "- W-Frei 4: Zensur",
                                  "",
                                  "1.Zeile von Sozialverhalten",
                                  "Weiterer Text Sozialverhalten",
                                  "Entwertungslinie Start Sozialverhalten",
                                  "Entwertungslinie Ende Sozialverhalten",
                                  "",
                                  "Ort+Datum als ein Feld",
                                  "Ort",
                                  "Datum",
                                  "",
                                  "Feld 2: Versetzt in Klasse 4"};
    EXPECT_EQ(texts(dir), expected);

    using namespace FeldCode;
    // The expected twelve codes skip the separator at row 8, so codes() leaves code 0 out.
    EXPECT_EQ(FeldVerzeichnis::codes(dir).mid(0, 12),
              (QList<int>{Name, Geburtsdatum, Geburtsort, Klasse, SchuljahrEinFeld, SchuljahrTeil1,
                          SchuljahrTeil2, Halbjahr, ersteZeile(1), weitererText(1),
                          entwertungStart(1), entwertungEnde(1)}));
    // Sport was added at index 12 and so is subject 13.
    EXPECT_EQ(dir.at(FeldVerzeichnis::zeile(dir, fachzensur(13))).text,
              QStringLiteral("- Fachzensur: Sport"));
    EXPECT_EQ(FeldVerzeichnis::text(dir, wahlfreiZensur(4)), QStringLiteral("- W-Frei 4: Zensur"));
    EXPECT_EQ(FeldVerzeichnis::text(dir, ersteZeile(4)),
              QStringLiteral("1.Zeile von Sozialverhalten"));
    EXPECT_EQ(FeldVerzeichnis::text(dir, freiesFeld(2)),
              QStringLiteral("Feld 2: Versetzt in Klasse 4"));
    // Separators carry no code.
    for (const FeldEintrag& e : dir)
        EXPECT_EQ(e.text.isEmpty(), e.code == 0);
}

TEST(FeldVerzeichnis, WithoutBirthPlaceThereIsNoEntryAndTheFieldIsOff) {
    TKlasse klasse = designerKlasse();
    // With the birth place off, the entry is missing and aufbauen also switches the field off in
    // the layout.
    klasse.Daten.GeburtsortVerwenden = 0;
    TFormularLayout layout = designerLayout();
    ASSERT_TRUE(layout.feld(FeldCode::Geburtsort).Benutzen);

    const QList<FeldEintrag> dir = FeldVerzeichnis::aufbauen(layout, klasse);
    EXPECT_FALSE(texts(dir).contains(QStringLiteral("Geburtsort")));
    EXPECT_EQ(FeldVerzeichnis::zeile(dir, FeldCode::Geburtsort), -1);
    EXPECT_FALSE(layout.feld(FeldCode::Geburtsort).Benutzen);
}

TEST(FeldVerzeichnis, FreeLineGivesStartAndEndEntries) {
    TKlasse klasse = designerKlasse();
    TFormularLayout layout = designerLayout();
    // Field 1 has a line text with spaces around it, field 3 a plain text, and field 5 is unused.
    for (const auto& [n, text] :
         {std::pair{1, QStringLiteral("  /linie/ ")}, std::pair{3, QStringLiteral("Bemerkung")},
          std::pair{5, QStringLiteral("nicht benutzt")}}) {
        TFreiesFeld feld = layout.freiesFeld(n);
        feld.Benutzen = n != 5;
        feld.Text = text;
        layout.setFreiesFeld(n, feld);
    }
    const QList<FeldEintrag> dir = FeldVerzeichnis::aufbauen(layout, klasse);
    const QStringList all = texts(dir);
    EXPECT_EQ(
        all.mid(all.indexOf(QStringLiteral("Datum")) + 1),
        (QStringList{"", "Feld 1 Linie Startpunkt", "Feld 1 Linie Endpunkt", "Feld 3: Bemerkung"}));
    EXPECT_EQ(FeldVerzeichnis::zeile(dir, FeldCode::freiesFeld(1)), -1);
    EXPECT_GE(FeldVerzeichnis::zeile(dir, FeldCode::freieLinieStart(1)), 0);
    EXPECT_GE(FeldVerzeichnis::zeile(dir, FeldCode::freieLinieEnde(1)), 0);
    // The texts are tidied in the layout as well.
    EXPECT_EQ(layout.freiesFeld(1).Text, QStringLiteral("/linie/"));
}

TEST(FeldVerzeichnis, FieldsTheFolderCannotPrintAreSwitchedOff) {
    TKlasse klasse = designerKlasse();
    TFormularLayout layout = designerLayout();
    // Everything in use to begin with.
    for (int code : FeldCode::all()) {
        TFeldPos pos = layout.feld(code);
        pos.Benutzen = true;
        layout.setFeld(code, pos);
    }
    for (int n = 1; n <= 8; ++n) {
        TFeldPos heading = layout.ueberschrift(n);
        heading.Benutzen = true;
        layout.setUeberschrift(n, heading);
    }
    FeldVerzeichnis::aufbauen(layout, klasse);

    using namespace FeldCode;
    for (int n : {2, 3, 5, 6, 7, 8}) { // section 2 and 5-8 unused, 3 is the grade section
        EXPECT_FALSE(layout.ueberschrift(n).Benutzen) << n;
        for (int code : {ersteZeile(n), weitererText(n), entwertungStart(n), entwertungEnde(n)})
            EXPECT_FALSE(layout.feld(code).Benutzen) << code;
    }
    for (int n : {1, 4}) {
        EXPECT_TRUE(layout.ueberschrift(n).Benutzen) << n;
        EXPECT_TRUE(layout.feld(ersteZeile(n)).Benutzen) << n;
    }
    // Of the grade fields, only active subjects stay on.
    for (int f = 1; f <= 20; ++f) {
        const bool aktiv = f == 1 || f == 2 || f == 13;
        EXPECT_EQ(layout.feld(fachzensur(f)).Benutzen, aktiv) << f;
    }
}

TEST(FeldVerzeichnis, SectionsWithTheSameHeadingKeepTheirOwnCodes) {
    TKlasse klasse = designerKlasse();
    // Section 4 gets the heading of section 1.
    klasse.Daten.Ueberschrift[3] = klasse.Daten.Ueberschrift[0];
    TFormularLayout layout = designerLayout();
    const QList<FeldEintrag> dir = FeldVerzeichnis::aufbauen(layout, klasse);
    EXPECT_EQ(FeldVerzeichnis::text(dir, FeldCode::ersteZeile(1)),
              FeldVerzeichnis::text(dir, FeldCode::ersteZeile(4)));
    EXPECT_NE(FeldVerzeichnis::zeile(dir, FeldCode::ersteZeile(1)),
              FeldVerzeichnis::zeile(dir, FeldCode::ersteZeile(4)));
}

TEST(FeldVerzeichnis, WithoutGradeSectionNoGradesAndNoElectives) {
    TKlasse klasse = designerKlasse();
    // The grade section is inactive and not chosen, so even with courses on there are no grade or
    // elective entries.
    klasse.Daten.AbschnittAktiv[2] = 0;
    klasse.Daten.ZensurenAbschnitt = 0;
    klasse.Daten.KurseUnterstuetzen = 1;
    TFormularLayout layout = designerLayout();
    const QList<FeldEintrag> dir = FeldVerzeichnis::aufbauen(layout, klasse);
    for (const FeldEintrag& e : dir) {
        EXPECT_FALSE(e.text.startsWith(QStringLiteral("- "))) << e.text.toStdString();
    }
    // The groups are still separated by exactly one empty line.
    for (int i = 1; i < dir.size(); ++i)
        EXPECT_FALSE(dir.at(i).code == 0 && dir.at(i - 1).code == 0);
    // The list does not end with a separator.
    EXPECT_NE(dir.constLast().code, 0);
}
