/*
 * Tests for annehmen, which moves the setup dialog's input (an EinrichtenEingaben first filled by
 * laden) into a TKlasse. While it runs it asks the teacher through the two Rueckfragen callbacks.
 * It returns an AnnahmeErgebnis that says whether the dialog may close and, if not, which page,
 * row and column to show. Each test builds the input, scripts the answers in the order the
 * questions come, then checks the stored class, the tidied input written back into the same
 * struct, and the messages shown.
 */
#include "core/classfolder/EinrichtenAnnahme.h"

#include <gtest/gtest.h>

using namespace Einrichten;

namespace {

// Answers the questions from a list and records every text asked or shown.
struct Antworten {
    // Scripted answers, used front to back, one per question asked.
    QList<Antwort> antworten;
    // Every message passed to either callback, questions and notices alike, in the order shown.
    // Tests count its entries to know how many were raised.
    QList<Message> gezeigt;

    // The first callback answers a question and the second only shows a notice. Both capture this,
    // so the Antworten object must outlive the annehmen call it is passed to.
    Rueckfragen rueckfragen() {
        return {[this](const Message& m) {
                    gezeigt << m;
                    EXPECT_FALSE(antworten.isEmpty()) << m.text.toStdString();
                    // An unexpected question fails the test through the EXPECT above and is
                    // answered Abbrechen, so the run ends without taking from an empty list.
                    return antworten.isEmpty() ? Antwort::Abbrechen : antworten.takeFirst();
                },
                [this](const Message& m) {
                    gezeigt << m;
                }};
    }
};

// Builds a class-list row in the order sex, first name, last name, date of birth, place of birth.
// The place defaults to empty.
KlassenlistenZeile zeile(const char* sex, const char* vor, const char* nach, const char* datum,
                         const char* ort = "") {
    return {QString::fromUtf8(sex), QString::fromUtf8(vor), QString::fromUtf8(nach),
            QString::fromUtf8(datum), QString::fromUtf8(ort)};
}

// A new folder as the dialog shows it, with class name and one full row.
struct Fall {
    TKlasse klasse;
    EinrichtenEingaben e;
    // The input starts from what laden shows for a freshly reset class. The class name and one
    // complete row are enough for annehmen to accept without any question, unless a test changes
    // something.
    Fall() {
        klasse.reset();
        e = laden(klasse);
        e.klasse = QStringLiteral("3a");
        e.zeilen = {zeile("w", "Anna", "Zander", "1.2.15")};
    }
};

} // namespace

