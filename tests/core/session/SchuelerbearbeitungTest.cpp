// Storing and showing pupils, undo across pupils, void markers, the
// empty-field search and the hyphenation list, on a session without widgets.
#include "core/session/SitzungFixture.h"

#include "core/classfolder/SectionPages.h"

#include <QSignalSpy>

namespace {

using SchuelerbearbeitungTest = SitzungFixture;

// The spy starts after the fixture has shown pupil 1, so only later switches are counted.
TEST_F(SchuelerbearbeitungTest, ShowingAPupilAnnouncesItAndStoringWritesTheShownSlot) {
    QSignalSpy gezeigt(&sitzung, &Sitzung::gezeigterSlotChanged);
    bearbeitung.speichern(getippt(QStringLiteral("Klaus liest.")));
    ASSERT_NE(bearbeitung.zeigen(2), nullptr);
    bearbeitung.speichern(getippt(QStringLiteral("Anna hilft.")));
    // Slot 41 gives nullptr and leaves pupil 2 shown, with no signal.
    EXPECT_EQ(bearbeitung.zeigen(41), nullptr);
    EXPECT_EQ(sitzung.gezeigterSlot(), 2);

    EXPECT_EQ(text(1, 1), QStringLiteral("Klaus liest."));
    EXPECT_EQ(text(2, 1), QStringLiteral("Anna hilft."));
    // Only the switch to pupil 2 is signalled.
    ASSERT_EQ(gezeigt.count(), 1);
    EXPECT_EQ(gezeigt.at(0).at(0).toInt(), 2);
    // Storing alone is no edit: the flag is the editor's click and typing.
    EXPECT_FALSE(sitzung.mappeGeaendert());
}

// Steps of two pupils on two pages are mixed in one history: undo walks back
// through both, switching pupil and page, and redo comes back.
TEST_F(SchuelerbearbeitungTest, UndoAcrossPupilsRestoresPupilPageAndText) {
    // Each pupil gets a step of the old state and then one of the typed text, which makes four
    // steps in all.
    bearbeitung.schrittAufzeichnen(unveraendert());
    bearbeitung.schrittAufzeichnen(getippt(QStringLiteral("Klaus liest.")));
    bearbeitung.zeigen(2);
    sitzung.setSeite(2);
    bearbeitung.schrittAufzeichnen(unveraendert());
    bearbeitung.schrittAufzeichnen(getippt(QStringLiteral("Anna hilft.")));
    // The flag is cleared so that the undos can be seen marking the folder.
    sitzung.setMappeGeaendert(false);

    QSignalSpy geaendert(&bearbeitung, &Schuelerbearbeitung::schuelerGeaendert);
    // The first undo right after recording changes nothing visible.
    std::optional<TUndoBuf> step = bearbeitung.rueckgaengig(unveraendert());
    ASSERT_TRUE(step);
    EXPECT_EQ(text(2, 2), QStringLiteral("Anna hilft."));
    // The second undo restores the empty section of pupil 2.
    step = bearbeitung.rueckgaengig(unveraendert());
    EXPECT_EQ(text(2, 2), QString());
    EXPECT_EQ(sitzung.gezeigterSlot(), 2);
    EXPECT_EQ(sitzung.seite(), 2);
    // Undoing into a step of another pupil switches to that pupil and page.
    step = bearbeitung.rueckgaengig(unveraendert());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Schueler, 1);
    EXPECT_EQ(sitzung.gezeigterSlot(), 1);
    EXPECT_EQ(sitzung.seite(), 1);
    EXPECT_EQ(text(1, 1), QStringLiteral("Klaus liest."));
    EXPECT_EQ(text(2, 2), QString());
    // The last undo empties pupil 1's text. After that no history is left, and rueckgaengig
    // returns an empty optional.
    bearbeitung.rueckgaengig(unveraendert());
    EXPECT_EQ(text(1, 1), QString());
    EXPECT_FALSE(sitzung.undo().canUndo());
    EXPECT_FALSE(bearbeitung.rueckgaengig(unveraendert()));
    EXPECT_TRUE(sitzung.mappeGeaendert());
    // There are four signals, one for each undo that returned a step, including the first undo
    // that changed nothing visible.
    EXPECT_EQ(geaendert.count(), 4);

