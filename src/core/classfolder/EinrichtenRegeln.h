#pragma once
// The small rules of the basic-settings dialog (TEinrichtenDlg): the class
// name as it is stored, the school-year label, the grade block, the keys of
// the sex column and the characters offered for the "#" key.

#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

namespace Einrichten {

// The school-year spinner's range.
inline constexpr int kErstesSchuljahr = 1998;
inline constexpr int kLetztesSchuljahr = 2100;

// The class name without the words "Klasse" and "Kl." (both as written,
// case-sensitive) and without blanks around it: "Klasse 3a" gives "3a",
// "Kl. 4b" gives "4b", "Klasse" alone gives an empty name.
QString klassenname(const QString& eingabe);

// The label of the school year starting in `jahr`: 1999 gives "1999/00".
QString schuljahrText(int jahr);

// The spinner position of a stored SchuljahrZahl: held in 1998..2100, so a
// folder that never had one (0) starts at 1998.
int schuljahrPosition(qint32 schuljahrZahl);

// The school year as it is shown ("/") and as it is stored ("-", at most 11
// characters).
QString schuljahrAnzeige(const QString& gespeichert);
QString schuljahrGespeichert(const QString& angezeigt);

// The grade block: set when a checked section is headed "Zensuren" (any
// case). The page of subjects is shown exactly while it is set.
bool zensurenAbschnitt(const std::array<bool, kAbschnitte>& aktiv,
                       const std::array<QString, kAbschnitte>& ueberschriften);

// The text a heading field gets when "/" is typed while it is empty: the
// heading "/Linie/" (a line in place of a heading).
inline const QString kLinie = QStringLiteral("/Linie/");

// What a key typed into the sex column gives: the keys of the left hand
// half of the keyboard "w", those of the right hand half and the space bar
// "m"; other keys pass unchanged.
QChar geschlechtsTaste(QChar taste);

// What a key typed into column `spalte` (1..5) of the class list types:
// "<", ">" and "|" nothing; "," in the date column (4) a "."; in the sex
// column (1) the mapped letter; "#" the first character of `zeichen`, or
// nothing while no character is chosen.
QString klassenlistenTaste(int spalte, QChar taste, const QString& zeichen);

// The 54 letters offered for the "#" key: every Windows-1252 letter from
// "À" to "þ" in upper/lower pairs, without "Ä ä Ö ö Ü ü ß".
QStringList zeichenAuswahl();

// True when at least one section is checked. A folder without one has no
// page to write on; the window then works as without a folder.
bool einAbschnittAktiv(const KlassenDaten& daten);

// The notice after a new folder was accepted without any heading
// (information, OK); the folder is then not saved.
Message keineUeberschriften();

} // namespace Einrichten
