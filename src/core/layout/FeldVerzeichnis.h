#pragma once
// The field directory of the form designer ("Verzeichnis aller Felder"):
// every field of the form layout that the open class folder can print, in
// the order of the report, with an empty line between the groups.
//
//   Name, Geburtsdatum, [Geburtsort], Klasse, Schuljahr als ein Feld,
//   Schuljahr Teil 1, Schuljahr Teil 2, Halbjahr
//   for each section in use, in section order:
//     a text section: "1.Zeile von " / "Weiterer Text " /
//       "Entwertungslinie Start " / "Entwertungslinie Ende " + heading
//     the section headed "Zensuren": "- Fachzensur: " + title for every
//       subject in use, then (with electives) "- W-Pflicht n: Kurs",
//       "- W-Pflicht n: Zensur" for n = 1..4 and the same for "- W-Frei n"
//   Ort+Datum als ein Feld, Ort, Datum
//   "Feld n: " + text for a free text in use, or "Feld n Linie Startpunkt"
//   and "Feld n Linie Endpunkt" for a free line in use
//
// Building the directory also tidies the layout: fields the folder cannot
// print are switched off (the birth place of a folder without birth places,
// all five placements of a section not in use and of the grade section, the
// grades of subjects not in use) and the free-field texts are trimmed and
// cut to 80 characters.
//
// Every entry carries its field code, so two sections with the same heading
// remain two entries with their own placements.

#include "core/classfolder/TKlasse.h"
#include "core/layout/TFormularLayout.h"

#include <QList>
#include <QString>

struct FeldEintrag {
    QString text; // empty: the line between two groups
    int code = 0; // FeldCode; 0 for the line between groups

    bool operator==(const FeldEintrag&) const = default;
};

namespace FeldVerzeichnis {

// The directory of `klasse`; switches off in `layout` what it cannot print.
QList<FeldEintrag> aufbauen(TFormularLayout& layout, const TKlasse& klasse);

// The entry text of a code as the directory would show it; empty when the
// code has no entry for this folder.
QString text(const QList<FeldEintrag>& verzeichnis, int code);
// The row of a code, or -1.
int zeile(const QList<FeldEintrag>& verzeichnis, int code);
// The codes of the directory, in order, without the lines between groups.
QList<int> codes(const QList<FeldEintrag>& verzeichnis);

} // namespace FeldVerzeichnis