    // Redo runs until nothing is left, and it ends back on pupil 2, page 2.
    while (sitzung.undo().canRedo())
        bearbeitung.wiederholen(unveraendert());
    EXPECT_EQ(sitzung.gezeigterSlot(), 2);
    EXPECT_EQ(sitzung.seite(), 2);
    EXPECT_EQ(text(1, 1), QStringLiteral("Klaus liest."));
    EXPECT_EQ(text(2, 2), QStringLiteral("Anna hilft."));
}

// What the controls hold when undo is pressed is kept as the present, so
// redo brings back text typed after the last step.
TEST_F(SchuelerbearbeitungTest, UndoKeepsTheControlsAsThePresentForRedo) {
    // One step holds "Gut". The undo is then pressed while the controls hold "Gut gemacht".
    bearbeitung.schrittAufzeichnen(getippt(QStringLiteral("Gut")));
    bearbeitung.rueckgaengig(getippt(QStringLiteral("Gut gemacht")));
    // As in the test above, the first undo changes nothing visible, and the second brings back
    // "Gut".
    bearbeitung.rueckgaengig(unveraendert());
    EXPECT_EQ(text(1, 1), QStringLiteral("Gut"));
    // The two redos mirror the two undos and end at the typed "Gut gemacht".
    bearbeitung.wiederholen(unveraendert());
    bearbeitung.wiederholen(unveraendert());
    EXPECT_EQ(text(1, 1), QStringLiteral("Gut gemacht"));
    EXPECT_FALSE(sitzung.undo().canRedo());
}

TEST_F(SchuelerbearbeitungTest, ResetEmptiesTheHistory) {
    bearbeitung.schrittAufzeichnen(getippt(QStringLiteral("a")));
    QSignalSpy undo(&bearbeitung, &Schuelerbearbeitung::undoGeaendert);
    // Resetting empties the history and sends undoGeaendert exactly once.
    bearbeitung.undoZuruecksetzen();
    EXPECT_FALSE(sitzung.undo().canUndo());
    EXPECT_FALSE(sitzung.undo().stepJustRecorded() && sitzung.undo().canUndo());
    EXPECT_EQ(undo.count(), 1);
}

TEST_F(SchuelerbearbeitungTest, VoidMarkerAsksOnlyForANonEmptyText) {
    // Empty: at once, with a step before and after.
    const std::optional<TextState> leer = bearbeitung.entwerten(unveraendert(), {});
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->text, QStringLiteral("/Feld in Formular entwerten/"));
    EXPECT_EQ(text(1, 1), leer->text);
    EXPECT_TRUE(fragen.gezeigt.isEmpty());
    EXPECT_EQ(sitzung.undo().top(), 2);
    EXPECT_TRUE(sitzung.mappeGeaendert());

    // Not empty, Cancel: nothing changes, no step.
    bearbeitung.zeigen(2);
    const TextState box{QStringLiteral("Anna hilft."), 0, 0};
    fragen.antworten.enqueue(Rueckfrager::Answer::Cancel);
    // Cancel returns an empty optional. No step is added, and the typed text is not stored.
    EXPECT_FALSE(bearbeitung.entwerten(getippt(box.text), box));
    ASSERT_EQ(fragen.texte(),
              QStringList{QStringLiteral("Möchten Sie den Bewertungstext wirklich \rdurch eine "
                                         "Entwertungslinie ersetzen ?")});
    EXPECT_EQ(fragen.gezeigt[0].message.helpTopic, QStringLiteral("kbentwerten"));
    EXPECT_EQ(sitzung.undo().top(), 2);
    EXPECT_EQ(text(2, 1), QString());

    fragen.antworten.enqueue(Rueckfrager::Answer::Yes);
    // Yes puts the marker text in place of the typed text.
    ASSERT_TRUE(bearbeitung.entwerten(getippt(box.text), box));
    EXPECT_EQ(text(2, 1), QStringLiteral("/Feld in Formular entwerten/"));
    // The step before holds the text as typed.
    EXPECT_EQ(sitzung.undo().step(3).Kind.Abschnitte[0].Text, box.text);
}

