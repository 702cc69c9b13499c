#pragma once
// The clearing commands: each empties one kind of entry for every pupil slot
// 1..40 at once. They are not undoable; the window asks first.

#include "core/classfolder/TKlasse.h"

namespace MappeLeeren {

// All eight section texts and their flag bytes.
void alleBewertungen(TKlasse& klasse);
// The text and flag byte of section k (1..8).
void abschnitt(TKlasse& klasse, int k);
// All twenty grades; with `varianten` also the four variant choices.
void alleFachzensuren(TKlasse& klasse, bool varianten);
// Taken flag, course name and grade of all eight courses.
void alleWahlZensuren(TKlasse& klasse);

// The questions (warning; Yes, Cancel, Help).
QString frageAlleBewertungen();
QString frageAbschnitt();
QString frageAlleFachzensuren();
QString frageAlleWahlZensuren();

} // namespace MappeLeeren
