/*
 * Tests the JSON form of a class folder in both directions. KlasseJson::toJson builds an object
 * holding a type marker, the password pair, the class data and the occupied pupils, and toText
 * writes it with keys in field order. fromText parses text back into an Import that carries ok, an
 * error text, the folder, the password and a list of truncation notes. The helper beispiel fills a
 * reset folder with awkward values that every round trip must keep unchanged. The refusal tests
 * pin the exact German messages, each prefixed with the JSON path of the offending value.
 */
#include "core/classfolder/KlasseJson.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Only a few indices are set, so everything else keeps its reset value. Slot 2 stays unused, so
// the export has a gap to skip between slots 1 and 3.
TKlasse beispiel() {
    TKlasse klasse;
    // Resetting first gives every untouched field the new-folder default, which the equality
    // checks after a round trip rely on.
    klasse.reset();
    klasse.Daten.Klasse = QStringLiteral("3a");
    klasse.Daten.SchuelerAnzahl = 3;
    klasse.Daten.Ueberschrift[3] = QStringLiteral("Lernentwicklung");
    klasse.Daten.Faecher[19] = {1, QStringLiteral("Sport")};
    klasse.Daten.VariableFaecher[3][15] = {2, QStringLiteral("Latein")};
    klasse.Daten.SchuljahrZahl = 2026;
    klasse.Kinder[1].Belegt = 1;
    klasse.Kinder[1].Vorname = QStringLiteral("Anna Lena");
    // The text mixes an escaped quote, a backslash, CR LF, a tab and a non-ASCII character, so
    // escaping and UTF-8 output are all exercised at once.
    klasse.Kinder[1].Abschnitte[7] = {1, QStringLiteral("Sie sagt: \"Hallo\"\\\r\nund\t€")};
    klasse.Kinder[1].Wahlfrei[3] = {1, QStringLiteral("Chor"), QStringLiteral("2")};
    klasse.Kinder[1].DruckAnzahl = 4;
    klasse.Kinder[3].Belegt = 1;
    klasse.Kinder[3].Nachname = QStringLiteral("Öztürk");
    klasse.Kinder[3].Weiblich = 1;
    klasse.Kinder[3].Zensuren[19] = QStringLiteral("1");
    return klasse;
}

} // namespace

TEST(KlasseJson, SchemaKeysAndPupilsInSlotOrder) {
    // The second argument is the password pair, with flag 1 and text "4711".
    const QJsonObject o = KlasseJson::toJson(beispiel(), {1, QStringLiteral("4711")});
    EXPECT_EQ(o["type"].toString(), QStringLiteral("Zeugnismappe"));
    EXPECT_EQ(o["Passwort"].toObject(), (QJsonObject{{"Flag", 1}, {"Text", "4711"}}));
    const QJsonObject d = o["KlassenDaten"].toObject();
    // KlassenDaten carries exactly 25 keys, so adding or removing a class-data field changes this
    // number.
    EXPECT_EQ(d.keys().size(), 25);
    EXPECT_EQ(d["Faecher"].toArray().size(), 20);
    EXPECT_EQ(d["Faecher"][19].toObject(), (QJsonObject{{"FachAktiv", 1}, {"FachName", "Sport"}}));
    EXPECT_EQ(d["VariableFaecher"][3][15].toObject(),
              (QJsonObject{{"Flag", 2}, {"Name", "Latein"}}));
    // All 35 entries of Wahlpflichtkurse are written even though none were set, so arrays go out
    // at full length.
    EXPECT_EQ(d["Wahlpflichtkurse"].toArray().size(), 35);
    const QJsonArray schueler = o["Schueler"].toArray();
    // Only occupied slots are exported, in slot order, and each entry names its Slot. Here slot 2
    // is skipped, which leaves 2 entries.
    ASSERT_EQ(schueler.size(), 2);
    EXPECT_EQ(schueler[0]["Slot"].toInt(), 1);
    EXPECT_EQ(schueler[1]["Slot"].toInt(), 3);
    // Each pupil object carries exactly 12 keys, Slot included.
    EXPECT_EQ(schueler[0].toObject().keys().size(), 12);
    EXPECT_EQ(schueler[0]["Wahlfrei"][3].toObject(),
              (QJsonObject{{"Gewaehlt", 1}, {"Kurs", "Chor"}, {"Zensur", "2"}}));
}

