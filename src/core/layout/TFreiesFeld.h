#pragma once
// One free field of the form layout (172 bytes): a text of its own or a
// straight line, printed on every report of the form.
//
//   0  in use
//   1  text, string 80 ("/Linie/" makes the field a line)
//  82  2 reserved bytes
//  84  TSchriftMem: the field's own font
// 132  use "Sonstige Schrift" instead of the own font, 3 reserved bytes
// 136  TFeldPos: where the text is printed
// 164  8 reserved bytes

#include "core/common/TSchriftMem.h"
#include "core/layout/TFeldPos.h"

#include <QString>

class RecordReader;
class RecordWriter;

struct TFreiesFeld {
    static constexpr int kSize = 172;
    static constexpr int kTextWidth = 80;
    static constexpr int kPosOffset = 136;

    bool Benutzen = false;
    QString Text;
    TSchriftMem Schrift;
    bool WieSonstigeSchrift = false;
    TFeldPos Pos = [] {
        TFeldPos pos;
        pos.Benutzen = false;
        return pos;
    }();

    // The field draws a line from its line start to its line end point:
    // its text is "/Linie/" after trimming, compared without regard to case.
    bool istLinie() const;

    static TFreiesFeld read(const RecordReader& reader, qsizetype offset);
    // Writes every field (the text cut to 80 characters); reserved bytes keep
    // theirs. Characters Windows-1252 cannot store are collected in
    // *unencodable (see Cp1252::encode).
    void write(RecordWriter& writer, qsizetype offset, QString* unencodable = nullptr) const;

    bool operator==(const TFreiesFeld&) const = default;
};
