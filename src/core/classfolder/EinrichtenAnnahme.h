#pragma once
// What the basic-settings dialog stores into its copy of the folder when the
// teacher presses "&Übernehmen", with every check and question on the way.
//
// The dialog gathers its controls into EinrichtenEingaben, calls annehmen()
// and writes the inputs back into its controls afterwards (the class name
// loses "Klasse", cells are trimmed and filled, the count may drop). The
// questions go through callbacks that the dialog answers with its Prompter.

#include "core/classfolder/Klassenliste.h"
#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The pages of the dialog, numbered as the start page is stored.
enum class EinrichtenSeite { Allgemein = 1, Klassenliste = 2, Faecher = 3 };

struct EinrichtenEingaben {
    // "Allgemein"
    std::array<bool, kAbschnitte> abschnittAktiv{};
    std::array<QString, kAbschnitte> ueberschrift{};
    QString klasse;
    int schuljahrPosition = 1998; // the spinner
    QString schuljahrText;        // the label beside it, "1999/00"
    bool erstesHalbjahr = true;
    // "Zensuren-Fächerliste"
    bool faecherSeiteSichtbar = false;
    bool zensurenAlsText = true;
    bool ausschreiben = false;
    std::array<bool, kFaecher> fachAktiv{};
    std::array<QString, kFaecher> fachName{};
    bool kurse = false;
    // "Klassenliste": rows 1..count
    QList<KlassenlistenZeile> zeilen;
    bool geburtsort = false;
    bool monatAusschreiben = false;

    bool operator==(const EinrichtenEingaben&) const = default;
};

namespace Einrichten {

// The values of the pages "Allgemein" and "Zensuren-Fächerliste" from the
// record (the class list stays as it is).
void seitenLaden(const TKlasse& klasse, EinrichtenEingaben& eingaben);
// All three pages; the pupils of the record are packed into slots 1, 2, ...
// first (Klassenliste::ausMappe).
EinrichtenEingaben laden(TKlasse& klasse);

// The answer to a question with the buttons Yes, No and Cancel.
enum class Antwort { Ja, Nein, Abbrechen };

struct Rueckfragen {
    // A question with Yes, No and Cancel.
    std::function<Antwort(const Message&)> frage;
    // A message with OK (and Help when it names a topic).
    std::function<void(const Message&)> meldung;
};

// Stores the general values into `klasse`: class name (10 characters),
// school year, half-year, the sections with their trimmed headings (a
// section without heading is inactive) and the grade-block flag.
void allgemeinSpeichern(TKlasse& klasse, const EinrichtenEingaben& eingaben);

// Stores grade display, abbreviations, the 20 subjects and the course
// option. When the page of subjects is shown and no subject is active, asks
// whether subjects are still to be entered and returns the answer.
std::optional<Antwort> faecherSpeichern(TKlasse& klasse, const EinrichtenEingaben& eingaben,
                                        const Rueckfragen& rueckfragen);

struct AnnahmeErgebnis {
    bool angenommen = false;
    // The page to open when the dialog stays open.
    std::optional<EinrichtenSeite> seite;
    bool fachFokus = false; // focus the first subject field
    int zeile = 0;          // row of the class list to correct, 0 for none
    // The cell of that row to go to.
    int spalte = 0;
};

// "&Übernehmen". Everything stored stays in `klasse` even when the dialog
// stays open; `eingaben` comes back as the controls are to show it.
AnnahmeErgebnis annehmen(TKlasse& klasse, EinrichtenEingaben& eingaben,
                         const Rueckfragen& rueckfragen);

// The messages and questions of accepting and cancelling.
Message klasseFehltMeldung();
Message keineFaecherFrage();
Message leeresFeldFrage(int zeile);
Message keinEintragMeldung();
// Two rows share first and last name: correct them now?
Message gleicheNamenFrage(const Klassenliste::GleicheNamen& zeilen, const QString& vorname,
                          const QString& nachname);
Message abbrechenFrage();

} // namespace Einrichten
