// --pruefen run as the real program on a hand-made class folder and word
// list.
#include "support/MappenBauer.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

namespace {

// (The file keeps the pupils in class-list order: Jonas 1, Anna 2, Zora 3.)
// Anna: a format fault and the unknown word "flesig" (twice, listed once);
// Jonas: clean; Zora: "Mathe" unknown, the grade page and the section not
// in use hold words that are never looked at.
QString legeMappeAn(const QString& home) {
    // The texts Zora has in sections 1 and 2 belong to the grade section and to the section marked
    // inactive. The expected report therefore never lists Zensurwort or Nichtaktiv as unknown
    // words.
    return MappenBauer()
        .abschnitte({"Arbeitsverhalten", "Zensuren", "Sozialverhalten"})
        .zensurenAbschnitt()
        .inaktiv(2)
        .faecher({"Deutsch"})
        .schueler("Anna", "Berg", Geschlecht::w)
        .text(0, "Anna liest gern.sie ist flesig, sehr flesig.")
        .zensuren({"2"})
        .schueler("Jonas", "Albrecht")
        .text(0, "Jonas liest gern.")
        .schueler("Zora", "Zander", Geschlecht::w)
        .text(0, "Zora liest gern Mathe.")
        .text(1, "Zensurwort")
        .text(2, "Nichtaktiv")
        .speichern(QDir(home).filePath(QStringLiteral("klasse.zkd")));
}

// The word list is taken from Wörterbuch.txt in the directory that is passed to starte, as the
// checks below show.
void legeWoerterbuchAn(const QString& home, const QByteArray& inhalt) {
    schreibe(QDir(home).filePath(QStringLiteral("Wörterbuch.txt")), inhalt);
}

// Eight words with CRLF endings, matching woerterImWoerterbuch in the expected report. Only the
// capitalised Sie is listed, yet Anna's lowercase sie is not reported as unknown.
const QByteArray kWoerter("Anna\r\nJonas\r\nZora\r\nliest\r\ngern\r\nSie\r\nist\r\nsehr\r\n");

TEST(PruefenCli, ReportsFormatChangesAndUnknownWordsExactlyAndChangesNoFile) {
    QTemporaryDir home;
    const QString mappe = legeMappeAn(home.path());
    legeWoerterbuchAn(home.path(), kWoerter);
    // The byte snapshots prove that --pruefen writes neither the folder nor the word list.
    const QByteArray mappeVorher = lies(mappe);
    const QString woerterbuch = home.filePath(QStringLiteral("Wörterbuch.txt"));

    const Lauf lauf = starte(home.path(), {QStringLiteral("--pruefen"), mappe});
    // Exit code 1 means findings. The other tests use 0 for no findings and 2 for bad input.
    EXPECT_EQ(lauf.exitCode, 1) << lauf.err.toStdString();
    // slot follows class-list order (Jonas 1, Anna 2, Zora 3), but schueler lists only pupils with
    // findings. abschnitt counts from 1, while the builder's text indices count from 0. flesig
    // occurs twice in the text and is listed once.
    const QJsonObject erwartet = alsJson(QStringLiteral(R"({
        "datei": "%1",
        "woerterbuch": "%2",
        "woerterImWoerterbuch": 8,
        "formatAenderungen": 1,
        "unbekannteWoerter": ["flesig", "Mathe"],
        "schueler": [
            {"slot": 2, "name": "Berg, Anna", "abschnitte": [
                {"abschnitt": 1, "ueberschrift": "Arbeitsverhalten",
                 "format": {"vorher": "Anna liest gern.sie ist flesig, sehr flesig.",
                            "nachher": "Anna liest gern. Sie ist flesig, sehr flesig."},
                 "unbekannteWoerter": ["flesig"]}]},
            {"slot": 3, "name": "Zander, Zora", "abschnitte": [
                {"abschnitt": 1, "ueberschrift": "Arbeitsverhalten",
                 "unbekannteWoerter": ["Mathe"]}]}
        ]
    })")
                                             .arg(mappe, woerterbuch)
                                             .toUtf8());
    // QJsonObject equality ignores key order, so only the content of the report is compared.
    EXPECT_EQ(alsJson(lauf.out), erwartet) << lauf.out.toStdString();
    EXPECT_EQ(lies(mappe), mappeVorher);
    EXPECT_EQ(lies(woerterbuch), kWoerter);
    // QDir::Files counts regular files only. Exactly the two inputs exist, so the check left no
    // backup, log or settings file behind.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name).join('|'),
              QStringLiteral("Wörterbuch.txt|klasse.zkd"));
}

