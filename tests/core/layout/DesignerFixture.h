/*
 * Shared fixtures for the layout designer tests. designerKlasse builds the class folder with
 * MappenBauer, and designerLayout builds a new layout with Arial 11 as the base font. The sections
 * are Arbeitsverhalten, an inactive second section, the grade section and Sozialverhalten. Place
 * and pupil data include the details the captions must handle: surrounding spaces, a nickname in
 * brackets and an inactive subject.
 */
#pragma once
// A small class folder for the designer tests: two text sections, a grade
// section with three subjects, electives optional, two pupils.

#include "core/classfolder/TKlasse.h"
#include "core/layout/TFormularLayout.h"
#include "support/MappenBauer.h"

// inaktiv(1) switches off the second section. The other tests show Sport as subject 13, with the
// subject passed false staying off.
inline TKlasse designerKlasse() {
    return MappenBauer()
        .klasse(QStringLiteral("3b"))
        .schuljahr(QStringLiteral("2023-24"), false)
        .ortUndDatum(QStringLiteral(" Hamburg "), QStringLiteral("12.07.2024"))
        .abschnitte({QStringLiteral("Arbeitsverhalten"), QStringLiteral("Unbenutzt"),
                     QStringLiteral("Zensuren"), QStringLiteral("Sozialverhalten")})
        .inaktiv(1)
        .zensurenAbschnitt()
        .geburtsortVerwenden()
        .faecher({QStringLiteral("Deutsch"), QStringLiteral("Mathematik")})
        .fach(12, QStringLiteral("Sport"))
        .fach(13, QStringLiteral("Englisch"), false)
        .schueler(QStringLiteral("Johannes (Hannes)"), QStringLiteral("Berg"))
        .geboren(QStringLiteral("14.11.2015"), QStringLiteral("Kiel"))
        .schueler(QStringLiteral("Anna"), QStringLiteral("Adler"), Geschlecht::w)
        .geboren(QStringLiteral("01.02.2016"), QStringLiteral("Lübeck"));
}

// Every designer test starts from a new layout with this base font.
inline TFormularLayout designerLayout() {
    return TFormularLayout::neu(TSchriftMem::make(QStringLiteral("Arial"), 11));
}
