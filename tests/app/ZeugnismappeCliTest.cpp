// --dump and --import-json for class folders, run as the real program.
#include "core/classfolder/KlasseFile.h"
#include "core/settings/PasswordHash.h"

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

const QString kBeispielJson =
    QStringLiteral(KP_SOURCE_DIR "/resources/example/Beispiel Klasse 3.json");

// Every value given in `teil` is found at the same place in `ganz`.
void erwarteEnthalten(const QJsonValue& teil, const QJsonValue& ganz, const QString& ort) {
    // Recursion walks only teil, so extra keys in ganz are allowed. ort grows into a path such as
    // Beispiel.Schueler[3].Vorname for the failure messages. A failed ASSERT returns only from the
    // current level, so sibling keys are still checked.
    if (teil.isObject()) {
        ASSERT_TRUE(ganz.isObject()) << ort.toStdString();
        const QJsonObject t = teil.toObject(), g = ganz.toObject();
        for (auto it = t.begin(); it != t.end(); ++it) {
            ASSERT_TRUE(g.contains(it.key())) << (ort + "." + it.key()).toStdString();
            erwarteEnthalten(it.value(), g[it.key()], ort + "." + it.key());
        }
    } else if (teil.isArray()) {
        ASSERT_TRUE(ganz.isArray()) << ort.toStdString();
        const QJsonArray t = teil.toArray(), g = ganz.toArray();
        // Arrays are compared as a prefix: ganz may be longer, and element i of teil is matched
        // with element i of ganz.
        ASSERT_LE(t.size(), g.size()) << ort.toStdString();
        for (qsizetype i = 0; i < t.size(); ++i)
            erwarteEnthalten(t[i], g[i], ort + QStringLiteral("[%1]").arg(i));
    } else {
        EXPECT_EQ(teil, ganz) << ort.toStdString();
    }
}

} // namespace

TEST(ZeugnismappeCli, ExampleClassIsDumped) {
    QTemporaryDir home;
    // Places Beispiel Klasse 3.zkd in home, which the next line relies on.
    legeBeispieleAn(home.path());
    const QString beispiel = home.filePath(QStringLiteral("Beispiel Klasse 3.zkd"));
    const Lauf lauf = starte(home.path(), {"--dump", beispiel});
    ASSERT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
    // 16000 + 24 * 12350 = 16000 + 296,400 = 312,400 bytes, one 12350 term for each of the 24
    // pupils checked below.
    EXPECT_EQ(QFileInfo(beispiel).size(), 16000 + 24 * 12350);

    // The file holds everything the bundled JSON says, pupils in list order.
    const QJsonObject dump = alsJson(lauf.out);
    // The bundled JSON must be contained in the dump, while the dump may carry more fields than
    // the JSON.
    erwarteEnthalten(alsJson(lies(kBeispielJson)), dump, QStringLiteral("Beispiel"));
    const QJsonObject daten = dump["KlassenDaten"].toObject();
    EXPECT_EQ(daten["Klasse"].toString(), QStringLiteral("3a"));
    EXPECT_EQ(daten["Ueberschrift"].toArray().first().toString(),
              QStringLiteral("Arbeitsverhalten"));
    const QJsonArray schueler = dump["Schueler"].toArray();
    ASSERT_EQ(schueler.size(), 24);
    int maedchen = 0;
    for (const QJsonValue& kind : schueler) {
        maedchen += kind["Weiblich"].toInt();
        // Index 7 of every pupil's grade list holds exactly one character.
        EXPECT_EQ(kind["Zensuren"].toArray().at(7).toString().size(), 1);
        // Sections 0, 1 and 3 must each hold a real text of more than 100 characters. Section 2 is
        // not checked.
        for (int abschnitt : {0, 1, 3})
            EXPECT_GT(kind["Abschnitte"][abschnitt]["Text"].toString().size(), 100);
    }
    // Between 1 and 23 girls, so the Weiblich values are neither all 0 nor all 1.
    EXPECT_GT(maedchen, 0);
    EXPECT_LT(maedchen, 24);

    // A damaged file is reported, never replaced by the example.
    schreibe(beispiel, "eigene Datei");
    EXPECT_EQ(starte(home.path(), {"--dump", beispiel}).exitCode, 2);
    EXPECT_EQ(lies(beispiel), QByteArray("eigene Datei"));
}

