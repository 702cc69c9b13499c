#pragma once
// A small class folder for the designer tests: two text sections, a grade
// section with three subjects, electives optional, two pupils.

#include "core/classfolder/TKlasse.h"
#include "core/layout/TFormularLayout.h"

inline TKlasse designerKlasse() {
    TKlasse k;
    k.reset();
    KlassenDaten& d = k.Daten;
    d.Klasse = QStringLiteral("3b");
    d.Schuljahr = QStringLiteral("2023-24");
    d.ErstesHalbjahr = 0;
    d.Ort = QStringLiteral(" Hamburg ");
    d.Datum = QStringLiteral("12.07.2024");
    d.AbschnittAktiv = {1, 0, 1, 1, 0, 0, 0, 0};
    d.Ueberschrift = {QStringLiteral("Arbeitsverhalten"),
                      QStringLiteral("Unbenutzt"),
                      QStringLiteral("Zensuren"),
                      QStringLiteral("Sozialverhalten"),
                      QString(),
                      QString(),
                      QString(),
                      QString()};
    d.ZensurenAbschnitt = 1;
    d.GeburtsortVerwenden = 1;
    for (auto& fach : d.Faecher)
        fach = TFach();
    d.Faecher[0] = {1, QStringLiteral("Deutsch")};
    d.Faecher[1] = {1, QStringLiteral("Mathematik")};
    d.Faecher[12] = {1, QStringLiteral("Sport")};
    d.Faecher[13] = {0, QStringLiteral("Englisch")};
    d.SchuelerAnzahl = 2;
    TKindMem& a = k.Kinder[1];
    a.Belegt = 1;
    a.Vorname = QStringLiteral("Johannes (Hannes)");
    a.Nachname = QStringLiteral("Berg");
    a.Weiblich = 0;
    a.Geburtsdatum = QStringLiteral("14.11.2015");
    a.Geburtsort = QStringLiteral("Kiel");
    TKindMem& b = k.Kinder[2];
    b.Belegt = 1;
    b.Vorname = QStringLiteral("Anna");
    b.Nachname = QStringLiteral("Adler");
    b.Weiblich = 1;
    b.Geburtsdatum = QStringLiteral("01.02.2016");
    b.Geburtsort = QStringLiteral("Lübeck");
    return k;
}

inline TFormularLayout designerLayout() {
    return TFormularLayout::neu(TSchriftMem::make(QStringLiteral("Arial"), 11));
}
