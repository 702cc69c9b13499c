// The block-list commands on the session, without a window.
#include "core/session/Bausteinbefehle.h"

#include "core/session/SitzungDateiFixture.h"
#include "core/textblocks/BausteinRegeln.h"

#include <QSignalSpy>

namespace {

using Answer = Rueckfrager::Answer;
using Status = Bausteinbefehle::Ergebnis::Status;
using BausteinRegeln::Vorgang;

// Each test starts from a library of two blocks, "Fleiß" and "Ruhe", stored with sentence-end
// checking and "new blocks into section list" both switched on. The `dialog` helper lets a test
// script the name dialog and see what it proposed.
class BausteinbefehleTest : public SitzungDateiFixture {
protected:
    void SetUp() override {
        SitzungDateiFixture::SetUp();
        // The sentence-end check is why "Anna hilft gern" comes back ending in a period in
        // StoringANewBlock. The section-list setting is why the new block gets the mark of page 2.
        sitzung.settings().setCheckSentenceEnd(true);
        sitzung.settings().setNewBlocksIntoSectionList(true);
        // "Fleiß" ends up in the section list of page 1. ChangingABlock relies on this when it
        // expects `inFachliste` on page 1 and not on page 2.
        sitzung.listen().ablegen(QStringLiteral("Fleiß"), QStringLiteral("# ist fleißig."), 1,
                                 true);
        sitzung.listen().ablegen(QStringLiteral("Ruhe"), QStringLiteral("# ist ruhig."), 0, false);
        // Seeding the two blocks may have marked the library as changed, so the field is cleared
        // here. After this, any later expectation of a changed library can only come from the
        // command under test.
        sitzung.bibliothek().Geaendert = false;
    }

