#pragma once
// The format pass of "Format und Rechtschreibung überprüfen" over a class
// folder: every text of a section in use is tidied (blanks, punctuation,
// capitals at sentence starts) by NormalizePunctuation. Grades and courses
// are never touched.

#include "core/classfolder/TKlasse.h"

#include <QList>
#include <QString>

namespace Formatpruefung {

// One text as the format pass leaves it.
QString formatiert(const QString& text);

struct Aenderung {
    int slot = 0;      // pupil slot 1..40
    int abschnitt = 0; // section 1..8
    QString vorher;
    QString nachher;
    bool operator==(const Aenderung&) const = default;
};

// The pupils in the order of the class list: for each entry of the sorted
// list the slots whose display name it is, in slot order.
QList<int> slotsInListenfolge(const TKlasse& klasse, NamensFolge folge);

// What the pass would change, pupil by pupil in class-list order and
// section by section; texts it leaves as they are do not appear.
QList<Aenderung> aenderungen(const TKlasse& klasse, NamensFolge folge);

// Runs the pass over the folder; returns the slots of the pupils whose
// texts changed, in class-list order.
QList<int> formatieren(TKlasse& klasse, NamensFolge folge);

} // namespace Formatpruefung
