/*
 * FeldBedienungen::fuer tells the designer, per field code, which controls to offer. These are the
 * example forms of the text, built from the first pupil present, and the allowed alignments. They
 * also include whether Y is set automatically and the field codes that usage or input depend on
 * (nutzungVon, nutzungNurMit, eingabeNurMit, 0 for none). beispielSchueler chooses the pupil the
 * examples use.
 */
#include "core/layout/FeldBedienung.h"

#include "core/layout/DesignerFixture.h"
#include "core/layout/FeldCode.h"

#include <gtest/gtest.h>

using A = FeldBedienung::Ausrichtungen;

TEST(FeldBedienung, FormCaptionsShowTheFirstPupilAsPrinted) {
    const TKlasse klasse = designerKlasse();
    struct Case {
        int code;
        QStringList formen;
    };
    // The forms show the data as printed: the bracketed nickname is dropped, "2023-24" becomes
    // "2023/24", and the spaces around " Hamburg " are trimmed. Section lines, grades and free
    // fields have no forms.
    const Case cases[] = {
        {FeldCode::Name, {"Johannes Berg", "Berg, Johannes"}},
        {FeldCode::Geburtsdatum, {"14.11.2015", "geboren am 14.11.2015"}},
        {FeldCode::Geburtsort, {"Kiel", "in Kiel"}},
        {FeldCode::Klasse, {"3b", "Klasse 3b"}},
        {FeldCode::SchuljahrEinFeld, {"2023/24", "23/24"}},
        {FeldCode::SchuljahrTeil1, {"2023", "23"}},
        {FeldCode::SchuljahrTeil2, {"24"}},
        {FeldCode::Halbjahr, {" 2", " 2."}},
        {FeldCode::OrtDatum, {"Hamburg, den 12.07.2024"}},
        {FeldCode::Ort, {"Hamburg"}},
        {FeldCode::Datum, {"12.07.2024"}},
        {FeldCode::ersteZeile(1), {}},
        {FeldCode::fachzensur(3), {}},
        {FeldCode::freiesFeld(2), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FeldBedienungen::fuer(c.code, klasse).formen, c.formen) << c.code;
}

TEST(FeldBedienung, ExamplesFallBackToTheFirstPupilPresent) {
    TKlasse klasse = designerKlasse();
    // The first pupil is marked absent, so the examples use pupil 2.
    klasse.Kinder[1].Belegt = 0;
    EXPECT_EQ(FeldBedienungen::beispielSchueler(klasse), 2);
    EXPECT_EQ(FeldBedienungen::fuer(FeldCode::Name, klasse).formen.at(0),
              QStringLiteral("Anna Adler"));
    // With no pupils the number is 0, and the name forms keep only their separators.
    klasse.Daten.SchuelerAnzahl = 0;
    EXPECT_EQ(FeldBedienungen::beispielSchueler(klasse), 0);
    EXPECT_EQ(FeldBedienungen::fuer(FeldCode::Name, klasse).formen, (QStringList{" ", ", "}));
}

TEST(FeldBedienung, ControlsByCode) {
    const TKlasse klasse = designerKlasse();
    struct Case {
        int code;
        A ausrichtungen;
        bool yAuto;
        int nutzungVon, nutzungNurMit, eingabeNurMit;
    };
    // Only text-section lines are limited to left alignment, and start and end points of lines
    // offer none. End points name another field as a dependency of both usage and input.
    const Case cases[] = {
        {FeldCode::Name, A::Alle, false, 0, 0, 0},
        {FeldCode::SchuljahrTeil2, A::Alle, true, 0, 0, 0},
        {FeldCode::ersteZeile(3), A::NurLinks, false, 0, 0, 0},
        {FeldCode::weitererText(3), A::NurLinks, true, 0, 33, 0},
        {FeldCode::entwertungStart(2), A::Keine, false, 0, 0, 0},
        {FeldCode::entwertungEnde(2), A::Keine, false, 112, 0, 112},
        {FeldCode::freieLinieStart(8), A::Keine, false, 0, 0, 0},
        {FeldCode::freieLinieEnde(8), A::Keine, false, 158, 0, 158},
        {FeldCode::fachzensur(20), A::Alle, false, 0, 0, 0},
        {FeldCode::wahlfreiZensur(1), A::Alle, false, 0, 0, 0},
        {FeldCode::freiesFeld(4), A::Alle, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const FeldBedienung b = FeldBedienungen::fuer(c.code, klasse);
        EXPECT_EQ(b.ausrichtungen, c.ausrichtungen) << c.code;
        EXPECT_EQ(b.yAuto, c.yAuto) << c.code;
        EXPECT_EQ(b.nutzungVon, c.nutzungVon) << c.code;
        EXPECT_EQ(b.nutzungNurMit, c.nutzungNurMit) << c.code;
        EXPECT_EQ(b.eingabeNurMit, c.eingabeNurMit) << c.code;
    }
}