// Fills every page with unusual values and checks how each is stored and what is written back into
// the input.
TEST(EinrichtenAnnahme, StoresEverythingOfTheThreePages) {
    Fall f;
    // The words "Klasse" and "Kl." are stripped, so "Klasse 3a" is stored as "3a" and the field is
    // set to that too.
    f.e.klasse = QStringLiteral("Klasse 3a");
    f.e.schuljahrPosition = 2024;
    // The label "2024/25" is stored with a hyphen as "2024-25", as the check below expects.
    f.e.schuljahrText = QStringLiteral("2024/25");
    f.e.erstesHalbjahr = false;
    // Section 2 is checked but has an empty heading, so it must be stored inactive. Section 3 has
    // a heading but is unchecked and stays inactive.
    f.e.abschnittAktiv = {true, true, true, false, false, false, false, true};
    f.e.ueberschrift = {QStringLiteral(" Arbeitsverhalten "),
                        QStringLiteral("Zensuren"),
                        QString(),
                        QStringLiteral("nicht aktiv"),
                        {},
                        {},
                        {},
                        QStringLiteral("Bemerkungen")};
    // The subject page is shown, but subject 0 is active, so no "no subjects" question is
    // expected.
    f.e.faecherSeiteSichtbar = true;
    f.e.zensurenAlsText = false;
    f.e.ausschreiben = true;
    f.e.fachAktiv[0] = true;
    f.e.fachName[0] = QStringLiteral(" Deutsch");
    // A 90-character subject name is expected to be cut to 80 characters.
    f.e.fachName[1] = QString(90, QLatin1Char('x'));
    f.e.kurse = true;
    f.e.geburtsort = true;
    f.e.monatAusschreiben = true;
    // " m " and " Ben " are trimmed. An empty sex cell becomes "w". With monatAusschreiben on,
    // "3.4.16" becomes "03. April 2016" and "1.2.", which has no year, becomes "01. Februar 2000".
    f.e.zeilen = {zeile(" m ", " Ben ", "Acar", "3.4.16", "Kiel"),
                  zeile("", "Cara", "Berg", "1.2.", "Ulm")};

    Antworten a;
    const AnnahmeErgebnis r = annehmen(f.klasse, f.e, a.rueckfragen());
    EXPECT_TRUE(r.angenommen);
    EXPECT_TRUE(a.gezeigt.isEmpty());
    const KlassenDaten& d = f.klasse.Daten;
    EXPECT_EQ(f.e.klasse, QStringLiteral("3a")); // the field shows the stored name
    EXPECT_EQ(d.Klasse, QStringLiteral("3a"));
    EXPECT_EQ(d.SchuljahrZahl, 2024);
    EXPECT_EQ(d.Schuljahr, QStringLiteral("2024-25"));
    EXPECT_EQ(d.ErstesHalbjahr, 0);
    // A checked section without heading is stored inactive; headings trimmed.
    EXPECT_EQ(d.AbschnittAktiv, (std::array<quint8, 8>{1, 1, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(d.Ueberschrift[0], QStringLiteral("Arbeitsverhalten"));
    EXPECT_EQ(d.Ueberschrift[3], QStringLiteral("nicht aktiv"));
    // A checked section headed "Zensuren" (index 1) makes ZensurenAbschnitt 1.
    EXPECT_EQ(d.ZensurenAbschnitt, 1);
    EXPECT_EQ(d.ZensurenAlsText, 0);
    EXPECT_EQ(d.AbkuerzungenAusschreiben, 1);
    EXPECT_EQ(d.Faecher[0].FachAktiv, 1);
    EXPECT_EQ(d.Faecher[0].FachName, QStringLiteral(" Deutsch")); // not trimmed
    EXPECT_EQ(d.Faecher[1].FachName.size(), 80);
    EXPECT_EQ(d.KurseUnterstuetzen, 1);
    EXPECT_EQ(d.GeburtsortVerwenden, 1);
    EXPECT_EQ(d.MonatAusschreiben, 1);
    // Pupil slots start at 1, so the first row lands in Kinder[1] and the second in Kinder[2].
    EXPECT_EQ(d.SchuelerAnzahl, 2);
    const TKindMem& ben = f.klasse.Kinder[1];
    EXPECT_EQ(ben.Belegt, 1);
    EXPECT_EQ(ben.Weiblich, 0);
    EXPECT_EQ(ben.Vorname, QStringLiteral("Ben"));
    EXPECT_EQ(ben.Geburtsdatum, QStringLiteral("03. April 2016"));
    EXPECT_EQ(ben.Geburtsort, QStringLiteral("Kiel"));
    const TKindMem& cara = f.klasse.Kinder[2];
    EXPECT_EQ(cara.Weiblich, 1); // an empty sex cell counts as "w"
    EXPECT_EQ(cara.Geburtsdatum, QStringLiteral("01. Februar 2000"));
    // The rows come back as stored.
    EXPECT_EQ(f.e.zeilen[0], zeile("m", "Ben", "Acar", "03. April 2016", "Kiel"));
    EXPECT_EQ(f.e.zeilen[1].geschlecht, QStringLiteral("w"));
}

// Every name here reduces to an empty class name. Each must be refused with one notice, leaving
// the class equal to the copy taken before.
TEST(EinrichtenAnnahme, ClassNameOrSchoolYearMissingStoresNothing) {
    for (const char* name : {"Klasse", "Kl.", "  ", ""}) {
        Fall f;
        f.e.klasse = QString::fromUtf8(name);
        // A changed heading makes the equality check below catch any partial store before the
        // refusal.
        f.e.ueberschrift[0] = QStringLiteral("geändert");
        const TKlasse vorher = f.klasse;
        Antworten a;
        const AnnahmeErgebnis r = annehmen(f.klasse, f.e, a.rueckfragen());
        EXPECT_FALSE(r.angenommen);
        EXPECT_EQ(r.seite, EinrichtenSeite::Allgemein);
        ASSERT_EQ(a.gezeigt.size(), 1);
        EXPECT_EQ(a.gezeigt[0], klasseFehltMeldung());
        EXPECT_EQ(f.klasse, vorher) << name;
    }
    // An empty school-year label is refused with the same notice as a missing class name.
    Fall f;
    f.e.schuljahrText.clear();
    Antworten a;
    EXPECT_FALSE(annehmen(f.klasse, f.e, a.rueckfragen()).angenommen);
    EXPECT_EQ(a.gezeigt.size(), 1);
    EXPECT_EQ(klasseFehltMeldung().text,
              QStringLiteral("Bitte füllen Sie das Felder \"Klasse\" und/oder wählen Sie ein "
                             "Schuljahr auf derRegisterkarte Allgemein aus !"));
}

// Each case gives the answer to the "no subjects" question and the expected result. Only Ja sets
// fachFokus and returns to the subject page.
TEST(EinrichtenAnnahme, SubjectQuestionOnlyWhileTheSubjectPageIsShown) {
    // Yes: back to the subject page; Cancel: stay; No: go on and close.
    const struct {
        Antwort antwort;
        bool angenommen;
        std::optional<EinrichtenSeite> seite;
    } faelle[] = {{Antwort::Ja, false, EinrichtenSeite::Faecher},
                  {Antwort::Abbrechen, false, std::nullopt},
                  {Antwort::Nein, true, std::nullopt}};
    for (const auto& fall : faelle) {
        Fall f;
        f.e.faecherSeiteSichtbar = true;
        // No subject is active. kurse is set so the test can see that class data is stored
        // whatever the answer.
        f.e.kurse = true;
        Antworten a;
        a.antworten = {fall.antwort};
        const AnnahmeErgebnis r = annehmen(f.klasse, f.e, a.rueckfragen());
        EXPECT_EQ(r.angenommen, fall.angenommen);
        EXPECT_EQ(r.seite, fall.seite);
        EXPECT_EQ(r.fachFokus, fall.antwort == Antwort::Ja);
        ASSERT_EQ(a.gezeigt.size(), 1);
        EXPECT_EQ(a.gezeigt[0], keineFaecherFrage());
        // The class list is stored all the same.
        EXPECT_EQ(f.klasse.Kinder[1].Vorname, QStringLiteral("Anna"));
        EXPECT_EQ(f.klasse.Daten.KurseUnterstuetzen, 1);
    }
    // A default Fall has the subject page hidden, so the missing active subject raises no
    // question.
    Fall f; // page hidden: no question although no subject is active
    Antworten a;
    EXPECT_TRUE(annehmen(f.klasse, f.e, a.rueckfragen()).angenommen);
    EXPECT_TRUE(a.gezeigt.isEmpty());
}

// Rows 4 and 5 have no first name and go without any question, even though row 5 has a last name.
// Only the three full rows are counted and kept.
TEST(EinrichtenAnnahme, TrailingRowsWithoutFirstNameAreDroppedSilently) {
    Fall f;
    f.e.zeilen = {zeile("w", "Anna", "A", "1.1.15"), zeile("m", "Ben", "B", "1.1.15"),
                  zeile("w", "Cara", "C", "1.1.15"), zeile("w", "", "", ""),
                  zeile("m", "", "nur Nachname", "")};
    // Slot 5 is given old content beyond the new count, to show that leftover slots are reset to a
    // default TKindMem.
    f.klasse.Kinder[5].Belegt = 1;
    f.klasse.Kinder[5].Abschnitte[0].Text = QStringLiteral("alter Text");
    Antworten a;
    EXPECT_TRUE(annehmen(f.klasse, f.e, a.rueckfragen()).angenommen);
    EXPECT_TRUE(a.gezeigt.isEmpty());
    EXPECT_EQ(f.klasse.Daten.SchuelerAnzahl, 3);
    EXPECT_EQ(f.e.zeilen.size(), 3);
    EXPECT_EQ(f.klasse.schuelerSlots(), (QList<int>{1, 2, 3}));
    // A dropped row's slot is emptied: a row added later starts clean.
    EXPECT_EQ(f.klasse.Kinder[5], TKindMem());
}

// Row 1 lacks a date of birth. Answering Nein writes "?" into both the stored pupil and the row,
// and the class is still accepted.
TEST(EinrichtenAnnahme, IncompleteRowAnsweredNoGetsPlaceholders) {
    Fall f;
    f.e.zeilen = {zeile("w", "Anna", "Zander", ""), zeile("m", "Ben", "Acar", "2.3.15")};
    Antworten a;
    a.antworten = {Antwort::Nein};
    EXPECT_TRUE(annehmen(f.klasse, f.e, a.rueckfragen()).angenommen);
    ASSERT_EQ(a.gezeigt.size(), 1);
    EXPECT_EQ(a.gezeigt[0].kind, Message::Kind::Warning);
    EXPECT_EQ(
        a.gezeigt[0].text,
        QStringLiteral("In der Klassenliste wurde ein leeres Feld in der 1. Zeile gefunden!"
                       "\rWenn Sie das Feld jetzt nicht füllen, wird es mit einem Platzhalter "
                       "versehen und.\rSie können es später ergänzen.\r\rMöchten Sie das "
                       "Feld jetzt korrigieren ?"));
    EXPECT_EQ(f.klasse.Kinder[1].Geburtsdatum, QStringLiteral("?"));
    EXPECT_EQ(f.klasse.Kinder[1].Belegt, 1);
    EXPECT_EQ(f.e.zeilen[0].geburtsdatum, QStringLiteral("?"));
    // Without the month spelled out, "2.3.15" is expected as the numeric "02.03.2015".
    EXPECT_EQ(f.klasse.Kinder[2].Geburtsdatum, QStringLiteral("02.03.2015"));

    // With the place of birth on, its empty cell counts as well.
    Fall g;
    // The Fall row has an empty place of birth, which only counts as incomplete once the place
    // column is switched on.
    g.e.geburtsort = true;
    Antworten b;
    b.antworten = {Antwort::Nein};
    EXPECT_TRUE(annehmen(g.klasse, g.e, b.rueckfragen()).angenommen);
    EXPECT_EQ(g.klasse.Kinder[1].Geburtsort, QStringLiteral("?"));
}

// Rows 2 and 3 each lack a field. Answering Ja stops at row 2, the first incomplete one. The row
// number is 1-based and the column is the last-name column.
TEST(EinrichtenAnnahme, IncompleteRowAnsweredYesOrCancelKeepsTheDialogOpen) {
    Fall f;
    f.e.zeilen = {zeile("w", "Anna", "Zander", "1.1.15"), zeile("m", "Ben", "", "2.3.15"),
                  zeile("m", "Carl", "", "")};
    Antworten a;
    a.antworten = {Antwort::Ja};
    AnnahmeErgebnis r = annehmen(f.klasse, f.e, a.rueckfragen());
    EXPECT_FALSE(r.angenommen);
    EXPECT_EQ(r.seite, EinrichtenSeite::Klassenliste);
    EXPECT_EQ(r.zeile, 2);
    EXPECT_EQ(r.spalte, Klassenliste::kSpalteNachname);
    EXPECT_EQ(a.gezeigt.size(), 1); // the walk stops at the first incomplete row
    // Rows before the incomplete one are already stored; the incomplete row itself is not.
    EXPECT_EQ(f.klasse.Kinder[1].Belegt, 1);
    EXPECT_EQ(f.klasse.Kinder[2].Belegt, 0);

    // Nein fills row 2 with "?", then Abbrechen on row 3 keeps the dialog open on no page. Row 2's
    // placeholder stays stored.
    Fall g;
    g.e.zeilen = f.e.zeilen;
    Antworten b;
    b.antworten = {Antwort::Nein, Antwort::Abbrechen};
    r = annehmen(g.klasse, g.e, b.rueckfragen());
    EXPECT_FALSE(r.angenommen);
    EXPECT_EQ(r.seite, std::nullopt);
    EXPECT_EQ(b.gezeigt.size(), 2);
    EXPECT_EQ(g.klasse.Kinder[2].Nachname, QStringLiteral("?"));
}

// With the only row empty, Abbrechen on the row question is followed by the keinEintragMeldung
// notice and the class-list page.
TEST(EinrichtenAnnahme, ListWithoutAnyCompleteRowIsRefused) {
    Fall f;
    f.e.zeilen = {zeile("", "", "", "")};
    Antworten a;
    a.antworten = {Antwort::Abbrechen};
    const AnnahmeErgebnis r = annehmen(f.klasse, f.e, a.rueckfragen());
    EXPECT_FALSE(r.angenommen);
    EXPECT_EQ(r.seite, EinrichtenSeite::Klassenliste);
    ASSERT_EQ(a.gezeigt.size(), 2);
    EXPECT_EQ(a.gezeigt[1], keinEintragMeldung());
    EXPECT_EQ(a.gezeigt[1].helpTopic, QStringLiteral("klassenlisteeingeben"));

    // Answered Yes, the teacher is sent to the row; no second message.
    Fall g;
    g.e.zeilen = {zeile("", "", "", "")};
    Antworten b;
    b.antworten = {Antwort::Ja};
    EXPECT_FALSE(annehmen(g.klasse, g.e, b.rueckfragen()).angenommen);
    EXPECT_EQ(b.gezeigt.size(), 1);
}

// Pupils already stored go through laden and back. An edited row keeps its slot's section texts.
TEST(EinrichtenAnnahme, PupilsKeepTheirTextsAndSexOtherThanWIsAboy) {
    TKlasse k;
    k.reset();
    k.Daten.SchuelerAnzahl = 2;
    for (int slot : {1, 2}) {
        k.Kinder[size_t(slot)].Belegt = 1;
        k.Kinder[size_t(slot)].Vorname = QStringLiteral("Kind%1").arg(slot);
        k.Kinder[size_t(slot)].Nachname = QStringLiteral("X");
        k.Kinder[size_t(slot)].Geburtsdatum = QStringLiteral("01.01.2015");
        k.Kinder[size_t(slot)].Geburtsort = QStringLiteral("Ort%1").arg(slot);
        k.Kinder[size_t(slot)].Abschnitte[2].Text = QStringLiteral("Text %1").arg(slot);
        k.Kinder[size_t(slot)].Weiblich = 1;
    }
    k.Daten.Klasse = QStringLiteral("4b");
    EinrichtenEingaben e = laden(k);
    // Any sex other than "w" is stored as a boy, and laden then shows it as "m".
    e.zeilen[0].geschlecht = QStringLiteral("x");
    e.zeilen[1].vorname = QStringLiteral("Kind2 korrigiert");
    Antworten a;
    EXPECT_TRUE(annehmen(k, e, a.rueckfragen()).angenommen);
    EXPECT_EQ(k.Kinder[1].Weiblich, 0);
    EXPECT_EQ(k.Kinder[2].Vorname, QStringLiteral("Kind2 korrigiert"));
    EXPECT_EQ(k.Kinder[2].Abschnitte[2].Text, QStringLiteral("Text 2"));
    // Without the place-of-birth column the stored places stay.
    EXPECT_EQ(k.Kinder[2].Geburtsort, QStringLiteral("Ort2"));
    // Shown again, "x" reads as "m".
    EXPECT_EQ(laden(k).zeilen[0].geschlecht, QStringLiteral("m"));
}

// laden maps stored values to the dialog's fields.
TEST(EinrichtenAnnahme, LoadingShowsTheStoredValues) {
    TKlasse k;
    k.reset();
    k.Daten.Schuljahr = QStringLiteral("2024-25");
    // SchuljahrZahl 0 puts the spinner at 1998. The label is still built from the stored
    // "2024-25".
    k.Daten.SchuljahrZahl = 0;
    k.Daten.AbschnittAktiv[3] = 1;
    // An active section with the heading "zensuren" in lower case is enough to make the subject
    // page visible.
    k.Daten.Ueberschrift[3] = QStringLiteral("zensuren");
    const EinrichtenEingaben e = laden(k);
    EXPECT_EQ(e.schuljahrText, QStringLiteral("2024/25")); // label keeps the stored text
    EXPECT_EQ(e.schuljahrPosition, 1998);
    EXPECT_TRUE(e.faecherSeiteSichtbar);
    EXPECT_TRUE(e.erstesHalbjahr);
    // A class with no pupils is still shown with one row to type into.
    EXPECT_EQ(e.zeilen.size(), 1);
}

TEST(EinrichtenAnnahme, CancelQuestionText) {
    EXPECT_EQ(abbrechenFrage().text,
              QStringLiteral("Sie haben die Klassenliste erweitert und \"Abbrechen\" gewählt!\r"
                             "Wenn Sie diesen Dialog abbrechen, gehen alle\rNeueinträge und "
                             "Änderungen verloren !!\r\rMöchten Sie diesen Dialog wirklich "
                             "abbrechen ?"));
}

// " Anna Berg" in row 3 matches "Anna Berg" in row 1 once trimmed. Ja points at row 3, Nein
// accepts, and Abbrechen keeps the dialog open with row 0.
TEST(EinrichtenAnnahme, TwoRowsWithTheSameNameAreQuestioned) {
    struct Row {
        Antwort antwort;
        bool angenommen;
        int zeile; // the row to correct, 0 for none
    };
    for (const Row row : {Row{Antwort::Ja, false, 3}, Row{Antwort::Nein, true, 0},
                          Row{Antwort::Abbrechen, false, 0}}) {
        Fall f;
        f.e.zeilen = {zeile("w", "Anna", "Berg", "1.2.15"), zeile("m", "Ben", "Acar", "3.4.16"),
                      zeile("w", " Anna ", "Berg", "5.6.15")};
        Antworten a;
        a.antworten = {row.antwort};
        const AnnahmeErgebnis r = annehmen(f.klasse, f.e, a.rueckfragen());
        EXPECT_EQ(r.angenommen, row.angenommen);
        EXPECT_EQ(r.zeile, row.zeile);
        ASSERT_EQ(a.gezeigt.size(), 1);
        EXPECT_EQ(a.gezeigt.first().kind, Message::Kind::Warning);
        EXPECT_TRUE(a.gezeigt.first().text.startsWith(
            QStringLiteral("In der Klassenliste stehen zwei Einträge mit gleichem Vor- und "
                           "Nachnamen: Anna Berg (Zeile 1 und Zeile 3).")));
        // The rows are stored either way; the file format is unchanged.
        EXPECT_EQ(f.klasse.Kinder[3].Vorname, QStringLiteral("Anna"));
        EXPECT_EQ(f.klasse.Daten.SchuelerAnzahl, 3);
    }

    // Same first name or same last name alone is no question.
    Fall f;
    f.e.zeilen = {zeile("w", "Anna", "Berg", "1.2.15"), zeile("w", "Anna", "Acar", "1.2.15"),
                  zeile("m", "Ben", "Berg", "1.2.15"), zeile("w", "anna", "Berg", "1.2.15")};
    Antworten a;
    EXPECT_TRUE(annehmen(f.klasse, f.e, a.rueckfragen()).angenommen);
    EXPECT_TRUE(a.gezeigt.isEmpty());
}