TEST_F(SchuelerbearbeitungTest, LineIsAppendedWithinTheBoxLimit) {
    // The line is appended after a space, and the cursor is placed at the end of the new text.
    const TextState box{QStringLiteral("Gut."), 0, 0};
    std::optional<TextState> neu = bearbeitung.linieAnhaengen(getippt(box.text), box);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->text, QStringLiteral("Gut. /Linie/"));
    EXPECT_EQ(neu->selectionStart, neu->text.size());
    EXPECT_EQ(text(1, 1), neu->text);

    // A text 3 characters below kSectionTextLength would grow past the limit with " /Linie/". The
    // result is cut to exactly the limit.
    const TextState voll{QString(kSectionTextLength - 3, QLatin1Char('x')), 0, 0};
    neu = bearbeitung.linieAnhaengen(getippt(voll.text), voll);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->text.size(), kSectionTextLength);

    // Not on a section page.
    sitzung.setSeite(kSeiteZensuren);
    // On the grades page no line is appended, and the call returns an empty optional.
    EXPECT_FALSE(bearbeitung.linieAnhaengen(unveraendert(), box));
}

TEST_F(SchuelerbearbeitungTest, EmptyFieldSearchFindsTheFirstAndElseInforms) {
    bearbeitung.zeigen(3);
    // With pupil 3 shown, the first empty field found is in slot 1, and the editor switches to
    // that pupil and page.
    const std::optional<LeeresFeld> feld = bearbeitung.leeresFeldSuchen(unveraendert());
    ASSERT_TRUE(feld);
    EXPECT_EQ(feld->slot, 1);
    EXPECT_EQ(sitzung.gezeigterSlot(), 1);
    EXPECT_EQ(sitzung.seite(), 1);

    // Filling sections 1 and 2 and the first grade for every pupil leaves no field empty.
    for (int slot = 1; slot <= 3; ++slot) {
        kind(slot).Abschnitte[0].Text = QStringLiteral("a");
        kind(slot).Abschnitte[1].Text = QStringLiteral("b");
        kind(slot).Zensuren[0] = QStringLiteral("gut");
    }
    bearbeitung.zeigen(2);
    // When nothing is found, the shown pupil stays, and a single message is shown that mentions
    // Wahlpflichtkurse.
    EXPECT_FALSE(bearbeitung.leeresFeldSuchen(unveraendert()));
    EXPECT_EQ(sitzung.gezeigterSlot(), 2);
    ASSERT_EQ(fragen.gezeigt.size(), 1);
    EXPECT_TRUE(fragen.texte()[0].contains(QStringLiteral("Wahlpflichtkurse")));
}

TEST_F(SchuelerbearbeitungTest, HyphenatedWordGoesIntoTheListAndMarksTheFolder) {
    const QString t = QStringLiteral("Die Haus-auf-ga-be, sauber.");
    // The selection starts at 4 and is 15 characters long, which covers the hyphenated word.
    const TextState box{t, 4, 15};
    const std::optional<TextState> neu = bearbeitung.wortInTrennliste(box);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->text, QStringLiteral("Die Hausaufgabe, sauber."));
    EXPECT_EQ(text(1, 1), neu->text);
    // The text gets the word without hyphens, while the list keeps the break points.
    EXPECT_EQ(sitzung.trennliste().vorschau(QStringLiteral("Hausaufgabe")),
              QStringLiteral("Haus- auf- ga- be"));
    EXPECT_TRUE(sitzung.mappeGeaendert());
    // An empty selection adds nothing and returns an empty optional.
    EXPECT_FALSE(bearbeitung.wortInTrennliste({t, 4, 0}));
}

TEST_F(SchuelerbearbeitungTest, LastReportComesFromTheTemplateByPageCaption) {
    // Without a template there is no last report.
    EXPECT_FALSE(bearbeitung.letztesZeugnis(QStringLiteral("Arbeitsverhalten")));
    TKlasse vorlage = sitzung.mappe().Klasse;
    vorlage.Kinder[1].Abschnitte[0].Text = QStringLiteral("Klaus las viel.");
    sitzung.setVorlage(vorlage);
    // The page caption is matched against the headings without regard to case.
    EXPECT_EQ(bearbeitung.letztesZeugnis(QStringLiteral("arbeitsverhalten")),
              QStringLiteral("Klaus las viel."));
    EXPECT_FALSE(bearbeitung.letztesZeugnis(QStringLiteral("Mathematik")));
}

} // namespace

namespace {

// Typing with no pupil shown leaves the folder unmarked, and typing with a pupil shown marks it.
TEST_F(SchuelerbearbeitungTest, InputMarksTheFolderOnlyWithAPupilShown) {
    bearbeitung.keinenZeigen();
    bearbeitung.eingabe();
    EXPECT_FALSE(sitzung.mappeGeaendert());
    bearbeitung.zeigen(3);
    bearbeitung.eingabe();
    EXPECT_TRUE(sitzung.mappeGeaendert());
}

} // namespace
