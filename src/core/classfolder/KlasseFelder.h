#pragma once
// The field tables of the class-folder records: KlassenDaten (15952 bytes in
// the file) and the pupil record TKindMem (12328 bytes), with their nested
// records. Each field is listed here once; the tables drive the .zkd reader
// and writer (KlasseFile) and the JSON form (KlasseJson). Offsets are those
// of the file record; names are the model's field names and the JSON keys.

#include "core/classfolder/TKlasse.h"
#include "core/common/Satzfeld.h"

namespace KlasseFelder {

inline constexpr qsizetype kKlassenDatenGroesse = 15952;
inline constexpr qsizetype kKindGroesse = 12328;

// A section text is kept in five string fields of 255 characters.
inline constexpr int kAbschnittStuecke = 5;
inline constexpr int kAbschnittStueckBreite = 255;
static_assert(kAbschnittStuecke * kAbschnittStueckBreite == Breite::Abschnittstext);

inline constexpr Satzfeld kFach[] = {
    Feld::byte<&TFach::FachAktiv>("FachAktiv", 0),
    Feld::text<&TFach::FachName>("FachName", 1, Breite::Name),
};

inline constexpr Satzfeld kVariablesFach[] = {
    Feld::byte<&TVariablesFach::Flag>("Flag", 0),
    Feld::text<&TVariablesFach::Name>("Name", 1, Breite::Name),
};

inline constexpr Satzfeld kKlassenDaten[] = {
    Feld::text<&KlassenDaten::Klasse>("Klasse", 0, Breite::Klasse),
    Feld::text<&KlassenDaten::Schuljahr>("Schuljahr", 11, Breite::Schuljahr),
    Feld::byte<&KlassenDaten::ErstesHalbjahr>("ErstesHalbjahr", 23),
    Feld::int32<&KlassenDaten::SchuelerAnzahl>("SchuelerAnzahl", 24),
    Feld::text<&KlassenDaten::Ort>("Ort", 28, Breite::Ort),
    Feld::text<&KlassenDaten::Datum>("Datum", 109, Breite::Datum),
    Feld::byte<&KlassenDaten::AbschnittAktiv>("AbschnittAktiv", 135),
    Feld::text<&KlassenDaten::Ueberschrift>("Ueberschrift", 143, Breite::Ueberschrift),
    Feld::byte<&KlassenDaten::GeburtsortVerwenden>("GeburtsortVerwenden", 2191),
    Feld::byte<&KlassenDaten::MonatAusschreiben>("MonatAusschreiben", 2192),
    Feld::byte<&KlassenDaten::ZensurenAbschnitt>("ZensurenAbschnitt", 2193),
    Feld::satz<&KlassenDaten::Faecher>("Faecher", 2194, 82, kFach),
    Feld::satz<&KlassenDaten::VariableFaecher>("VariableFaecher", 3834, 82, kVariablesFach),
    Feld::byte<&KlassenDaten::ZensurenAlsText>("ZensurenAlsText", 9082),
    Feld::byte<&KlassenDaten::reserved9083>("reserved9083", 9083, false),
    Feld::byte<&KlassenDaten::KurseUnterstuetzen>("KurseUnterstuetzen", 9084),
    Feld::text<&KlassenDaten::Wahlpflichtkurse>("Wahlpflichtkurse", 9085, Breite::Name),
    Feld::text<&KlassenDaten::WahlfreieKurse>("WahlfreieKurse", 11920, Breite::Name),
    Feld::text<&KlassenDaten::TitelWahlpflicht>("TitelWahlpflicht", 14755, Breite::Name),
    Feld::text<&KlassenDaten::TitelWahlfrei>("TitelWahlfrei", 14836, Breite::Name),
    Feld::byte<&KlassenDaten::NeuAngelegt>("NeuAngelegt", 14917),
    Feld::byte<&KlassenDaten::AbkuerzungenAusschreiben>("AbkuerzungenAusschreiben", 14918),
    Feld::byte<&KlassenDaten::spare14919>("spare14919", 14919, false),
    Feld::int32<&KlassenDaten::SchuljahrZahl>("SchuljahrZahl", 14920),
    Feld::text<&KlassenDaten::VorlageDatei>("VorlageDatei", 14924, Breite::Pfad),
    // The form-layout and additional-text paths are stored plain in every layout.
    Feld::klartext<&KlassenDaten::FormularDatei>("FormularDatei", 15075, Breite::Pfad),
    Feld::klartext<&KlassenDaten::ZusatztextDatei>("ZusatztextDatei", 15226, Breite::Pfad),
    Feld::roh<&KlassenDaten::reserved15377>("reserved15377", 15377, 575),
};

inline constexpr Satzfeld kBewertung[] = {
    // Only ever cleared by the program; carried through otherwise.
    Feld::byte<&TBewertungMem::Flag>("Flag", 0),
    Feld::stuecktext<&TBewertungMem::Text>("Text", 1, kAbschnittStuecke, kAbschnittStueckBreite),
};

inline constexpr Satzfeld kKurs[] = {
    Feld::byte<&TWFPZensurenMem::Gewaehlt>("Gewaehlt", 0),
    Feld::text<&TWFPZensurenMem::Kurs>("Kurs", 1, Breite::Name),
    Feld::text<&TWFPZensurenMem::Zensur>("Zensur", 82, Breite::Zensur),
};

inline constexpr Satzfeld kKind[] = {
    // The JSON form lists the used slots only, so Belegt is not part of it.
    Feld::byte<&TKindMem::Belegt>("Belegt", 0, false),
    Feld::text<&TKindMem::Vorname>("Vorname", 1, Breite::Name),
    Feld::text<&TKindMem::Nachname>("Nachname", 82, Breite::Name),
    Feld::byte<&TKindMem::Weiblich>("Weiblich", 163),
    Feld::text<&TKindMem::Geburtsdatum>("Geburtsdatum", 164, Breite::Geburtsdatum),
    Feld::text<&TKindMem::Geburtsort>("Geburtsort", 185, Breite::Name),
    Feld::satz<&TKindMem::Abschnitte>("Abschnitte", 266, 1281, kBewertung),
    Feld::text<&TKindMem::Zensuren>("Zensuren", 10514, Breite::Zensur),
    Feld::text<&TKindMem::Varianten>("Varianten", 11034, Breite::Name),
    Feld::satz<&TKindMem::Wahlpflicht>("Wahlpflicht", 11358, 108, kKurs),
    Feld::satz<&TKindMem::Wahlfrei>("Wahlfrei", 11790, 108, kKurs),
    Feld::roh<&TKindMem::spare12222>("spare12222", 12222, 2),
    Feld::int32<&TKindMem::DruckAnzahl>("DruckAnzahl", 12224),
    Feld::roh<&TKindMem::spare12228>("spare12228", 12228, 100),
};

static_assert(luckenlos(kKlassenDaten, kKlassenDatenGroesse));
static_assert(luckenlos(kKind, kKindGroesse));

} // namespace KlasseFelder
