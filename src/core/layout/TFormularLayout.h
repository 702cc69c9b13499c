#pragma once
// The form layout: where every item of a report is printed on a pre-printed
// form. One fixed record of 4272 bytes, kept as a buffer with typed
// accessors so reserved bytes and unknown flag values survive a load and
// save unchanged.
//
// Offsets ("n" counts from 1):
//      0  Name, 28 Klasse, 56 Geburtsdatum, 84 Geburtsort,
//    112  Schuljahr als ein Feld, 140 Schuljahr Teil 1, 168 Schuljahr Teil 2,
//    196  Halbjahr, 224 Ort+Datum als ein Feld, 252 Ort, 280 Datum
//    308 + 28(n-1)  heading of section n (1..8)
//    532 + 28(n-1)  first line of section n
//    756 + 28(n-1)  continuation lines of section n
//    980 + 28(n-1)  void line start of section n
//   1204 + 28(n-1)  void line end of section n
//   1428 + 28(n-1)  grade of subject n (1..20)
//   1988 / 2100 + 28(n-1)  compulsory elective n (1..4): course name / grade
//   2212 / 2324 + 28(n-1)  free elective n: course name / grade
//   2436  int32 line spacing (0.1 mm), 2440 left and 2444 right margin (mm)
//   2448 + 172(n-1)  TFreiesFeld n (1..8)
//   3824 / 4048 + 28(n-1)  start / end point of free line n
//
// Lengths are tenths of a millimetre from the top-left corner of the sheet,
// y downwards, y being the text base line. Placements are addressed by their
// field code (FeldCode.h).

#include "core/common/TSchriftMem.h"
#include "core/layout/TFeldPos.h"
#include "core/layout/TFreiesFeld.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

class TFormularLayout {
public:
    static constexpr int kSize = 4272;
    static constexpr int kAbschnitte = 8;
    static constexpr int kFaecher = 20;
    static constexpr int kKurse = 4;
    static constexpr int kFreieFelder = 8;

    // Spacing and margins of a layout that never had any (the form designer
    // offers 20..80 and 1..100): the values of the complete print.
    static constexpr qint32 kStandardZeilenabstand = 44;
    static constexpr qint32 kStandardLinkerRand = 27;
    static constexpr qint32 kStandardRechterRand = 25;

    // A record of zeros; see neu() for a usable layout.
    TFormularLayout();
    // The record from exactly kSize bytes, or nothing for any other size.
    static std::optional<TFormularLayout> fromBytes(QByteArrayView bytes);
    // A new layout: the defaults (setDefaults) with the standard spacing and
    // margins above.
    static TFormularLayout neu(const TSchriftMem& sonstigeSchrift);

    const QByteArray& bytes() const { return m_data; }

    // Byte offset of the placement of a field code, or nothing for an
    // invalid code.
    static std::optional<qsizetype> feldOffset(int code);
    static qsizetype ueberschriftOffset(int abschnitt);
    static qsizetype freiesFeldOffset(int n);

    // The placement of a field code. An invalid code reads as a placement
    // that is not in use, and writing it changes nothing.
    TFeldPos feld(int code) const;
    void setFeld(int code, const TFeldPos& pos);
    // The placement of the heading of section 1..8 (no field code).
    TFeldPos ueberschrift(int abschnitt) const;
    void setUeberschrift(int abschnitt, const TFeldPos& pos);

    TFreiesFeld freiesFeld(int n) const;
    // Stores free field n (1..8), its text cut to 80 characters. If the text
    // or the font name holds characters Windows-1252 cannot store, nothing is
    // changed and those characters are returned; else an empty string.
    QString setFreiesFeld(int n, const TFreiesFeld& feld);

    // Read within the ranges the form designer offers (20..80, 1..100), so a
    // damaged file cannot overflow the print arithmetic; the stored bytes
    // stay as they are.
    static constexpr qint32 kZeilenabstandMin = 20;
    static constexpr qint32 kZeilenabstandMax = 80;
    static constexpr qint32 kRandMin = 1;
    static constexpr qint32 kRandMax = 100;
    qint32 zeilenabstand() const; // 0.1 mm
    void setZeilenabstand(qint32 value);
    qint32 linkerRand() const; // mm
    void setLinkerRand(qint32 value);
    qint32 rechterRand() const; // mm
    void setRechterRand(qint32 value);

    // Resets every placement and free field to the defaults of a new form;
    // spacing and margins keep their values, reserved bytes become zero.
    // Free fields get `sonstigeSchrift` as their own font.
    void setDefaults(const TSchriftMem& sonstigeSchrift);

    // The placements as they are printed: every placement that follows the
    // left margin gets x = left margin × 10 and left alignment, and the
    // continuation lines of every section lie one line spacing below its
    // first line. Run before every print; the base line of "Schuljahr Teil 2"
    // is that of "Schuljahr Teil 1" and is left to the printer.
    void applyDerivedPlacements();
    TFormularLayout withDerivedPlacements() const;

    // Stores a placement as the form designer does, then keeps the rules
    // that tie fields together:
    // - "Schuljahr Teil 2" and continuation lines store y = 0 (their y is
    //   derived); a placement that follows the left margin stores that margin
    //   as x, left-aligned.
    // - Continuation lines are off while their first line is off; the end
    //   point of a void line or free line takes the use flag of its start.
    // - "Schuljahr als ein Feld" excludes its two parts and vice versa;
    //   "Ort+Datum als ein Feld" excludes "Ort" and "Datum" and vice versa;
    //   "Ort" in use gives "Datum" the y of "Ort".
    // - "Klasse": the school-year fields and "Halbjahr" without a y take the
    //   y of "Klasse".
    // - Electives: a grade without y takes the y of its course name; entry
    //   2..4 of a column without x takes the x of the entry above; every
    //   elective grade has the use flag of its course name.
    // - A free line's start point is also the placement of its free field.
    // An invalid code changes nothing.
    void storePlacement(int code, const TFeldPos& pos);

    // Swaps the five placements of sections a and b (heading, first line,
    // continuation, void start and end), as the section order dialog does.
    void swapAbschnitte(int a, int b);
    // Swaps the grade placements of subjects a and b (1..20).
    void swapFaecher(int a, int b);

    bool operator==(const TFormularLayout&) const = default;

private:
    static constexpr qsizetype kZeilenabstand = 2436;
    static constexpr qsizetype kLinkerRand = 2440;
    static constexpr qsizetype kRechterRand = 2444;

    TFeldPos feldAt(qsizetype offset) const;
    void setFeldAt(qsizetype offset, const TFeldPos& pos);
    void swapBlocks(qsizetype a, qsizetype b, qsizetype length);
    // Offsets of every placement of the record (section headings and the
    // placements inside the free fields included).
    static const QList<qsizetype>& allPlacementOffsets();
    void applyElectiveRules(int code);

    QByteArray m_data;
};
