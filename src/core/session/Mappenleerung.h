#pragma once
// The clearing commands of the open class folder: "Alle Bewertungen komplett
// &löschen" and "&Aufgeschlagene Bewertung komplett löschen". Each asks its
// warning questions through the session's Rueckfrager and acts only on Yes;
// none is recorded for undo, as the questions say.
//
// Both store the pupil as the controls hold it first; afterwards the shown
// pupil is announced as changed (schuelerGeaendert(0)), so the editor shows
// it again.

#include <QString>

class Schuelerbearbeitung;
class Sitzung;
struct TKindMem;

class Mappenleerung {
public:
    explicit Mappenleerung(Schuelerbearbeitung& bearbeitung);

    // Up to three questions in turn: all section texts; all grades when the
    // grades page is shown for the folder; all courses when the courses page
    // is. True when anything was emptied.
    bool alleBewertungenLeeren(const TKindMem& ausFeldern);

    // Empties, for every pupil, what the open page shows: a section page its
    // section, the grades page all grades and the variant choices, the
    // courses page all courses. True when emptied.
    bool aufgeschlageneBewertungLeeren(const TKindMem& ausFeldern);

private:
    bool frage(const QString& text);

    Schuelerbearbeitung& m_bearbeitung;
    Sitzung& m_sitzung;
};