TEST(ZeugnismappeCli, ImportThenDumpGivesTheSameJson) {
    QTemporaryDir home;
    const QString zkd = home.filePath(QStringLiteral("Klasse 3a.zkd"));
    Lauf lauf = starte(home.path(), {"--import-json", kBeispielJson, zkd});
    ASSERT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
    const Lauf dump = starte(home.path(), {"--dump", zkd});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    erwarteEnthalten(alsJson(lies(kBeispielJson)), alsJson(dump.out), QStringLiteral("Beispiel"));

    // The full dump goes through import and dump unchanged, byte for byte.
    const QString json = home.filePath(QStringLiteral("dump.json"));
    schreibe(json, dump.out);
    const QString zweite = home.filePath(QStringLiteral("zweite.zkd"));
    ASSERT_EQ(starte(home.path(), {"--import-json", json, zweite}).exitCode, 0);
    const Lauf nochmal = starte(home.path(), {"--dump", zweite});
    ASSERT_EQ(nochmal.exitCode, 0);
    EXPECT_EQ(nochmal.out, dump.out);
    EXPECT_EQ(lies(zweite), lies(zkd));
}

TEST(ZeugnismappeCli, PasswordProtectedFolder) {
    QTemporaryDir home;
    const QString zkd = home.filePath(QStringLiteral("geschuetzt.zkd"));
    ASSERT_EQ(starte(home.path(), {"--import-json", kBeispielJson, zkd, "--password", "Geheim1"})
                  .exitCode,
              0);

    // Without --password the dump fails and its message points to the option.
    const Lauf ohne = starte(home.path(), {"--dump", zkd});
    EXPECT_EQ(ohne.exitCode, 2);
    EXPECT_TRUE(ohne.out.isEmpty());
    EXPECT_TRUE(ohne.err.contains(QStringLiteral("--password"))) << ohne.err.toStdString();

    const Lauf falsch = starte(home.path(), {"--dump", zkd, "--password", "Geheim2"});
    EXPECT_EQ(falsch.exitCode, 2);
    EXPECT_TRUE(
        falsch.err.contains(QStringLiteral("Falsches Passwort !\nDatei wird wieder geschlossen !")))
        << falsch.err.toStdString();

    // geheim1 differs from Geheim1 only in letter case and is accepted, while Geheim2 is refused.
    const Lauf richtig = starte(home.path(), {"--dump", zkd, "--password", "geheim1"});
    ASSERT_EQ(richtig.exitCode, 0) << richtig.err.toStdString();
    const QJsonObject passwort = alsJson(richtig.out)["Passwort"].toObject();
    EXPECT_EQ(passwort["Flag"].toInt(), 1);
    // The dump shows the stored hash, which equals PasswordHash::of for Geheim1, the spelling used
    // at import.
    EXPECT_EQ(passwort["Text"].toString(), PasswordHash::of(QStringLiteral("Geheim1")));

    // The same value as the program's own reader sees it.
    const KlasseFile::LeseErgebnis e =
        KlasseFile::lesen(zkd, PasswordHash::of(QStringLiteral("Geheim1")), {});
    EXPECT_EQ(e.status, KlasseFile::Status::Ok);
}