TEST(KlasseJson, TextRoundTrip) {
    const TKlasse klasse = beispiel();
    // toText is the writer whose layout is checked below: ": " after keys, and ", " between array
    // items on one line.
    const QByteArray text = KlasseJson::toText(KlasseJson::toJson(klasse, {1, "4711"}));
    // Keys in field order, not alphabetical.
    EXPECT_LT(text.indexOf("\"type\""), text.indexOf("\"Passwort\""));
    EXPECT_LT(text.indexOf("\"Klasse\""), text.indexOf("\"Schuljahr\""));
    EXPECT_LT(text.indexOf("\"Vorname\""), text.indexOf("\"Nachname\""));
    // This is the reset value of AbschnittAktiv, written as a single-line array.
    EXPECT_TRUE(text.contains("\"AbschnittAktiv\": [1, 0, 0, 0, 0, 0, 0, 0]"));
    EXPECT_TRUE(text.contains("{\"FachAktiv\": 1, \"FachName\": \"Sport\"}"));
    // In the raw string the quote is written as \", the backslash as \\, CR LF as \r\n and the tab
    // as \t, while the euro sign stays unescaped.
    EXPECT_TRUE(text.contains(R"(Sie sagt: \"Hallo\"\\\r\nund\t€)"));
    // Whatever the custom writer produces must still parse with Qt's own reader.
    EXPECT_TRUE(QJsonDocument::fromJson(text).isObject());

    const KlasseJson::Import i = KlasseJson::fromText(text);
    ASSERT_TRUE(i.ok) << i.fehler.toStdString();
    // This compares the whole TKlasse, so any field dropped or altered on the way out or back
    // fails here.
    EXPECT_EQ(i.klasse, klasse);
    EXPECT_EQ(i.passwort, (KlasseFile::Passwortsatz{1, "4711"}));
}

TEST(KlasseJson, MissingKeysTakeTheNewFolderDefaults) {
    TKlasse neu;
    neu.reset();
    // An empty object is accepted. Every missing key keeps its reset value, and the password falls
    // back to a default Passwortsatz.
    KlasseJson::Import leer = KlasseJson::fromText("{}");
    ASSERT_TRUE(leer.ok);
    EXPECT_EQ(leer.klasse, neu);
    EXPECT_EQ(leer.passwort, KlasseFile::Passwortsatz());

    // Partial arrays fill from index 0 and leave later entries untouched. The first pupil has no
    // Slot and lands in slot 1, while the second names slot 7.
    const KlasseJson::Import i = KlasseJson::fromText(R"({"KlassenDaten": {"Klasse": "4c",
        "Ueberschrift": ["", "Sozialverhalten"], "Faecher": [{"FachName": "Deutsch"}]},
        "Schueler": [{"Vorname": "Ida"}, {"Slot": 7, "Nachname": "Ott", "Zensuren": ["2"]}]})");
    ASSERT_TRUE(i.ok) << i.fehler.toStdString();
    TKlasse erwartet = neu;
    erwartet.Daten.Klasse = QStringLiteral("4c");
    // An empty string in the list is taken as given, not treated as missing.
    erwartet.Daten.Ueberschrift[0] = QString();
    erwartet.Daten.Ueberschrift[1] = QStringLiteral("Sozialverhalten");
    erwartet.Daten.Faecher[0].FachName = QStringLiteral("Deutsch");
    // Without a count, the class reaches up to the highest listed slot.
    erwartet.Daten.SchuelerAnzahl = 7;
    erwartet.Kinder[1].Belegt = 1;
    erwartet.Kinder[1].Vorname = QStringLiteral("Ida");
    erwartet.Kinder[7].Belegt = 1;
    erwartet.Kinder[7].Nachname = QStringLiteral("Ott");
    // A one-item Zensuren list sets only index 0.
    erwartet.Kinder[7].Zensuren[0] = QStringLiteral("2");
    EXPECT_EQ(i.klasse, erwartet);
}

