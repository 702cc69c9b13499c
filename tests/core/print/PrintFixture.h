#pragma once
// A small class folder and print settings for the print tests. With the
// default fonts on the RecordingCanvas: text font Times 11 (22 per
// character on paper, 11 pixels on screen), other font Arial 10 (20 per
// character, 40 high), subjects Arial 11 (22 per character). The page is
// A4: W 2100, H 2970; margins 27 and 25 mm give L 270, P 1580, M 1060;
// line spacing 44.

#include "core/classfolder/TKlasse.h"
#include "core/settings/SettingsRecord.h"

#include <QString>

namespace PrintFixture {

// Three sections ("Arbeitsverhalten", "Sozialverhalten", "Zensuren"),
// subjects Deutsch, Mathematik, Sachunterricht, and two pupils:
// slot 1 Anna Berg (girl), slot 2 Jonas Albrecht (boy).
inline TKlasse klasse() {
    TKlasse k;
    k.reset();
    KlassenDaten& d = k.Daten;
    d.Klasse = QStringLiteral("3a");
    d.Schuljahr = QStringLiteral("2026-27");
    d.ErstesHalbjahr = 1;
    d.SchuelerAnzahl = 2;
    d.Ort = QStringLiteral("Musterstadt");
    d.Datum = QStringLiteral("29.01.2027");
    d.AbschnittAktiv = {1, 1, 1, 0, 0, 0, 0, 0};
    d.Ueberschrift[0] = QStringLiteral("Arbeitsverhalten");
    d.Ueberschrift[1] = QStringLiteral("Sozialverhalten");
    d.Ueberschrift[2] = QStringLiteral("Zensuren");
    d.ZensurenAbschnitt = 1;
    d.Faecher[0] = {1, QStringLiteral("Deutsch")};
    d.Faecher[1] = {1, QStringLiteral("Mathematik")};
    d.Faecher[2] = {1, QStringLiteral("Sachunterricht")};
    d.ZensurenAlsText = 1;
    d.NeuAngelegt = 0;

    TKindMem& anna = k.Kinder[1];
    anna.Belegt = 1;
    anna.Vorname = QStringLiteral("Anna");
    anna.Nachname = QStringLiteral("Berg");
    anna.Weiblich = 1;
    anna.Geburtsdatum = QStringLiteral("14.03.2018");
    anna.Geburtsort = QStringLiteral("Kassel");
    anna.Abschnitte[0].Text = QStringLiteral("Anna arbeitet gern.");
    anna.Abschnitte[1].Text = QStringLiteral("Anna hilft anderen.");
    anna.Zensuren[0] = QStringLiteral("2");
    anna.Zensuren[1] = QStringLiteral("1");
    anna.Zensuren[2] = QStringLiteral("3");

    TKindMem& jonas = k.Kinder[2];
    jonas.Belegt = 1;
    jonas.Vorname = QStringLiteral("Jonas");
    jonas.Nachname = QStringLiteral("Albrecht");
    jonas.Geburtsdatum = QStringLiteral("02.09.2017");
    jonas.Abschnitte[0].Text = QStringLiteral("Jonas rechnet sicher.");
    jonas.Abschnitte[1].Text = QStringLiteral("Jonas ist freundlich.");
    jonas.Zensuren[0] = QStringLiteral("3");
    jonas.Zensuren[1] = QStringLiteral("2");
    jonas.Zensuren[2] = QStringLiteral("2");
    return k;
}

inline SettingsRecord settings() {
    return SettingsRecord::defaults(QStringLiteral("/tmp/klassenpilot-test"));
}

// `words` words of nine letters: 4 to a line at the estimate's 500 pixels.
inline QString words(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("abcdefghi");
    return list.join(QLatin1Char(' '));
}

} // namespace PrintFixture
