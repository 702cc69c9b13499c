#pragma once
// What the form designer offers for the selected field: whether its y is
// derived ("auto"), which alignments it has, which printed forms it offers
// (with the data of the first pupil as examples, so the teacher sees what
// will print) and how its use box behaves.
//
//   codes 1-6, 8-11   x, y, all three alignments; two forms (short/long) for
//                     1-6 and 8, one form showing the printed text for 9-11
//   7                 y "auto" (base line of "Schuljahr Teil 1"), one form
//   31-38             first line: left-aligned only
//   41-48             continuation: y "auto", left-aligned only; the use box
//                     follows the first line and is locked while that is off
//   111-118, 151-158  start points: no alignment, no form
//   121-128, 161-168  end points: the use box shows the start point's flag
//                     and is locked; x and y only while the start is in use
//   51-70, 81-99      grades and electives: all three alignments
//   141-148           free texts: all three alignments

#include "core/classfolder/TKlasse.h"
#include "core/layout/TFormularLayout.h"

#include <QStringList>

struct FeldBedienung {
    enum class Ausrichtungen { Alle, NurLinks, Keine };

    Ausrichtungen ausrichtungen = Ausrichtungen::Alle;
    bool yAuto = false;
    // The captions of the form options: none, one (shown, nothing to
    // choose) or two (short form, long form).
    QStringList formen;
    // The use box shows the flag of this code instead and cannot be changed
    // (end points follow their start point); 0: its own flag.
    int nutzungVon = 0;
    // Continuation lines: the use box is locked (and off) while the first
    // line of the section (this code) is off; 0: no such tie.
    int nutzungNurMit = 0;
    // x and y can be entered only while this code is in use; 0: always.
    int eingabeNurMit = 0;
};

namespace FeldBedienungen {

FeldBedienung fuer(int code, const TKlasse& klasse);

// The pupil whose data the examples show: pupil 1, or the first pupil of
// the folder when slot 1 is empty; 0 in a folder without pupils.
int beispielSchueler(const TKlasse& klasse);

} // namespace FeldBedienungen
