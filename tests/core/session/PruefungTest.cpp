// "Format und Rechtschreibung überprüfen" and the library check on the
// session, with the word list in a temporary settings directory.
#include "core/session/Pruefung.h"
#include "core/session/SitzungFixture.h"

#include "core/texttools/WoerterbuchDatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Antwort = Pruefung::Antwort;
using Art = Pruefung::Antwort::Art;

// Each test gets a fresh temporary folder, so the word list is missing until woerter writes it.
struct PruefungTest : SitzungFixture {
    Pruefung pruefung{bearbeitung};
    QTemporaryDir dir;
    QString pfad = WoerterbuchDatei::pfad(dir.path());

    void woerter(const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // A file that cannot be opened reads as "<fehlt>", so a missing list differs from an empty
    // one.
    QByteArray datei() {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
};

TEST_F(PruefungTest, TheFormatPassStoresTheShownPupilFirstAndMarksTheFolder) {
    kind(2).Abschnitte[0].Text = QStringLiteral("anna  liest.gern");
    kind(2).Zensuren[0] = QStringLiteral("2,5");
    // The text typed for the shown pupil 1 is passed in and stored first. The pass then tidies
    // every pupil and returns the changed slots in name order.
    const QList<int> geaendert = pruefung.formatieren(getippt(QStringLiteral("klaus  rechnet")));
    EXPECT_EQ(geaendert, (QList<int>{1, 2})); // Albers, Klaus before Zander, Anna
    EXPECT_EQ(text(1, 1), QStringLiteral("Klaus rechnet"));
    EXPECT_EQ(text(2, 1), QStringLiteral("Anna liest. Gern"));
    // The grades are not touched by the format pass.
    EXPECT_EQ(kind(2).Zensuren[0], QStringLiteral("2,5"));
    EXPECT_TRUE(sitzung.mappeGeaendert());
}

TEST_F(PruefungTest, TheWalkAsksAtEachUnknownWordAndTakesTheCopyBack) {
    kind(1).Abschnitte[0].Text = QStringLiteral("Klaus rechnet flesig.");
    kind(2).Abschnitte[1].Text = QStringLiteral("Anna ist flesig und nett.");
    woerter("Klaus\r\nrechnet\r\nAnna\r\nist\r\n");
    QStringList gefragt;
    // The answers are used in the order of the finds. "flesig" is replaced, "und" is ignored and
    // "nett" is added.
    QList<Antwort> antworten = {
        {Art::Ersetzen, QStringLiteral(" fleißig ")}, {Art::Ignorieren, {}}, {Art::Aufnehmen, {}}};
    const Pruefung::Ergebnis e =
        pruefung.mappePruefen(pfad, [&](const Rechtschreibpruefung::Fund& fund) {
            gefragt << fund.wort;
            return antworten.takeFirst();
        });
    // "flesig" is asked only once even though two pupils use it, because the replacement also
    // covers its later occurrences.
    EXPECT_EQ(gefragt, (QStringList{"flesig", "und", "nett"}));
    EXPECT_FALSE(e.abgebrochen);
    EXPECT_EQ(fragen.texte(),
              QStringList{QStringLiteral("Es wurde kein (weiteres) unbekanntes Wort gefunden.")});
    // The spaces around " fleißig " do not reach the text.
    EXPECT_EQ(text(1, 1), QStringLiteral("Klaus rechnet fleißig."));
    EXPECT_EQ(text(2, 2), QStringLiteral("Anna ist fleißig und nett."));
    EXPECT_TRUE(sitzung.mappeGeaendert());
    // "und" was ignored for this run only.
    EXPECT_EQ(datei(), QByteArray("Anna\r\nflei\xdfig\r\nist\r\nKlaus\r\nnett\r\nrechnet\r\n"));
}

// "Klaus" and "rechnet" are added, "flesig" is replaced and "und" stops the walk.
TEST_F(PruefungTest, StoppingKeepsTheReplacementsAndWritesTheList) {
    kind(1).Abschnitte[0].Text = QStringLiteral("Klaus rechnet flesig und gern.");
    const Pruefung::Ergebnis e =
        pruefung.mappePruefen(pfad, [&](const Rechtschreibpruefung::Fund& fund) {
            if (fund.wort == QLatin1String("flesig"))
                return Antwort{Art::Ersetzen, QStringLiteral("fleißig")};
            if (fund.wort == QLatin1String("Klaus") || fund.wort == QLatin1String("rechnet"))
                return Antwort{Art::Aufnehmen, {}};
            return Antwort{Art::Abbrechen, {}};
        });
    EXPECT_TRUE(e.abgebrochen);
    // A stopped walk shows no closing message, yet what was added before the stop is still written
    // to the list.
    EXPECT_TRUE(fragen.gezeigt.isEmpty());
    EXPECT_EQ(text(1, 1), QStringLiteral("Klaus rechnet fleißig und gern."));
    EXPECT_EQ(datei(), QByteArray("flei\xdfig\r\nKlaus\r\nrechnet\r\n"));
}

TEST_F(PruefungTest, AnUnreadableWordListIsReportedAndLeftAsItIs) {
    // A directory at the list's path makes the list unreadable as a file.
    ASSERT_TRUE(QDir().mkpath(pfad));
    const Pruefung::Ergebnis e = pruefung.mappePruefen(pfad, [](const Rechtschreibpruefung::Fund&) {
        return Antwort{Art::Aufnehmen, {}};
    });
    // The error comes back in meldung and is shown to the user with the file name. The directory
    // is not replaced.
    ASSERT_TRUE(e.meldung);
    EXPECT_TRUE(fragen.texte().first().contains(QStringLiteral("Wörterbuch.txt")));
    EXPECT_TRUE(QFileInfo(pfad).isDir());
}

TEST_F(PruefungTest, TheLibraryCheckTidiesAndReplacesInTheLibrary) {
    TBausteinFeld& feld = sitzung.bibliothek().Feld;
    feld.slot(1) = {1, {}, QStringLiteral("Lob"), QStringLiteral("# ist flesig.sehr"), {}};
    // A list with LF-only line ends is read too.
    woerter("#\nist\nSehr\n");
    const Pruefung::Ergebnis e =
        pruefung.bibliothekPruefen(pfad, [](const Rechtschreibpruefung::Fund& fund) {
            // A find in the library names the text block's number and its title.
            EXPECT_EQ(fund.baustein, 1);
            EXPECT_EQ(fund.titel, QStringLiteral("Lob"));
            return Antwort{Art::Ersetzen, QStringLiteral("fleißig")};
        });
    EXPECT_EQ(e.gefunden, 1);
    // The library text is tidied the way the format pass tidies a pupil's text: a space after the
    // full stop and a capital letter.
    EXPECT_EQ(feld.slot(1).Text, QStringLiteral("# ist fleißig. Sehr"));
    EXPECT_TRUE(sitzung.bibliothekGeaendert());
}

} // namespace