    // A name dialog answering `namen` in turn (nothing: cancelled), and
    // recording the names it proposed.
    Bausteinbefehle::NamensDialog dialog(QList<std::optional<QString>> namen) {
        // The list is captured by value, and the lambda is `mutable`, so each call takes the next
        // scripted answer from its own copy. The proposal is recorded before anything else, so
        // even an unexpected call shows up in `vorschlaege`.
        return [this, namen](const QString& vorschlag) mutable {
            vorschlaege.append(vorschlag);
            // A call beyond the scripted names fails the test. It then returns "cancelled", so the
            // command stops instead of asking again and again.
            if (namen.isEmpty()) {
                ADD_FAILURE() << "unexpected name dialog";
                return std::optional<QString>();
            }
            return namen.takeFirst();
        };
    }
    // The proposals in call order. A new block is offered an empty name, and a changed block is
    // offered its old name.
    QStringList vorschlaege;
};

// A new block gets the sentence end and "#" for the shown pupil's first
// name, goes into the section list of the page, and the library announces
// its change once.
TEST_F(BausteinbefehleTest, StoringANewBlock) {
    // Exactly one emission, carrying true, shows that storing the block and marking it on page 2
    // announce the library change only once.
    QSignalSpy flag(&sitzung, &Sitzung::bibliothekGeaendertChanged);
    // Trace of the expected result: the memo is trimmed to "Anna hilft gern", and the shown first
    // name "Anna" becomes "#". The period is added by the sentence-end check, giving "# hilft
    // gern.". The dialog's " Hilfe " is trimmed to "Hilfe".
    const Bausteinbefehle::Ergebnis ergebnis = Bausteinbefehle(sitzung).ablegen(
        QStringLiteral("  Anna hilft gern  "), 2, QStringLiteral("Anna"),
        dialog({QStringLiteral(" Hilfe ")}));
    EXPECT_EQ(ergebnis.status, Status::Gespeichert);
    EXPECT_EQ(ergebnis.name, QStringLiteral("Hilfe"));
    EXPECT_EQ(ergebnis.text, QStringLiteral("# hilft gern."));
    EXPECT_TRUE(ergebnis.inFachliste);
    // The stored name must resolve to a positive slot. The ASSERT stops the test before
    // `slot(slot)` is read with a slot that is not positive.
    const int slot = sitzung.listen().bausteinZu(QStringLiteral("Hilfe"));
    ASSERT_GT(slot, 0);
    EXPECT_EQ(sitzung.bibliothek().Feld.slot(slot).Text, QStringLiteral("# hilft gern."));
    EXPECT_TRUE(sitzung.listen().hatMarke(slot, 2));
    EXPECT_TRUE(sitzung.bibliothekGeaendert());
    ASSERT_EQ(flag.count(), 1);
    EXPECT_TRUE(flag.at(0).at(0).toBool());
    // The text is long enough and the name is free, so storing shows no question at all.
    EXPECT_EQ(vorschlaege, QStringList{QString()});
    EXPECT_TRUE(fragen.gezeigt.isEmpty());
}

// Without a shown pupil nothing becomes "#"; without a page, or when the
// settings say so, the block goes to the list of all blocks only.
TEST_F(BausteinbefehleTest, StoringWithoutPupilOrSectionList) {
    Bausteinbefehle befehle(sitzung);
    // `std::nullopt` as the pupil leaves "Anna" in place. "Anna lacht." already ends with a
    // period, so the text comes back unchanged. Page 0 gives no section list.
    Bausteinbefehle::Ergebnis ergebnis = befehle.ablegen(
        QStringLiteral("Anna lacht."), 0, std::nullopt, dialog({QStringLiteral("A")}));
    EXPECT_EQ(ergebnis.text, QStringLiteral("Anna lacht."));
    EXPECT_FALSE(ergebnis.inFachliste);

    // With the setting off, even a real page (1) gets no mark for the new block.
    sitzung.settings().setNewBlocksIntoSectionList(false);
    ergebnis = befehle.ablegen(QStringLiteral("Anna weint."), 1, std::nullopt,
                               dialog({QStringLiteral("B")}));
    EXPECT_FALSE(ergebnis.inFachliste);
    EXPECT_FALSE(sitzung.listen().hatMarke(sitzung.listen().bausteinZu(QStringLiteral("B")), 1));
}

// The refusals and questions of "In Liste": a too short text, no name
// (Yes asks again, Cancel stops), a name in use (OK asks again, Cancel
// stops), the name dialog cancelled.
TEST_F(BausteinbefehleTest, StoringIsRefusedOrCancelled) {
    // Each case scripts the names the dialog returns in turn and the answers to the questions
    // shown, then lists the question texts expected in order. In the table, " a " is too short
    // before any name is asked, and a blank name counts as no name. "Ruhe" is refused with a
    // message built from the existing block's text "# ist ruhig.". Yes after "no name" and OK
    // after "name in use" both open the dialog again.
    const struct {
        const char* fall;
        QString memo;
        QList<std::optional<QString>> namen;
        QList<Answer> antworten;
        Status status;
        QStringList texte;
    } faelle[] = {
        {"zu kurz",
         QStringLiteral(" a "),
         {},
         {},
         Status::ZuKurz,
         {BausteinRegeln::zuKurzZumAblegen(QString())->text}},
        {"Dialog abgebrochen",
         QStringLiteral("Ein Text"),
         {std::nullopt},
         {},
         Status::Abgebrochen,
         {}},
        {"kein Name, dann abgebrochen",
         QStringLiteral("Ein Text"),
         {QStringLiteral("  ")},
         {Answer::Cancel},
         Status::Abgebrochen,
         {BausteinRegeln::keinNameFrage(Vorgang::Ablegen).text}},
        {"kein Name, dann Name",
         QStringLiteral("Ein Text"),
         {QString(), QStringLiteral("Neu")},
         {Answer::Yes},
         Status::Gespeichert,
         {BausteinRegeln::keinNameFrage(Vorgang::Ablegen).text}},
        {"Name vergeben, abgebrochen",
         QStringLiteral("Ein Text"),
         {QStringLiteral("Ruhe")},
         {Answer::Cancel},
         Status::Abgebrochen,
         {BausteinRegeln::nameVergebenMeldung(QStringLiteral("# ist ruhig."), Vorgang::Ablegen)
              .text}},
        {"Name vergeben, neuer Name",
         QStringLiteral("Ein Text"),
         {QStringLiteral("Ruhe"), QStringLiteral("Ruhe 2")},
         {Answer::Ok},
         Status::Gespeichert,
         {BausteinRegeln::nameVergebenMeldung(QStringLiteral("# ist ruhig."), Vorgang::Ablegen)
              .text}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Questions shown by the previous case are cleared, so `texte()` compares this case alone.
        fragen.gezeigt.clear();
        for (Answer antwort : fall.antworten)
            fragen.antworten.enqueue(antwort);
        const int vorher = sitzung.bibliothek().Feld.anzahlBelegt();
        sitzung.setBibliothekGeaendert(false);

        const Bausteinbefehle::Ergebnis ergebnis =
            Bausteinbefehle(sitzung).ablegen(fall.memo, 1, std::nullopt, dialog(fall.namen));

        EXPECT_EQ(ergebnis.status, fall.status);
        EXPECT_EQ(fragen.texte(), fall.texte);
        // Every queued answer must be used up, which means the command asked exactly as many
        // questions as the case scripted.
        EXPECT_TRUE(fragen.antworten.isEmpty());
        const bool gespeichert = fall.status == Status::Gespeichert;
        // The occupied count grows by one exactly when the case ends with `Gespeichert`.
        EXPECT_EQ(sitzung.bibliothek().Feld.anzahlBelegt(), vorher + (gespeichert ? 1 : 0));
        EXPECT_EQ(sitzung.bibliothekGeaendert(), gespeichert);
        // Removes "Neu" or "Ruhe 2" again, so later cases start from the same two blocks and the
        // occupied count stays comparable.
        if (gespeichert)
            sitzung.listen().loeschen({ergebnis.name});
    }
}

// "Ändern" proposes the old name, accepts it again, and keeps the block in
// the section list it was shown in.
TEST_F(BausteinbefehleTest, ChangingABlock) {
    // Answering with the block's own name is accepted and not treated as a name in use. The text
    // "# arbeitet fleißig" gets its period like a new block.
    const int slot = sitzung.listen().bausteinZu(QStringLiteral("Fleiß"));
    const Bausteinbefehle::Ergebnis ergebnis = Bausteinbefehle(sitzung).aendern(
        slot, QStringLiteral("# arbeitet fleißig"), 1, dialog({QStringLiteral("Fleiß")}));
    EXPECT_EQ(ergebnis.status, Status::Gespeichert);
    EXPECT_EQ(vorschlaege, QStringList{QStringLiteral("Fleiß")});
    EXPECT_EQ(sitzung.bibliothek().Feld.slot(slot).Text, QStringLiteral("# arbeitet fleißig."));
    EXPECT_TRUE(ergebnis.inFachliste);
    EXPECT_TRUE(sitzung.bibliothekGeaendert());

    // Another block's name is refused; shown on page 2, the block is not in
    // that section list before the change.
    fragen.antworten.enqueue(Answer::Ok);
    // "Ruhe" belongs to another block, so the Aendern form of the message is shown. The queued OK
    // reopens the dialog, and "Anders" is taken.
    const Bausteinbefehle::Ergebnis zweites = Bausteinbefehle(sitzung).aendern(
        slot, QStringLiteral("Ganz neu."), 2,
        dialog({QStringLiteral("Ruhe"), QStringLiteral("Anders")}));
    EXPECT_EQ(fragen.texte(), QStringList{BausteinRegeln::nameVergebenMeldung(
                                              QStringLiteral("# ist ruhig."), Vorgang::Aendern)
                                              .text});
    EXPECT_EQ(zweites.name, QStringLiteral("Anders"));
    EXPECT_FALSE(zweites.inFachliste);
    EXPECT_TRUE(sitzung.listen().hatMarke(slot, 2));
}

// "x" is refused as too short before any name is asked. `dialog({})` would fail the test if the
// name dialog opened. The stored text and the flag stay untouched.
TEST_F(BausteinbefehleTest, ChangingToAnEmptyTextIsRefused) {
    const int slot = sitzung.listen().bausteinZu(QStringLiteral("Fleiß"));
    const Bausteinbefehle::Ergebnis ergebnis =
        Bausteinbefehle(sitzung).aendern(slot, QStringLiteral("x"), 1, dialog({}));
    EXPECT_EQ(ergebnis.status, Status::ZuKurz);
    EXPECT_EQ(fragen.texte(), QStringList{BausteinRegeln::zuKurzZumAendern(QString())->text});
    EXPECT_EQ(sitzung.bibliothek().Feld.slot(slot).Text, QStringLiteral("# ist fleißig."));
    EXPECT_FALSE(sitzung.bibliothekGeaendert());
}

TEST_F(BausteinbefehleTest, RemovingAsksFirst) {
    // No keeps the block, and the library stays unchanged.
    fragen.antworten.enqueue(Answer::No);
    EXPECT_FALSE(Bausteinbefehle(sitzung).loeschen({QStringLiteral("Ruhe")}));
    EXPECT_GT(sitzung.listen().bausteinZu(QStringLiteral("Ruhe")), 0);
    EXPECT_FALSE(sitzung.bibliothekGeaendert());

    fragen.antworten.enqueue(Answer::Yes);
    // Two names are removed after a single question. Together with the refused call this makes two
    // questions in all, since `gezeigt` is not cleared in between.
    EXPECT_TRUE(
        Bausteinbefehle(sitzung).loeschen({QStringLiteral("Ruhe"), QStringLiteral("Fleiß")}));
    EXPECT_EQ(sitzung.bibliothek().Feld.anzahlBelegt(), 0);
    EXPECT_TRUE(sitzung.bibliothekGeaendert());
    EXPECT_EQ(fragen.texte(), QStringList(2, BausteinRegeln::loeschenFrage().text));
}

// Into a section list and emptying it leave the flag; out of it sets it.
TEST_F(BausteinbefehleTest, SectionListCommands) {
    const int ruhe = sitzung.listen().bausteinZu(QStringLiteral("Ruhe"));
    Bausteinbefehle befehle(sitzung);
    // Putting a block into a section list marks it on page 1 but leaves the library's changed flag
    // false.
    befehle.inListe({QStringLiteral("Ruhe")}, 1);
    EXPECT_TRUE(sitzung.listen().hatMarke(ruhe, 1));
    EXPECT_FALSE(sitzung.bibliothekGeaendert());

    QSignalSpy flag(&sitzung, &Sitzung::bibliothekGeaendertChanged);
    // Taking it out again sets the flag, with exactly one signal.
    befehle.ausListe({QStringLiteral("Ruhe")}, 1);
    EXPECT_FALSE(sitzung.listen().hatMarke(ruhe, 1));
    EXPECT_EQ(flag.count(), 1);
    EXPECT_TRUE(sitzung.bibliothekGeaendert());

    sitzung.setBibliothekGeaendert(false);
    befehle.listeLeeren(1);
    EXPECT_EQ(sitzung.listen().listenNamen(1), QStringList());
    EXPECT_FALSE(sitzung.bibliothekGeaendert());
}

} // namespace