TEST(PruefenCli, NothingFoundIsExitCodeZero) {
    QTemporaryDir home;
    const QString mappe = MappenBauer()
                              .abschnitte({"Arbeitsverhalten"})
                              .schueler("Anna", "Berg", Geschlecht::w)
                              .text(0, "Anna liest gern.")
                              .speichern(home.filePath(QStringLiteral("gut.zkd")));
    // LF endings and no final newline, unlike kWoerter, so the word list reader must accept both
    // forms.
    legeWoerterbuchAn(home.path(), "Anna\nliest\ngern");
    const Lauf lauf = starte(home.path(), {QStringLiteral("--pruefen"), mappe});
    EXPECT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
    const QJsonObject json = alsJson(lauf.out);
    EXPECT_EQ(json.value(QStringLiteral("schueler")).toArray().size(), 0);
    EXPECT_EQ(json.value(QStringLiteral("formatAenderungen")).toInt(), 0);
}

// Without Wörterbuch.txt the check still runs and exits 1. Every word is reported, and the word
// list is not created as a side effect.
TEST(PruefenCli, WithoutAWordListEveryWordIsUnknown) {
    QTemporaryDir home;
    const QString mappe = MappenBauer()
                              .abschnitte({"Arbeitsverhalten"})
                              .schueler("Anna", "Berg", Geschlecht::w)
                              .text(0, "Anna liest.")
                              .speichern(home.filePath(QStringLiteral("a.zkd")));
    const Lauf lauf = starte(home.path(), {QStringLiteral("--pruefen"), mappe});
    EXPECT_EQ(lauf.exitCode, 1);
    EXPECT_EQ(alsJson(lauf.out).value(QStringLiteral("unbekannteWoerter")).toArray(),
              (QJsonArray{QStringLiteral("Anna"), QStringLiteral("liest")}));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Wörterbuch.txt"))));
}

TEST(PruefenCli, BadInputEndsWithAGermanMessageAndExitCodeTwo) {
    QTemporaryDir home;
    const QString mappe = legeMappeAn(home.path());
    const QString geschuetzt =
        MappenBauer()
            .abschnitte({"A"})
            .schueler("Anna", "Berg")
            .speichern(home.filePath(QStringLiteral("geschuetzt.zkd")), QStringLiteral("geheim"));
    struct Fall {
        QStringList argumente;
        QString meldung;
    };
    const std::vector<Fall> faelle = {
        {{QStringLiteral("--pruefen")}, QStringLiteral("Aufruf: klassenpilot --pruefen")},
        {{QStringLiteral("--pruefen"), mappe, mappe}, QStringLiteral("Unerwartetes Argument")},
        {{QStringLiteral("--pruefen"), home.filePath(QStringLiteral("fehlt.zkd"))},
         QStringLiteral("fehlt.zkd")},
        {{QStringLiteral("--pruefen"), QStringLiteral("/dev/zero")}, QStringLiteral("/dev/zero")},
        {{QStringLiteral("--pruefen"), geschuetzt},
         QStringLiteral("ist durch ein Passwort geschützt")},
        {{QStringLiteral("--pruefen"), mappe, QStringLiteral("--farbe"), QStringLiteral("rot")},
         QStringLiteral("Unbekannte Option: --farbe")},
    };
    for (const Fall& f : faelle) {
        const Lauf lauf = starte(home.path(), f.argumente);
        EXPECT_EQ(lauf.exitCode, 2) << f.argumente.join(' ').toStdString();
        EXPECT_TRUE(lauf.err.contains(f.meldung))
            << f.argumente.join(' ').toStdString() << ": " << lauf.err.toStdString();
        // stdout stays empty on every refusal, so a caller parsing the JSON never gets a partial
        // report.
        EXPECT_TRUE(lauf.out.isEmpty());
    }
    // A word list that cannot be read is not taken for an empty one.
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Wörterbuch.txt"))));
    const Lauf lauf = starte(home.path(), {QStringLiteral("--pruefen"), mappe});
    EXPECT_EQ(lauf.exitCode, 2);
    EXPECT_TRUE(lauf.err.contains(QStringLiteral("Wörterbuch.txt"))) << lauf.err.toStdString();
}

} // namespace
