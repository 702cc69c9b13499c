#pragma once
// A small class folder and print settings for the print tests. With the
// default fonts on the RecordingCanvas: text font Times 11 (22 per
// character on paper, 11 pixels on screen), other font Arial 10 (20 per
// character, 40 high), subjects Arial 11 (22 per character). The page is
// A4: W 2100, H 2970; margins 27 and 25 mm give L 270, P 1580, M 1060;
// line spacing 44.

#include "core/classfolder/TKlasse.h"
#include "core/settings/SettingsRecord.h"
#include "support/MappenBauer.h"

#include <QString>

namespace PrintFixture {

// Three sections ("Arbeitsverhalten", "Sozialverhalten", "Zensuren"),
// subjects Deutsch, Mathematik, Sachunterricht, and two pupils:
// slot 1 Anna Berg (girl), slot 2 Jonas Albrecht (boy).
inline TKlasse klasse() {
    return MappenBauer()
        .klasse(QStringLiteral("3a"))
        .schuljahr(QStringLiteral("2026-27"), true)
        .ortUndDatum(QStringLiteral("Musterstadt"), QStringLiteral("29.01.2027"))
        .abschnitte({QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten"),
                     QStringLiteral("Zensuren")})
        .zensurenAbschnitt()
        .faecher({QStringLiteral("Deutsch"), QStringLiteral("Mathematik"),
                  QStringLiteral("Sachunterricht")})
        .schueler(QStringLiteral("Anna"), QStringLiteral("Berg"), Geschlecht::w)
        .geboren(QStringLiteral("14.03.2018"), QStringLiteral("Kassel"))
        .text(0, QStringLiteral("Anna arbeitet gern."))
        .text(1, QStringLiteral("Anna hilft anderen."))
        .zensuren({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")})
        .schueler(QStringLiteral("Jonas"), QStringLiteral("Albrecht"))
        .geboren(QStringLiteral("02.09.2017"))
        .text(0, QStringLiteral("Jonas rechnet sicher."))
        .text(1, QStringLiteral("Jonas ist freundlich."))
        .zensuren({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2")});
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