TEST(ZeugnismappeCli, BadInputEndsWithCodeTwoAndAGermanMessage) {
    QTemporaryDir home;
    const QString kaputt = home.filePath(QStringLiteral("kaputt.json"));
    // Klasse is given as the number 3, where a quoted string is required.
    schreibe(kaputt, "{\"KlassenDaten\": {\"Klasse\": 3}}");
    const QString omega = home.filePath(QStringLiteral("omega.json"));
    // The first name holds Ω, which the message must quote with its code point U+03A9.
    schreibe(omega, QStringLiteral("{\"Schueler\": [{\"Vorname\": \"Ωmega\"}]}").toUtf8());
    const QString text = home.filePath(QStringLiteral("text.zkd"));
    // 20000 bytes of 'x', which is not a class folder at all.
    schreibe(text, QByteArray(20000, 'x'));
    const QString gekuerzt = home.filePath(QStringLiteral("gekuerzt.zkd"));
    const QString aus = home.filePath(QStringLiteral("aus.zkd"));
    ASSERT_EQ(starte(home.path(), {"--import-json", kBeispielJson, aus}).exitCode, 0);
    // A valid folder missing its last 100 bytes must be reported as damaged rather than as a
    // foreign file.
    schreibe(gekuerzt, lies(aus).chopped(100));

    struct Fall {
        QStringList argumente;
        QString meldung;
    };
    const QList<Fall> faelle = {
        {{"--import-json", kaputt, aus},
         "KlassenDaten.Klasse: ein Text in Anführungszeichen wird erwartet."},
        {{"--import-json", omega, home.filePath("omega.zkd")}, "„Ω“ (U+03A9)"},
        {{"--import-json", kBeispielJson}, "Aufruf: klassenpilot --import-json"},
        {{"--import-json", kBeispielJson, aus, "--password"},
         "Nach --password fehlt das Passwort."},
        {{"--import-json", kBeispielJson, aus, "--password", "!!"}, "Buchstaben oder eine Ziffer"},
        {{"--import-json", home.filePath("fehlt.json"), aus}, "kann nicht gelesen werden"},
        {{"--dump", text}, "Diese Datei ist keine Zeugnismappe des Klassenpiloten!"},
        {{"--dump", gekuerzt}, "Die Datei hat falsches Format oder ist beschädigt!"},
        {{"--dump", aus, "--farbe"}, "Unbekannte Option: --farbe"},
    };
    // Snapshot of aus, taken before the refused calls, several of which name aus as their target.
    const QByteArray vorher = lies(aus);
    for (const Fall& fall : faelle) {
        const Lauf lauf = starte(home.path(), fall.argumente);
        EXPECT_EQ(lauf.exitCode, 2) << fall.argumente.join(' ').toStdString();
        EXPECT_TRUE(lauf.err.contains(fall.meldung))
            << fall.argumente.join(' ').toStdString() << "\n"
            << lauf.err.toStdString();
        EXPECT_TRUE(lauf.out.isEmpty());
    }
    // Refused imports leave the target as it was, and write nothing new.
    EXPECT_EQ(lies(aus), vorher);
    EXPECT_FALSE(QFileInfo::exists(home.filePath("omega.zkd")));
}

TEST(ZeugnismappeCli, DumpsTheOlderLayout) {
    QTemporaryDir home;
    // Plain header and texts, 40 pupil records, no password copies.
    QByteArray alt(26 + 22 + 15952 + 40 * 12328, '\0');
    // Length byte 16, followed by the 16 characters written next.
    alt[0] = 16;
    alt.replace(1, 16, "KBW-Zeugnis V1.0");
    // 48 = 26 + 22. The byte there is the length of the class name that follows.
    const qsizetype klasse = 48;
    alt[klasse] = 2;
    alt.replace(klasse + 1, 2, "2b");
    alt[klasse + 24] = 1; // SchuelerAnzahl
    const qsizetype kind = 16000;
    alt[kind] = 1;
    // Length 3, followed by the three characters of Ute.
    alt[kind + 1] = 3;
    alt.replace(kind + 2, 3, "Ute");
    const QString pfad = home.filePath(QStringLiteral("alt.zkd"));
    schreibe(pfad, alt);
    const Lauf lauf = starte(home.path(), {"--dump", pfad});
    ASSERT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
    const QJsonObject dump = alsJson(lauf.out);
    EXPECT_EQ(dump["KlassenDaten"]["Klasse"].toString(), QStringLiteral("2b"));
    EXPECT_EQ(dump["Schueler"][0]["Vorname"].toString(), QStringLiteral("Ute"));
}
