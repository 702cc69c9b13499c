#pragma once
// The placement of one printed field on a form (28 bytes in the layout):
//
//   0  use flag (1 = print the field), 3 reserved bytes
//   4  int32 x: distance from the left sheet edge, 0.1 mm
//   8  int32 y: distance of the text base line from the top sheet edge, 0.1 mm
//  12  left-aligned, 13 centred, 14 right-aligned (one byte each)
//  15  short form (1 = bare datum, 0 = long form such as "geboren am ...")
//  16  follow the left page margin of the layout
//  17  marked in the field directory of the correction dialog
//  18  10 reserved bytes
//
// A default-constructed TFeldPos is the default placement of a new field:
// in use, at 0/0, left-aligned, short form.

#include <QtGlobal>

class RecordReader;
class RecordWriter;

struct TFeldPos {
    static constexpr int kSize = 28;
    // x and y are read within +-kGrenze, the largest distance the designer
    // takes (99999,99 cm), so a damaged file cannot overflow the print
    // arithmetic that adds widths and line spacings to them.
    static constexpr qint32 kGrenze = 9999999;

    bool Benutzen = true;
    qint32 X = 0;
    qint32 Y = 0;
    bool Links = true;
    bool Zentriert = false;
    bool Rechts = false;
    bool Kurzform = true;
    bool WieLinkerRand = false;
    bool Markiert = false;

    // Reads the placement at `offset`; any nonzero flag byte counts as set.
    static TFeldPos read(const RecordReader& reader, qsizetype offset);
    // Writes the meaningful bytes (flags as 0/1); reserved bytes keep theirs.
    void write(RecordWriter& writer, qsizetype offset) const;

    // Sets exactly one of the three alignment flags.
    enum class Ausrichtung { Links, Zentriert, Rechts };
    void setAusrichtung(Ausrichtung ausrichtung);

    bool operator==(const TFeldPos&) const = default;
};
