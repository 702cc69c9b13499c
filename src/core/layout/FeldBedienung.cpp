/*
 * Builds, for one field code, the description the form designer uses to set up its controls. fuer
 * sorts the code into the ranges of FeldCode and fills a FeldBedienung; its defaults (all
 * alignments, no auto y, no forms, no ties) stay for any code outside those ranges. For the header
 * fields it asks formenDerKopfzeile for example texts, built from the class data and the pupil
 * that beispielSchueler picks.
 */
#include "core/layout/FeldBedienung.h"

#include "core/layout/FeldCode.h"
#include "core/textblocks/TextFunctions.h"

namespace FeldBedienungen {

int beispielSchueler(const TKlasse& klasse) {
    const QList<int> belegt = klasse.schuelerSlots();
    // Slot 1 wins whenever it is occupied; otherwise the first slot in the order schuelerSlots
    // returns.
    if (belegt.contains(1))
        return 1;
    return belegt.isEmpty() ? 0 : belegt.constFirst();
}

namespace {

bool zwischen(int code, int first, int last) {
    return code >= first && code <= last;
}

QStringList formenDerKopfzeile(int code, const TKlasse& klasse) {
    const KlassenDaten& d = klasse.Daten;
    const int slot = beispielSchueler(klasse);
    // Slot 0 means a folder without pupils: a default TKindMem is used, so name and birth examples
    // come from its empty fields.
    const TKindMem kind = slot > 0 ? klasse.Kinder.at(size_t(slot)) : TKindMem();
    const QString vorname = CleanFirstName(kind.Vorname);
    const QString nachname = kind.Nachname.trimmed();
    const QString& jahr = d.Schuljahr;
    const QString halbjahr = d.ErstesHalbjahr ? QStringLiteral("1") : QStringLiteral("2");
    const QString ort = d.Ort.trimmed();
    const QString datum = d.Datum.trimmed();
    switch (code) {
    // Short form first, long form second, e.g. "Anna Meier" and "Meier, Anna".
    case FeldCode::Name:
        return {vorname + QLatin1Char(' ') + nachname, nachname + QStringLiteral(", ") + vorname};
    case FeldCode::Geburtsdatum:
        return {kind.Geburtsdatum.trimmed(),
                QStringLiteral("geboren am ") + kind.Geburtsdatum.trimmed()};
    case FeldCode::Geburtsort:
        return {kind.Geburtsort.trimmed(), QStringLiteral("in ") + kind.Geburtsort.trimmed()};
    case FeldCode::Klasse:
        // Only the long form cuts the class to 17 characters.
        return {d.Klasse.trimmed(), QStringLiteral("Klasse ") + d.Klasse.trimmed().left(17)};
    case FeldCode::SchuljahrEinFeld:
        // The year is read by position: characters 0..3 and 5..6, skipping position 4; the short
        // form takes 2..3 instead of all four leading characters.
        return {jahr.mid(0, 4) + QLatin1Char('/') + jahr.mid(5, 2),
                jahr.mid(2, 2) + QLatin1Char('/') + jahr.mid(5, 2)};
    case FeldCode::SchuljahrTeil1:
        return {jahr.mid(0, 4), jahr.mid(2, 2)};
    case FeldCode::SchuljahrTeil2:
        return {jahr.mid(5, 2)};
    case FeldCode::Halbjahr:
        // Both forms start with a space; the long one adds a point after the digit.
        return {QLatin1Char(' ') + halbjahr, QLatin1Char(' ') + halbjahr + QLatin1Char('.')};
    case FeldCode::OrtDatum:
        return {ort + QStringLiteral(", den ") + datum};
    case FeldCode::Ort:
        return {ort};
    case FeldCode::Datum:
        return {datum};
    default:
        // Codes outside Name..Datum get no form; fuer calls this only within that range.
        return {};
    }
}

} // namespace

FeldBedienung fuer(int code, const TKlasse& klasse) {
    using namespace FeldCode;
    FeldBedienung b;
    // Codes 1..11, the header fields.
    if (zwischen(code, Name, Datum)) {
        b.formen = formenDerKopfzeile(code, klasse);
        // Of the header fields only Schuljahr Teil 2 has a derived y.
        b.yAuto = code == SchuljahrTeil2;
    } else if (zwischen(code, ersteZeile(1), ersteZeile(8))) {
        b.ausrichtungen = FeldBedienung::Ausrichtungen::NurLinks;
    } else if (zwischen(code, weitererText(1), weitererText(8))) {
        b.ausrichtungen = FeldBedienung::Ausrichtungen::NurLinks;
        b.yAuto = true;
        // Minus 10 gives the first line of the same section, e.g. 43 → 33.
        b.nutzungNurMit = code - 10;
    } else if (zwischen(code, entwertungStart(1), entwertungStart(8)) ||
               zwischen(code, freieLinieStart(1), freieLinieStart(8))) {
        b.ausrichtungen = FeldBedienung::Ausrichtungen::Keine;
    } else if (zwischen(code, entwertungEnde(1), entwertungEnde(8)) ||
               zwischen(code, freieLinieEnde(1), freieLinieEnde(8))) {
        b.ausrichtungen = FeldBedienung::Ausrichtungen::Keine;
        // Minus 10 gives the start point of the same line, e.g. 125 → 115 or 163 → 153.
        b.nutzungVon = code - 10;
        b.eingabeNurMit = code - 10;
    }
    return b;
}

} // namespace FeldBedienungen
