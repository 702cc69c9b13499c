#pragma once
// The field codes by which the form designer names a placement of the form
// layout. 0 means "no field selected"; the codes are never stored in a file.
//
//   1 Name               2 Geburtsdatum          3 Geburtsort
//   4 Klasse             5 Schuljahr als ein Feld
//   6 Schuljahr Teil 1   7 Schuljahr Teil 2      8 Halbjahr
//   9 Ort+Datum als ein Feld   10 Ort            11 Datum
//   30+n first line, 40+n continuation lines of assessment section n (1..8)
//   50+n grade of subject n (1..20)
//   80+n / 85+n compulsory elective n (1..4): course name / grade
//   90+n / 95+n free elective n (1..4): course name / grade
//   110+n / 120+n start / end point of the void line of section n
//   140+n free field n (1..8), 150+n / 160+n start / end point of free line n
//
// The section headings have a placement but no code: the designer does not
// list them.

#include <QList>
#include <QString>

namespace FeldCode {

inline constexpr int Keins = 0;
inline constexpr int Name = 1;
inline constexpr int Geburtsdatum = 2;
inline constexpr int Geburtsort = 3;
inline constexpr int Klasse = 4;
inline constexpr int SchuljahrEinFeld = 5;
inline constexpr int SchuljahrTeil1 = 6;
inline constexpr int SchuljahrTeil2 = 7;
inline constexpr int Halbjahr = 8;
inline constexpr int OrtDatum = 9;
inline constexpr int Ort = 10;
inline constexpr int Datum = 11;

// n counts from 1.
constexpr int ersteZeile(int n) {
    return 30 + n;
}
constexpr int weitererText(int n) {
    return 40 + n;
}
constexpr int fachzensur(int n) {
    return 50 + n;
}
constexpr int wahlpflichtKurs(int n) {
    return 80 + n;
}
constexpr int wahlpflichtZensur(int n) {
    return 85 + n;
}
constexpr int wahlfreiKurs(int n) {
    return 90 + n;
}
constexpr int wahlfreiZensur(int n) {
    return 95 + n;
}
constexpr int entwertungStart(int n) {
    return 110 + n;
}
constexpr int entwertungEnde(int n) {
    return 120 + n;
}
constexpr int freiesFeld(int n) {
    return 140 + n;
}
constexpr int freieLinieStart(int n) {
    return 150 + n;
}
constexpr int freieLinieEnde(int n) {
    return 160 + n;
}

// True for every code that names a placement of the layout.
bool isValid(int code);
// Every valid code in ascending order.
const QList<int>& all();
// A short German description of the field ("Schuljahr Teil 1",
// "1. Zeile Abschnitt 3", "Fachzensur 12"); empty for an invalid code. The
// designer builds its own directory texts from the class folder; this one
// serves tools and messages that have no class folder at hand.
QString bezeichnung(int code);

} // namespace FeldCode