// Each case must fail with exactly this message, path prefix included.
TEST(KlasseJson, RefusesWhatDoesNotFitAndSaysWhere) {
    struct Fall {
        const char* json;
        const char* fehler;
    };
    // Paths join object keys with dots and indices with brackets, for example
    // VariableFaecher[1][0].Nam. The cases cover the type marker, unknown keys, wrong value types,
    // fractions, overlong arrays, byte range, the slot range 1 to 40, duplicate slots, a count
    // below the highest slot, the int32 range and a non-object root.
    const Fall faelle[] = {
        {R"({"type": "Baustein"})", "type: hier muss \"Zeugnismappe\" stehen."},
        {R"({"Typ": 1})", "Typ: unbekannter Schlüssel."},
        {R"({"KlassenDaten": {"Klasse": 3}})",
         "KlassenDaten.Klasse: ein Text in Anführungszeichen wird erwartet."},
        {R"({"KlassenDaten": {"Faecher": [{"FachAktiv": 1.5}]}})",
         "KlassenDaten.Faecher[0].FachAktiv: eine ganze Zahl wird erwartet."},
        {R"({"KlassenDaten": {"AbschnittAktiv": [1,1,1,1,1,1,1,1,1]}})",
         "KlassenDaten.AbschnittAktiv: höchstens 8 Einträge sind möglich."},
        {R"({"KlassenDaten": {"VariableFaecher": [[], [{"Nam": "x"}]]}})",
         "KlassenDaten.VariableFaecher[1][0].Nam: unbekannter Schlüssel."},
        {R"({"Schueler": [{"Weiblich": 256}]})",
         "Schueler[0].Weiblich: die Zahl muss zwischen 0 und 255 liegen."},
        {R"({"Schueler": [{"Slot": 41}]})",
         "Schueler[0].Slot: die Zahl muss zwischen 1 und 40 liegen."},
        {R"({"Schueler": [{"Slot": 2}, {"Slot": 2}]})",
         "Schueler[1].Slot: Slot 2 ist schon vergeben."},
        {R"({"Schueler": {}})", "Schueler: eine Liste [ ... ] wird erwartet."},
        {R"({"KlassenDaten": {"SchuelerAnzahl": 2}, "Schueler": [{"Slot": 3}]})",
         "KlassenDaten.SchuelerAnzahl: 2 ist kleiner als der höchste Slot 3 in \"Schueler\"; diese "
         "Schüler gingen verloren."},
        {R"({"KlassenDaten": {"SchuljahrZahl": 3000000000}})",
         "KlassenDaten.SchuljahrZahl: die Zahl muss zwischen -2147483648 und 2147483647 liegen."},
        {"[1]", "Das JSON muss ein Objekt { ... } sein."},
    };
    for (const Fall& fall : faelle) {
        const KlasseJson::Import i = KlasseJson::fromText(fall.json);
        EXPECT_FALSE(i.ok) << fall.json;
        EXPECT_EQ(i.fehler, QString::fromUtf8(fall.fehler)) << fall.json;
    }
    const KlasseJson::Import kaputt = KlasseJson::fromText("{\n\"Schueler\": [\n}");
    EXPECT_FALSE(kaputt.ok);
    EXPECT_TRUE(kaputt.fehler.startsWith(QStringLiteral("Kein gültiges JSON (Zeile 3)")))
        << kaputt.fehler.toStdString();
}

