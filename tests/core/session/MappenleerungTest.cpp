// The clearing commands with their questions, on a session without widgets.
#include "core/session/SitzungFixture.h"

#include "core/classfolder/SectionPages.h"

#include <QSignalSpy>

namespace {

// Every pupil with a text, a grade, a variant and a course.
struct GefuellteSitzung : SitzungUmgebung {
    // Slots 1 to 3 each get a first text, grade, variant and course. The clearing commands then
    // have something to clear on every pupil.
    GefuellteSitzung() {
        for (int slot = 1; slot <= 3; ++slot) {
            kind(slot).Abschnitte[0] = {1, QStringLiteral("Text")};
            kind(slot).Zensuren[0] = QStringLiteral("gut");
            kind(slot).Varianten[0] = QStringLiteral("Religion");
            kind(slot).Wahlpflicht[0] = {1, QStringLiteral("Chor"), QStringLiteral("2")};
        }
    }
};

using MappenleerungTest = SitzungFixture;
using A = Rueckfrager::Answer;

// The warning opens the first question of "clear all". The two `\r` end it with an empty line.
const QString kWarnung =
    QStringLiteral("Achtung: Diese Aktion kann nicht mit Undo rückgängig gemacht werden !\r\r");

// The three questions come in order, and each answer decides its own part.
TEST_F(MappenleerungTest, ClearAllAsksThreeQuestionsEachDecidingItsPart) {
    // The three answers are given in question order: texts, then grades, then courses.
    struct Fall {
        QList<A> antworten;
        bool texte, zensuren, kurse;
    };
    // Cancel only skips its own part. The next question still comes, so every case shows three
    // questions.
    const QList<Fall> faelle = {
        {{A::Yes, A::Cancel, A::Yes}, true, false, true},
        {{A::Cancel, A::Yes, A::Cancel}, false, true, false},
        {{A::Cancel, A::Cancel, A::Cancel}, false, false, false},
    };
    for (const Fall& fall : faelle) {
        // A fresh filled session per case keeps what one case cleared from affecting the next.
        GefuellteSitzung frisch;
        for (A a : fall.antworten)
            frisch.fragen.antworten.enqueue(a);
        QSignalSpy geaendert(&frisch.bearbeitung, &Schuelerbearbeitung::schuelerGeaendert);
        // What the shown pupil's controls hold counts, not the stale record.
        TKindMem getippt = frisch.unveraendert();
        getippt.Abschnitte[1].Text = QStringLiteral("eben getippt");
        const bool geleert = frisch.leerung.alleBewertungenLeeren(getippt);

        ASSERT_EQ(frisch.fragen.gezeigt.size(), 3);
        EXPECT_EQ(frisch.fragen.texte()[0],
                  kWarnung + QStringLiteral("Möchten Sie wirklich ALLE Bewertungstexte\rbei "
                                            "ALLEN Schülerinnen/Schülern in dieser Zeugnismappe "
                                            "löschen ?"));
        EXPECT_TRUE(frisch.fragen.texte()[1].contains(QStringLiteral("ALLE Fachzensuren")));
        EXPECT_TRUE(frisch.fragen.texte()[2].contains(QStringLiteral("ALLE Wahl-Zensuren")));
        EXPECT_EQ(frisch.fragen.gezeigt[0].message.kind, Message::Kind::Warning);
        EXPECT_EQ(frisch.fragen.gezeigt[0].message.helpTopic, QStringLiteral("clearalleschuler"));

        // The call reports true, and the folder is marked changed, when at least one of the three
        // parts was cleared.
        const bool erwartet = fall.texte || fall.zensuren || fall.kurse;
        EXPECT_EQ(geleert, erwartet);
        EXPECT_EQ(frisch.sitzung.mappeGeaendert(), erwartet);
        EXPECT_EQ(frisch.text(3, 1).isEmpty(), fall.texte);
        EXPECT_EQ(frisch.text(1, 2).isEmpty(), fall.texte);
        EXPECT_EQ(frisch.kind(2).Zensuren[0].isEmpty(), fall.zensuren);
        EXPECT_EQ(frisch.kind(2).Wahlpflicht[0].Kurs.isEmpty(), fall.kurse);
        // Clearing everything leaves the variant choices.
        EXPECT_EQ(frisch.kind(2).Varianten[0], QStringLiteral("Religion"));
        // The undo top stays 0: clearing records no undo step, as the warning says.
        EXPECT_EQ(frisch.sitzung.undo().top(), 0);
        // One `schuelerGeaendert` signal per call, whichever parts were cleared.
        EXPECT_EQ(geaendert.count(), 1);
    }
}

// Without a grades page (and so without courses) only the texts are asked.
TEST_F(MappenleerungTest, ClearAllAsksOnlyForPagesTheFolderShows) {
    kind(1).Zensuren[0] = QStringLiteral("gut");
    // Page index 2 is switched off, so no grade question is asked. The single Yes clears texts
    // only, and pupil 1's grade stays.
    sitzung.mappe().Klasse.Daten.AbschnittAktiv[2] = 0;
    fragen.antworten.enqueue(A::Yes);
    EXPECT_TRUE(leerung.alleBewertungenLeeren(unveraendert()));
    EXPECT_EQ(fragen.gezeigt.size(), 1);
    EXPECT_EQ(kind(1).Zensuren[0], QStringLiteral("gut"));

    sitzung.mappe().Klasse.Daten.AbschnittAktiv[2] = 1;
    // With the grades page back but courses off, two more questions come for texts and grades.
    // That makes 3 shown in all, and there is no course question.
    sitzung.mappe().Klasse.Daten.KurseUnterstuetzen = 0;
    fragen.antworten << A::Cancel << A::Cancel;
    leerung.alleBewertungenLeeren(unveraendert());
    EXPECT_EQ(fragen.gezeigt.size(), 3);
}

TEST_F(MappenleerungTest, ClearTheOpenPageByPage) {
    struct Fall {
        int seite;
        QString frage;
    };
    const QList<Fall> faelle = {
        {1, QStringLiteral("den aufgeschlagenen Bewertungsabschnitt")},
        {kSeiteZensuren, QStringLiteral("ALLE Fachzensuren")},
        {kSeiteWahlkurse, QStringLiteral("ALLE Wahl-Zensuren")},
    };
    // For each page, the first call gets Cancel and returns false without changing the folder. The
    // second gets Yes and clears only that page's data. This gives one question per call, 2 in
    // all.
    for (const Fall& fall : faelle) {
        GefuellteSitzung frisch;
        frisch.sitzung.setSeite(fall.seite);
        frisch.fragen.antworten << A::Cancel << A::Yes;
        EXPECT_FALSE(frisch.leerung.aufgeschlageneBewertungLeeren(frisch.unveraendert()));
        EXPECT_FALSE(frisch.sitzung.mappeGeaendert());
        EXPECT_TRUE(frisch.leerung.aufgeschlageneBewertungLeeren(frisch.unveraendert()));
        ASSERT_EQ(frisch.fragen.gezeigt.size(), 2);
        EXPECT_TRUE(frisch.fragen.texte()[1].contains(fall.frage)) << fall.seite;
        EXPECT_TRUE(frisch.sitzung.mappeGeaendert());
        EXPECT_EQ(frisch.text(2, 1).isEmpty(), fall.seite == 1);
        EXPECT_EQ(frisch.kind(2).Zensuren[0].isEmpty(), fall.seite == kSeiteZensuren);
        // The grades page takes the variant choices along.
        EXPECT_EQ(frisch.kind(2).Varianten[0].isEmpty(), fall.seite == kSeiteZensuren);
        EXPECT_EQ(frisch.kind(2).Wahlpflicht[0].Kurs.isEmpty(), fall.seite == kSeiteWahlkurse);
    }
}

TEST_F(MappenleerungTest, NothingIsAskedWithoutAFolder) {
    // Without a folder, both commands return false before asking anything.
    sitzung.setHasFolder(false);
    EXPECT_FALSE(leerung.alleBewertungenLeeren(unveraendert()));
    EXPECT_FALSE(leerung.aufgeschlageneBewertungLeeren(unveraendert()));
    EXPECT_TRUE(fragen.gezeigt.isEmpty());
}

} // namespace