// Numbers beyond every integer type are refused as out of range, never cast:
// casting 1e300 to an integer is undefined behaviour (the sanitized test
// pass stops at it).
TEST(KlasseJson, NumbersBeyondEveryIntegerAreRefusedWithoutConversion) {
    // None of these numbers fit a qint64. 9223372036854775808 is 2^63, one past the qint64
    // maximum.
    for (const char* zahl :
         {"1e300", "-1e300", "9223372036854775808", "1e19", "-1.7976931348623157e308"}) {
        // The number is spliced in unquoted, so the parser sees a JSON number and not a string.
        const QByteArray json = QByteArray(R"({"KlassenDaten": {"SchuljahrZahl": )") + zahl + "}}";
        const KlasseJson::Import i = KlasseJson::fromText(json);
        EXPECT_FALSE(i.ok) << zahl;
        EXPECT_EQ(i.fehler, QStringLiteral("KlassenDaten.SchuljahrZahl: die Zahl muss zwischen "
                                           "-2147483648 und 2147483647 liegen."))
            << zahl;
    }
    // A number with a fraction is no whole number, however large.
    EXPECT_EQ(KlasseJson::fromText(R"({"KlassenDaten": {"SchuljahrZahl": 2.5}})").fehler,
              QStringLiteral("KlassenDaten.SchuljahrZahl: eine ganze Zahl wird erwartet."));
    // The lowest qint64 is still a whole number, just out of the field's range.
    const KlasseJson::Import tief =
        KlasseJson::fromText(R"({"KlassenDaten": {"SchuljahrZahl": -9223372036854775808}})");
    // -9223372036854775808 is the qint64 minimum. It is a whole number, so the range message is
    // expected rather than the whole-number message.
    EXPECT_EQ(tief.fehler, QStringLiteral("KlassenDaten.SchuljahrZahl: die Zahl muss zwischen "
                                          "-2147483648 und 2147483647 liegen."));
    // Written out, such a number keeps its value instead of passing through
    // an integer.
    const QByteArray text = KlasseJson::toText(QJsonObject{{QStringLiteral("x"), 1e300}});
    EXPECT_EQ(QJsonDocument::fromJson(text).object().value(QStringLiteral("x")).toDouble(), 1e300)
        << text.toStdString();
}

TEST(KlasseJson, RefusesCountsAndControlCharactersThatDoNotBelong) {
    struct Fall {
        const char* json;
        const char* fehler;
    };
    // With 2 pupils listed the allowed count is 2 to 40; with none it is 0 to 40. That is why 1000
    // and -1 give different ranges.
    const Fall faelle[] = {
        {R"({"KlassenDaten": {"SchuelerAnzahl": 1000}, "Schueler": [{}, {}]})",
         "KlassenDaten.SchuelerAnzahl: 1000 passt nicht zu den 2 Schülern in \"Schueler\"; die "
         "Anzahl muss zwischen 2 und 40 liegen."},
        {R"({"KlassenDaten": {"SchuelerAnzahl": -1}})",
         "KlassenDaten.SchuelerAnzahl: -1 passt nicht zu den 0 Schülern in \"Schueler\"; die "
         "Anzahl muss zwischen 0 und 40 liegen."},
        {R"({"Schueler": [{"Vorname": "An\u0000na"}]})",
         "Schueler[0].Vorname: das Steuerzeichen U+0000 an Stelle 3 ist in diesem Feld nicht "
         "erlaubt."},
        {R"({"Schueler": [{"Nachname": "Berg\n"}]})",
         "Schueler[0].Nachname: das Steuerzeichen U+000a an Stelle 5 ist in diesem Feld nicht "
         "erlaubt."},
        {R"({"KlassenDaten": {"Ueberschrift": ["a\u001bb"]}})",
         "KlassenDaten.Ueberschrift[0]: das Steuerzeichen U+001b an Stelle 2 ist in diesem Feld "
         "nicht erlaubt."},
        {R"({"Schueler": [{"Abschnitte": [{"Text": "gut\u0000"}]}]})",
         "Schueler[0].Abschnitte[0].Text: das Steuerzeichen U+0000 an Stelle 4 ist in diesem "
         "Feld nicht erlaubt."},
        {R"({"Schueler": [{"Abschnitte": [{"Text": "x\u0081"}]}]})",
         "Schueler[0].Abschnitte[0].Text: das Steuerzeichen U+0081 an Stelle 2 ist in diesem "
         "Feld nicht erlaubt."},
        {R"({"KlassenDaten": {"SchuljahrZahl": 1e300}})",
         "KlassenDaten.SchuljahrZahl: die Zahl muss zwischen -2147483648 und 2147483647 liegen."},
        {R"({"KlassenDaten": {"SchuljahrZahl": -1e19}})",
         "KlassenDaten.SchuljahrZahl: die Zahl muss zwischen -2147483648 und 2147483647 liegen."},
    };
    for (const Fall& fall : faelle) {
        const KlasseJson::Import i = KlasseJson::fromText(fall.json);
        EXPECT_FALSE(i.ok) << fall.json;
        EXPECT_EQ(i.fehler, QString::fromUtf8(fall.fehler)) << fall.json;
    }
    // Line breaks and tabs belong to an assessment text; a count may leave
    // empty slots behind the last pupil.
    const KlasseJson::Import gut = KlasseJson::fromText(
        R"({"KlassenDaten": {"SchuelerAnzahl": 40},
            "Schueler": [{"Abschnitte": [{"Text": "Zeile 1\r\nZeile 2\tEnde"}]}]})");
    ASSERT_TRUE(gut.ok) << gut.fehler.toStdString();
    // A count of 40 with one listed pupil is accepted, and slots 2 to 40 stay empty.
    EXPECT_EQ(gut.klasse.Daten.SchuelerAnzahl, 40);
    EXPECT_EQ(gut.klasse.Kinder[1].Abschnitte[0].Text, QStringLiteral("Zeile 1\r\nZeile 2\tEnde"));
}

// Overlong texts do not make the import fail. Each one is noted in gekuerzt, in document order,
// with its path and length.
TEST(KlasseJson, EveryTextLongerThanItsFieldIsReported) {
    // 81 is one character past the 80 kept for a first name. Ort, at exactly 80 characters,
    // produces no note.
    const QString vorname(81, u'a');
    const QString text(1300, u't');
    const QString ort(80, u'o');
    // The empty first object takes slot 1, so the pupil at list index 1 is slot 2, which is why
    // Kinder[2] is checked below.
    const QByteArray json =
        QStringLiteral(R"({"KlassenDaten": {"Ort": "%1", "Klasse": "12345678901"},
        "Schueler": [{}, {"Vorname": "%2", "Abschnitte": [{}, {"Text": "%3"}]}]})")
            .arg(ort, vorname, text)
            .toUtf8();
    const KlasseJson::Import i = KlasseJson::fromText(json);
    ASSERT_TRUE(i.ok) << i.fehler.toStdString();
    EXPECT_EQ(i.gekuerzt,
              (QStringList{
                  QStringLiteral("KlassenDaten.Klasse: 11 Zeichen, gespeichert werden nur die "
                                 "ersten 10."),
                  QStringLiteral("Schueler[1].Vorname: 81 Zeichen, gespeichert werden nur die "
                                 "ersten 80."),
                  QStringLiteral("Schueler[1].Abschnitte[1].Text: 1300 Zeichen, gespeichert werden "
                                 "nur die ersten 1275."),
              }));
    // The model keeps the whole text; the file writer cuts it.
    EXPECT_EQ(i.klasse.Kinder[2].Vorname, vorname);
}
